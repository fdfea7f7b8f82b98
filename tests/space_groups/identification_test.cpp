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
