// A measured unit cell and its metric: the one place where the program holds measured,
// floating-point numbers. Everything decided about a lattice's symmetry is decided on integer
// matrices; the metric only measures angles (the obliquity of a twofold axis), and the only
// decision taken on such an angle is whether it is within the user's limit.
//
// Angles of exactly 90, 60 or 120 degrees take their exact cosines 0, 1/2 and -1/2, so that a
// cell whose numbers are exactly those of a higher lattice system (a = b, gamma = 90) has
// twofolds of obliquity exactly 0.
#pragma once

#include <array>

#include "analysis/exact_arithmetic.hpp"

namespace orv::twin {

using ferroic::Mat3;
using ferroic::Vec3;

// a, b, c in any unit; alpha, beta, gamma in degrees.
struct UnitCell {
    double a = 0, b = 0, c = 0, alpha = 0, beta = 0, gamma = 0;
    friend bool operator==(const UnitCell&, const UnitCell&) = default;
};

using Real3 = std::array<double, 3>;
using Real33 = std::array<Real3, 3>;  // m[row][column]

// The cell whose basis vectors are the rows of `rows` (a gemmi-style lattice matrix or
// spglib's lattice). Throws orv::AnalysisError (Input) for rows that do not span space.
UnitCell cellOfRows(const Real33& rows);

// The metric of a cell: the Gram matrix G_ij = a_i . a_j of its basis, its inverse (the
// metric of the reciprocal basis) and the volume.
struct Metric {
    Real33 gram{};
    Real33 reciprocal{};
    double volume = 0;
};

// Throws orv::AnalysisError (Input) for a cell that is not one: a length that is not a
// positive finite number, an angle not strictly between 0 and 180 degrees, or angles that do
// not close (no positive volume).
Metric metricOf(const UnitCell& cell);

// The inverse of the Gram matrix g whose determinant is `det` (the squared volume): the metric
// of the reciprocal basis.
Real33 reciprocalGram(const Real33& g, double det);

// The Gram matrix B^T G B of the basis whose vectors are the columns of the integer matrix B.
Real33 transformedGram(const Real33& gram, const Mat3& b);

// The angle in degrees, in [0, 90], between the direction u (contravariant coordinates) and
// the normal of the lattice plane h (Miller indices, the covariant coordinates of a
// reciprocal-lattice vector), both in the basis of `m`: the obliquity of the twofold whose
// axis is u and whose perpendicular plane is h. It is 0 exactly when G u and h are parallel in
// the arithmetic of the given numbers.
double obliquity(const Metric& m, const Vec3& u, const Vec3& h);

// An obliquity as the outputs write it, in 1/10000 of a degree.
long long writtenObliquity(double degrees);
// The one decision taken on a measured angle: the obliquity as written is at most the limit.
// Comparing the written value makes a twofold whose obliquity is exactly the limit in exact
// arithmetic (beta = 93 with a limit of 3) fall on the same side whichever way the last bit
// of the computation rounds, as it shows.
bool withinLimit(double degrees, double limit);

}  // namespace orv::twin
