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

// v^T m w for an integer v and w.
double form(const Real33& m, const Vec3& v, const Vec3& w) {
    double s = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) s += static_cast<double>(v[i]) * m[i][j] * static_cast<double>(w[j]);
    return s;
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
    const Real33& g = m.gram;
    const double det = m.volume * m.volume;
    if (!std::isfinite(det) || !(det > 0.0)) fail(ErrorKind::Input, "the cell is too large or too small to measure");
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The cofactor of g[j][i] (g is symmetric).
            const int i1 = (j + 1) % 3, i2 = (j + 2) % 3, j1 = (i + 1) % 3, j2 = (i + 2) % 3;
            m.reciprocal[i][j] = (g[i1][j1] * g[i2][j2] - g[i1][j2] * g[i2][j1]) / det;
        }
    return m;
}

Real33 transformedGram(const Real33& gram, const Mat3& b) {
    Real33 out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            double s = 0;
            for (int k = 0; k < 3; ++k)
                for (int l = 0; l < 3; ++l)
                    s += static_cast<double>(b[k][i]) * gram[k][l] * static_cast<double>(b[l][j]);
            out[i][j] = s;
        }
    return out;
}

double obliquity(const Metric& m, const Vec3& u, const Vec3& h) {
    Real3 w{};  // G u, the covector of u
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) w[i] += m.gram[i][j] * static_cast<double>(u[j]);
    const Real3 hd{static_cast<double>(h[0]), static_cast<double>(h[1]), static_cast<double>(h[2])};
    // w x h: the coordinates (times the volume) of the cross product of the two reciprocal
    // vectors, zero exactly when they are parallel.
    const Real3 c{w[1] * hd[2] - w[2] * hd[1], w[2] * hd[0] - w[0] * hd[2], w[0] * hd[1] - w[1] * hd[0]};
    if (c[0] == 0.0 && c[1] == 0.0 && c[2] == 0.0) return 0.0;
    double cgc = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) cgc += c[i] * m.gram[i][j] * c[j];
    const double lengthU = std::sqrt(form(m.gram, u, u));
    const double lengthH = std::sqrt(form(m.reciprocal, h, h));
    const double sine = std::sqrt(std::fmax(cgc, 0.0)) / (m.volume * lengthU * lengthH);
    const double cosine = std::fabs(static_cast<double>(ferroic::dot(u, h))) / (lengthU * lengthH);
    return std::atan2(sine, cosine) * 180.0 / std::numbers::pi;
}

long long writtenObliquity(double degrees) { return std::llround(degrees * 1e4); }

bool withinLimit(double degrees, double limit) { return static_cast<double>(writtenObliquity(degrees)) <= limit * 1e4; }

}  // namespace orv::twin
