// Point groups written in other bases are carried back onto the catalogue exactly: the 32
// groups as the catalogue writes them (Q = 1), every subgroup of both families onto the
// catalogue's orientation of its type, groups in primitive, rhombohedral and turned cells,
// and the point groups of all 530 database settings.
#include <gtest/gtest.h>

#include "analysis/analysis_error.hpp"
#include "analysis/point_group_orientation.hpp"
#include "analysis/space_group.hpp"
#include "tables/fixed_string.hpp"
#include "tests/space_groups/space_group_support.hpp"

namespace orv::space {
namespace {

using ferroic::Mat3;
using ferroic::RMat3;
using testing::catalogueMatrices;
using testing::shippedTables;

// Q^-1 W Q for every W is a catalogue matrix of the catalogue's group of the type.
void expectCarriedOntoCatalogue(const std::vector<Mat3>& group, PointGroupNo expectedType, const std::string& what) {
    const PointGroupOrientation o = catalogueOrientation(shippedTables(), group);
    ASSERT_EQ(o.group, expectedType) << what;
    EXPECT_GT(ferroic::determinant(o.basisChange).sign(), 0) << what;
    const ElementSet image = elementsOf(o.family, o.basisChange, group);
    EXPECT_EQ(image, shippedTables().elements(o.group)) << what;
    ASSERT_EQ(o.elements.size(), group.size()) << what;
    for (std::size_t k = 0; k < group.size(); ++k) {
        EXPECT_EQ(matrixOf(o.family, o.elements[k], o.basisChange), group[k]) << what << " element " << k;
    }
}

TEST(PointGroupOrientation, CatalogueGroupsNeedNoChangeOfBasis) {
    for (int g = 1; g <= kPointGroups; ++g) {
        const std::vector<Mat3> m = catalogueMatrices(PointGroupNo{g});
        const PointGroupOrientation o = catalogueOrientation(shippedTables(), m);
        EXPECT_EQ(o.group, PointGroupNo{g});
        EXPECT_EQ(o.basisChange, ferroic::kRationalIdentity3) << g;
    }
}

TEST(PointGroupOrientation, EverySubgroupOfBothFamiliesFindsItsType) {
    const Tables& t = shippedTables();
    for (Family f : {Family::Cubic, Family::Hexagonal}) {
        for (int s = 1; s <= familySubgroupCount(f); ++s) {
            std::vector<Mat3> m;
            for (ElementNo e : t.elements(f, FamilySubgroupNo{s})) m.push_back(ferroic::toMat3(operationMatrix(f, e)));
            const PointGroupNo type = pointGroupType(t, m);
            ASSERT_TRUE(type.valid()) << familyName(f) << " subgroup " << s;
            expectCarriedOntoCatalogue(m, type, std::string(familyName(f)) + " subgroup " + std::to_string(s));
        }
    }
}

TEST(PointGroupOrientation, OtherCellsOfALattice) {
    struct Case {
        const char* what;
        int group;     // catalogue point group written in the cell
        Mat3 cell;     // the cell's basis in the catalogue's axes (columns)
        int expected;  // the type found
        ferroic::Int cellOfQ;  // |det Q|: the cell that Q spans, in units of the given cell
    };
    const Case cases[] = {
        // m-3m in the primitive cell of the F lattice: Q spans the cube, four primitive cells.
        {"m-3m, F primitive cell", 32, {{{0, 1, 1}, {1, 0, 1}, {1, 1, 0}}}, 32, 4},
        // m-3m in the primitive cell of the I lattice: two cells.
        {"m-3m, I primitive cell", 32, {{{-1, 1, 1}, {1, -1, 1}, {1, 1, -1}}}, 32, 2},
        // -3m in rhombohedral axes (obverse): the hexagonal cell holds three.
        {"-3m, rhombohedral axes", 20, {{{2, -1, -1}, {1, 1, -2}, {1, 1, 1}}}, 20, 3},
        // 4/mmm in a cell sheared along a: the square lattice found again.
        {"4/mmm, sheared cell", 15, {{{1, 1, 0}, {0, 1, 0}, {0, 0, 1}}}, 15, 1},
        // 2/m with its axis along b of the given cell (monoclinic, unique axis z in the catalogue).
        {"2/m, unique axis b", 5, {{{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}}, 5, 1},
    };
    const Tables& t = shippedTables();
    for (const Case& c : cases) {
        // W_cell = C^-1 W C, for C the cell's basis in the catalogue's axes.
        const RMat3 cell = ferroic::toRational(c.cell);
        const RMat3 inv = ferroic::inverse(cell);
        std::vector<Mat3> m;
        for (const Mat3& w : catalogueMatrices(PointGroupNo{c.group}))
            m.push_back(ferroic::toIntegral(ferroic::multiply(ferroic::multiply(inv, w), cell)));
        expectCarriedOntoCatalogue(m, PointGroupNo{c.expected}, c.what);
        const PointGroupOrientation o = catalogueOrientation(t, m);
        const ferroic::Rational det = ferroic::determinant(o.basisChange);
        EXPECT_EQ(det, ferroic::Rational(c.cellOfQ)) << c.what;
    }
}

// P312's point group in the hexagonal axes of P312 has its 2-folds along [1 1 0]; the
// catalogue's 32 has them along a1, so Q turns the plane by 30 degrees (a cell of three).
TEST(PointGroupOrientation, TheOtherOrientationOfATrigonalGroupIsTurned) {
    const std::vector<Mat3> m = testing::pointGroupOfHall(438);  // P 3 1 2
    const PointGroupOrientation o = catalogueOrientation(shippedTables(), m);
    EXPECT_EQ(trimmed(shippedTables().symbol(Notation::International, o.group)), "32");
    EXPECT_EQ(ferroic::determinant(o.basisChange), ferroic::Rational(3));
    expectCarriedOntoCatalogue(m, o.group, "P312");
}

TEST(PointGroupOrientation, ThePointGroupOfEveryDatabaseSetting) {
    for (int hall = 1; hall <= kHallNumbers; ++hall) {
        const std::vector<Mat3> m = testing::pointGroupOfHall(hall);
        const PointGroupNo type = pointGroupType(shippedTables(), m);
        ASSERT_TRUE(type.valid()) << hall;
        expectCarriedOntoCatalogue(m, type, "Hall " + std::to_string(hall));
    }
}

TEST(PointGroupOrientation, WhatIsNotAPointGroupIsRefused) {
    const Mat3 twoZ{{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
    const Mat3 fourZ{{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}};
    const Mat3 shear{{{1, 1, 0}, {0, 1, 0}, {0, 0, 1}}};
    const Mat3 twice{{{2, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const std::vector<std::vector<Mat3>> bad = {
        {},                                    // empty
        {twoZ},                                // no identity
        {ferroic::kIdentity3, fourZ},          // not closed
        {ferroic::kIdentity3, shear},          // infinite order
        {ferroic::kIdentity3, twice},          // determinant 2
        {ferroic::kIdentity3, twoZ, twoZ},     // a matrix twice
    };
    for (const auto& m : bad) {
        try {
            catalogueOrientation(shippedTables(), m);
            ADD_FAILURE() << "accepted " << m.size() << " matrices";
        } catch (const AnalysisError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Input) << e.what();
        }
    }
}

}  // namespace
}  // namespace orv::space
