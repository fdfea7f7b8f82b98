// Shared set-up for the tests of the chosen-pair twin laws (options 6 and 7).
#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/descent.hpp"
#include "output/report.hpp"
#include "tables/tables.hpp"
#include "tests/support/scripted.hpp"

namespace orv::testing {

// The analysis of one descent of the shipped data, and the notation its reports are written in.
struct Prepared {
    const Tables& t;
    Descent d;
    Notation notation;

    output::Report report() const { return output::Report{t, d, notation}; }
    TwinLaw law(int i, int j) const { return twinLaw(t, d, StateNo{i}, StateNo{j}); }
    int g() const { return d.g.value(); }
    int fam() const { return static_cast<int>(d.family); }
};

// G > F (F by its position in G's list) analysed as far as options 6 and 7 rest on: the
// permutations of the domain states.
inline Prepared prepare(int groupG, int subF, int notation = 1, Stage upTo = Stage::Permutations) {
    const Tables& t = shippedTables();
    return Prepared{t, analyseUpTo(t, PointGroupNo{groupG}, ListPosition{subF}, upTo), static_cast<Notation>(notation)};
}

// As prepare, with F named by its International symbol; fails the test when it is not listed.
inline Prepared prepare(int groupG, std::string_view fSymbolIntl, int notation = 1) {
    const ListPosition k = subgroupPosition(shippedTables(), groupG, fSymbolIntl);
    if (!k.valid()) throw std::runtime_error("no subgroup " + std::string(fSymbolIntl));
    return prepare(groupG, k.value(), notation);
}

using IntSet = std::set<std::int16_t>;

inline IntSet familySubgroupSet(const Tables& t, int fam, int k) {
    IntSet s;
    for (int a = 1; a <= t.subSize[fam][k]; ++a) s.insert(t.elSub[fam][k][a]);
    return s;
}
inline IntSet familySubgroupSet(const Prepared& p, FamilySubgroupNo k) {
    return familySubgroupSet(p.t, p.fam(), k.value());
}

// Trailing blanks dropped, for naming symbols in test messages.
inline std::string trim(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

}  // namespace orv::testing
