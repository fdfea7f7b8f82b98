// The operation matrices made from the coordinate triplets multiply as the loaded
// multiplication tables say, and invert as the inverse tables say.
#include <gtest/gtest.h>

#include "tables/operations.hpp"
#include "tables/tables.hpp"
#include "tests/support/scripted.hpp"

namespace orv {
namespace {

// Checks the operation matrices against the loaded tables with exact 3 by 3 integer products. In
// both families an element times its listed inverse must give the identity, and a times b, with a
// on the left, must give the matrix of the element the product table names. A second test covers
// parseTriplet, which turns coordinate text into a matrix and returns false for malformed text.
IntMatrix product(const IntMatrix& a, const IntMatrix& b) {
    IntMatrix c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}

constexpr IntMatrix kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

TEST(OperationMatrices, MultiplyAndInvertAsTheLoadedTablesSay) {
    const Tables& tables = testing::shippedTables();
    for (Family f : {Family::Cubic, Family::Hexagonal}) {
        const int fi = static_cast<int>(f);
        for (int a = 1; a <= elementCount(f); ++a) {
            const IntMatrix& ma = operationMatrix(f, ElementNo{a});
            EXPECT_EQ(product(ma, operationMatrix(f, ElementNo{tables.invTable[fi][a]})), kIdentity)
                << "family " << fi << " element " << a;
            for (int b = 1; b <= elementCount(f); ++b) {
                EXPECT_EQ(product(ma, operationMatrix(f, ElementNo{b})),
                          operationMatrix(f, ElementNo{tables.mulTable[fi][a][b]}))
                    << "family " << fi << ": " << a << " . " << b;
            }
        }
    }
}

TEST(OperationMatrices, TripletsReadAsRowsOfTheMatrix) {
    struct Case {
        std::string_view triplet;
        IntMatrix m;
    };
    // Each component of the triplet fills one row, with the coefficients of x, y and z as its
    // columns. "-x+y" therefore gives the row -1, 1, 0, and "z" in first place gives 0, 0, 1.
    const Case cases[] = {
        {"x,y,z", kIdentity},
        {"-x+y,-x,z", {{{-1, 1, 0}, {-1, 0, 0}, {0, 0, 1}}}},
        {"z,-y,x", {{{0, 0, 1}, {0, -1, 0}, {1, 0, 0}}}},
        {"x-y,-y,-z", {{{1, -1, 0}, {0, -1, 0}, {0, 0, -1}}}},
    };
    for (const Case& c : cases) {
        IntMatrix m;
        ASSERT_TRUE(parseTriplet(c.triplet, m)) << c.triplet;
        EXPECT_EQ(m, c.m) << c.triplet;
    }
    IntMatrix m;
    for (std::string_view bad : {"", "x,y", "x,y,z,x", "x,,z", "x,y,w", "2x,y,z", "x,y,-"}) {
        EXPECT_FALSE(parseTriplet(bad, m)) << bad;
    }
}

}  // namespace
}  // namespace orv
