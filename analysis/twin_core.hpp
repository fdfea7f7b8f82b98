// The symmetry group J(i,j) and the twinning group K(i,j) of a domain pair: the twin-law
// core shared by the representative pairs (option 5) and the chosen pairs (options 6, 7).
#pragma once

#include <cstdint>

#include "analysis/permutations.hpp"

namespace orv {

// Working storage of the core, shared by every use of it.
extern Table1<std::int16_t, 50> fijElems;
extern std::int16_t fijOrder;
extern Table1<std::int16_t, 97> fijCands;
extern std::int16_t fijCandCount;
extern Table1<std::int16_t, 50> jijElems;
extern Table1<std::int16_t, 50> jijCands;
extern std::int16_t jijCandCount;
extern Table1<std::int16_t, 97> kijElems;
extern std::int16_t kijCount;
extern Table1<std::int16_t, 32> kijCands;

// Which candidate list a lookup collects into. The K list receives family subgroup numbers,
// the others positions in G's subgroup list.
enum class CandidateList { Fij, Jij, Kij };

// Finds the listed subgroup of G whose elements are exactly list[1..n]. Returns its position
// k in G's subgroup list, or 0 when no listed subgroup has those elements.
std::int16_t lookupListedSubgroup(const std::int16_t* list1, std::int16_t n, CandidateList which);
// Closes kijElems[1..kijCount] under products.
void closeUnderProducts();

// Per-representative results, indexed by the representative number x.
extern Table1<std::int16_t, 50> repFijSub;
extern Table1<std::int16_t, 50> repTransPos;
extern Table1<std::int16_t, 50> repJSub;
extern Table1<bool, 97> repJIsG;
extern Table1<std::int16_t, 50> repKSub;
extern Table1<bool, 50> repKIsG;

void repStabIntersection(std::int16_t x, std::int16_t j);
void repExchangingElement(std::int16_t x, std::int16_t j);
void repSymmetryGroup(std::int16_t x, std::int16_t j);
void repTwinningGroup(std::int16_t x, std::int16_t j);

}  // namespace orv
