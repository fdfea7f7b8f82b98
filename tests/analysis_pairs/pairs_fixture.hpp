// Shared set-up for the tests of the chosen-pair twin laws (options 6 and 7).
#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/cosets.hpp"
#include "analysis/domain_states.hpp"
#include "analysis/permutations.hpp"
#include "tables/tables.hpp"
#include "tests/support/scripted.hpp"

namespace orv::testing {

// Chooses G and F and runs the three computations that options 6 and 7 rest on.
inline void prepare(int groupG, int subF, int notation = 1) {
    loadShippedTables();
    select(groupG, subF, notation);
    computeCosets();
    computeDomainStates();
    computePermutations();
}

// As prepare, with F named by its International symbol; fails the test when it is not listed.
inline void prepare(int groupG, std::string_view fSymbolIntl, int notation = 1) {
    loadShippedTables();
    int k = subgroupPosition(groupG, fSymbolIntl);
    if (k == 0) throw std::runtime_error("no subgroup " + std::string(fSymbolIntl));
    prepare(groupG, k, notation);
}

using IntSet = std::set<std::int16_t>;

inline IntSet familySubgroupSet(int k) {
    IntSet s;
    for (int a = 1; a <= tables.subSize[fam()][k]; ++a) s.insert(tables.elSub[fam()][k][a]);
    return s;
}

// Trailing blanks dropped, for naming symbols in test messages.
inline std::string trim(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

}  // namespace orv::testing
