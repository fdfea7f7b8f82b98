// The ferroic properties of a descent as one value: the worked examples (BaTiO3 tetragonal and
// rhombohedral, cubic and tetragonal to orthorhombic, 6/mmm > 6mm, m-3m > 432, Gorfman's
// m-3m > m), each worked by hand in docs/physics.md; the species table over the catalogue
// (Aizu's counts); and, over every descent, agreement of the value with the engine's direct
// computations, which find the same things another way.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "analysis/crystal_directions.hpp"
#include "analysis/element_products.hpp"
#include "analysis/ferroic_properties.hpp"
#include "analysis/polarization.hpp"
#include "analysis/element_geometry.hpp"
#include "tests/ferroic/descents.hpp"

namespace orv::ferroic {
namespace {

struct Example {
    Descent d;
    FerroicProperties p;
};

Example example(int groupG, std::string_view f) {
    DescentAnalysis a = testing::analysed(groupG, f);
    return {std::move(a.descent), std::move(a.ferroic)};
}

std::string groupName(const Descent& d, const GroupOfG& g) {
    const Tables& t = testing::shipped();
    std::string_view s =
        g.isG ? t.symbol(Notation::International, d.g) : t.symbol(d.family, Notation::International, g.sub);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

// A wall as the ferroic table writes it, in three indices: "W (1 0 1) neutral", "W (1 1 0)",
// "S"; "any" for a pair that is not ferroelastic, "none" for one with no compatible wall.
std::vector<std::string> walls(const FerroicPair& p) {
    if (!p.walls.ferroelastic) return {"any"};
    if (p.walls.walls.empty()) return {"none"};
    std::vector<std::string> out;
    for (const Wall& w : p.walls.walls) {
        if (w.kind == WallKind::S) {
            out.push_back("S");
            continue;
        }
        std::string s = "W " + planeText(w.normal);
        if (w.neutral) s += *w.neutral ? " neutral" : " charged";
        out.push_back(s);
    }
    return out;
}

std::set<std::string> twinOperations(const Example& e, const FerroicPair& p) {
    std::set<std::string> out;
    for (ElementNo x : p.twinOperations) out.insert(describe(e.d.family, x).geometryText);
    return out;
}

std::vector<std::string_view> differs(const FerroicPair& p) {
    std::vector<std::string_view> out;
    for (std::size_t k = 0; k < kTensors.size(); ++k)
        if (p.differs[k]) out.push_back(tensorName(kTensors[k]));
    return out;
}

using Names = std::vector<std::string_view>;

TEST(FerroicProperties, TetragonalBariumTitanate) {
    // m-3m > 4mm along z: P along [0 0 1], six states along the cube axes, three strain states.
    const Example e = example(32, "4z mx mxy");
    EXPECT_EQ(e.p.species.symbol, "m-3mF4mm");
    ASSERT_EQ(e.d.stateCount, 6);
    const FerroicTensor& p = e.p.tensor(Tensor::Polarization);
    EXPECT_EQ(p.dimension, 1);
    EXPECT_EQ(p.states, 6);
    EXPECT_EQ(p.kind, Distinction::Full);
    EXPECT_EQ(groupName(e.d, p.stabiliser), "4z mx mxy");
    const FerroicTensor& s = e.p.tensor(Tensor::Strain);
    EXPECT_EQ(s.dimension, 2);  // e11 = e22, e33
    EXPECT_EQ(s.states, 3);
    EXPECT_EQ(s.kind, Distinction::Partial);
    EXPECT_EQ(groupName(e.d, s.stabiliser), "4z/mz mx mxy");
    EXPECT_EQ(e.p.tensor(Tensor::Piezoelectric).dimension, 3);  // d31, d33, d15
    EXPECT_EQ(e.p.tensor(Tensor::Piezoelectric).kind, Distinction::Full);
    EXPECT_EQ(e.p.tensor(Tensor::OpticalActivity).dimension, 0);
    EXPECT_TRUE(e.p.tensor(Tensor::OpticalActivity).stabiliser.isG);

    // The states in the order of the decomposition: g(2) = 2y, g(3) = 3p (z to x), ...
    EXPECT_EQ(e.p.polarization,
              (std::vector<Vec3>{{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 1, 0}}));
    EXPECT_EQ(e.p.wallCounts, (WallCounts{3, 6, 0, 0}));

    ASSERT_EQ(e.p.pairs.size(), 2u);
    // The 180-degree pair: a merohedral twin, compatible along any wall; J - F(1,2) is the
    // part of 4/mmm outside 4mm.
    const FerroicPair& opposite = e.p.pairs[0];
    EXPECT_EQ(opposite.j, StateNo{2});
    EXPECT_EQ(differs(opposite), (Names{"polarization", "piezoelectric"}));
    EXPECT_TRUE(opposite.ferroelectric);
    EXPECT_FALSE(opposite.ferroelastic);
    EXPECT_EQ(opposite.cosine, Rational(-1));
    EXPECT_EQ(opposite.twin, TwinKind::Merohedral);
    EXPECT_EQ(walls(opposite), (std::vector<std::string>{"any"}));
    EXPECT_EQ(twinOperations(e, opposite),
              (std::set<std::string>{"-1", "m (0 0 1)", "2 [1 0 0]", "2 [0 1 0]", "2 [1 1 0]", "2 [1 -1 0]",
                                     "-4+ [0 0 1]", "-4- [0 0 1]"}));
    // The 90-degree pair [0 0 1] | [1 0 0]: ferroelastic, W walls (1 0 1) and (1 0 -1); the
    // neutral one is normal to P(1) + P(3), where the polarizations meet head to tail.
    const FerroicPair& right = e.p.pairs[1];
    EXPECT_EQ(right.j, StateNo{3});
    EXPECT_EQ(differs(right), (Names{"polarization", "strain", "piezoelectric"}));
    EXPECT_EQ(right.cosine, Rational(0));
    EXPECT_EQ(right.twin, TwinKind::PseudoMerohedral);
    EXPECT_EQ(walls(right), (std::vector<std::string>{"W (1 0 -1) charged", "W (1 0 1) neutral"}));
    EXPECT_EQ(twinOperations(e, right), (std::set<std::string>{"2 [1 0 1]", "m (1 0 -1)"}));
    ASSERT_EQ(right.twinOperations.size(), 2u);
    EXPECT_EQ(describe(e.d.family, right.twinOperations[0]).hkl, "l,-k,h");  // 2zx exchanges h and l
    EXPECT_EQ(describe(e.d.family, right.twinOperations[1]).hkl, "l,k,h");
}

TEST(FerroicProperties, RhombohedralBariumTitanate) {
    // m-3m > 3m along [1 1 1]: eight body diagonals, four strain states; the 109- and
    // 71-degree pairs have W walls {100} and {110}, neutral {100} and {110} respectively.
    const Example e = example(32, "3p mx-y");
    EXPECT_EQ(e.p.species.symbol, "m-3mF3m");
    EXPECT_EQ(e.p.tensor(Tensor::Polarization).states, 8);
    EXPECT_EQ(e.p.tensor(Tensor::Strain).states, 4);
    EXPECT_EQ(groupName(e.d, e.p.tensor(Tensor::Strain).stabiliser), "-3p mx-y");
    EXPECT_EQ(e.p.polarization.front(), (Vec3{1, 1, 1}));
    EXPECT_EQ(e.p.wallCounts, (WallCounts{6, 12, 0, 0}));
    struct Pair {
        int j;
        Vec3 pj;
        Rational cosine;
        std::vector<std::string> walls;
    };
    const Pair expected[] = {
        // P(2) = [-1 -1 1]: P(1) + P(2) = [0 0 2], P(1) - P(2) = [2 2 0].
        {2, {-1, -1, 1}, Rational(-1, 3), {"W (0 0 1) neutral", "W (1 1 0) charged"}},
        // P(5) = [1 1 -1]: P(1) + P(5) = [2 2 0], P(1) - P(5) = [0 0 2].
        {5, {1, 1, -1}, Rational(1, 3), {"W (0 0 1) charged", "W (1 1 0) neutral"}},
        {8, {-1, -1, -1}, Rational(-1), {"any"}},
    };
    ASSERT_EQ(e.p.pairs.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const FerroicPair& got = e.p.pairs[k];
        SCOPED_TRACE(expected[k].j);
        EXPECT_EQ(got.j, StateNo{expected[k].j});
        EXPECT_EQ(e.p.polarization.at(static_cast<std::size_t>(expected[k].j - 1)), expected[k].pj);
        EXPECT_EQ(got.cosine, expected[k].cosine);
        EXPECT_EQ(walls(got), expected[k].walls);
        EXPECT_EQ(got.twin, expected[k].j == 8 ? TwinKind::Merohedral : TwinKind::PseudoMerohedral);
    }
    EXPECT_EQ(angleText(*e.p.pairs[0].cosine), "109.47");
    EXPECT_EQ(angleText(*e.p.pairs[1].cosine), "70.53");
}

TEST(FerroicProperties, DescentsWithOnePairClass) {
    struct Case {
        int groupG;
        std::string_view f;
        std::string_view species;
        int states;
        Names differs;
        std::optional<Rational> cosine;
        std::vector<std::string> walls;
    };
    const Case cases[] = {
        // Cubic to tetragonal: S(2) = 3p S(1) is the state along x; dS ~ diag(1, 0, -1).
        {32, "4z/mz mx mxy", "m-3mF4/mmm", 3, {"strain"}, std::nullopt, {"W (1 0 -1)", "W (1 0 1)"}},
        // Tetragonal to orthorhombic, both orientations of F: dS ~ diag(1, -1, 0) has the
        // walls x = +-y, dS ~ x1 x2 + x2 x1 the walls x = 0 and y = 0.
        {15, "mx my mz", "4/mmmFmmm", 2, {"strain"}, std::nullopt, {"W (1 -1 0)", "W (1 1 0)"}},
        {15, "mxy mx-y mz", "4/mmmFmmm", 2, {"strain"}, std::nullopt, {"W (0 1 0)", "W (1 0 0)"}},
        // Hexagonal to orthorhombic, the states turned by 120 degrees: walls through c and
        // the bisectors, (1 1 0) and (1 -1 0) in a1, a2, c.
        {27, "mx my mz", "6/mmmFmmm", 3, {"strain"}, std::nullopt, {"W (1 -1 0)", "W (1 1 0)"}},
        // Polar 6mm: the two states have opposite P along c and the same strain.
        {27, "6z mx my", "6/mmmF6mm", 2, {"polarization", "piezoelectric"}, Rational(-1), {"any"}},
        // 432 and its mirror image: enantiomorphs, apart only in optical activity.
        {32, "432", "m-3mF432", 2, {"opticalActivity"}, std::nullopt, {"any"}},
        // 2/m > -1: x.dS.x = x3 (a x1 + b x2): the plane (0 0 1) for every strain, and one
        // that turns with a : b.
        {5, "-1", "2/mF-1", 2, {"strain"}, std::nullopt, {"W (0 0 1)", "S"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(testing::groupSymbol(c.groupG)) + " > " + std::string(c.f));
        const Example e = example(c.groupG, c.f);
        EXPECT_EQ(e.p.species.symbol, c.species);
        EXPECT_EQ(e.d.stateCount, c.states);
        ASSERT_EQ(e.p.pairs.size(), 1u);
        const FerroicPair& p = e.p.pairs[0];
        EXPECT_EQ(differs(p), c.differs);
        EXPECT_EQ(p.cosine, c.cosine);
        EXPECT_EQ(walls(p), c.walls);
        EXPECT_EQ(p.ferroelastic, c.walls.front() != "any");
        EXPECT_EQ(p.twin, p.ferroelastic ? TwinKind::PseudoMerohedral : TwinKind::Merohedral);
        EXPECT_EQ(e.p.polarization.empty(), !c.cosine.has_value());
    }
}

TEST(FerroicProperties, MonoclinicFromCubicAfterGorfman) {
    // Either orientation of the mirror: 12 ferroelastic states, 66 pairs, 84 walls (48 W and
    // 36 S), 24 pairs with no compatible wall.
    // The two species of type m, told apart by the mirror's place in m-3m's symmetry
    // directions: normal to a cube axis (MC) or to a face diagonal (MA/MB).
    for (const auto& [m, symbol] : {std::pair{"mz", "m-3mFm.."}, std::pair{"mxy", "m-3mF..m"}}) {
        SCOPED_TRACE(m);
        const Example e = example(32, m);
        EXPECT_EQ(e.p.species.symbol, symbol);
        EXPECT_EQ(e.d.stateCount, 24);
        EXPECT_EQ(e.p.tensor(Tensor::Strain).states, 12);
        EXPECT_EQ(e.p.wallCounts, (WallCounts{66, 48, 36, 24}));
    }
    EXPECT_NE(example(32, "mz").p.species.number, example(32, "mxy").p.species.number);
}

TEST(FerroicProperties, NonTransposablePairsHaveNoTwinLaw) {
    // m-3m > mx my mz: the three axes' strains e11, e22, e33 all differ, six states; g(2) and
    // g(3) turn them by 120 degrees about [1 1 1], and no element of m-3m exchanges S(1) with
    // S(2) or S(3) (it would have to swap two axes and keep the third). The other three pairs
    // are exchanged by the operations that swap two axes. In m-3m > m, the classes that the
    // tables print without J: four with the mirror on a face diagonal (MA/MB), six with it
    // normal to a cube axis (MC).
    const Example e = example(32, "mx my mz");
    std::vector<int> without;
    for (const FerroicPair& p : e.p.pairs) {
        EXPECT_EQ(p.twin.has_value(), !p.twinOperations.empty()) << p.j.value();
        if (!p.twin) without.push_back(p.j.value());
        else EXPECT_EQ(*p.twin, TwinKind::PseudoMerohedral);
    }
    EXPECT_EQ(without, (std::vector<int>{2, 3}));
    for (const auto& [m, count] : {std::pair{"mxy", 4}, std::pair{"mz", 6}}) {
        int none = 0;
        for (const FerroicPair& p : example(32, m).p.pairs) {
            none += !p.twin;
            EXPECT_EQ(p.twin.has_value(), !p.twinOperations.empty());
        }
        EXPECT_EQ(none, count) << m;
    }
}

TEST(SpeciesTable, TwoHundredTwelveSpeciesNumberedInCatalogueOrderWithAizusCounts) {
    const Tables& t = testing::shipped();
    const SpeciesTable& table = testing::species();
    ASSERT_EQ(table.species.size(), 212u);
    int next = 1, neither = 0;
    std::map<Distinction, int> electric, elastic;
    std::map<std::string, std::set<int>> numbersOfSymbol;
    for (int g = 1; g <= kPointGroups; ++g) {
        for (int k = 1; k <= t.listCount(PointGroupNo{g}); ++k) {
            const PointGroupNo gi{g};
            const ListPosition f{k};
            const AizuSpecies& s = table.of(gi, f);
            ASSERT_EQ(&s, &table.species.at(static_cast<std::size_t>(s.number - 1)));
            numbersOfSymbol[s.symbol].insert(s.number);
            // A new species takes the next number; an old one a number already given.
            EXPECT_EQ(table.firstOfSpecies(gi, f), s.number == next) << g << " " << k;
            if (!table.firstOfSpecies(gi, f)) {
                EXPECT_LT(s.number, next);
                continue;
            }
            ++next;
            const FerroicProperties p = analyse(testing::context(), gi, f).ferroic;
            const Distinction pe = p.tensor(Tensor::Polarization).kind, pa = p.tensor(Tensor::Strain).kind;
            ++electric[pe];
            ++elastic[pa];
            neither += pe == Distinction::Non && pa == Distinction::Non;
        }
    }
    EXPECT_EQ(next, 213);
    EXPECT_EQ(electric[Distinction::Full], 88);
    EXPECT_EQ(electric[Distinction::Partial], 31);
    EXPECT_EQ(electric[Distinction::Non], 93);
    EXPECT_EQ(elastic[Distinction::Full], 94);  // Aizu's 94 species of ferroelastics
    EXPECT_EQ(elastic[Distinction::Partial], 61);
    EXPECT_EQ(elastic[Distinction::Non], 57);
    EXPECT_EQ(neither, 34);
    // Every species its own symbol; the two orientations of mmm in m-3m (mx my mz; mxy mx-y
    // mz) are two species, told apart by where F's mirrors lie among m-3m's symmetry
    // directions; the two of 4/mmm are one (the 45-degree rotation about z).
    EXPECT_EQ(numbersOfSymbol.size(), 212u);
    for (const auto& [symbol, numbers] : numbersOfSymbol) EXPECT_EQ(numbers.size(), 1u) << symbol;
    EXPECT_EQ(numbersOfSymbol.count("m-3mFmmm"), 0u);
    EXPECT_EQ(numbersOfSymbol["m-3mFmmm.."].size(), 1u);
    EXPECT_EQ(numbersOfSymbol["m-3mFm.mm"].size(), 1u);
    EXPECT_EQ(numbersOfSymbol["4/mmmFmmm"].size(), 1u);
    EXPECT_EQ(table.species.front().symbol, "-1F1");
}

// The value finds G_T from the twinning groups K(1,j) of the classes and the characters, the
// walls once per pair of strain states, and the twin operations from the permutations; the
// engine finds the same directly, element by element.
TEST(FerroicProperties, EveryDescentAgreesWithTheDirectComputations) {
    const Tables& t = testing::shipped();
    int descents = 0;
    for (const testing::Listed& l : testing::allDescents()) {
        SCOPED_TRACE("G " + std::to_string(l.groupG) + " F " + std::to_string(l.position));
        const GroupPair& groups = l.descent;
        const DescentAnalysis a = analyse(testing::context(), PointGroupNo{l.groupG}, ListPosition{l.position});
        const Descent& d = a.descent;
        const FerroicProperties& p = a.ferroic;
        const std::array<TensorDistinction, 4> direct = distinguishAll(groups);
        for (std::size_t k = 0; k < kTensors.size(); ++k) {
            const FerroicTensor& x = p.tensors[k];
            EXPECT_EQ(x.tensor, direct[k].tensor);
            EXPECT_EQ(x.dimension, direct[k].dimension);
            EXPECT_EQ(x.states, direct[k].states);
            EXPECT_EQ(x.kind, direct[k].kind);
            const ElementSet set = x.stabiliser.isG ? t.elements(d.g) : t.elements(d.family, x.stabiliser.sub);
            EXPECT_EQ(set, direct[k].stabiliser) << tensorName(x.tensor);
        }
        EXPECT_EQ(p.wallCounts, wallCounts(groups, direct[1]));
        // Distinct polarizations: one for each state of G_P.
        if (direct[0].dimension == 1) {
            ASSERT_EQ(static_cast<int>(p.polarization.size()), d.stateCount);
            EXPECT_EQ(static_cast<int>(std::set<Vec3>(p.polarization.begin(), p.polarization.end()).size()),
                      direct[0].states);
        } else {
            EXPECT_TRUE(p.polarization.empty());
        }
        ASSERT_EQ(p.pairs.size(), d.classes.size());
        for (std::size_t x = 0; x < p.pairs.size(); ++x) {
            const FerroicPair& pair = p.pairs[x];
            const ElementNo g = d.rep(pair.j);
            EXPECT_EQ(pair.j, d.classes[x].j);
            for (std::size_t k = 0; k < kTensors.size(); ++k) EXPECT_EQ(pair.differs[k], direct[k].differs(g));
            const PairWalls w = pairWalls(d.family, direct[1], direct[0], g);
            EXPECT_EQ(pair.walls.ferroelastic, w.ferroelastic);
            ASSERT_EQ(pair.walls.walls.size(), w.walls.size());
            for (std::size_t k = 0; k < w.walls.size(); ++k) {
                EXPECT_EQ(pair.walls.walls[k].kind, w.walls[k].kind);
                EXPECT_EQ(pair.walls.walls[k].normal, w.walls[k].normal);
                EXPECT_EQ(pair.walls.walls[k].neutral, w.walls[k].neutral);
            }
            // The twin operations are the elements exchanging S(1) = F and S(j) = g F, in
            // G's order, the first of them the twin law's exchanging element.
            const ElementSet exchanging = testing::exchangingElements(d.family, g, groups.f);
            ElementSet operations;
            for (ElementNo e : pair.twinOperations) operations.insert(e);
            EXPECT_EQ(operations, exchanging);
            EXPECT_EQ(static_cast<int>(pair.twinOperations.size()), exchanging.size());
            const TwinLaw& law = d.twinLaws[x];
            EXPECT_EQ(pair.twinOperations.empty(), !law.exchanging.valid());
            if (!pair.twinOperations.empty()) {
                EXPECT_EQ(pair.twinOperations.front(), t.element(d.g, law.exchanging));
            }
            // A twin law exactly when an element exchanges the two states.
            const std::optional<TwinKind> twin =
                law.exchanging.valid()
                    ? std::optional(pair.ferroelastic ? TwinKind::PseudoMerohedral : TwinKind::Merohedral)
                    : std::nullopt;
            EXPECT_EQ(pair.twin, twin);
            EXPECT_EQ(pair.walls.neutralZone, w.neutralZone);
        }
        ++descents;
    }
    EXPECT_EQ(descents, 433);
}

}  // namespace
}  // namespace orv::ferroic
