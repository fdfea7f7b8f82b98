// The dialogues that choose the parent point group G and its subgroup F.
#pragma once

#include "tables/tables.hpp"

namespace orv {

// Lists the 32 point groups and returns the accepted number (2..32).
PointGroupNo chooseGroupG(const Tables& t, Notation n);
// Lists the subgroups recorded for G and returns the accepted position in G's list.
ListPosition chooseSubgroupF(const Tables& t, Notation n, PointGroupNo g);

}  // namespace orv
