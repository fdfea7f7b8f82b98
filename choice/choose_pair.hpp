// The dialogues of options 6 and 7: the element g of the pair {S(1),gS(1)}, and the pair
// {S(i),S(j)}. Both return only with an accepted choice.
#pragma once

#include <utility>

#include "output/report.hpp"

namespace orv {

// Lists the elements of G outside F, numbered in G's order, and returns the position in G of
// the one chosen.
PositionInG chooseGElement(const output::Report& r);

// Asks for i and j, two different states among the `stateCount` domain states.
std::pair<StateNo, StateNo> chooseStatePair(int stateCount);

}  // namespace orv
