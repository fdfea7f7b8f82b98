/*
 * Derives the polarization vectors of domain states, the change of polarization under an element,
 * and the angle between two directions. Vectors stay integer and cosines rational, so comparisons
 * are exact; floating point enters only when a cosine is turned into degrees. Hexagonal directions
 * are limited to the c axis and the basal plane, where the cosine does not depend on c/a.
 */
#include "analysis/polarization.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

#include "analysis/crystal_directions.hpp"
#include "analysis/element_products.hpp"

namespace orv::ferroic {

namespace {

// v^T G w with G the basal metric divided by a^2/2: [[2, -1], [-1, 2]].
Int basalProduct(const Vec3& v, const Vec3& w) {
    return checkedSub(checkedAdd(checkedMul(2, checkedMul(v[0], w[0])), checkedMul(2, checkedMul(v[1], w[1]))),
                      checkedAdd(checkedMul(v[0], w[1]), checkedMul(v[1], w[0])));
}

bool alongC(const Vec3& v) { return v[0] == 0 && v[1] == 0 && v[2] != 0; }
bool basal(const Vec3& v) { return v[2] == 0 && (v[0] != 0 || v[1] != 0); }

// cos^2 = p^2 / (q r) is a rational square when the cosine is rational; its root, signed.
Rational signedRoot(Int p, Int q, Int r) {
    // Squaring avoids irrational lengths but loses the sign, which p restores. Hexagonal (1,0,0)
    // and (0,1,0) give p = -1, q = r = 2, square 1/4 and cosine -1/2; cubic (1,0,0) and (1,1,0)
    // give 1/2, which has no rational root, and throw.
    const Rational square = Rational(checkedMul(p, p)) / Rational(checkedMul(q, r));
    Int num = 0, den = 0;
    if (!isPerfectSquare(square.numerator(), num) || !isPerfectSquare(square.denominator(), den))
        throw std::invalid_argument("ferroic: the angle between these directions has no rational cosine");
    return Rational(p < 0 ? -num : num, den);
}

}  // namespace

std::optional<Vec3> firstStatePolarization(const TensorDistinction& polarization) {
    if (polarization.tensor != Tensor::Polarization || polarization.dimension != 1) return std::nullopt;
    return conventionalDirection(asVector(polarization.basis.front()));
}

std::vector<Vec3> statePolarizations(Family f, const Vec3& first, std::span<const ElementNo> representatives) {
    std::vector<Vec3> out;
    out.reserve(representatives.size());
    for (ElementNo g : representatives) out.push_back(multiply(matrixOf(f, g), first));
    return out;
}

std::vector<Vec3> polarizationChanges(Family f, const TensorDistinction& polarization, ElementNo g) {
    const Mat3& w = matrixOf(f, g);
    std::vector<IntVector> rows;
    for (const Components& c : polarization.basis) {
        const Vec3 p = asVector(c);
        // The change Wp - p is linear in p, so its values on the basis vectors span every possible
        // change. Dependent and zero rows drop out in the reduction below, and an element that
        // alters nothing yields an empty result.
        const Vec3 change = subtract(multiply(w, p), p);
        rows.push_back({change[0], change[1], change[2]});
    }
    std::vector<Vec3> out;
    for (const IntVector& r : rowSpaceBasis(std::move(rows))) out.push_back({r[0], r[1], r[2]});
    return out;
}

std::optional<Vec3> polarizationChangeLine(Family f, const TensorDistinction& polarization, ElementNo g) {
    const std::vector<Vec3> changes = polarizationChanges(f, polarization, g);
    // Both no change and changes spanning a plane or more end here, since neither defines a single
    // line.
    if (changes.size() != 1) return std::nullopt;
    return conventionalDirection(changes.front());
}

Rational cosineBetween(Family f, const Vec3& a, const Vec3& b) {
    if (isZero(a) || isZero(b)) throw std::invalid_argument("ferroic: angle with a zero vector");
    if (f == Family::Cubic) return signedRoot(dot(a, b), dot(a, a), dot(b, b));
    if (alongC(a) && alongC(b)) return Rational((a[2] > 0) == (b[2] > 0) ? 1 : -1);
    if ((alongC(a) && basal(b)) || (basal(a) && alongC(b))) return Rational(0);
    if (basal(a) && basal(b)) return signedRoot(basalProduct(a, b), basalProduct(a, a), basalProduct(b, b));
    throw std::invalid_argument("ferroic: a hexagonal direction off c and off the basal plane");
}

double angleDegrees(const Rational& cosine) { return std::acos(cosine.toDouble()) * 180.0 / std::numbers::pi; }

std::string angleText(const Rational& cosine) {
    // The longest result for an angle from 0 to 180 degrees is "180.00", which fits with its
    // terminator.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2f", angleDegrees(cosine));
    return buffer;
}

}  // namespace orv::ferroic
