// The subgroups a symbol selects, oriented or a type, and point groups by symbol.
#include <gtest/gtest.h>

#include "frontend/lookup.hpp"
#include "tests/support/scripted.hpp"

namespace orv::testing {
namespace {

using frontend::SubgroupChoice;

TEST(SubgroupLookup, ATypeSelectsEveryListedSubgroupOfThatTypeInListOrder) {
    const Tables& t = shippedTables();
    struct Case {
        int g;
        std::string symbol;
        SubgroupChoice::By by;
        std::vector<std::string> selected;  // International symbols, in G's list order
        bool conjugate;
    };
    const Case cases[] = {
        {32, "4mm", SubgroupChoice::By::Type, {"4z mx mxy", "4x my myz", "4y mz mzx"}, true},
        {32, "C4v", SubgroupChoice::By::Type, {"4z mx mxy", "4x my myz", "4y mz mzx"}, true},
        {32, "4z mx mxy", SubgroupChoice::By::Oriented, {"4z mx mxy"}, true},
        {32, "C4v(z,x)", SubgroupChoice::By::Oriented, {"4z mx mxy"}, true},
        // The oriented symbol -1 comes before the type -1: the same one subgroup.
        {32, "-1", SubgroupChoice::By::Oriented, {"-1"}, true},
        // In 4/mmm the two mm2 along z, mx my 2z and mxy mx-y 2z, are not conjugate (the 4z
        // maps each onto itself), and neither are the two kinds along x, y and xy, x-y.
        {15,
         "mm2",
         SubgroupChoice::By::Type,
         {"mx my 2z", "mxy mx-y 2z", "2x my mz", "mx 2y mz", "2xy mx-y mz", "mxy 2x-y mz"},
         false},
        {32, "6mm", SubgroupChoice::By::Type, {}, true},
        {32, "4zmx mxy", SubgroupChoice::By::Nothing, {}, true},
        {27, "6mm", SubgroupChoice::By::Type, {"6z mx my"}, true},
        {27,
         "mm2",
         SubgroupChoice::By::Type,
         {"mx my 2z", "mx' my' 2z", "mx'' my'' 2z", "2x my mz", "2x' my' mz", "2x'' my'' mz", "mx 2y mz", "mx' 2y' mz",
          "mx'' 2y'' mz"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.g) + " " + c.symbol);
        const PointGroupNo g{c.g};
        const SubgroupChoice choice = frontend::subgroupsBySymbol(t, g, c.symbol);
        EXPECT_EQ(choice.by, c.by);
        std::vector<std::string> selected;
        for (ListPosition k : choice.positions) {
            selected.emplace_back(trimmed(t.symbol(t.family(g), Notation::International, t.listed(g, k))));
        }
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(frontend::allConjugate(t, g, choice.positions), c.conjugate);
    }
}

TEST(PointGroupLookup, SymbolsInEitherNotationAndOrientedSymbolsByTheirType) {
    const Tables& t = shippedTables();
    const std::pair<std::string, int> cases[] = {
        {"m-3m", 32},  {"Oh", 32},        {"4mm", 13},    {"C4v", 13}, {"4x my myz", 13}, {"C4v(z,x)", 13},
        {"6z/mz", 23}, {"mx' my' 2z", 7}, {"-3z mx", 20}, {"1", 1},    {"C1", 1},
    };
    for (const auto& [symbol, g] : cases) EXPECT_EQ(frontend::pointGroupBySymbol(t, symbol), PointGroupNo{g}) << symbol;
    for (const char* wrong : {"m3m", "", "4 mm", "C4v(z,y)", "32 "}) {
        EXPECT_FALSE(frontend::pointGroupBySymbol(t, wrong).valid()) << wrong;
    }
}

}  // namespace
}  // namespace orv::testing
