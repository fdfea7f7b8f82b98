// Aizu species: 212 classes of the 433 descents, their ferroic kinds as Aizu (1970) counts
// them, the merges that need a rotation outside the family, and the point-group types.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>

#include "analysis/aizu_classification.hpp"
#include "analysis/oriented_symbol.hpp"
#include "analysis/domain_walls.hpp"
#include "tables/tables.hpp"
#include "tests/ferroic/descents.hpp"
#include "tests/support/scripted.hpp"

namespace orv::ferroic {
namespace {

std::vector<ListPosition> classesOf(int groupG) {
    const std::vector<ElementSet> subs = testing::subgroupsOf(groupG);
    return speciesClasses(testing::familyOf(groupG), testing::groupElements(groupG), subs);
}

// The species' first subgroup for F given by its symbol.
int speciesOf(int groupG, std::string_view f) {
    const int k = testing::positionOf(groupG, f);
    EXPECT_NE(k, 0) << f;
    return k == 0 ? 0 : classesOf(groupG).at(static_cast<std::size_t>(k - 1)).value();
}

TEST(AizuSpecies, TwoHundredTwelveSpeciesWithAizusFerroicCounts) {
    int species = 0, neither = 0;
    std::map<Distinction, int> electric, elastic;
    for (int g = 1; g <= kPointGroups; ++g) {
        const std::vector<ListPosition> classes = classesOf(g);
        for (std::size_t k = 0; k < classes.size(); ++k) {
            // Numbered by first appearance: a class points at itself or at an earlier subgroup
            // that points at itself.
            const std::size_t first = static_cast<std::size_t>(classes[k].value() - 1);
            ASSERT_LE(first, k);
            EXPECT_EQ(classes[first].value(), static_cast<int>(first) + 1);
            if (first != k) continue;
            ++species;
            const GroupPair d{testing::familyOf(g), testing::groupElements(g),
                              testing::subgroupElements(g, static_cast<int>(k) + 1)};
            const Distinction p = distinguish(d, Tensor::Polarization).kind;
            const Distinction e = distinguish(d, Tensor::Strain).kind;
            ++electric[p];
            ++elastic[e];
            neither += p == Distinction::Non && e == Distinction::Non;
        }
    }
    EXPECT_EQ(species, 212);
    EXPECT_EQ(electric[Distinction::Full], 88);
    EXPECT_EQ(electric[Distinction::Partial], 31);
    EXPECT_EQ(electric[Distinction::Non], 93);
    EXPECT_EQ(elastic[Distinction::Full], 94);  // Aizu's 94 species of ferroelastics
    EXPECT_EQ(elastic[Distinction::Partial], 61);
    EXPECT_EQ(elastic[Distinction::Non], 57);
    EXPECT_EQ(neither, 34);
}

TEST(AizuSpecies, ConjugateSubgroupsAndTheRotationsAboutZ) {
    // The 45-degree rotation about z merges the axial and the diagonal orientations.
    EXPECT_EQ(speciesOf(15, "mx my mz"), speciesOf(15, "mxy mx-y mz"));
    EXPECT_EQ(speciesOf(15, "2x my mz"), speciesOf(15, "2xy mx-y mz"));
    EXPECT_EQ(speciesOf(15, "-4z 2x mxy"), speciesOf(15, "-4z mx 2xy"));
    EXPECT_EQ(speciesOf(12, "2x 2y 2z"), speciesOf(12, "2xy 2x-y 2z"));
    EXPECT_EQ(speciesOf(13, "mx"), speciesOf(13, "mxy"));
    // The 30-degree rotation: x-type onto y-type directions.
    EXPECT_EQ(speciesOf(27, "3z mx"), speciesOf(27, "3z my"));
    EXPECT_EQ(speciesOf(27, "-6z mx 2y"), speciesOf(27, "-6z 2x my"));
    EXPECT_EQ(speciesOf(25, "3z mx"), speciesOf(25, "3z my"));
    EXPECT_EQ(speciesOf(24, "2x"), speciesOf(24, "2y"));
    // Family elements outside G: in mmm the three axes are exchanged by the cube's threefold
    // axis, in mm2 the two mirrors by 4z.
    EXPECT_EQ(speciesOf(8, "2x"), speciesOf(8, "2z"));
    EXPECT_EQ(speciesOf(8, "2y"), speciesOf(8, "2z"));
    EXPECT_EQ(speciesOf(7, "mx"), speciesOf(7, "my"));
    // Not normalising G, the rotations merge nothing: -42m keeps 2z apart from 2x, -6m2 its
    // 3z mx from 3z 2y (different types anyway), and m-3m its two orientations of mmm and of 2.
    EXPECT_NE(speciesOf(14, "2z"), speciesOf(14, "2x"));
    EXPECT_NE(speciesOf(32, "mx my mz"), speciesOf(32, "mxy mx-y mz"));
    EXPECT_NE(speciesOf(32, "2z"), speciesOf(32, "2xy"));
    EXPECT_NE(speciesOf(32, "mz"), speciesOf(32, "mxy"));
    EXPECT_NE(speciesOf(26, "mx 2y mz"), speciesOf(26, "3z mx"));
}

TEST(AizuSpecies, DescentsOfOneSpeciesShareEveryFerroicProperty) {
    using Key = std::tuple<std::array<int, 4>, std::array<int, 4>, int, int, int, int>;
    for (int g = 1; g <= kPointGroups; ++g) {
        const std::vector<ListPosition> classes = classesOf(g);
        std::map<int, Key> seen;
        for (std::size_t k = 0; k < classes.size(); ++k) {
            const GroupPair d{testing::familyOf(g), testing::groupElements(g),
                              testing::subgroupElements(g, static_cast<int>(k) + 1)};
            const auto t = distinguishAll(d);
            const WallCounts w = wallCounts(d, t[1]);
            const Key key{{t[0].dimension, t[1].dimension, t[2].dimension, t[3].dimension},
                          {t[0].states, t[1].states, t[2].states, t[3].states},
                          w.pairs,
                          w.w,
                          w.s,
                          w.none};
            const auto [it, fresh] = seen.emplace(classes[k].value(), key);
            EXPECT_TRUE(fresh || it->second == key) << "G " << g << " F " << k + 1;
            EXPECT_EQ(pointGroupType(d.family, d.f),
                      pointGroupType(d.family, testing::subgroupElements(g, classes[k].value())));
        }
    }
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

TEST(PointGroupType, StandardGroupsAndEveryFamilySubgroupAgreeWithTheData) {
    for (int g = 1; g <= kPointGroups; ++g)
        EXPECT_EQ(pointGroupType(testing::familyOf(g), testing::groupElements(g)), PointGroupNo{g}) << g;
    // A family subgroup's Schoenflies symbol is its type's name and its directions: "D2d(z,x)".
    int checked = 0;
    for (Family f : {Family::Cubic, Family::Hexagonal}) {
        const Tables& t = testing::shipped();
        for (int k = 1; k <= familySubgroupCount(f); ++k) {
            const FamilySubgroupNo sub{k};
            std::string_view name = trimmed(t.symbol(f, Notation::Schoenflies, sub));
            name = name.substr(0, name.find('('));
            const PointGroupNo type = pointGroupType(f, t.elements(f, sub));
            ASSERT_TRUE(type.valid()) << name;
            EXPECT_EQ(trimmed(t.symbol(Notation::Schoenflies, type)), name) << k;
            ++checked;
        }
    }
    EXPECT_EQ(checked, 97 + 53);
    EXPECT_FALSE(pointGroupType(Family::Cubic, {ElementNo{2}, ElementNo{3}}).valid());  // not a group
}

TEST(PointGroupType, SpeciesSymbols) {
    struct Case {
        int groupG;
        std::string_view f;
        std::string_view symbol;
    };
    const Case cases[] = {
        {32, "4z mx mxy", "m-3mF4mm"}, {15, "-4z 2x mxy", "4/mmmF-42m"}, {27, "-6z mx 2y", "6/mmmF-6m2"},
        {32, "1", "m-3mF1"},           {32, "2xy mx-y mz", "m-3mFmm2"},
    };
    for (const Case& c : cases) {
        const GroupPair d = testing::descent(c.groupG, c.f);
        const PointGroupNo t = pointGroupType(d.family, d.f);
        ASSERT_TRUE(t.valid()) << c.f;
        EXPECT_EQ(speciesSymbol(testing::shipped().symbol(Notation::International, PointGroupNo{c.groupG}),
                                testing::shipped().symbol(Notation::International, t)),
                  c.symbol);
    }
}

TEST(OrientedSymbol, SiteSymmetriesOfInternationalTables) {
    // F in G's symmetry directions as International Tables Vol. A write the site symmetries
    // of the Wyckoff positions whose site symmetry group is F: P4/mmm (4i 0,1/2,z; 4l x,0,0;
    // 8p x,y,0; 8s x,0,z; 8r x,x,z), Pm-3m (3c; 6e x,0,0; 8g x,x,x; 12h; 12i 0,y,y; 24k
    // 0,y,z; 24m x,x,z), Fm-3m (24d) and P6/mmm (6i 1/2,0,z; 6j x,0,0; 12n x,y,0).
    struct Case {
        int groupG;
        std::string_view f;
        std::string_view symbol;
    };
    const Case cases[] = {
        {15, "mx my 2z", "2mm."},       {15, "2x my mz", "m2m."},     {15, "mz", "m.."},
        {15, "mx", ".m."},              {15, "mxy", "..m"},           {32, "4z/mz mx mxy", "4/mm.m"},
        {32, "4z mx mxy", "4m.m"},      {32, "3p mx-y", ".3m"},       {32, "mx my 2z", "mm2.."},
        {32, "2yz my-z mx", "m.m2"},    {32, "mz", "m.."},            {32, "mxy", "..m"},
        {32, "mxy mx-y mz", "m.mm"},    {27, "mx my 2z", "2mm"},      {27, "2x my mz", "m2m"},
        {27, "mz", "m.."},
        // 2/m keeps its full symbol only where it is the whole of F; the -42m of m-3m with the
        // twofold axes along the cube axes; 2 along a cube axis and along a face diagonal.
        {32, "2z/mz", "2/m.."},         {32, "mx my mz", "mmm.."},    {32, "-4z 2x mxy", "-42.m"},
        {32, "-4z mx 2xy", "-4m.2"},    {32, "2z", "2.."},            {32, "2xy", "..2"},
        {12, "2xy 2x-y 2z", "2.22"},    {32, "1", "..."},
    };
    for (const Case& c : cases) {
        const GroupPair d = testing::descent(c.groupG, c.f);
        EXPECT_EQ(orientedSymbol(d.family, PointGroupNo{c.groupG}, d.f), c.symbol)
            << testing::groupSymbol(c.groupG) << " > " << c.f;
    }
}

TEST(SpeciesSymbols, AmbiguousOnesByTheOrientationOfFAndEveryOneDifferent) {
    // Where two species of G have F of one type, the symbol writes the F of the species' first
    // descent in G's symmetry directions; every other symbol is G, "F" and F's type.
    struct Case {
        int groupG;
        std::string_view f;
        std::string_view symbol;
    };
    const Case cases[] = {
        {15, "mx my 2z", "4/mmmF2mm."},   {15, "2x my mz", "4/mmmFm2m."},   {15, "2xy mx-y mz", "4/mmmFm2m."},
        {32, "mx my 2z", "m-3mFmm2.."},   {32, "mxy mx-y 2z", "m-3mF2.mm"}, {32, "2xy mx-y mz", "m-3mFm.m2"},
        {32, "mx my mz", "m-3mFmmm.."},   {32, "mxy mx-y mz", "m-3mFm.mm"}, {12, "2z", "422F2.."},
        {12, "2x", "422F.2."},            {32, "4z mx mxy", "m-3mF4mm"},    {15, "mxy mx-y mz", "4/mmmFmmm"},
        {27, "mx my 2z", "6/mmmF2mm"},    {27, "2x my mz", "6/mmmFm2m"},
    };
    const SpeciesTable& table = testing::species();
    for (const Case& c : cases) {
        const AizuSpecies& s = table.of(PointGroupNo{c.groupG}, ListPosition{testing::positionOf(c.groupG, c.f)});
        EXPECT_EQ(s.symbol, c.symbol) << c.f;
    }
    std::set<std::string> symbols;
    for (const AizuSpecies& s : table.species) symbols.insert(s.symbol);
    EXPECT_EQ(symbols.size(), 212u);
}

}  // namespace
}  // namespace orv::ferroic
