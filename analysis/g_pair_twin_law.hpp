// Twin laws of the domain pair {S(1),gS(1)} for an element g chosen by the user (option 6).
#pragma once

#include <cstdint>

#include "analysis/pair_twin_law.hpp"

namespace orv {

// The last listing of the element dialogue and the choice made in it.
extern std::int16_t gListCount;                 // elements offered: those of G not in F
extern Table1<std::int16_t, 48> gListPos;       // position in G of the element listed as c
extern std::int16_t gChoice;                    // the accepted number, 1..gListCount
extern std::int16_t gImageState;                // j with S(j) = gS(1); set by each report form

// Lists the elements of G outside F and asks for one; returns only with an accepted choice.
void chooseGElement();
void gPairTwinReportScreen(std::int16_t show);
void gPairTwinReportPrinter();

}  // namespace orv
