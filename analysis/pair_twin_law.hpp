// Twin laws of a domain pair {S(i),S(j)} chosen by the user (option 7).
#pragma once

#include <cstdint>

#include "analysis/twin_core.hpp"

namespace orv {

void chooseStatePair();
void pairTwinReportScreen(std::int16_t show);
void pairTwinReportPrinter();

}  // namespace orv
