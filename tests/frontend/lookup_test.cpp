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
        {"m-3m", 32}, {"Oh", 32}, {"4mm", 13}, {"C4v", 13}, {"4x my myz", 13}, {"C4v(z,x)", 13}, {"6z/mz", 23},
        {"mx' my' 2z", 7}, {"-3z mx", 20}, {"1", 1}, {"C1", 1},
        // Blanks around a symbol do not count.
        {" m-3m ", 32}, {"\tOh\n", 32}, {"32 ", 18}, {"  4x my myz  ", 13},
        // The bar-less cubic symbols and the full symbols (International Tables Vol. A, the
        // full Hermann-Mauguin symbols of the point groups), with or without their blanks.
        {"m3m", 32}, {"m3", 29}, {"4/m -3 2/m", 32}, {"4/m-32/m", 32}, {"2/m -3", 29}, {"2/m 2/m 2/m", 8},
        {"4/m 2/m 2/m", 15}, {"-3 2/m", 20}, {"6/m 2/m 2/m", 27}, {"4/m  -3\t2/m", 32},
    };
    for (const auto& [symbol, g] : cases) EXPECT_EQ(frontend::pointGroupBySymbol(t, symbol), PointGroupNo{g}) << symbol;
    for (const char* wrong : {"", "  ", "4 mm", "C4v(z,y)", "m3mm", "4/m -3 2/n", "oh", "m 3"}) {
        EXPECT_FALSE(frontend::pointGroupBySymbol(t, wrong).valid()) << wrong;
    }
    // Subgroups by symbol take the same spellings of a type, and blanks around an oriented one.
    EXPECT_EQ(frontend::subgroupsBySymbol(t, PointGroupNo{32}, " 2/m 2/m 2/m ").positions.size(), 4u);
    EXPECT_EQ(frontend::subgroupsBySymbol(t, PointGroupNo{32}, " 4z mx mxy\t").by, SubgroupChoice::By::Oriented);
}

