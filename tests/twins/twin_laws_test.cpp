// The twin laws of crystals worked by hand: the cosets of the Laue class's rotations in the
// lattice group, their representatives, kinds and obliquities.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "analysis/analysis_error.hpp"
#include "analysis/descent.hpp"
#include "analysis/point_group_orientation.hpp"
#include "analysis/symmetry_frames.hpp"
#include "tests/support/scripted.hpp"
#include "tests/twins/twins_support.hpp"

namespace orv::twin::testing {
namespace {

using Cosets = std::vector<std::set<std::string>>;

constexpr double kDegree = std::numbers::pi / 180.0;

struct Example {
    const char* name;
    const char* group;
    UnitCell cell;
    double limit;
    const char* lattice;
    int order;
    std::vector<std::string> representatives;  // in the order shown
    Cosets cosets;
    TwinKind kind;
};

// Each by hand: the lattice's rotations (the holohedry's, or those of a higher lattice the
// metric nearly has) in left cosets g L of the Laue class's rotations, h' = h R on the indices.
const std::vector<Example> kExamples = {
    // 622 / 3: four cosets; 2z, 2 [1 1 0] and 2 [1 -1 0] with the threefolds after them.
    {"P3_1 hexagonal", "P 31", {50, 50, 70, 90, 90, 120}, 3, "6/mmm", 24,
     {"k,h,-l", "-h,-k,l", "-k,-h,-l"},
     {{"k,h,-l", "h,-h-k,-l", "-h-k,k,-l"}, {"-h,-k,l", "h+k,-h,l", "-k,h+k,l"}, {"-k,-h,-l", "h+k,-k,-l", "-h,h+k,-l"}},
     TwinKind::Merohedral},
    // 422 / 4: the four twofolds normal to c in one coset.
    {"P4 tetragonal", "P 4", {50, 50, 70, 90, 90, 90}, 3, "4/mmm", 16, {"k,h,-l"},
     {{"k,h,-l", "-k,-h,-l", "h,-k,-l", "-h,k,-l"}}, TwinKind::Merohedral},
    // 422 / 422: nothing.
    {"P4_2 2 2 tetragonal", "P 42 2 2", {50, 50, 70, 90, 90, 90}, 3, "4/mmm", 16, {}, {}, TwinKind::Merohedral},
    // 222 / 2y: the twofolds along a and c, both at |beta - 90| = 0.2 degrees from a* and c*.
    {"P2_1 beta 90.2", "P 1 21 1", {40, 50, 60, 90, 90.2, 90}, 3, "mmm", 8, {"h,-k,-l"}, {{"h,-k,-l", "-h,-k,l"}},
     TwinKind::PseudoMerohedral},
    // 3 degrees from the monoclinic lattice, below the limit of 2.99: the lattice is 2/m.
    {"P2_1 beta 93 limit 2.99", "P 1 21 1", {40, 50, 60, 90, 93, 90}, 2.99, "2/m", 4, {}, {}, TwinKind::Merohedral},
    // 422 / 222: the coset of 4z holds the two diagonal twofolds.
    {"P2_12_12_1 a = 40, b = 40.1", "P 21 21 21", {40, 40.1, 60, 90, 90, 90}, 3, "4/mmm", 16, {"k,h,-l"},
     {{"k,h,-l", "-k,-h,-l", "k,-h,l", "-k,h,l"}}, TwinKind::PseudoMerohedral},
    // The rhombohedral lattice (alpha_R = 84.7 degrees, more than 3 from cubic) in hexagonal
    // axes: 32 / 3.
    {"R3 hexagonal axes", "R 3", {50, 50, 70, 90, 90, 120}, 3, "-3m", 12, {"k,h,-l"},
     {{"k,h,-l", "h,-h-k,-l", "-h-k,k,-l"}}, TwinKind::Merohedral},
    // A monoclinic lattice exactly (P1, beta = 100): the twofold along b, obliquity 0.
    {"P1 exactly monoclinic", "P 1", {50, 60, 70, 90, 100, 90}, 3, "2/m", 4, {"-h,k,-l"}, {{"-h,k,-l"}},
     TwinKind::PseudoMerohedral},
};

void PrintTo(const Example& e, std::ostream* os) { *os << e.name; }

class Examples : public ::testing::TestWithParam<Example> {};

TEST_P(Examples, CosetsRepresentativesAndKinds) {
    const Example& e = GetParam();
    const TwinLaws laws = lawsOf(e.group, e.cell, e.limit);
    EXPECT_EQ(laws.latticeSymbol, e.lattice);
    EXPECT_EQ(laws.latticeOrder, e.order);
    EXPECT_EQ(representativesOf(laws), e.representatives);
    EXPECT_EQ(cosetsOf(laws), e.cosets);
    for (const TwinLaw& w : laws.laws) {
        EXPECT_EQ(w.kind, e.kind) << w.representative().hkl;
        EXPECT_TRUE(w.hasTwofold);
        EXPECT_EQ(w.representative().order, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(ByHand, Examples, ::testing::ValuesIn(kExamples),
                         [](const auto& info) {
                             std::string n;
                             for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return n;
                         });

// Cartesian vectors of a cell, a along x and b in the xy plane, for angles computed another way
// than the program does (from the direct vectors, with no reciprocal metric).
struct Cartesian {
    std::array<double, 3> a, b, c;
};
Cartesian cartesian(const UnitCell& u) {
    const double ca = std::cos(u.alpha * kDegree), cb = std::cos(u.beta * kDegree), cg = std::cos(u.gamma * kDegree);
    const double sg = std::sin(u.gamma * kDegree);
    const double cy = (ca - cb * cg) / sg;
    return {{u.a, 0, 0}, {u.b * cg, u.b * sg, 0}, {u.c * cb, u.c * cy, u.c * std::sqrt(1 - cb * cb - cy * cy)}};
}
std::array<double, 3> cross(const std::array<double, 3>& x, const std::array<double, 3>& y) {
    return {x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2], x[0] * y[1] - x[1] * y[0]};
}
double degreesBetweenLines(const std::array<double, 3>& x, const std::array<double, 3>& y) {
    const double d = x[0] * y[0] + x[1] * y[1] + x[2] * y[2];
    const double n = std::sqrt((x[0] * x[0] + x[1] * x[1] + x[2] * x[2]) * (y[0] * y[0] + y[1] * y[1] + y[2] * y[2]));
    return std::acos(std::fabs(d) / n) / kDegree;
}

TEST(Obliquity, OfTheDiagonalTwofoldOfANearlySquareCell) {
    // [1 1 0] at atan(b/a) from a; the normal of (1 1 0), a* + b*, at atan(a/b) from a* = a.
    const TwinLaws laws = lawsOf("P 21 21 21", {40, 40.1, 60, 90, 90, 90});
    ASSERT_EQ(laws.laws.size(), 1u);
    const double expected = (std::atan(40.1 / 40) - std::atan(40 / 40.1)) / kDegree;
    EXPECT_NEAR(laws.laws[0].obliquity, expected, 1e-9);
    EXPECT_NEAR(expected, 0.1431, 1e-4);
    EXPECT_EQ(laws.laws[0].axis, (Vec3{1, 1, 0}));
    EXPECT_EQ(laws.laws[0].plane, (Vec3{1, 1, 0}));
}

TEST(Obliquity, OfTheTwofoldsOfAMonoclinicAngleIsItsDistanceFrom90) {
    const TwinLaws laws = lawsOf("P 1 21 1", {40, 50, 60, 90, 90.2, 90});
    ASSERT_EQ(laws.laws.size(), 1u);
    EXPECT_NEAR(laws.laws[0].obliquity, 0.2, 1e-9);
    EXPECT_EQ(writtenObliquity(laws.laws[0].obliquity), 2000);
}

TEST(Obliquity, OfAPseudoMonoclinicTriclinicCellIsTheAngleBetweenBAndTheNormalOfTheACPlane) {
    const UnitCell cell{50, 60, 70, 90.3, 100, 90.2};
    const TwinLaws laws = lawsOf("P 1", cell);
    ASSERT_EQ(laws.laws.size(), 1u);
    EXPECT_EQ(laws.laws[0].representative().hkl, "-h,k,-l");
    const Cartesian v = cartesian(cell);
    EXPECT_NEAR(laws.laws[0].obliquity, degreesBetweenLines(v.b, cross(v.a, v.c)), 1e-9);
    EXPECT_GT(laws.laws[0].obliquity, 0.3);
}

TEST(Obliquity, OfAnExactSymmetryOfTheGivenNumbersIsZero) {
    for (const auto& [group, cell] : std::vector<std::pair<std::string, UnitCell>>{
             {"P 1", {50, 60, 70, 90, 100, 90}}, {"P 31", {50, 50, 70, 90, 90, 120}}, {"P 4", {50, 50, 70, 90, 90, 90}}}) {
        for (const TwinLaw& w : lawsOf(group, cell).laws) EXPECT_EQ(w.obliquity, 0.0) << group << " " << w.representative().hkl;
    }
}

// The limit is compared with the obliquity as written, so that a twofold exactly at the limit
// (beta = 90 +- 3 with a limit of 3) is kept on either side of 90, whatever the last bit.
TEST(Limit, ATwofoldExactlyAtTheLimitIsWithinItOnEitherSide) {
    for (double beta : {93.0, 87.0}) {
        const TwinLaws at = lawsOf("P 1 21 1", {40, 50, 60, 90, beta, 90}, 3);
        ASSERT_EQ(at.laws.size(), 1u) << beta;
        EXPECT_EQ(writtenObliquity(at.laws[0].obliquity), 30000);
        EXPECT_TRUE(lawsOf("P 1 21 1", {40, 50, 60, 90, beta, 90}, 2.9999).laws.empty()) << beta;
    }
}

// A limit typed with decimals whose double times 10^4 falls below the whole number (0.57,
// 1.13, 2.01) still holds a twofold written at that limit; a ten-thousandth less does not.
TEST(Limit, ATwofoldWrittenAtALimitWithDecimalsIsWithinIt) {
    for (const auto& [beta, limit] : std::vector<std::pair<double, double>>{
             {90.1, 0.1}, {90.29, 0.29}, {90.57, 0.57}, {91.13, 1.13}, {92.01, 2.01}, {87.99, 2.01}}) {
        const TwinLaws at = lawsOf("P 1 21 1", {40, 50, 60, 90, beta, 90}, limit);
        ASSERT_EQ(at.laws.size(), 1u) << beta;
        EXPECT_EQ(writtenObliquity(at.laws[0].obliquity), std::llround(limit * 1e4)) << beta;
        EXPECT_TRUE(lawsOf("P 1 21 1", {40, 50, 60, 90, beta, 90}, limit - 1e-4).laws.empty()) << beta;
    }
}

TEST(Limit, ZeroKeepsExactSymmetriesOnly) {
    EXPECT_EQ(lawsOf("P 1", {50, 60, 70, 90, 100, 90}, 0).laws.size(), 1u);
    EXPECT_EQ(lawsOf("P 31", {50, 50, 70, 90, 90, 120}, 0).laws.size(), 3u);
    EXPECT_TRUE(lawsOf("P 1", {50, 60, 70, 90.01, 100, 90}, 0).laws.empty());
}

TEST(Centred, PseudoHexagonalC2HasFiveLawsWithHalvesOnTheIndices) {
    const TwinLaws laws = lawsOf("C 1 2 1", {50, 50 * std::sqrt(3.0), 70, 90, 90, 90});
    EXPECT_EQ(laws.latticeSymbol, "6/mmm");
    ASSERT_EQ(laws.laws.size(), 5u);  // 622 / 2
    const std::vector<std::string> reps = representativesOf(laws);
    EXPECT_NE(std::find(reps.begin(), reps.end(), "-h/2+k/2,3h/2+k/2,-l"), reps.end());
    // 2z and 2x in one coset, of one obliquity: the simpler h,-k,-l shows.
    EXPECT_NE(std::find(reps.begin(), reps.end(), "h,-k,-l"), reps.end());
    for (const TwinLaw& w : laws.laws) {
        EXPECT_EQ(w.kind, TwinKind::PseudoMerohedral);
        EXPECT_EQ(w.operators.size(), 2u);
    }
    // 2 [1 1 0] of the C cell: on the indices, a fraction of every coefficient but l's.
    const auto it = std::find(reps.begin(), reps.end(), "-h/2+k/2,3h/2+k/2,-l");
    const TwinLaw& w = laws.laws[static_cast<std::size_t>(it - reps.begin())];
    EXPECT_EQ(w.representative().onIndices[0][0], ferroic::Rational(-1, 2));
    EXPECT_EQ(w.representative().onIndices[1][0], ferroic::Rational(3, 2));
    EXPECT_EQ(w.shelx, "TWIN -0.5 0.5 0 1.5 0.5 0 0 0 -1 2");
    EXPECT_EQ(w.axis, (Vec3{1, 1, 0}));
}

// A coset of threefolds only (pseudo-cubic P2_12_12_1): no twofold, the largest obliquity of
// the generating twofolds, a threefold as representative.
TEST(Cosets, WithoutATwofoldTakeTheLargestObliquityOfTheGenerators) {
    // 432 / 222: six cosets, 222 itself, three of a fourfold with two diagonal twofolds, two of
    // threefolds only.
    const TwinLaws laws = lawsOf("P 21 21 21", {50, 50.2, 50.4, 90, 90, 90});
    EXPECT_EQ(laws.latticeSymbol, "m-3m");
    ASSERT_EQ(laws.laws.size(), 5u);  // 432 / 222
    double generators = 0;
    for (const LatticeTwofold& t : laws.lattice.twofolds) generators = std::max(generators, t.obliquity);
    int threefold = 0;
    for (const TwinLaw& w : laws.laws) {
        if (w.hasTwofold) continue;
        ++threefold;
        EXPECT_EQ(w.representative().order, 3);
        EXPECT_EQ(w.operators.size(), 4u);
        EXPECT_EQ(w.obliquity, generators);
        for (const IndexOperator& op : w.operators) EXPECT_EQ(op.order, 3);
    }
    EXPECT_EQ(threefold, 2);  // the eight threefolds of 432 in two cosets of 222
}

// Twofolds within the limit whose product is a twofold beyond it: the lattice group holds it.
TEST(LatticeGroup, HoldsTwofoldsGeneratedBeyondTheLimit) {
    // A cell a little off cubic: its nine twofolds at 0.7 to 2.7 degrees, those within 2
    // generate all of 432.
    const TwinLaws laws = lawsOf("P 1", {48.95595360398151, 49.96688930142742, 48.61762177114231, 91.34572685227516,
                                         92.1165669297025, 90.58420752221907},
                                 2.0);
    EXPECT_EQ(laws.latticeSymbol, "m-3m");
    EXPECT_EQ(laws.laws.size(), 23u);
    double largest = 0;
    for (const TwinLaw& w : laws.laws)
        if (w.hasTwofold) largest = std::max(largest, w.obliquity);
    EXPECT_GT(largest, 2.0);
    for (const LatticeTwofold& t : laws.lattice.twofolds) EXPECT_LE(t.obliquity, 2.0);
}

// P1 with a cubic cell: every rotation of 432 but 1 its own law, all of obliquity 0; the nine
// twofolds come first, then the eight threefolds and the six fourfolds, each the simplest first.
TEST(Order, AtOneObliquityTheLawsOfATwofoldComeFirst) {
    const TwinLaws laws = lawsOf("P 1", {50, 50, 50, 90, 90, 90});
    ASSERT_EQ(laws.laws.size(), 23u);
    std::vector<int> orders;
    for (const TwinLaw& w : laws.laws) orders.push_back(w.representative().order);
    EXPECT_TRUE(std::is_sorted(orders.begin(), orders.end()));
    EXPECT_EQ(std::count(orders.begin(), orders.end(), 2), 9);
    EXPECT_EQ(std::count(orders.begin(), orders.end(), 3), 8);
    EXPECT_EQ(std::count(orders.begin(), orders.end(), 4), 6);
    // Among the twofolds (three non-zero entries each) by their negative entries: three face
    // diagonals with one (k,h,-l first, its larger entries first), the three edges with two,
    // the other three diagonals with three.
    EXPECT_EQ(laws.laws.front().representative().hkl, "k,h,-l");
    const std::set<std::string> edges{laws.laws[3].representative().hkl, laws.laws[4].representative().hkl,
                                      laws.laws[5].representative().hkl};
    EXPECT_EQ(edges, (std::set<std::string>{"h,-k,-l", "-h,k,-l", "-h,-k,l"}));
}

TEST(Basis, TheSameLatticeInAnotherCellGivesTheSameGroupAndCosets) {
    // A tetragonal lattice a = 50, c = 70 as P1 in (a, b, c) and in (a, a + b, c).
    const TwinLaws plain = lawsOf("P 1", {50, 50, 70, 90, 90, 90});
    const TwinLaws skew = lawsOf("P 1", {50, 50 * std::sqrt(2.0), 70, 90, 90, 45});
    EXPECT_EQ(plain.latticeSymbol, "4/mmm");
    EXPECT_EQ(skew.latticeSymbol, "4/mmm");
    EXPECT_EQ(plain.laws.size(), 7u);
    EXPECT_EQ(skew.laws.size(), 7u);
    // 4z: -k,h,l in (a, b, c); in (a, a + b, c) the matrix P^-1 R P on the directions.
    std::set<std::string> skewOps;
    for (const TwinLaw& w : skew.laws) skewOps.insert(w.representative().hkl);
    EXPECT_TRUE(skewOps.count("-h+k,h,l") || skewOps.count("h,h-k,-l") || skewOps.count("-h,-k,l"));
}

TEST(Descent, TheCosetsAreTheCatalogueDescentOfTheLatticeOverTheLaueClass) {
    const Tables& t = orv::testing::shippedTables();
    for (const auto& [group, cell, g, f] : std::vector<std::tuple<std::string, UnitCell, std::string, int>>{
             {"P 31", {50, 50, 70, 90, 90, 120}, "6/mmm", 4},
             {"P 4", {50, 50, 70, 90, 90, 90}, "4/mmm", 2},
             {"P 1 21 1", {40, 50, 60, 90, 90.2, 90}, "mmm", 2},
             {"C 1 2 1", {50, 50 * std::sqrt(3.0), 70, 90, 90, 90}, "6/mmm", 6}}) {
        const TwinLaws laws = lawsOf(group, cell);
        const CatalogueDescent d = catalogueDescent(t, laws);
        EXPECT_EQ(d.groupSymbol, g) << group;
        ASSERT_TRUE(d.subgroup.valid()) << group;
        const Descent descent = analyseUpTo(t, d.group, d.subgroup, Stage::DomainStates);
        EXPECT_EQ(descent.stateCount, f) << group;
        EXPECT_EQ(static_cast<int>(laws.laws.size()) + 1, f) << group;
    }
    EXPECT_EQ(catalogueDescent(t, lawsOf("P 31", {50, 50, 70, 90, 90, 120})).subgroupSymbol, "-3z");
}

// Every setting of the database with a cell of its own lattice system and nothing more: the
// lattice group is the holohedry, every law merohedral, [holohedry : Laue class] - 1 of them.
TEST(Settings, EveryOneOfThe530WithAnIdealCellHasOnlyMerohedralLaws) {
    for (int hall = 1; hall <= kHallNumbers; ++hall) {
        const CrystalSymmetry c = crystalSymmetry(source(), "hall:" + std::to_string(hall));
        UnitCell cell;
        std::string holohedry;
        switch (c.system) {
            // Lengths and angles chosen far from any metric of higher symmetry, in every
            // centring.
            case space::LatticeSystem::Triclinic: cell = {43, 61, 97, 80, 95, 105}, holohedry = "-1"; break;
            case space::LatticeSystem::Monoclinic: {
                cell = {43, 61, 97, 90, 90, 90};
                const Mat3& two = c.laue.front() == ferroic::kIdentity3 ? c.laue.back() : c.laue.front();
                const Vec3 unique = space::rotationAxis(two);
                (unique[0] ? cell.alpha : unique[1] ? cell.beta : cell.gamma) = 99;
                holohedry = "2/m";
                break;
            }
            case space::LatticeSystem::Orthorhombic: cell = {43, 61, 97, 90, 90, 90}, holohedry = "mmm"; break;
            case space::LatticeSystem::Tetragonal: cell = {50, 50, 80, 90, 90, 90}, holohedry = "4/mmm"; break;
            case space::LatticeSystem::Rhombohedral:
                cell = c.symbol.back() == 'R' ? UnitCell{50, 50, 50, 79, 79, 79} : UnitCell{50, 50, 80, 90, 90, 120};
                holohedry = "-3m";
                break;
            case space::LatticeSystem::Hexagonal: cell = {50, 50, 80, 90, 90, 120}, holohedry = "6/mmm"; break;
            case space::LatticeSystem::Cubic: cell = {50, 50, 50, 90, 90, 90}, holohedry = "m-3m"; break;
        }
        const TwinLaws laws = twinLaws(c, cell, 3.0);
        SCOPED_TRACE(c.symbol + " hall " + std::to_string(hall));
        EXPECT_EQ(laws.latticeSymbol, holohedry);
        ASSERT_EQ(laws.lattice.group.size(), c.holohedry.size());
        EXPECT_EQ(laws.laws.size() + 1, c.holohedry.size() / c.laue.size());
        std::size_t operators = c.laue.size();
        for (const TwinLaw& w : laws.laws) {
            EXPECT_EQ(w.kind, TwinKind::Merohedral);
            EXPECT_EQ(writtenObliquity(w.obliquity), 0);
            EXPECT_EQ(w.operators.size(), c.laue.size());
            operators += w.operators.size();
        }
        EXPECT_EQ(operators, c.holohedry.size());
    }
}

TEST(Settings, PointGroupsAndLaueClassesStandForTheirPrimitiveSpaceGroups) {
    for (const auto& [name, symbol] : std::vector<std::pair<std::string, std::string>>{
             {"2/m", "P 1 2/m 1"}, {"-3m", "P -3 m 1"}, {"m-3m", "P m -3 m"}, {"4/mmm", "P 4/m m m"},
             {"6/mmm", "P 6/m m m"}, {"-1", "P -1"}, {"mmm", "P m m m"}, {"m -3 m", "P m -3 m"}, {"422", "P 4 2 2"},
             {"321", "P 3 2 1"}, {"-6m2", "P -6 m 2"}}) {
        const CrystalSymmetry c = crystalSymmetry(source(), name);
        EXPECT_EQ(c.symbol.substr(c.symbol.rfind('=') == std::string::npos ? 0 : c.symbol.rfind('=') + 2), symbol) << name;
    }
    // Digits are space-group numbers: 2 is P-1, not the point group 2.
    EXPECT_EQ(crystalSymmetry(source(), "2").number, 2);
    EXPECT_EQ(crystalSymmetry(source(), "23").number, 23);
    EXPECT_EQ(crystalSymmetry(source(), "32").number, 32);
}

}  // namespace
}  // namespace orv::twin::testing
