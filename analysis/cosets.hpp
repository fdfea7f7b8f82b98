// The coset and double coset decomposition of G with respect to F (menu option 1).
//
// The left cosets g(c)·F, in the order found here, are the domain states S(1), S(2), ... of
// every later report.
#pragma once

#include <cstdint>

#include "tables/tables.hpp"

namespace orv {

inline constexpr int kMaxStates = 50;  // capacity of the coset and domain-state tables

using StateTable = Table1<Table1<std::int16_t, kMaxStates>, kMaxStates>;

// Results of the decomposition (element numbers in cosetTable).
extern std::int16_t orderF;
extern std::int16_t indexGF;
extern std::int16_t stateCount;
extern StateTable cosetTable;
// Separator after coset c: 0 empty line (same double coset), 1 dashed rule (end of a double
// coset), 2 dotted rule (end of a double coset whose different inverse follows at once).
extern Table1<std::int16_t, kMaxStates> cosetMarker;
// Scratch of the decomposition: the products F_p·g(c)·F_k of the coset being expanded, and
// whether the double coset being expanded has produced more than one left coset.
extern StateTable productCosets;
extern bool grown;

// Computes the decomposition for the current G and F into the globals above.
void computeCosets();
// True when element number x lies in one of the cosets listed so far.
bool inListedCoset(std::int16_t x);

void cosetReportScreen(std::int16_t show);
void cosetReportPrinter();

}  // namespace orv
