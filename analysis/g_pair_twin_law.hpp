// Twin laws of the domain pair {S(1),gS(1)} for an element g chosen by the user (option 6).
#pragma once

#include <cstdint>

#include "analysis/pair_twin_law.hpp"

namespace orv {

void chooseGElement();
void gPairTwinReportScreen(std::int16_t show);
void gPairTwinReportPrinter();

}  // namespace orv
