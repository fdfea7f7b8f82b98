#include "analysis/unit_cell.hpp"

#include <cmath>
#include <numbers>

#include "analysis/analysis_error.hpp"

namespace orv::twin {

namespace {

double cosineOf(double degrees) {
    if (degrees == 90.0) return 0.0;
    if (degrees == 60.0) return 0.5;
    if (degrees == 120.0) return -0.5;
    return std::cos(degrees * std::numbers::pi / 180.0);
}

double dot3(const Real3& a, const Real3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double degreesBetween(const Real3& a, const Real3& b) {
    const double c = dot3(a, b) / std::sqrt(dot3(a, a) * dot3(b, b));
    return std::acos(std::fmax(-1.0, std::fmin(1.0, c))) * 180.0 / std::numbers::pi;
}

}  // namespace

UnitCell cellOfRows(const Real33& rows) {
    for (const Real3& r : rows)
        for (double x : r)
            if (!std::isfinite(x)) fail(ErrorKind::Input, "a lattice matrix holds finite numbers only");
    const Real3& r0 = rows[0];
    const Real3& r1 = rows[1];
    const Real3& r2 = rows[2];
    const Real3 cross{r1[1] * r2[2] - r1[2] * r2[1], r1[2] * r2[0] - r1[0] * r2[2], r1[0] * r2[1] - r1[1] * r2[0]};
    if (dot3(r0, cross) == 0.0 || dot3(r0, r0) == 0.0 || dot3(r1, r1) == 0.0 || dot3(r2, r2) == 0.0)
        fail(ErrorKind::Input, "the rows of the lattice matrix do not span space: the cell has no volume");
    return {std::sqrt(dot3(r0, r0)),   std::sqrt(dot3(r1, r1)),   std::sqrt(dot3(r2, r2)),
            degreesBetween(r1, r2), degreesBetween(r0, r2), degreesBetween(r0, r1)};
}

Metric metricOf(const UnitCell& cell) {
    const double lengths[3] = {cell.a, cell.b, cell.c};
    const double angles[3] = {cell.alpha, cell.beta, cell.gamma};
    static constexpr const char* kLength[3] = {"a", "b", "c"};
    static constexpr const char* kAngle[3] = {"alpha", "beta", "gamma"};
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(lengths[i]) || !(lengths[i] > 0.0))
            fail(ErrorKind::Input, "the cell length ", kLength[i], " must be a positive number");
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(angles[i]) || !(angles[i] > 0.0) || !(angles[i] < 180.0))
            fail(ErrorKind::Input, "the cell angle ", kAngle[i], " must lie strictly between 0 and 180 degrees");
    const double ca = cosineOf(cell.alpha), cb = cosineOf(cell.beta), cg = cosineOf(cell.gamma);
    // V^2 / (a b c)^2: positive exactly when the three angles close into a cell.
    const double f = 1.0 - ca * ca - cb * cb - cg * cg + 2.0 * ca * cb * cg;
    if (!(f > 0.0))
        fail(ErrorKind::Input, "the angles alpha, beta and gamma do not close into a cell (its volume would be ",
             f == 0.0 ? "zero" : "imaginary", ")");
    Metric m;
    const double a = cell.a, b = cell.b, c = cell.c;
    m.gram = {{{a * a, a * b * cg, a * c * cb}, {a * b * cg, b * b, b * c * ca}, {a * c * cb, b * c * ca, c * c}}};
    m.volume = a * b * c * std::sqrt(f);
    const double det = m.volume * m.volume;
    if (!std::isfinite(det) || !(det > 0.0)) fail(ErrorKind::Input, "the cell is too large or too small to measure");
    m.reciprocal = reciprocalGram(m.gram, det);
    return m;
}

Real33 reciprocalGram(const Real33& g, double det) {
    Real33 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The cofactor of g[j][i] (g is symmetric).
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            r[i][j] = (g[i1][j1] * g[i2][j2] - g[i1][j2] * g[i2][j1]) / det;
        }
    return r;
}

Real33 transformedGram(const Real33& gram, const Mat3& b) {
    Real33 bd{}, gb{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) bd[i][j] = static_cast<double>(b[i][j]);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) gb[i][j] = gram[i][0] * bd[0][j] + gram[i][1] * bd[1][j] + gram[i][2] * bd[2][j];
    Real33 out{};
    for (int i = 0; i < 3; ++i)
        for (int j = i; j < 3; ++j) out[i][j] = out[j][i] = bd[0][i] * gb[0][j] + bd[1][i] * gb[1][j] + bd[2][i] * gb[2][j];
    return out;
}

double obliquity(const Metric& m, const Vec3& u, const Vec3& h) {
    const Real3 ud{static_cast<double>(u[0]), static_cast<double>(u[1]), static_cast<double>(u[2])};
    const Real3 hd{static_cast<double>(h[0]), static_cast<double>(h[1]), static_cast<double>(h[2])};
    const Real33& g = m.gram;
    // G u, the covector of u.
    const Real3 w{g[0][0] * ud[0] + g[0][1] * ud[1] + g[0][2] * ud[2], g[1][0] * ud[0] + g[1][1] * ud[1] + g[1][2] * ud[2],
                  g[2][0] * ud[0] + g[2][1] * ud[1] + g[2][2] * ud[2]};
    // w x h: the coordinates (times the volume) of the cross product of the two reciprocal
    // vectors, zero exactly when they are parallel.
    const Real3 c{w[1] * hd[2] - w[2] * hd[1], w[2] * hd[0] - w[0] * hd[2], w[0] * hd[1] - w[1] * hd[0]};
    if (c[0] == 0.0 && c[1] == 0.0 && c[2] == 0.0) return 0.0;
    auto symmetric = [](const Real33& q, const Real3& v) {
        return q[0][0] * v[0] * v[0] + q[1][1] * v[1] * v[1] + q[2][2] * v[2] * v[2] +
               2.0 * (q[0][1] * v[0] * v[1] + q[0][2] * v[0] * v[2] + q[1][2] * v[1] * v[2]);
    };
    const double lengthU = std::sqrt(ud[0] * w[0] + ud[1] * w[1] + ud[2] * w[2]);
    const double lengthH = std::sqrt(symmetric(m.reciprocal, hd));
    const double sine = std::sqrt(std::fmax(symmetric(g, c), 0.0)) / (m.volume * lengthU * lengthH);
    const double cosine = std::fabs(static_cast<double>(ferroic::dot(u, h))) / (lengthU * lengthH);
    return std::atan2(sine, cosine) * 180.0 / std::numbers::pi;
}

long long writtenObliquity(double degrees) {
    // Half away from zero, as llround, for the non-negative angles in [0, 90].
    return static_cast<long long>(degrees * 1e4 + 0.5);
}

bool withinLimit(double degrees, double limit) {
    // The written decimal n / 10^4, rounded once to the nearest double, against the limit as it
    // was read (the nearest double to what the user typed): rounding keeps the order, so this is
    // the comparison of the two decimals. Scaling the limit instead rounds 0.57 * 10^4 down to
    // 5699.999..., and a twofold written 0.57 would fall outside a limit of 0.57.
    return static_cast<double>(writtenObliquity(degrees)) / 1e4 <= limit;
}

}  // namespace orv::twin
