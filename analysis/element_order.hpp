// The order of an operation: the smallest n >= 1 with e^n = 1, from the multiplication table.
#pragma once

#include "tables/tables.hpp"

namespace orv {

int elementOrder(const Tables& t, Family f, ElementNo e);

}  // namespace orv
