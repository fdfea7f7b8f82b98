// The direction of the spontaneous polarization in each domain state, when F allows one
// polar direction only (dim V^F(P) = 1), and the angle between two of them.
//
// S(1)'s direction is the basis vector of V^F(P) as a conventional direction (smallest
// integers, crystal_directions.hpp's sign); S(i)'s is g(i) applied to it, with its sense, so
// that P(i) = -P(1) shows as the opposite vector.
//
// Angles need the metric. In the cubic family it is the identity. In the hexagonal family
// every operation keeps the c axis and the basal plane, so a one-dimensional V^F(P) lies along
// c or in the basal plane, and so do all its images: two directions along c make 0 or 180
// degrees, one along c and one basal 90, and two basal ones need only the basal metric,
// a^2 [[1, -1/2], [-1/2, 1]], whose scale cancels. c/a never enters, and the cosine is exact.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/exact_arithmetic.hpp"
#include "analysis/tensor_distinction.hpp"

namespace orv::ferroic {

// S(1)'s polarization direction, when the polarization distinction has dimension 1.
std::optional<Vec3> firstStatePolarization(const TensorDistinction& polarization);
// g(i) applied to S(1)'s direction, for each representative g(i) in turn.
std::vector<Vec3> statePolarizations(Family f, const Vec3& first, std::span<const ElementNo> representatives);
// The changes P(j) - P(1) = (g - 1) P(1) of a pair {S(1), g·S(1)}, over every P(1) that F
// allows: a basis of that space (the canonical row space, in integers), empty when g fixes
// every polarization of V^F(P). A wall carries no bound charge for any of them exactly when
// it contains the whole space.
std::vector<Vec3> polarizationChanges(Family f, const TensorDistinction& polarization, ElementNo g);
// The direction of P(j) - P(1) when those changes span one line, whatever P(1) is (always so
// when dim V^F(P) = 1): the zone of the planes that are neutral for the pair. Empty otherwise.
std::optional<Vec3> polarizationChangeLine(Family f, const TensorDistinction& polarization, ElementNo g);
// The cosine of the angle between two directions of the same length (a direction and its
// image under an operation), exactly: it is rational. Throws std::invalid_argument when it is
// not (directions of different lengths), and for a hexagonal direction that is neither along c
// nor in the basal plane (its angles would depend on c/a).
Rational cosineBetween(Family f, const Vec3& a, const Vec3& b);
// The angle of an exact cosine, in degrees.
double angleDegrees(const Rational& cosine);
// The angle with two decimals: "180.00", "109.47", "70.53", "90.00". The exact cosine takes
// every decision; this is only its printed value.
std::string angleText(const Rational& cosine);

}  // namespace orv::ferroic
