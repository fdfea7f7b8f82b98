#include "analysis/cell_reduction.hpp"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "analysis/analysis_error.hpp"

namespace orv::twin {

namespace {

using ferroic::Int;

constexpr int kMaxSteps = 1000;

void swapColumns(Mat3& b, int i, int j) {
    for (int r = 0; r < 3; ++r) std::swap(b[r][i], b[r][j]);
}

// Column j += k column i.
void addColumn(Mat3& b, int j, Int k, int i) {
    for (int r = 0; r < 3; ++r) b[r][j] = ferroic::checkedAdd(b[r][j], ferroic::checkedMul(k, b[r][i]));
}

// One improvement of the basis; false when it is reduced.
bool improve(const Real33& gram, Mat3& b) {
    Real33 g = transformedGram(gram, b);
    // Shortest first (a stable sort of three); a swap of two basis vectors swaps the rows and
    // the columns of their Gram matrix.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 2; ++i)
            if (g[i + 1][i + 1] < g[i][i]) {
                swapColumns(b, i, i + 1);
                std::swap(g[i], g[i + 1]);
                for (auto& row : g) std::swap(row[i], row[i + 1]);
            }
    for (int j = 1; j < 3; ++j)
        for (int i = 0; i < j; ++i) {
            const double mu = g[i][j] / g[i][i];
            if (!std::isfinite(mu) || std::fabs(mu) > 1e12) fail(ErrorKind::Input, "the cell is too flat to be reduced");
            const Int k = std::llround(mu);
            if (k == 0) continue;
            const double kd = static_cast<double>(k);
            if (g[j][j] - 2.0 * kd * g[i][j] + kd * kd * g[i][i] < g[j][j]) {
                addColumn(b, j, -k, i);
                return true;
            }
        }
    for (const Int s1 : {1, -1})
        for (const Int s2 : {1, -1}) {
            const double n = g[2][2] + g[0][0] + g[1][1] + 2.0 * (s1 * g[0][2] + s2 * g[1][2] + s1 * s2 * g[0][1]);
            if (n < g[2][2]) {
                addColumn(b, 2, s1, 0);
                addColumn(b, 2, s2, 1);
                return true;
            }
        }
    return false;
}

}  // namespace

Mat3 reducedBasis(const Real33& gram) {
    Mat3 b = ferroic::kIdentity3;
    try {
        // Every step shortens a basis vector: the sum of the squared lengths falls strictly.
        int steps = 0;
        while (improve(gram, b))
            if (++steps > kMaxSteps) fail(ErrorKind::Input, "the cell is too flat to be reduced");
    } catch (const std::overflow_error&) {
        fail(ErrorKind::Input, "the cell is too flat to be reduced");
    }
    if (ferroic::determinant(b) < 0)
        for (int r = 0; r < 3; ++r) b[r][2] = -b[r][2];
    return b;
}

}  // namespace orv::twin
