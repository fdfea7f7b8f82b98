// The polarization of every domain state and the angles between them: the tetragonal and
// rhombohedral BaTiO3 states, and the hexagonal family, where the angles need its metric.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "analysis/crystal_directions.hpp"
#include "analysis/polarization.hpp"
#include "tests/ferroic/descents.hpp"

namespace orv::ferroic {
namespace {

struct States {
    std::vector<Vec3> p;
    std::multiset<std::string> anglesToFirst;  // over the states j > 1
};

States statesOf(int groupG, std::string_view f) {
    const GroupPair d = testing::descent(groupG, f);
    const std::optional<Vec3> first = firstStatePolarization(distinguish(d, Tensor::Polarization));
    EXPECT_TRUE(first.has_value());
    if (!first) return {};
    const std::vector<ElementNo> reps = testing::cosetRepresentatives(d.family, d.g, d.f);
    States s;
    s.p = statePolarizations(d.family, *first, reps);
    for (std::size_t j = 1; j < s.p.size(); ++j)
        s.anglesToFirst.insert(angleText(cosineBetween(d.family, s.p[0], s.p[j])));
    return s;
}

TEST(Polarization, TetragonalBariumTitanateHasSixDirectionsAlongTheCubeAxes) {
    const States s = statesOf(32, "4z mx mxy");
    ASSERT_EQ(s.p.size(), 6u);
    EXPECT_EQ(s.p[0], (Vec3{0, 0, 1}));
    const std::set<Vec3> all(s.p.begin(), s.p.end());
    EXPECT_EQ(all, (std::set<Vec3>{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}));
    EXPECT_EQ(s.anglesToFirst, (std::multiset<std::string>{"180.00", "90.00", "90.00", "90.00", "90.00"}));
}

TEST(Polarization, RhombohedralBariumTitanateHasEightBodyDiagonals) {
    const States s = statesOf(32, "3p mx-y");
    ASSERT_EQ(s.p.size(), 8u);
    EXPECT_EQ(s.p[0], (Vec3{1, 1, 1}));
    const std::set<Vec3> all(s.p.begin(), s.p.end());
    EXPECT_EQ(all.size(), 8u);
    for (const Vec3& v : all)
        for (Int x : v) EXPECT_TRUE(x == 1 || x == -1);
    // cos = -1, -1/3 (three states), +1/3 (three states).
    EXPECT_EQ(s.anglesToFirst,
              (std::multiset<std::string>{"180.00", "109.47", "109.47", "109.47", "70.53", "70.53", "70.53"}));
}

TEST(Polarization, HexagonalBasalDirectionsMakeSixtyAndHundredTwentyDegrees) {
    // 2x my mz: P along a1; its six images are +-a1, +-a2, +-(a1 + a2).
    const States s = statesOf(27, "2x my mz");
    ASSERT_EQ(s.p.size(), 6u);
    EXPECT_EQ(s.p[0], (Vec3{1, 0, 0}));
    const std::set<Vec3> all(s.p.begin(), s.p.end());
    EXPECT_EQ(all, (std::set<Vec3>{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {1, 1, 0}, {-1, -1, 0}}));
    EXPECT_EQ(s.anglesToFirst, (std::multiset<std::string>{"60.00", "60.00", "120.00", "120.00", "180.00"}));
    // Along c: two states, 180 degrees, whatever c/a.
    const States c = statesOf(27, "6z mx my");
    EXPECT_EQ(c.p, (std::vector<Vec3>{{0, 0, 1}, {0, 0, -1}}));
    EXPECT_EQ(c.anglesToFirst, (std::multiset<std::string>{"180.00"}));
}

TEST(Polarization, ExactCosinesAndTheirLimits) {
    EXPECT_EQ(cosineBetween(Family::Cubic, {1, 1, 1}, {-1, -1, 1}), Rational(-1, 3));
    EXPECT_EQ(cosineBetween(Family::Hexagonal, {1, 0, 0}, {1, 1, 0}), Rational(1, 2));
    EXPECT_EQ(cosineBetween(Family::Hexagonal, {1, 0, 0}, {0, 1, 0}), Rational(-1, 2));
    EXPECT_EQ(cosineBetween(Family::Hexagonal, {1, 2, 0}, {0, 0, 3}), Rational(0));
    EXPECT_EQ(cosineBetween(Family::Hexagonal, {0, 0, 1}, {0, 0, -2}), Rational(-1));
    // [1 2 0] is perpendicular to a1 in the hexagonal metric (it is the y direction).
    EXPECT_EQ(cosineBetween(Family::Hexagonal, {1, 0, 0}, {1, 2, 0}), Rational(0));
    // Off c and off the basal plane the angle depends on c/a; [100] and [110] have no
    // rational cosine.
    EXPECT_THROW(cosineBetween(Family::Hexagonal, {1, 0, 1}, {0, 1, 1}), std::invalid_argument);
    EXPECT_THROW(cosineBetween(Family::Cubic, {1, 0, 0}, {1, 1, 0}), std::invalid_argument);
    EXPECT_THROW(cosineBetween(Family::Cubic, {0, 0, 0}, {1, 1, 0}), std::invalid_argument);
    EXPECT_EQ(angleText(Rational(1, 3)), "70.53");
    EXPECT_EQ(angleText(Rational(1)), "0.00");
    EXPECT_EQ(angleText(Rational(-1, 2)), "120.00");
}

TEST(Polarization, OnlyOneDimensionalPolarizationHasADirection) {
    EXPECT_FALSE(firstStatePolarization(distinguish(testing::descent(32, "mz"), Tensor::Polarization)));   // a plane
    EXPECT_FALSE(firstStatePolarization(distinguish(testing::descent(32, "432"), Tensor::Polarization)));  // none
    EXPECT_FALSE(firstStatePolarization(distinguish(testing::descent(32, "4z mx mxy"), Tensor::Strain)));
    // The sign convention: the threefold axis q as the data name it, [-1 -1 1].
    const auto q = firstStatePolarization(distinguish(testing::descent(32, "3q"), Tensor::Polarization));
    ASSERT_TRUE(q);
    EXPECT_EQ(*q, (Vec3{-1, -1, 1}));
}

}  // namespace
}  // namespace orv::ferroic
