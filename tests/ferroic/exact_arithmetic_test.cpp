// The exact arithmetic under the ferroic physics: overflow is reported, never wrapped;
// rationals stay in lowest terms; the row-space basis is canonical.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "analysis/exact_arithmetic.hpp"

namespace orv::ferroic {
namespace {

// Feeds small hand-worked inputs to the integer, rational, matrix and row-reduction helpers and
// compares the results exactly, with no tolerance. The cases climb from single checked operations
// through fractions and 3x3 matrices to whole row spaces. No test shares state with another, so
// they can run in any order.
TEST(CheckedIntegers, OverflowThrowsInsteadOfWrapping) {
    constexpr Int big = INT64_MAX;
    EXPECT_THROW(checkedAdd(big, 1), std::overflow_error);
    EXPECT_THROW(checkedSub(INT64_MIN, 1), std::overflow_error);
    // big / 2 + 1 is 2^62, so the doubled value 2^63 is just one past the largest Int.
    EXPECT_THROW(checkedMul(big / 2 + 1, 2), std::overflow_error);
    EXPECT_EQ(checkedMul(-big, 1), -big);
    EXPECT_THROW(Rational(1, 0), std::domain_error);
    EXPECT_THROW(Rational(1) / Rational(0), std::domain_error);
}

TEST(CheckedIntegers, GcdAndPerfectSquares) {
    // The result is never negative, and it is zero when both arguments are, so a caller dividing
    // by it must rule that case out.
    EXPECT_EQ(gcd(0, 0), 0);
    EXPECT_EQ(gcd(-12, 18), 6);
    EXPECT_EQ(gcd(0, -7), 7);
    struct Case {
        Int n;
        bool square;
        Int root;
    };
    // 3037000499 is the largest integer whose square fits in an Int; squaring 3037000500 would
    // already overflow.
    const Case cases[] = {
        {0, true, 0},         {1, true, 1},   {2, false, 0},  {16, true, 4},
        {15, false, 0},       {17, false, 0}, {-4, false, 0}, {3037000499LL * 3037000499LL, true, 3037000499LL},
        {INT64_MAX, false, 0}};
    for (const Case& c : cases) {
        // Starting at -1, which no case expects, exposes a true result that leaves root unwritten.
        Int root = -1;
        EXPECT_EQ(isPerfectSquare(c.n, root), c.square) << c.n;
        if (c.square) {
            EXPECT_EQ(root, c.root) << c.n;
        }
    }
}

TEST(Rationals, LowestTermsPositiveDenominatorAndOrder) {
    EXPECT_EQ(Rational(2, -6), Rational(-1, 3));
    EXPECT_EQ(Rational(2, -6).denominator(), 3);
    EXPECT_EQ(Rational(-1, 3) + Rational(1, 2), Rational(1, 6));
    EXPECT_EQ(Rational(2, 3) * Rational(3, 4), Rational(1, 2));
    EXPECT_EQ(Rational(1, 3) - Rational(1, 3), Rational(0));
    // The quotient is 3/-6 before reduction, so the sign has to move to the numerator as well.
    EXPECT_EQ(Rational(1, 3) / Rational(-2, 3), Rational(-1, 2));
    EXPECT_LT(Rational(-1, 3), Rational(-1, 4));
    EXPECT_GT(Rational(1, 3), Rational(1, 4));
    EXPECT_EQ(Rational(-1, 3).text(), "-1/3");
    EXPECT_EQ(Rational(4, 2).text(), "2");
}

TEST(IntegerMatrices, DeterminantAdjugateAndCrossProduct) {
    const Mat3 m{{{2, -1, 0}, {1, 1, 0}, {0, 0, 1}}};
    EXPECT_EQ(determinant(m), 3);
    // This identity needs no division, so it stays in integers even though the determinant is 3.
    EXPECT_EQ(multiply(m, adjugate(m)), scale(3, kIdentity3));
    const Mat3 n{{{1, 2, 3}, {0, 1, 4}, {5, 6, 0}}};
    EXPECT_EQ(determinant(n), 1);
    EXPECT_EQ(multiply(adjugate(n), n), kIdentity3);
    // The cross product of two directions is the covector that vanishes on both.
    const Vec3 a{1, 2, 0}, b{0, 0, 1};
    const Vec3 h = cross(a, b);
    EXPECT_EQ(dot(h, a), 0);
    EXPECT_EQ(dot(h, b), 0);
    EXPECT_EQ(h, (Vec3{2, -1, 0}));
    EXPECT_EQ(primitive({4, -6, 0}), (Vec3{2, -3, 0}));
    EXPECT_TRUE(proportional(scale(-2, m), m));
    // The zero matrix counts as proportional, with factor 0.
    EXPECT_TRUE(proportional(Mat3{}, m));
    EXPECT_FALSE(proportional(n, m));
}

TEST(RowSpaceBasis, IsCanonicalReducedEchelonForm) {
    // The same plane spanned three ways, with repeats and zero rows.
    const std::vector<IntVector> a = {{2, 4, 0, 6}, {0, 0, 3, 3}};
    const std::vector<IntVector> b = {{0, 0, 0, 0}, {1, 2, 3, 6}, {-1, -2, 0, -3}, {1, 2, 3, 6}};
    // Three times the second row minus five times the first is {0, 0, 18, 18}, which reduces to
    // {0, 0, 1, 1}; adding three of those to the first gives {3, 6, 0, 9}, or {1, 2, 0, 3}.
    const std::vector<IntVector> c = {{3, 6, -3, 6}, {5, 10, 1, 16}};
    const std::vector<IntVector> expected = {{1, 2, 0, 3}, {0, 0, 1, 1}};
    EXPECT_EQ(rowSpaceBasis(a), expected);
    EXPECT_EQ(rowSpaceBasis(b), expected);
    EXPECT_EQ(rowSpaceBasis(c), expected);
    // Reduction above the pivot: the leading rows lose their later pivot columns.
    EXPECT_EQ(rowSpaceBasis({{1, 1, 1}, {0, 2, 1}}), (std::vector<IntVector>{{2, 0, 1}, {0, 2, 1}}));
    // Zero rows are dropped, so the size of the result is the rank.
    EXPECT_TRUE(rowSpaceBasis({{0, 0}, {0, 0}}).empty());
    EXPECT_TRUE(rowSpaceBasis({}).empty());
    EXPECT_EQ(rowSpaceBasis({{0, -3}}), (std::vector<IntVector>{{0, 1}}));
}

}  // namespace
}  // namespace orv::ferroic
