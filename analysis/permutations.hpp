// The permutation of the domain states under every element of G (option 3).
#pragma once

#include <cstdint>

#include "analysis/domain_states.hpp"

namespace orv {

// permTable[e][i] = j with g_e·S(i) = S(j); e is the position of the element in G.
extern StateTable permTable;
// Scratch for the element being processed: imageRep[i] = g_e·g(i).
extern Table1<std::int16_t, kMaxStates> imageRep;

// Needs computeCosets() and computeDomainStates(). Fills permTable for every element of G.
void computePermutations();
// The permutation of the element at position e alone (row e of permTable).
void computePermutation(std::int16_t e);
void locateImageState(std::int16_t e, std::int16_t i);

void permReportScreen(std::int16_t show);
void permReportPrinter();

}  // namespace orv
