#include "analysis/lattice_symmetry.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "analysis/analysis_error.hpp"
#include "analysis/cell_reduction.hpp"

namespace orv::twin {

namespace {

using ferroic::Int;

// The largest finite group of proper rotations of a lattice (432).
constexpr std::size_t kMaxLatticeGroup = 24;
// Below this bound on the entries a product of two matrices cannot overflow (3 * 2^40 < 2^63).
constexpr Int kSmallEntry = Int{1} << 20;
// The search measures in the reduced basis, whose metric carries the rounding of the basis
// change; every twofold it finds near the limit is measured again, accurately, in the cell's
// own basis, and only that angle is compared with the limit. This margin is far above that
// rounding and below any meaning.
constexpr double kSearchMargin = 0.01;

// The rows with indices -2..2, primitive, the first non-zero index positive: Le Page's search
// space for both the axes and the planes of a reduced cell.
struct Rows {
    std::array<Vec3, 49> v{};
    // The same as doubles, coordinate by coordinate, for the quadratic forms of all 49 at once.
    std::array<double, 49> x{}, y{}, z{};
    // v_i . v_j: the pairs (axis i, plane j) of Le Page's search are those where it is +-1 or +-2.
    std::array<std::array<std::int8_t, 49>, 49> dot{};
};

const Rows& searchRows() {
    static const Rows rows = [] {
        Rows r;
        std::size_t n = 0;
        for (Int x = -2; x <= 2; ++x)
            for (Int y = -2; y <= 2; ++y)
                for (Int z = -2; z <= 2; ++z) {
                    const Vec3 v{x, y, z};
                    if (ferroic::isZero(v) || ferroic::primitive(v) != v) continue;
                    const Int first = x != 0 ? x : y != 0 ? y : z;
                    if (first < 0) continue;
                    r.x[n] = static_cast<double>(x);
                    r.y[n] = static_cast<double>(y);
                    r.z[n] = static_cast<double>(z);
                    r.v[n++] = v;
                }
        if (n != r.v.size()) throw std::logic_error("twin: the search rows are not 49");
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j) r.dot[i][j] = static_cast<std::int8_t>(ferroic::dot(r.v[i], r.v[j]));
        return r;
    }();
    return rows;
}

Vec3 firstPositive(Vec3 v) {
    for (Int x : v) {
        if (x == 0) continue;
        if (x < 0) v = ferroic::negated(v);
        break;
    }
    return v;
}

// The direction u and the plane h of the reduced basis in the cell's basis, signed.
AxisAndPlane toCell(const LatticeSymmetry& s, const Vec3& u, const Vec3& h) {
    AxisAndPlane a;
    a.axis = firstPositive(ferroic::primitive(ferroic::multiply(s.scaledBasis, u)));
    // A plane is a row: h_cell = h B^-1.
    a.plane = ferroic::primitive(ferroic::applyFromLeft(h, s.toReduced));
    if (ferroic::dot(a.plane, a.axis) < 0) a.plane = ferroic::negated(a.plane);
    return a;
}

Real33 toReal(const RMat3& m) {
    Real33 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = m[i][j].toDouble();
    return r;
}

Real33 realProduct(const Real33& a, const Real33& b) {
    Real33 c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}

Real33 realTranspose(const Real33& a) {
    Real33 t{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t[i][j] = a[j][i];
    return t;
}

double realDeterminant(const Real33& g) {
    return g[0][0] * (g[1][1] * g[2][2] - g[1][2] * g[2][1]) - g[0][1] * (g[1][0] * g[2][2] - g[1][2] * g[2][0]) +
           g[0][2] * (g[1][0] * g[2][1] - g[1][1] * g[2][0]);
}

// v^T g v for a symmetric g and each of the search rows v.
std::array<double, 49> quadratics(const Real33& g, const std::array<double, 49>& x, const std::array<double, 49>& y,
                                  const std::array<double, 49>& z) {
    const double a = g[0][0], b = g[1][1], c = g[2][2], d = 2 * g[0][1], e = 2 * g[0][2], f = 2 * g[1][2];
    std::array<double, 49> q{};
    for (std::size_t i = 0; i < q.size(); ++i)
        q[i] = a * x[i] * x[i] + b * y[i] * y[i] + c * z[i] * z[i] + d * x[i] * y[i] + e * x[i] * z[i] + f * y[i] * z[i];
    return q;
}

// The planes in buckets of |h*|^2: a bucket is a range of the upper bits of the double (its
// exponent and first mantissa bits), so that the buckets follow the order of the values and a
// narrow window of values falls in one or two of them.
class PlaneBuckets {
public:
    static constexpr std::size_t kBuckets = 64;
    explicit PlaneBuckets(const std::array<double, 49>& length2) {
        std::array<std::uint64_t, 49> keys{};
        for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = keyOf(length2[i]);
        low_ = *std::min_element(keys.begin(), keys.end());
        const std::uint64_t high = *std::max_element(keys.begin(), keys.end());
        while (((high - low_) >> shift_) >= kBuckets) ++shift_;
        std::array<std::uint8_t, kBuckets + 1> count{};
        for (std::uint64_t k : keys) ++count[bucketOf(k) + 1];
        for (std::size_t b = 0; b < kBuckets; ++b) start_[b + 1] = static_cast<std::uint8_t>(start_[b] + count[b + 1]);
        std::array<std::uint8_t, kBuckets> next = {};
        for (std::size_t b = 0; b < kBuckets; ++b) next[b] = start_[b];
        for (std::size_t i = 0; i < keys.size(); ++i) planes_[next[bucketOf(keys[i])]++] = static_cast<std::uint8_t>(i);
    }
    // The planes of the buckets that hold values in [low, high], in bucket order: a superset of
    // the planes with |h*|^2 in that window.
    template <class Each>
    void forWindow(double low, double high, Each each) const {
        const std::uint64_t kl = keyOf(low), kh = keyOf(high);
        if (kh < low_) return;
        const std::size_t first = kl < low_ ? 0 : bucketOf(kl);
        if (first >= kBuckets) return;
        const std::size_t last = std::min<std::size_t>(bucketOf(kh), kBuckets - 1);
        for (std::size_t k = start_[first]; k < start_[last + 1]; ++k) each(planes_[k]);
    }

private:
    static std::uint64_t keyOf(double x) {
        std::uint64_t bits;
        std::memcpy(&bits, &x, sizeof bits);
        return bits >> 48;  // positive doubles: sign 0, 11 exponent bits, 4 mantissa bits
    }
    std::size_t bucketOf(std::uint64_t key) const {
        const std::uint64_t b = (key - low_) >> shift_;
        return b < kBuckets ? static_cast<std::size_t>(b) : kBuckets;
    }

    std::uint64_t low_ = 0;
    unsigned shift_ = 0;
    std::array<std::uint8_t, kBuckets + 1> start_{};
    std::array<std::uint8_t, 49> planes_{};
};

// A key of a matrix, for finding it among the group's elements quickly: the low 7 bits of its
// entries packed (distinct for entries in -64..63, and the elements of a lattice group in a
// reduced basis are far smaller); equal keys are confirmed entry by entry.
std::uint64_t hashOf(const Mat3& m) {
    std::uint64_t h = 0;
    for (const auto& row : m)
        for (Int x : row) h = (h << 7) | (static_cast<std::uint64_t>(x) & 127);
    return h;
}

// a b, exact: plainly when the entries are below 2^20 (no sum of products can overflow), with
// the checked arithmetic otherwise.
Mat3 exactProduct(const Mat3& a, const Mat3& b) {
    auto small = [](const Mat3& m) {
        for (const auto& row : m)
            for (Int x : row)
                if (x <= -kSmallEntry || x >= kSmallEntry) return false;
        return true;
    };
    if (!small(a) || !small(b)) return ferroic::multiply(a, b);
    Mat3 c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return c;
}

// The group generated by the twofolds; empty when it exceeds any finite lattice group. A
// twofold already in the group adds nothing, so the closure runs over the few that do.
std::vector<Mat3> closure(const std::vector<LatticeTwofold>& twofolds) {
    std::vector<Mat3> group{ferroic::kIdentity3};
    std::vector<std::uint64_t> hashes{hashOf(ferroic::kIdentity3)};
    std::vector<Mat3> generators;
    auto contains = [&](const Mat3& m, std::uint64_t h) {
        for (std::size_t i = 0; i < hashes.size(); ++i)
            if (hashes[i] == h && group[i] == m) return true;
        return false;
    };
    try {
        for (const LatticeTwofold& t : twofolds) {
            if (contains(t.rotation, hashOf(t.rotation))) continue;
            generators.push_back(t.rotation);
            for (std::size_t k = 0; k < group.size(); ++k)
                for (const Mat3& g : generators) {
                    const Mat3 p = exactProduct(group[k], g);
                    const std::uint64_t h = hashOf(p);
                    if (contains(p, h)) continue;
                    if (group.size() == kMaxLatticeGroup) return {};
                    group.push_back(p);
                    hashes.push_back(h);
                }
        }
    } catch (const std::overflow_error&) {
        return {};
    }
    std::sort(group.begin(), group.end());
    return group;
}

}  // namespace

LatticeSymmetry latticeTwofolds(const Metric& m, const RMat3& primitive, double maxObliquity) {
    if (!std::isfinite(maxObliquity) || maxObliquity < 0.0)
        fail(ErrorKind::Input, "the obliquity limit must be a number of degrees >= 0");
    LatticeSymmetry s;
    const Real33 p = toReal(primitive);
    const Real33 primitiveGram = realProduct(realTranspose(p), realProduct(m.gram, p));
    // M, the reduction: the reduced basis in the primitive one.
    const Mat3 reduction = reducedBasis(primitiveGram);
    // In integers: P = Ps / D, and P^-1 = D adj(Ps) / det(Ps), integral since the cell's basis
    // vectors are lattice vectors; B = P M and B^-1 = M^-1 P^-1 with M^-1 = adj(M), det M = 1.
    const Int d = ferroic::denominatorOf(primitive);
    Mat3 scaledPrimitive{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            scaledPrimitive[i][j] = ferroic::checkedMul(primitive[i][j].numerator(), d / primitive[i][j].denominator());
    const Int det = ferroic::determinant(scaledPrimitive);
    Mat3 primitiveInverse = ferroic::scale(d, ferroic::adjugate(scaledPrimitive));
    for (auto& row : primitiveInverse)
        for (Int& x : row) {
            if (det == 0 || x % det != 0) fail(ErrorKind::Data, "the cell's basis vectors are not vectors of its lattice");
            x /= det;
        }
    s.basisDenominator = d;
    s.scaledBasis = ferroic::multiply(scaledPrimitive, reduction);
    s.toReduced = ferroic::multiply(ferroic::adjugate(reduction), primitiveInverse);
    const Real33 gram = transformedGram(primitiveGram, reduction);
    const Real33 reciprocal = reciprocalGram(gram, realDeterminant(gram));

    const Rows& rows = searchRows();
    // cos^2 delta = (h . u)^2 / (|u|^2 |h*|^2) >= cos^2 limit, while |u|^2 |h*|^2 >= (h . u)^2
    // always: for each axis u and dot d = 1, 2 the planes lie in a narrow window of |h*|^2,
    // [d^2 / |u|^2, d^2 / (|u|^2 cos^2 limit)], found in the planes bucketed by |h*|^2 (its
    // lower end widened far beyond the rounding, since only the measurement below decides).
    const double searched = std::fmin(maxObliquity + kSearchMargin, 90.0) * std::numbers::pi / 180.0;
    const double cos2 = std::cos(searched) * std::cos(searched);
    const std::array<double, 49> planeLength2 = quadratics(reciprocal, rows.x, rows.y, rows.z);
    const std::array<double, 49> axisLength2 = quadratics(gram, rows.x, rows.y, rows.z);
    const PlaneBuckets buckets(planeLength2);
    const double widened = (1 - 1e-6), beyond = 1 / cos2;

    // The best plane of each axis within the limit, measured in the cell's basis.
    struct Found {
        int plane = -1;
        int dot = 0;
        AxisAndPlane cell;
        double obliquity = 0;
    };
    std::array<Found, 49> best{};
    for (std::size_t i = 0; i < rows.v.size(); ++i) {
        const double inverse = 1 / axisLength2[i];
        for (const int d2 : {1, 4}) {
            const double low = d2 * inverse * widened, high = d2 * inverse * beyond;
            buckets.forWindow(low, high, [&](std::size_t j) {
                const int dot = rows.dot[i][j];
                if (dot * dot != d2 || planeLength2[j] < low || planeLength2[j] > high) return;
                const AxisAndPlane cell = toCell(s, rows.v[i], rows.v[j]);
                const double delta = obliquity(m, cell.axis, cell.plane);
                if (!withinLimit(delta, maxObliquity)) return;
                Found& f = best[i];
                if (f.plane < 0 || delta < f.obliquity) f = {static_cast<int>(j), dot, cell, delta};
            });
        }
    }
    // One twofold for each plane too: two axes sharing a plane would make a shear.
    std::array<int, 49> axisOfPlane;
    axisOfPlane.fill(-1);
    for (std::size_t i = 0; i < best.size(); ++i) {
        if (best[i].plane < 0) continue;
        int& a = axisOfPlane[static_cast<std::size_t>(best[i].plane)];
        if (a < 0 || best[i].obliquity < best[static_cast<std::size_t>(a)].obliquity) a = static_cast<int>(i);
    }
    for (std::size_t j = 0; j < axisOfPlane.size(); ++j) {
        if (axisOfPlane[j] < 0) continue;
        const Found& f = best[static_cast<std::size_t>(axisOfPlane[j])];
        const Vec3& u = rows.v[static_cast<std::size_t>(axisOfPlane[j])];
        const Vec3& h = rows.v[j];
        LatticeTwofold t;
        // R = 2 u h / (h . u) - 1, integral for h . u = +-1 or +-2: 2 / (h . u) is h . u itself
        // or its half.
        const Int factor = f.dot == 1 || f.dot == -1 ? 2 * f.dot : f.dot / 2;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) t.rotation[r][c] = factor * u[r] * h[c] - (r == c ? 1 : 0);
        t.axis = f.cell.axis;
        t.plane = f.cell.plane;
        t.obliquity = f.obliquity;
        s.twofolds.push_back(t);
    }
    std::sort(s.twofolds.begin(), s.twofolds.end(), [](const LatticeTwofold& a, const LatticeTwofold& b) {
        return std::pair(writtenObliquity(a.obliquity), a.axis) < std::pair(writtenObliquity(b.obliquity), b.axis);
    });
    return s;
}

std::vector<Mat3> generatedGroup(const std::vector<LatticeTwofold>& twofolds) {
    std::vector<Mat3> group = closure(twofolds);
    if (group.empty())
        fail(ErrorKind::Input, "the twofolds within the obliquity limit do not generate a finite group of the "
                               "lattice: the limit is too large for this cell (or the cell too flat)");
    return group;
}

LatticeSymmetry latticeSymmetry(const Metric& m, const RMat3& primitive, double maxObliquity) {
    LatticeSymmetry s = latticeTwofolds(m, primitive, maxObliquity);
    s.group = generatedGroup(s.twofolds);
    return s;
}

AxisAndPlane axisAndPlane(const LatticeSymmetry& s, const Mat3& r) {
    const Vec3 u = ferroic::primitive(ferroic::kernelLine(ferroic::subtract(r, ferroic::kIdentity3)));
    const Vec3 h = ferroic::primitive(ferroic::kernelLine(ferroic::subtract(ferroic::transpose(r), ferroic::kIdentity3)));
    return toCell(s, u, h);
}

Mat3 scaledInCellBasis(const LatticeSymmetry& s, const Mat3& r) {
    return exactProduct(exactProduct(s.scaledBasis, r), s.toReduced);
}

RMat3 inCellBasis(const LatticeSymmetry& s, const Mat3& r) {
    const Mat3 n = scaledInCellBasis(s, r);
    RMat3 out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = ferroic::Rational(n[i][j], s.basisDenominator);
    return out;
}

Mat3 inReducedBasis(const LatticeSymmetry& s, const Mat3& w) {
    Mat3 n = exactProduct(exactProduct(s.toReduced, w), s.scaledBasis);
    for (auto& row : n)
        for (Int& x : row) {
            if (x % s.basisDenominator != 0)
                fail(ErrorKind::Data, "an operation of the space group does not keep its lattice");
            x /= s.basisDenominator;
        }
    return n;
}

}  // namespace orv::twin
