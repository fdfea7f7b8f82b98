// Every setting of the database, and every one of them written in another cell with another
// origin, is identified as its own type with a transformation that rebuilds it exactly.
#include <gtest/gtest.h>

#include "analysis/affine_text.hpp"
#include "analysis/space_group_identification.hpp"
#include "tests/space_groups/space_group_support.hpp"

namespace orv::space {
namespace {

using testing::source;

void expectIdentified(const SpaceGroup& h, int number, const std::string& what) {
    const SettingMatch m = identifySpaceGroup(source(), h);
    EXPECT_EQ(source().setting(m.hall).number, number) << what;
    EXPECT_EQ(m.hall, source().standardHall(number)) << what;
    EXPECT_GT(ferroic::determinant(m.transformation.P).sign(), 0) << what;
    EXPECT_TRUE(rebuilds(source(), m.hall, m.transformation, h)) << what << " " << transformationText(m.transformation);
}

TEST(SpaceGroupIdentification, EverySettingOfTheDatabase) {
    for (int hall = 1; hall <= kHallNumbers; ++hall) {
        const SpaceGroupSetting& s = source().setting(hall);
        expectIdentified(spaceGroupOf(s), s.number, "Hall " + std::to_string(hall));
    }
}

TEST(SpaceGroupIdentification, EverySettingInAnotherCellAndOrigin) {
    // Cells that keep no axis in place, and an origin off every special position.
    const char* const cells[] = {"a+b,b,c;1/8,0,1/3", "b,c,a;0,1/4,1/2", "a,a+b,a+b+c;1/3,1/3,0"};
    for (const char* text : cells) {
        const Transformation t = checkedTransformation(text);
        for (int hall = 1; hall <= kHallNumbers; ++hall) {
            const SpaceGroupSetting& s = source().setting(hall);
            // The group written in the new cell: (P, p)^-1 S (P, p).
            const SpaceGroup h = transformed(inverse(t), spaceGroupOf(s));
            expectIdentified(h, s.number, std::string(text) + " of Hall " + std::to_string(hall));
        }
    }
}

}  // namespace
}  // namespace orv::space

namespace orv::space {
namespace {

// spglib 2.0.2 names the Fdd2 t-subgroup of I4_1md (in I4_1md's basis) C2, and the Cc one P1;
// given as the first candidate, the guess costs time but the exact search still finds the type.
TEST(SpaceGroupIdentification, AWrongCandidateDoesNotChangeTheAnswer) {
    const SpaceGroup g = spaceGroupOf(source().setting(386));  // I 4_1 m d
    struct Case {
        std::vector<ferroic::Mat3> rotations;
        const char* type;
    };
    const ferroic::Mat3 e = ferroic::kIdentity3;
    const ferroic::Mat3 twoZ{{{-1, 0, 0}, {0, -1, 0}, {0, 0, 1}}};
    const ferroic::Mat3 mxy{{{0, -1, 0}, {-1, 0, 0}, {0, 0, 1}}};
    const ferroic::Mat3 mx_y{{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}};
    const Case cases[] = {{{e, twoZ, mxy, mx_y}, "Fdd2"}, {{e, mxy}, "Cc"}};
    for (const Case& c : cases) {
        SpaceGroup h;
        h.lattice = g.lattice;
        for (const AffineOperation& w : g.operations)
            if (std::find(c.rotations.begin(), c.rotations.end(), w.rotation) != c.rotations.end()) h.operations.push_back(w);
        ASSERT_EQ(h.operations.size(), c.rotations.size());
        for (int candidate : {0, spglibCandidate(h), 1, 517}) {
            const SettingMatch m = identifySpaceGroup(source(), h, candidate);
            EXPECT_EQ(source().setting(m.hall).shortSymbol, c.type) << "candidate " << candidate;
            EXPECT_TRUE(rebuilds(source(), m.hall, m.transformation, h));
        }
    }
}

}  // namespace
}  // namespace orv::space