// A whole number in range is read as a number before any symbol, in both front ends; "No.N" is
// a number by every reading. Where the digits are also a symbol of something else, the note
// says so: exactly the texts below (the point-group symbols 2, 3, 4, 6, 23 and 32 are also
// numbers of other point groups; 1 is point group No. 1 either way).
TEST(Reading, ANumberThatIsAlsoASymbolIsReadAsTheNumberWithANote) {
    const Tables& t = shippedTables();
    struct Case {
        std::string text;
        int g;         // 0: none
        bool marked;
        int asSymbol;  // 0: no other reading
    };
    const Case cases[] = {
        {"1", 1, false, 0},   {"2", 2, false, 3},     {"3", 3, false, 16},    {"4", 4, false, 9},
        {"5", 5, false, 0},   {"6", 6, false, 21},    {"18", 18, false, 0},   {"23", 23, false, 28},
        {"32", 32, false, 18}, {" 32 ", 32, false, 18}, {"No.32", 32, true, 0}, {"no. 6", 6, true, 0},
        {"NO.23", 23, true, 0}, {"No.40", 0, true, 0},  {"No.", 0, false, 0},   {"222", 6, false, 0},
        {"432", 30, false, 0}, {"40", 0, false, 0},    {"D3", 18, false, 0},   {"No.9999999999999", 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const frontend::PointGroupReading r = frontend::readPointGroup(t, c.text);
        EXPECT_EQ(r.g, c.g == 0 ? PointGroupNo{} : PointGroupNo{c.g});
        EXPECT_EQ(r.number.marked, c.marked);
        EXPECT_EQ(r.asSymbol, c.asSymbol == 0 ? PointGroupNo{} : PointGroupNo{c.asSymbol});
    }
    const frontend::ReadingNote note = frontend::readingNote(t, frontend::readPointGroup(t, "32"));
    EXPECT_EQ(note.readAs, "point group No. 32 (m-3m)");
    EXPECT_EQ(note.otherReading, "the point group 32 (D3)");
    EXPECT_EQ(note.symbolSpelling, "D3");
    EXPECT_EQ(note.numberSpelling, "No.32");
    EXPECT_TRUE(frontend::readingNote(t, frontend::readPointGroup(t, "No.32")).empty());

    // m-3m lists 97 subgroups: 23 is the 23rd (4x my myz) or the subgroup 23; 3 the third
    // (-43m) or the four 3-fold subgroups; 6 has no other reading, m-3m listing no 6.
    const PointGroupNo oh{32};
    const frontend::SubgroupReading r23 = frontend::readSubgroups(t, oh, "23");
    EXPECT_EQ(r23.choice.by, SubgroupChoice::By::Position);
    EXPECT_EQ(r23.choice.positions, std::vector<ListPosition>{ListPosition{23}});
    const frontend::ReadingNote n23 = frontend::readingNote(t, oh, r23);
    EXPECT_EQ(n23.readAs, "position 23 of the subgroup list of G = m-3m (4x my myz)");
    EXPECT_EQ(n23.otherReading, "the subgroup 23 (T)");
    const frontend::ReadingNote n3 = frontend::readingNote(t, oh, frontend::readSubgroups(t, oh, "3"));
    EXPECT_EQ(n3.otherReading, "the 4 subgroups of type 3 (C3)");
    EXPECT_TRUE(frontend::readingNote(t, oh, frontend::readSubgroups(t, oh, "6")).empty());
    EXPECT_TRUE(frontend::readingNote(t, oh, frontend::readSubgroups(t, oh, "No.23")).empty());
    EXPECT_EQ(frontend::readSubgroups(t, oh, "No.98").choice.by, SubgroupChoice::By::Nothing);
    EXPECT_EQ(frontend::readSubgroups(t, oh, "98").choice.by, SubgroupChoice::By::Nothing);
    // G = -1 lists only the trivial group, at position 1: one reading.
    EXPECT_TRUE(frontend::readingNote(t, PointGroupNo{2}, frontend::readSubgroups(t, PointGroupNo{2}, "1")).empty());
}

// What a note tells the user to write gives each reading, without a note, for every text of
// digits as G and as F of every G.
TEST(Reading, TheSpellingsANoteGivesNameEachReadingWithoutANote) {
    const Tables& t = shippedTables();
    int notes = 0;
    for (int k = 1; k <= kMaxFamilySubgroups; ++k) {
        const std::string text = std::to_string(k);
        const frontend::PointGroupReading r = frontend::readPointGroup(t, text);
        if (const frontend::ReadingNote note = frontend::readingNote(t, r); !note.empty()) {
            ++notes;
            const frontend::PointGroupReading number = frontend::readPointGroup(t, note.numberSpelling);
            const frontend::PointGroupReading symbol = frontend::readPointGroup(t, note.symbolSpelling);
            EXPECT_EQ(number.g, r.g) << text;
            EXPECT_EQ(symbol.g, r.asSymbol) << text;
            EXPECT_TRUE(frontend::readingNote(t, number).empty() && frontend::readingNote(t, symbol).empty()) << text;
        }
        for (int g = 1; g <= kPointGroups; ++g) {
            const PointGroupNo pg{g};
            const frontend::SubgroupReading s = frontend::readSubgroups(t, pg, text);
            const frontend::ReadingNote note = frontend::readingNote(t, pg, s);
            if (note.empty()) continue;
            ++notes;
            SCOPED_TRACE(std::to_string(g) + " " + text);
            const frontend::SubgroupReading number = frontend::readSubgroups(t, pg, note.numberSpelling);
            const frontend::SubgroupReading symbol = frontend::readSubgroups(t, pg, note.symbolSpelling);
            EXPECT_EQ(number.choice.positions, s.choice.positions);
            EXPECT_EQ(symbol.choice.positions, s.asSymbol.positions);
            EXPECT_TRUE(frontend::readingNote(t, pg, number).empty());
            EXPECT_TRUE(frontend::readingNote(t, pg, symbol).empty());
        }
    }
    EXPECT_EQ(notes > 6, true);  // the six of G and some of F
}

TEST(Reading, ASymbolThatNamesNothingSuggestsTheClosest) {
    const Tables& t = shippedTables();
    const std::pair<std::string, std::string> groups[] = {
        {"m-3n", "m-3m"}, {"oh", "Oh"}, {"6/mnm", "6/mmm"}, {"4mn", "4mm"}, {"C4V", "C4v"},
        {" D3hh ", "D3h"}, {"4xmy myz", "4x my myz"}, {"x", ""}, {"qqqq", ""}, {"", ""},
    };
    for (const auto& [text, closest] : groups) EXPECT_EQ(frontend::closestPointGroupSymbol(t, text), closest) << text;
    const PointGroupNo oh{32};
    EXPECT_EQ(frontend::closestSubgroupSymbol(t, oh, "4zmx mxy"), "4z mx mxy");
    EXPECT_EQ(frontend::closestSubgroupSymbol(t, oh, "4z  mx mxy"), "4z mx mxy");
    EXPECT_EQ(frontend::closestSubgroupSymbol(t, oh, "mxymx-y mz"), "mxy mx-y mz");
    EXPECT_EQ(frontend::closestSubgroupSymbol(t, oh, "4mn"), "4mm");
}

// The classes of subgroups of one type that are conjugate in G: three classes of mm2 in m-3m
// (2 along <100> with mirrors {100}, 2 along <100> with mirrors {110}, 2 along <110>), four in
// 4/mmm, where 4z keeps the two along z apart, three in 6/mmm.
TEST(SubgroupLookup, TheSubgroupsOfATypeFallIntoClassesOfConjugates) {
    const Tables& t = shippedTables();
    struct Case {
        int g;
        std::string type;
        std::vector<std::pair<std::string, std::size_t>> classes;  // first member, size
    };
    const Case cases[] = {
        {32, "mm2", {{"mx my 2z", 3}, {"mxy mx-y 2z", 3}, {"2xy mx-y mz", 6}}},
        {32, "m", {{"mz", 3}, {"mxy", 6}}},
        {32, "4mm", {{"4z mx mxy", 3}}},
        {15, "mm2", {{"mx my 2z", 1}, {"mxy mx-y 2z", 1}, {"2x my mz", 2}, {"2xy mx-y mz", 2}}},
        {27, "mm2", {{"mx my 2z", 3}, {"2x my mz", 3}, {"mx 2y mz", 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.g) + " " + c.type);
        const PointGroupNo g{c.g};
        const SubgroupChoice choice = frontend::subgroupsBySymbol(t, g, c.type);
        const auto classes = frontend::conjugacyClasses(t, g, choice.positions);
        std::vector<std::pair<std::string, std::size_t>> got;
        for (const auto& members : classes) {
            got.emplace_back(trimmed(t.symbol(t.family(g), Notation::International, t.listed(g, members.front()))),
                             members.size());
        }
        EXPECT_EQ(got, c.classes);
        EXPECT_EQ(frontend::allConjugate(t, g, choice.positions), c.classes.size() == 1);
    }
    EXPECT_EQ(frontend::knownExample(t, PointGroupNo{32}, PointGroupNo{7}),
              "orthorhombic BaTiO3 and KNbO3 (P along [1 1 0]) are 2xy mx-y mz");
    EXPECT_EQ(frontend::knownExample(t, PointGroupNo{15}, PointGroupNo{7}), "");
}

}  // namespace
}  // namespace orv::testing
