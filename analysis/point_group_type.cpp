#include "analysis/point_group_type.hpp"

#include <array>

#include "tables/operations.hpp"

namespace orv {

namespace {

// The kind of an operation from its determinant and trace, which do not depend on the axes:
// 0..4 the rotations 1, 2, 3, 4, 6 (trace 3, -1, 0, 1, 2), 5..9 the improper -1, m, -3, -4, -6
// (the negatives of those rotations).
int kindOf(const IntMatrix& m) {
    const int det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                    m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                    m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    const int trace = det * (m[0][0] + m[1][1] + m[2][2]);  // the trace of the rotation part
    constexpr std::array<int, 5> kRotationTrace = {3, -1, 0, 1, 2};
    for (int k = 0; k < 5; ++k) {
        if (trace == kRotationTrace[k]) return det > 0 ? k : k + 5;
    }
    return -1;
}

using KindCounts = std::array<int, 10>;

KindCounts kindCounts(Family f, ElementSet s) {
    KindCounts counts{};
    for (ElementNo e : s) {
        const int k = kindOf(operationMatrix(f, e));
        if (k >= 0) ++counts[k];
    }
    return counts;
}

}  // namespace

PointGroupNo pointGroupType(const Tables& t, Family f, ElementSet s) {
    const KindCounts counts = kindCounts(f, s);
    for (int g = 1; g <= kPointGroups; ++g) {
        const PointGroupNo pg{g};
        if (t.order(pg) == s.size() && kindCounts(t.family(pg), t.elements(pg)) == counts) return pg;
    }
    return PointGroupNo{};
}

}  // namespace orv
