// Small invented tables for the dialogues: point group g is called "Gg" ("Sg" in the second
// notation) and lists numSub subgroups "Hk" ("Kk").
#pragma once

#include <string>

#include "tables/tables.hpp"

namespace orv::testing {

inline std::string padded(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

inline void installDialogueFixture(int subgroupsOfEachGroup = 5) {
    tables = Tables{};
    selection = Selection{};
    for (int g = 1; g <= kPointGroups; ++g) {
        tables.pgType[g] = 1;
        tables.pgSize[g] = 1;
        tables.pgSymbol[1][g].assign(padded("G" + std::to_string(g), 7));
        tables.pgSymbol[2][g].assign(padded("S" + std::to_string(g), 7));
        tables.numSub[g] = static_cast<std::int16_t>(g == 1 ? 0 : subgroupsOfEachGroup);
        for (int k = 1; k <= tables.numSub[g]; ++k) tables.subGroup[g][k] = static_cast<std::int16_t>(k);
    }
    for (int k = 1; k <= kMaxFamilySubgroups; ++k) {
        tables.subSymbol[1][k].assign(padded("H" + std::to_string(k), 16));
        tables.subSymbol[2][k].assign(padded("K" + std::to_string(k), 16));
    }
}

}  // namespace orv::testing
