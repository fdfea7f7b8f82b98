// The t-subgroups of every setting: one for each subgroup of the point group, each rebuilt
// exactly from the standard setting of its type by the transformation found, with the classes
// of conjugate subgroups as the catalogue's --classes counts them.
#include <gtest/gtest.h>

#include "analysis/affine_text.hpp"
#include "analysis/point_group_orientation.hpp"
#include "analysis/space_group_symbols.hpp"
#include "analysis/t_subgroups.hpp"
#include "tests/space_groups/space_group_support.hpp"

namespace orv::space {
namespace {

using testing::shippedTables;
using testing::source;

TEST(TSubgroups, EveryOneOfEverySettingIsRebuiltExactly) {
    const Tables& t = shippedTables();
    for (int hall = 1; hall <= kHallNumbers; ++hall) {
        const TSubgroups ts = tSubgroups(t, source(), hall);
        const SpaceGroup g = spaceGroupOf(source().setting(hall));
        ASSERT_EQ(static_cast<int>(ts.subgroups.size()), t.listCount(ts.pointGroup) + 1) << hall;
        for (const TSubgroup& s : ts.subgroups) {
            std::vector<ferroic::Mat3> k;
            for (ElementNo e : s.elements) k.push_back(matrixOf(t.family(ts.pointGroup), e, ts.pointBasisChange));
            const SpaceGroup h = tSubgroupOf(g, k);
            EXPECT_TRUE(rebuilds(source(), s.setting.hall, s.setting.transformation, h))
                << "Hall " << hall << " t-subgroup " << s.position.value();
            EXPECT_EQ(s.setting.hall, source().standardHall(source().setting(s.setting.hall).number));
            EXPECT_EQ(s.index * static_cast<int>(k.size()), g.order());
        }
    }
}

int classCount(const TSubgroups& ts) {
    int n = 0;
    for (const TSubgroup& s : ts.subgroups) n += s.firstOfClass;
    return n;
}

std::string typeOf(const TSubgroup& s) { return source().setting(s.setting.hall).shortSymbol; }

TEST(TSubgroups, PublishedListsOfFourGroups) {
    const Tables& t = shippedTables();
    // Pm-3m: the 98 subgroups of m-3m, in 33 classes (the 32 of --classes and m-3m itself).
    const TSubgroups cubic = tSubgroups(t, source(), hallNumberOf(source(), "Pm-3m"));
    EXPECT_EQ(cubic.subgroups.size(), 98u);
    EXPECT_EQ(classCount(cubic), 33);
    // Of index 3 the tetragonal P4/mmm, thrice (one class); of index 4 R-3m in hexagonal axes.
    int p4mmm = 0, r3m = 0;
    for (const TSubgroup& s : cubic.subgroups) {
        p4mmm += typeOf(s) == "P4/mmm";
        r3m += typeOf(s) == "R-3m";
    }
    EXPECT_EQ(p4mmm, 3);
    EXPECT_EQ(r3m, 4);

    // P2_1/c: P2_1/c, P2_1, Pc, P-1, P1.
    const TSubgroups mono = tSubgroups(t, source(), hallNumberOf(source(), "P21/c"));
    std::vector<std::string> types;
    for (const TSubgroup& s : mono.subgroups) types.push_back(typeOf(s));
    EXPECT_EQ(types, (std::vector<std::string>{"P2_1/c", "P-1", "P2_1", "Pc", "P1"}));

    // R-3m in hexagonal axes: -3m has 16 subgroups (1, -1, three 2, three m, three 2/m, 3,
    // -3, 32, 3m, -3m) in 10 classes (the three 2/m, 2 and m are conjugate); C2/m thrice,
    // from the rhombohedral lattice.
    const TSubgroups trig = tSubgroups(t, source(), hallNumberOf(source(), "R-3m:H"));
    EXPECT_EQ(trig.subgroups.size(), 16u);
    EXPECT_EQ(classCount(trig), 10);
    int c2m = 0;
    for (const TSubgroup& s : trig.subgroups) c2m += typeOf(s) == "C2/m";
    EXPECT_EQ(c2m, 3);

    // Ia-3d: 98 again, I-43d and I4_132 of index 2, Ia-3 of index 2.
    const TSubgroups ia3d = tSubgroups(t, source(), hallNumberOf(source(), "Ia-3d"));
    EXPECT_EQ(ia3d.subgroups.size(), 98u);
    std::vector<std::string> index2;
    for (const TSubgroup& s : ia3d.subgroups)
        if (s.index == 2) index2.push_back(typeOf(s));
    std::sort(index2.begin(), index2.end());
    EXPECT_EQ(index2, (std::vector<std::string>{"I-43d", "I4_132", "Ia-3"}));
}

}  // namespace
}  // namespace orv::space
