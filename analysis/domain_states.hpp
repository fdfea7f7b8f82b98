// The domain states S(i) = g(i)·S(1) and their stabilisers F(i) = g(i)·F·g(i)⁻¹ (option 2).
#pragma once

#include <cstdint>

#include "analysis/cosets.hpp"

namespace orv {

extern Table1<std::int16_t, kMaxStates> stateRep;  // g(i), element number
extern StateTable stabTable;                       // elements of F(i), in F's order
extern Table1<std::int16_t, kMaxStates> stabSub;   // family subgroup number of F(i)
extern std::int16_t stabCount;
// Scratch of identifyStabiliser: the family subgroup numbers of G's listed subgroups of F's order.
extern Table1<std::int16_t, kMaxFamilySubgroups> candidateSub;

// Needs computeCosets(). Fills stateRep, stabTable, stabSub and stabCount. When a
// stabiliser matches no subgroup listed for G, the program ends with a clear message
// (error 201): the data then do not list every conjugate of F.
void computeDomainStates();
void identifyStabiliser(std::int16_t i);

void stateReportScreen(std::int16_t show);
void stateReportPrinter();

}  // namespace orv
