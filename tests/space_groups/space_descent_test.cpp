// Space-group descents: the published examples worked by hand, the structure of every descent
// of a table (the representatives a transversal of the cosets gF, each stabiliser rebuilding
// g F g^-1 with its lattice, the classes of pairs the orbits of F), and the refusals.
#include <gtest/gtest.h>

#include <set>

#include "analysis/affine_text.hpp"
#include "analysis/analysis_error.hpp"
#include "analysis/space_descent.hpp"
#include "analysis/space_group_symbols.hpp"
#include "tables/fixed_string.hpp"
#include "tests/space_groups/space_group_support.hpp"

namespace orv::space {
namespace {

using testing::shippedTables;
using testing::source;

const AnalysisContext& context() {
    static const AnalysisContext c(shippedTables());
    return c;
}

SpaceDescent descentOf(const char* g, const char* f, const char* transformation) {
    return spaceDescent(context(), source(), hallNumberOf(source(), g), hallNumberOf(source(), f),
                        checkedTransformation(transformation));
}

std::string pointSymbol(const SpaceDescent& d) {
    if (!d.pointDescent) return "none";
    const Tables& t = shippedTables();
    return std::string(trimmed(t.symbol(Notation::International, d.pointGroup))) + " > " +
           std::string(trimmed(t.symbol(t.family(d.pointGroup), Notation::International, d.pointDescent->descent.famF)));
}

struct Example {
    const char* what;
    const char* g;
    const char* f;
    const char* transformation;
    int index, orientations, lattice;
    const char* intermediate;  // Z = F T_G, by its short symbol
    const char* point;         // the catalogue's descent
    // The classes of pairs in order of their representative: kind, size, translation.
    std::vector<std::tuple<PairKind, int, const char*>> classes;
};

// Worked by hand (docs/physics.md):
// - SrTiO3: the I lattice of a-b, a+b, 2c holds every cubic translation but a (and b, c): two
//   translation states for each of the 3 tetragonal axes; the pair {S(1), S(2)} with
//   S(2) = (1,0,0) S(1) is the antiphase pair, and the four states of the other two axes form
//   one class (the 4-fold of F exchanges them). Z: I4/mcm with all cubic translations, whose
//   c glides (c' = 2c) become mirrors, is P4/mmm.
// - BaTiO3: the 6 polar directions; 180 and 90 degree pairs; no translation lost.
// - Quartz: P3_221 is of index 2 in P6_222 with the same lattice; the 2-fold axes of P3_221
//   lie at z = 1/6 of those of P6_222's database setting (origin shift 0,0,-1/6).
// - Gd2(MoO4)3: Pba2 in a-b, a+b, c doubles the cell (lattice index 2) and halves the point
//   group (-42m > mm2): 4 states, the antiphase pair related by (1,0,0).
// - Pm-3m > Pm-3m (2a,2b,2c): the 8 translations modulo 2, in the classes of m-3m's orbits on
//   them: the three (1,0,0), the three (1,1,0), (1,1,1).
// - Fm-3m > P1 (2a,2b,2c): 48 x 32 states; F acts trivially on them, so every pair is its own
//   class: 31 antiphase and 1504 ferroic.
// - I4_1/a > P4_1: the inversion of G carries P4_1 onto P4_3 (the stabilisers of the second
//   orientation state are of the enantiomorphic type).
TEST(SpaceDescentExamples, PublishedDescentsWorkedByHand) {
    const PairKind A = PairKind::Antiphase, Fe = PairKind::Ferroic;
    const std::vector<Example> examples = {
        {"SrTiO3", "Pm-3m", "I4/mcm", "a-b,a+b,2c", 6, 3, 2, "P4/mmm", "m-3m > 4z/mz mx mxy",
         {{A, 1, "1,0,0"}, {Fe, 4, nullptr}}},
        {"BaTiO3", "Pm-3m", "P4mm", "a,b,c", 6, 6, 1, "P4mm", "m-3m > 4z mx mxy", {{Fe, 1, nullptr}, {Fe, 4, nullptr}}},
        {"quartz", "P6_222", "P3_221", "a,b,c;0,0,-1/6", 2, 2, 1, "P3_221", "622 > 3z 2x", {{Fe, 1, nullptr}}},
        {"Gd2(MoO4)3", "P-42_1m", "Pba2", "a-b,a+b,c;1/2,0,0", 4, 2, 2, "Cmm2", "-42m > mxy mx-y 2z",
         {{A, 1, "1,0,0"}, {Fe, 1, nullptr}, {Fe, 1, nullptr}}},
        {"k-subgroup", "Pm-3m", "Pm-3m", "2a,2b,2c", 8, 1, 8, "Pm-3m", "none",
         {{A, 3, "1,0,0"}, {A, 3, "1,1,0"}, {A, 1, "1,1,1"}}},
        {"enantiomorphs", "I4_1/a:1", "P4_1", "a,b,c;-1/4,1/4,0", 4, 2, 2, "I4_1", "4/m > 4z",
         {{A, 1, "1/2,1/2,1/2"}, {Fe, 2, nullptr}}},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.what);
        const SpaceDescent d = descentOf(e.g, e.f, e.transformation);
        EXPECT_EQ(d.index, e.index);
        EXPECT_EQ(d.orientationStates, e.orientations);
        EXPECT_EQ(d.latticeIndex, e.lattice);
        EXPECT_EQ(source().setting(d.intermediate.hall).shortSymbol, e.intermediate);
        EXPECT_EQ(pointSymbol(d), e.point);
        ASSERT_EQ(d.pairClasses.size(), e.classes.size());
        for (std::size_t c = 0; c < e.classes.size(); ++c) {
            EXPECT_EQ(d.pairClasses[c].kind, std::get<0>(e.classes[c])) << c;
            EXPECT_EQ(d.pairClasses[c].size, std::get<1>(e.classes[c])) << c;
            const char* tau = std::get<2>(e.classes[c]);
            ASSERT_EQ(d.pairClasses[c].translation.has_value(), tau != nullptr) << c;
            if (tau) {
                EXPECT_EQ(vectorText(*d.pairClasses[c].translation), tau) << c;
            }
        }
    }
}

TEST(SpaceDescentExamples, EnantiomorphicStabilisers) {
    const SpaceDescent d = descentOf("I4_1/a:1", "P4_1", "a,b,c;-1/4,1/4,0");
    EXPECT_EQ(source().setting(d.states[0].stabiliser.hall).shortSymbol, "P4_1");
    EXPECT_EQ(source().setting(d.states[2].stabiliser.hall).shortSymbol, "P4_3");
}

TEST(SpaceDescentExamples, FCentredCubicToATriclinicSupercell) {
    const SpaceDescent d = descentOf("Fm-3m", "P1", "2a,2b,2c");
    EXPECT_EQ(d.index, 1536);
    EXPECT_EQ(d.orientationStates, 48);
    EXPECT_EQ(d.latticeIndex, 32);
    int antiphase = 0, ferroic = 0;
    for (const SpacePairClass& c : d.pairClasses) {
        EXPECT_EQ(c.size, 1);
        (c.kind == PairKind::Antiphase ? antiphase : ferroic) += 1;
    }
    EXPECT_EQ(antiphase, 31);
    EXPECT_EQ(ferroic, 1504);
    EXPECT_EQ(pointSymbol(d), "m-3m > 1");
}

// The conjugate g F g^-1 computed from its operations, independently of the stabiliser's
// transformation.
SpaceGroup conjugateOf(const AffineOperation& g, const SpaceGroup& f) {
    std::vector<AffineOperation> ops;
    for (const AffineOperation& w : f.operations) ops.push_back(compose(compose(g, w), inverse(g)));
    std::vector<RVec3> lattice;
    for (int c = 0; c < 3; ++c) lattice.push_back(ferroic::multiply(g.rotation, ferroic::column(f.lattice.basis(), c)));
    return makeSpaceGroup(ops, lattice);
}

// Every element g of G (its operations times the translation representatives) lies in exactly
// one coset g_i F; the g_i are in distinct cosets; each stabiliser rebuilds g_i F g_i^-1; the
// classes are unions of F-orbits in the order of their smallest state.
void expectStructure(const SpaceDescent& d) {
    const SpaceGroup g = spaceGroupOf(source().setting(d.groupHall));
    const SpaceGroup& f = d.subgroup;
    ASSERT_EQ(static_cast<int>(d.states.size()), d.index);
    auto inCoset = [&](const AffineOperation& x, const SpaceDomainState& s) {
        return f.contains(compose(inverse(s.representative), x));
    };
    for (std::size_t i = 0; i < d.states.size(); ++i) {
        EXPECT_TRUE(g.contains(d.states[i].representative)) << i;
        for (std::size_t k = 0; k < i; ++k)
            EXPECT_FALSE(inCoset(d.states[i].representative, d.states[k])) << i << " and " << k << " share a coset";
    }
    for (const AffineOperation& w : g.operations)
        for (const RVec3& tau : d.translations) {
            const AffineOperation x = compose({ferroic::kIdentity3, tau}, w);
            int hits = 0;
            for (const SpaceDomainState& s : d.states) hits += inCoset(x, s);
            EXPECT_EQ(hits, 1) << tripletText(x);
        }
    for (const SpaceDomainState& s : d.states) {
        EXPECT_TRUE(rebuilds(source(), s.stabiliser.hall, s.stabiliser.transformation, conjugateOf(s.representative, f)))
            << "stabiliser of S(" << s.number << ")";
        EXPECT_GT(ferroic::determinant(s.stabiliser.transformation.P).sign(), 0);
        EXPECT_EQ(s.orientationState == 1, f.withRotation(s.representative.rotation) != nullptr) << s.number;
    }
    EXPECT_TRUE(rebuilds(source(), d.intermediate.hall, d.intermediate.transformation, withLattice(f, g.lattice)));
    // With the lattice of G, Z is F and is written as F is (quartz: not at an origin 1/2 along c).
    if (d.latticeIndex == 1) {
        EXPECT_EQ(d.intermediate.hall, d.subgroupHall);
        EXPECT_TRUE(d.intermediate.transformation == d.transformation);
    }
    int total = 0;
    int previous = 1;
    for (const SpacePairClass& c : d.pairClasses) {
        total += c.size;
        EXPECT_GT(c.representative, previous);
        previous = c.representative;
        const SpaceDomainState& s = d.states[static_cast<std::size_t>(c.representative - 1)];
        EXPECT_EQ(c.kind == PairKind::Antiphase, s.orientationState == 1);
        if (c.translation) {
            EXPECT_TRUE(inCoset({ferroic::kIdentity3, *c.translation}, s));
        }
    }
    EXPECT_EQ(total, d.index - 1);
}

TEST(SpaceDescentStructure, RepresentativesStabilisersAndClassesOverATable) {
    const char* const table[][3] = {
        {"Pm-3m", "I4/mcm", "a-b,a+b,2c"},
        {"Pm-3m", "P4mm", "a,b,c"},
        {"P6_222", "P3_221", "a,b,c;0,0,-1/6"},
        {"P-42_1m", "Pba2", "a-b,a+b,c;1/2,0,0"},
        {"Pm-3m", "Pm-3m", "2a,2b,2c"},
        {"I4_1/a:1", "P4_1", "a,b,c;-1/4,1/4,0"},
        {"Pm-3m", "P432", "a,b,c"},
        {"Pm-3m", "R3m:H", "a-b,b-c,a+b+c"},
        {"Pm-3m", "R-3m:R", "a,b,c"},
        {"Fm-3m", "I4/mmm", "1/2a-1/2b,1/2a+1/2b,c"},
        {"Fd-3m:2", "I4_1/amd:1", "1/2a-1/2b,1/2a+1/2b,c;-1/8,-1/8,-1/8"},
        {"P2_1/c", "P-1", "a,b,c"},
        {"P 1 21/c 1", "P 1 21 1", "a,b,c;0,0,1/4"},
        {"Pm-3m", "P1", "a,b,c"},
        {"P6/mmm", "Cmmm", "a,a+2b,c"},
        {"Ia-3d", "I-43d", "a,b,c"},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row[0]) + " > " + row[1] + " " + row[2]);
        expectStructure(descentOf(row[0], row[1], row[2]));
    }
}

