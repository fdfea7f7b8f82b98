/*
 * Hands the tests point groups as plain integer matrices, drawn from the catalogue tables or from
 * a database setting.
 */
#include "tests/space_groups/space_group_support.hpp"

#include <algorithm>

#include "tests/support/scripted.hpp"

namespace orv::space::testing {

const Tables& shippedTables() { return orv::testing::shippedTables(); }

const SpaceGroupSource& source() {
    // Built on the first call and kept, so references to its settings outlive each test.
    static const SpaceGroupSource s = loadSpaceGroupSource();
    return s;
}

std::vector<ferroic::Mat3> catalogueMatrices(PointGroupNo g) {
    const Tables& t = shippedTables();
    std::vector<ferroic::Mat3> m;
    for (ElementNo e : t.elements(g)) m.push_back(ferroic::toMat3(operationMatrix(t.family(g), e)));
    return m;
}

std::vector<ferroic::Mat3> pointGroupOfHall(int hall) {
    std::vector<ferroic::Mat3> m;
    for (const DatabaseOperation& op : source().setting(hall).operations) {
        const ferroic::Mat3 r = ferroic::toMat3(op.rotation);
        // Operations differing only in translation share a rotation, and catalogueOrientation
        // refuses a group that lists a matrix twice.
        if (std::find(m.begin(), m.end(), r) == m.end()) m.push_back(r);
    }
    return m;
}

}  // namespace orv::space::testing
