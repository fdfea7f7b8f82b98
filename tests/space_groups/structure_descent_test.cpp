// Descents from two crystal structures: SrTiO3's cubic perovskite and its tetragonal I4/mcm
// phase with the octahedra turned about z in alternating senses (a0a0c-), built here atom by
// atom in one Cartesian frame; and the structures that are refused.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/affine_text.hpp"
#include "analysis/analysis_error.hpp"
#include "analysis/structure_descent.hpp"
#include "tests/space_groups/space_group_support.hpp"

namespace orv::space {
namespace {

using testing::shippedTables;
using testing::source;

constexpr double kA = 3.905;  // the cubic cell of SrTiO3, Angstrom

const AnalysisContext& context() {
    static const AnalysisContext c(shippedTables());
    return c;
}

struct Atom {
    std::array<double, 3> cubic;  // in cubic cell units, Ti at the origin
    int number;
};

// The atoms of cubic cell (i, j, k), the equatorial oxygens moved by the turn of the Ti
// octahedron they bridge: the octahedron at (i, j, k) turns by +delta or -delta about z with
// the parity of i + j + k, and a shared oxygen moves the same way for both.
std::vector<Atom> cellAtoms(int i, int j, int k, double delta) {
    const double s = ((i + j + k) % 2 == 0) ? 1 : -1;
    return {{{double(i), double(j), double(k)}, 22},
            {{i + 0.5, j + 0.5, k + 0.5}, 38},
            {{i + 0.5, j + s * delta, double(k)}, 8},
            {{i - s * delta, j + 0.5, double(k)}, 8},
            {{double(i), double(j), k + 0.5}, 8}};
}

// The cell with these lattice rows (in cubic units) holding the atoms of the cubic cells.
CrystalCell cellOf(const std::array<std::array<double, 3>, 3>& rows, double delta, std::array<double, 3> shift = {}) {
    CrystalCell c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c.lattice[i][j] = rows[i][j] * kA;
    // Fractional coordinates: solve x^T rows = r.
    const auto& m = rows;
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    auto frac = [&](const std::array<double, 3>& r) {
        // x^T rows = r, by Cramer's rule: row j of rows replaced by r.
        std::array<double, 3> x{};
        for (int j = 0; j < 3; ++j) {
            std::array<std::array<double, 3>, 3> mm = m;
            for (int q = 0; q < 3; ++q) mm[j][q] = r[q];
            x[j] = (mm[0][0] * (mm[1][1] * mm[2][2] - mm[1][2] * mm[2][1]) - mm[0][1] * (mm[1][0] * mm[2][2] - mm[1][2] * mm[2][0]) +
                    mm[0][2] * (mm[1][0] * mm[2][1] - mm[1][1] * mm[2][0])) / det;
        }
        return x;
    };
    for (int i = -3; i <= 3; ++i)
        for (int j = -3; j <= 3; ++j)
            for (int k = -3; k <= 3; ++k)
                for (const Atom& a : cellAtoms(i, j, k, delta)) {
                    std::array<double, 3> r = a.cubic;
                    for (int q = 0; q < 3; ++q) r[q] += shift[q];
                    std::array<double, 3> x = frac(r);
                    bool inside = true;
                    for (double& v : x) {
                        if (std::fabs(v - std::round(v)) < 1e-9) v = std::round(v);
                        inside = inside && v >= 0 && v < 1 - 1e-9;
                    }
                    if (!inside) continue;
                    bool seen = false;
                    for (const auto& p : c.positions)
                        seen = seen || (std::fabs(p[0] - x[0]) + std::fabs(p[1] - x[1]) + std::fabs(p[2] - x[2]) < 1e-7);
                    if (seen) continue;
                    c.positions.push_back(x);
                    c.numbers.push_back(a.number);
                }
    return c;
}

const std::array<std::array<double, 3>, 3> kCube{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const std::array<std::array<double, 3>, 3> kTetragonal{{{1, -1, 0}, {1, 1, 0}, {0, 0, 2}}};

TEST(StructureDescent, StrontiumTitanateCubicToTetragonal) {
    const CrystalCell parent = cellOf(kCube, 0);
    const CrystalCell child = cellOf(kTetragonal, 0.03);
    ASSERT_EQ(parent.positions.size(), 5u);
    ASSERT_EQ(child.positions.size(), 20u);
    const StructureDescent s = spaceDescentOfCells(context(), source(), parent, child, 1e-3);
    EXPECT_EQ(source().setting(s.parentHall).shortSymbol, "Pm-3m");
    EXPECT_EQ(source().setting(s.descent.subgroupHall).shortSymbol, "I4/mcm");
    EXPECT_EQ(s.descent.index, 6);
    EXPECT_EQ(s.descent.orientationStates, 3);
    EXPECT_EQ(s.descent.latticeIndex, 2);
    EXPECT_EQ(s.supercell, (ferroic::Mat3{{{1, -1, 0}, {1, 1, 0}, {0, 0, 2}}}));
    EXPECT_TRUE(rebuilds(source(), s.descent.subgroupHall, s.descent.transformation, s.descent.subgroup));
}

TEST(StructureDescent, TheSameStructureTwiceIsTheTrivialDescent) {
    const CrystalCell parent = cellOf(kCube, 0);
    const StructureDescent s = spaceDescentOfCells(context(), source(), parent, parent, 1e-3);
    EXPECT_EQ(s.descent.index, 1);
    EXPECT_FALSE(s.descent.pointDescent.has_value());
}

TEST(StructureDescent, RefusedStructures) {
    const CrystalCell parent = cellOf(kCube, 0);
    struct Case {
        const char* what;
        CrystalCell child;
        const char* inMessage;
    };
    CrystalCell stretched = cellOf(kTetragonal, 0.03);
    for (auto& row : stretched.lattice)
        for (double& x : row) x *= 1.01;
    CrystalCell turned = cellOf(kTetragonal, 0.03);
    // The whole child turned by 10 degrees about z: not in the parent's frame.
    for (auto& row : turned.lattice) {
        const double x = row[0], y = row[1];
        row[0] = x * std::cos(0.1745) - y * std::sin(0.1745);
        row[1] = x * std::sin(0.1745) + y * std::cos(0.1745);
    }
    const Case cases[] = {
        {"stretched", stretched, "no supercell"},
        {"turned", turned, "no supercell"},
        {"shifted", cellOf(kTetragonal, 0.03, {0.1, 0.03, 0}), "no subgroup of the parent"},
        {"no atoms", CrystalCell{parent.lattice, {}, {}}, "spglib finds no space group"},
    };
    for (const Case& c : cases) {
        try {
            spaceDescentOfCells(context(), source(), parent, c.child, 1e-3);
            ADD_FAILURE() << "accepted " << c.what;
        } catch (const AnalysisError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Input) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << c.what << ": " << e.what();
        }
    }
    EXPECT_THROW(spaceDescentOfCells(context(), source(), parent, parent, 0), AnalysisError);
}

}  // namespace
}  // namespace orv::space
