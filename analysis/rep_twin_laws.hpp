// Twin laws of one representative domain pair {S(1),S(j)} of every class (option 5).
#pragma once

#include <cstdint>

#include "analysis/twin_core.hpp"

namespace orv {

extern std::int16_t repCount;
extern Table1<std::int16_t, 50> repState;

void findPairClasses();
// The whole option-5 computation without writing anything: the classes, then the twin law
// of each representative pair (steps F(1,j), g(1,j)*, J(1,j) for all, then K(1,j) for all).
void computeRepTwinLaws();

void repTwinReportScreen(std::int16_t show);
void repTwinReportPrinter();

}  // namespace orv
