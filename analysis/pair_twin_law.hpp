// Twin laws of a domain pair {S(i),S(j)} chosen by the user (option 7).
#pragma once

#include <cstdint>

#include "analysis/twin_core.hpp"
#include "analysis/twin_law_rows.hpp"
#include "output/writer.hpp"

namespace orv {

// The pair last accepted by chooseStatePair: domain-state indices, i != j.
extern std::int16_t pairI;
extern std::int16_t pairJ;

// Twin law of the last pair given to computePairTwinLaw (also used by option 6).
extern std::int16_t fijSub;    // family subgroup number of F(i,j)
extern std::int16_t transPos;  // position in G of the first element exchanging S(i), S(j); 0: none
extern std::int16_t carryPos;  // position in G of the first element carrying S(i) to S(j)
extern std::int16_t jSub;      // J(i,j) as a position in G's subgroup list (transPos != 0, !jIsG)
extern bool jIsG;              // J(i,j) is G itself
extern std::int16_t kSub;      // family subgroup number of K(i,j) (when !kIsG)
extern bool kIsG;              // K(i,j) is G itself

// The dialogue that asks for i and j; returns only with a valid pair.
void chooseStatePair();

// F(i,j), the exchanging and the carrying element, J(i,j) and K(i,j) of the domain pair
// {S(i),S(j)}, 1 <= i, j <= stateCount, i != j, into the pair results above. Needs stabSub
// and permTable for the current G and F. When F(i,j), or J(i,j) other than G, is not among
// the subgroups listed for G, the program ends with error 201.
void computePairTwinLaw(std::int16_t i, std::int16_t j);

// What the J and K rows of the pair results show, with F(i) given as the family subgroup
// number fiSub. Shared by options 6 and 7.
TwinLawRows pairTwinLawRows(std::int16_t fiSub);

void pairTwinReportScreen(std::int16_t show);
void pairTwinReportPrinter();

}  // namespace orv
