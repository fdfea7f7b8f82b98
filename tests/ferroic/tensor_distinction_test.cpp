// Which states differ in P, e, d and g: the textbook numbers of independent components for
// the 32 point groups, the published worked examples, and checks over all 433 descents
// against the character formula dim V^F = (1/|F|) sum over F of the trace.
#include <gtest/gtest.h>

#include <string>

#include "analysis/element_products.hpp"
#include "analysis/tensor_distinction.hpp"
#include "tables/tables.hpp"
#include "tests/ferroic/descents.hpp"

namespace orv::ferroic {
namespace {

using testing::descent;

// The International symbol of the subgroup of G with these elements ("G" for G itself).
std::string symbolOf(int groupG, ElementSet s) {
    if (s == testing::groupElements(groupG)) return "G";
    const std::vector<ElementSet> subs = testing::subgroupsOf(groupG);
    for (std::size_t k = 0; k < subs.size(); ++k) {
        if (subs[k] != s) continue;
        const Tables& t = testing::shipped();
        const PointGroupNo g{groupG};
        std::string_view sym =
            t.symbol(t.family(g), Notation::International, t.listed(g, ListPosition{static_cast<int>(k) + 1}));
        while (!sym.empty() && sym.back() == ' ') sym.remove_suffix(1);
        return std::string(sym);
    }
    return "not a listed subgroup";
}

TEST(TensorDimensions, IndependentComponentsOfTheThirtyTwoPointGroups) {
    // P, e, d, g: polar classes have P; strain 6 / 4 / 3 / 2 / 1 from triclinic to cubic;
    // piezoelectric moduli as in Nye's tables (432: 0, -43m: 1, 4mm: 3, 6mm: 3, 3m: 4, 1: 18);
    // optical activity in the 15 gyrotropic classes only (not in 4mm, 3m, 6mm, -6, -6m2, -43m).
    struct Row {
        int group;
        int p, e, d, g;
    };
    const Row rows[] = {
        {1, 3, 6, 18, 6}, {2, 0, 6, 0, 0},  {3, 1, 4, 8, 4},  {4, 2, 4, 10, 2}, {5, 0, 4, 0, 0},  {6, 0, 3, 3, 3},
        {7, 1, 3, 5, 1},  {8, 0, 3, 0, 0},  {9, 1, 2, 4, 2},  {10, 0, 2, 4, 2}, {11, 0, 2, 0, 0}, {12, 0, 2, 1, 2},
        {13, 1, 2, 3, 0}, {14, 0, 2, 2, 1}, {15, 0, 2, 0, 0}, {16, 1, 2, 6, 2}, {17, 0, 2, 0, 0}, {18, 0, 2, 2, 2},
        {19, 1, 2, 4, 0}, {20, 0, 2, 0, 0}, {21, 1, 2, 4, 2}, {22, 0, 2, 2, 0}, {23, 0, 2, 0, 0}, {24, 0, 2, 1, 2},
        {25, 1, 2, 3, 0}, {26, 0, 2, 1, 0}, {27, 0, 2, 0, 0}, {28, 0, 1, 1, 1}, {29, 0, 1, 0, 0}, {30, 0, 1, 0, 1},
        {31, 0, 1, 1, 0}, {32, 0, 1, 0, 0},
    };
    int gyrotropic = 0;
    for (const Row& r : rows) {
        const ElementSet g = testing::groupElements(r.group);
        const GroupPair d{testing::familyOf(r.group), g, g};
        const auto t = distinguishAll(d);
        SCOPED_TRACE(std::string(testing::groupSymbol(r.group)));
        EXPECT_EQ(t[0].dimension, r.p);
        EXPECT_EQ(t[1].dimension, r.e);
        EXPECT_EQ(t[2].dimension, r.d);
        EXPECT_EQ(t[3].dimension, r.g);
        gyrotropic += t[3].dimension > 0;
    }
    EXPECT_EQ(gyrotropic, 15);
}

// The character of each representation at W, from tr W and tr W^2 (the trace of the symmetric
// square is (tr^2 W + tr W^2)/2).
Int character(Tensor t, const Mat3& w) {
    const Int t1 = trace(w), t2 = trace(multiply(w, w));
    const Int sym = (t1 * t1 + t2) / 2;
    switch (t) {
        case Tensor::Polarization: return t1;
        case Tensor::Strain: return sym;
        case Tensor::Piezoelectric: return t1 * sym;
        case Tensor::OpticalActivity: return determinant(w) * sym;
    }
    return 0;
}

TEST(TensorDistinction, EveryDescentAgreesWithTheCharacterFormulaAndIsAGroupBetweenFAndG) {
    int descents = 0;
    for (const testing::Listed& l : testing::allDescents()) {
        const GroupPair& d = l.descent;
        for (Tensor t : kTensors) {
            const TensorDistinction x = distinguish(d, t);
            SCOPED_TRACE("G " + std::to_string(l.groupG) + " F " + std::to_string(l.position) + " " +
                         std::string(tensorName(t)));
            Int sum = 0;
            for (ElementNo e : d.f) sum += character(t, matrixOf(d.family, e));
            ASSERT_EQ(sum % d.f.size(), 0);
            EXPECT_EQ(x.dimension, sum / d.f.size());
            ASSERT_EQ(static_cast<int>(x.basis.size()), x.dimension);
            EXPECT_TRUE(d.f.isSubsetOf(x.stabiliser));
            EXPECT_TRUE(x.stabiliser.isSubsetOf(d.g));
            EXPECT_TRUE(isSubgroup(d.family, x.stabiliser));
            EXPECT_EQ(x.states * x.stabiliser.size(), d.g.size());
            const Distinction kind = x.states == 1           ? Distinction::Non
                                     : x.states == d.index() ? Distinction::Full
                                                             : Distinction::Partial;
            EXPECT_EQ(x.kind, kind);
            // Every element of G_T fixes the basis; every other element moves some vector.
            for (ElementNo g : d.g) {
                bool fixesAll = true;
                for (const Components& b : x.basis) fixesAll = fixesAll && actOn(t, d.family, g, b) == b;
                EXPECT_EQ(fixesAll, x.stabiliser.contains(g)) << "element " << g.value();
            }
        }
        ++descents;
    }
    EXPECT_EQ(descents, 433);
}

TEST(TensorDistinction, PublishedWorkedExamples) {
    struct Case {
        int groupG;
        std::string_view f;
        int n;
        // n_T, and the stabiliser's symbol, for P and e.
        int nP;
        std::string_view gP;
        int nE;
        std::string_view gE;
        Distinction kindP, kindE;
    };
    const Case cases[] = {
        // Tetragonal BaTiO3: 6 states, 6 differ in P, 3 in strain (G_e = 4/mmm along z).
        {32, "4z mx mxy", 6, 6, "4z mx mxy", 3, "4z/mz mx mxy", Distinction::Full, Distinction::Partial},
        // Rhombohedral BaTiO3: 8 states, 8 in P, 4 in strain (G_e = -3m along [111]).
        {32, "3p mx-y", 8, 8, "3p mx-y", 4, "-3p mx-y", Distinction::Full, Distinction::Partial},
        {32, "4z/mz mx mxy", 3, 1, "G", 3, "4z/mz mx mxy", Distinction::Non, Distinction::Full},
        {15, "mx my mz", 2, 1, "G", 2, "mx my mz", Distinction::Non, Distinction::Full},
        {15, "mxy mx-y mz", 2, 1, "G", 2, "mxy mx-y mz", Distinction::Non, Distinction::Full},
        {27, "6z mx my", 2, 2, "6z mx my", 1, "G", Distinction::Full, Distinction::Non},
        {32, "432", 2, 1, "G", 1, "G", Distinction::Non, Distinction::Non},
        // Monoclinic from cubic: 24 states, 12 ferroelastic ones (G_e = 2/m).
        {32, "mz", 24, 24, "mz", 12, "2z/mz", Distinction::Full, Distinction::Partial},
        // Hexagonal to orthorhombic: 3 orientation states.
        {27, "mx my mz", 3, 1, "G", 3, "mx my mz", Distinction::Non, Distinction::Full},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(testing::groupSymbol(c.groupG)) + " > " + std::string(c.f));
        const GroupPair d = descent(c.groupG, c.f);
        EXPECT_EQ(d.index(), c.n);
        const TensorDistinction p = distinguish(d, Tensor::Polarization);
        const TensorDistinction e = distinguish(d, Tensor::Strain);
        EXPECT_EQ(p.states, c.nP);
        EXPECT_EQ(symbolOf(c.groupG, p.stabiliser), c.gP);
        EXPECT_EQ(p.kind, c.kindP);
        EXPECT_EQ(e.states, c.nE);
        EXPECT_EQ(symbolOf(c.groupG, e.stabiliser), c.gE);
        EXPECT_EQ(e.kind, c.kindE);
    }
    // 432 and its mirror image differ in optical activity only.
    const auto t = distinguishAll(descent(32, "432"));
    EXPECT_EQ(t[3].dimension, 1);
    EXPECT_EQ(t[3].kind, Distinction::Full);
    EXPECT_EQ(t[2].dimension, 0);
    EXPECT_EQ(t[2].kind, Distinction::Non);
}

TEST(TensorDistinction, BasesInTheFamilysAxes) {
    // P along the fourfold axis; strain of a tetragonal state: E11 = E22, E33.
    const GroupPair bto = descent(32, "4z mx mxy");
    EXPECT_EQ(distinguish(bto, Tensor::Polarization).basis, (std::vector<Components>{{0, 0, 1}}));
    EXPECT_EQ(distinguish(bto, Tensor::Strain).basis,
              (std::vector<Components>{{1, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 0}}));
    // Rhombohedral: E11 = E22 = E33 and E23 = E13 = E12.
    EXPECT_EQ(distinguish(descent(32, "3p mx-y"), Tensor::Strain).basis,
              (std::vector<Components>{{1, 1, 1, 0, 0, 0}, {0, 0, 0, 1, 1, 1}}));
    // A uniform basal strain in a1, a2, c has the covariant components e·a_i·a_j, proportional
    // to [[2, -1], [-1, 2]] (a1·a2 = -a^2/2): E12 = -E11/2. Contravariant components would
    // have +1/2 here, so this fixes which components the walls are computed from.
    const GroupPair hex = descent(27, "6z mx my");
    EXPECT_EQ(distinguish(hex, Tensor::Strain).basis,
              (std::vector<Components>{{2, 2, 0, 0, 0, -1}, {0, 0, 1, 0, 0, 0}}));
    EXPECT_EQ(asSymmetricMatrix({2, 2, 0, 0, 0, -1}), (Mat3{{{2, -1, 0}, {-1, 2, 0}, {0, 0, 0}}}));
    EXPECT_EQ(asVector({0, 0, 1}), (Vec3{0, 0, 1}));
}

TEST(TensorDistinction, Names) {
    EXPECT_EQ(tensorName(Tensor::Polarization), "polarization");
    EXPECT_EQ(tensorName(Tensor::Strain), "strain");
    EXPECT_EQ(tensorName(Tensor::Piezoelectric), "piezoelectric");
    EXPECT_EQ(tensorName(Tensor::OpticalActivity), "opticalActivity");
    EXPECT_EQ(distinctionName(Distinction::Full), "full");
    EXPECT_EQ(distinctionName(Distinction::Partial), "partial");
    EXPECT_EQ(distinctionName(Distinction::Non), "non");
}

}  // namespace
}  // namespace orv::ferroic
