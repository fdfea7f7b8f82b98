// Small invented tables for the dialogues: point group g is called "Gg" ("Sg" in the second
// notation) and lists numSub subgroups "Hk" ("Kk"). Only the tables the dialogues and the menu
// read are filled: no group can be analysed on them.
#pragma once

#include <memory>
#include <string>

#include "tables/tables.hpp"

namespace orv::testing {

// The letter and the number, blank-padded to the width of the stored symbol. Appended rather
// than concatenated with operator+, which GCC 12 misreads as overlapping copies (-Wrestrict).
inline std::string symbol(char letter, int number, std::size_t width) {
    std::string s(1, letter);
    s += std::to_string(number);
    s.resize(width, ' ');
    return s;
}

inline std::unique_ptr<Tables> dialogueTables(int subgroupsOfEachGroup = 5) {
    auto t = std::make_unique<Tables>();
    for (int g = 1; g <= kPointGroups; ++g) {
        t->pgType[g] = static_cast<std::int16_t>(Family::Cubic);
        t->pgSize[g] = 1;
        t->pgSymbol[1][g].assign(symbol('G', g, 7));
        t->pgSymbol[2][g].assign(symbol('S', g, 7));
        t->numSub[g] = static_cast<std::int16_t>(g == 1 ? 0 : subgroupsOfEachGroup);
        for (int k = 1; k <= t->numSub[g]; ++k) t->subGroup[g][k] = static_cast<std::int16_t>(k);
    }
    for (int k = 1; k <= kMaxFamilySubgroups; ++k) {
        t->subSymbol[1][k].assign(symbol('H', k, 16));
        t->subSymbol[2][k].assign(symbol('K', k, 16));
    }
    return t;
}

}  // namespace orv::testing