TEST(SpaceDescentErrors, RefusedWithWhatIsWrong) {
    struct Case {
        const char* g;
        const char* f;
        const char* transformation;
        const char* inMessage;
    };
    const Case cases[] = {
        // The 4-fold of P4mm through (1/4,0,0) is no operation of Pm-3m.
        {"Pm-3m", "P4mm", "a,b,c;1/4,0,0", "its operation -y,x,z becomes -y+1/4,x-1/4,z"},
        // Half a cube edge is no translation of P.
        {"Pm-3m", "P4mm", "1/2a,b,c", "a translation outside G's lattice"},
        // A 6-fold axis has no place in a cube.
        {"Pm-3m", "P6mm", "a,b,c", "not in G's point group"},
        // A 3-fold in cubic axes written by a hexagonal cell that is not one of the cube.
        {"Pm-3m", "R3:H", "a,b,c", "its operation -y,x-y,z"},
        {"Pm-3m", "P4mm", "b,a,c", "det P = -1"},
        {"Pm-3m", "P4mm", "a,b,a", "singular"},
    };
    for (const Case& c : cases) {
        try {
            const Transformation t = parseTransformation(c.transformation);
            spaceDescent(context(), source(), hallNumberOf(source(), c.g), hallNumberOf(source(), c.f), t);
            ADD_FAILURE() << "accepted " << c.f << " " << c.transformation;
        } catch (const AnalysisError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Input) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace orv::space
