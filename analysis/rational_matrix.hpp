// Rational 3-vectors and 3 x 3 matrices on the exact rationals of exact_arithmetic.hpp, and
// the integer lattice algebra that the space groups need: Hermite normal forms, the integer
// kernel of a covector, unimodular row reduction.
//
// The space-group analyses work with translations and basis changes that are fractions with
// small denominators (1/2, 1/3, 1/4, 1/6, 1/8, 1/24); they are kept exact here, every sum and
// product checked for overflow like the integers beneath.
#pragma once

#include <array>
#include <vector>

#include "analysis/exact_arithmetic.hpp"

namespace orv::ferroic {

using RVec3 = std::array<Rational, 3>;
using RMat3 = std::array<RVec3, 3>;  // m[row][column]

inline const RMat3 kRationalIdentity3{{{Rational(1), Rational(0), Rational(0)},
                                       {Rational(0), Rational(1), Rational(0)},
                                       {Rational(0), Rational(0), Rational(1)}}};

RMat3 toRational(const Mat3& m);
RVec3 toRational(const Vec3& v);
RVec3 add(const RVec3& a, const RVec3& b);
RVec3 subtract(const RVec3& a, const RVec3& b);
RVec3 negated(const RVec3& v);
RVec3 scale(const Rational& s, const RVec3& v);
RVec3 multiply(const RMat3& m, const RVec3& v);
RVec3 multiply(const Mat3& m, const RVec3& v);
RMat3 multiply(const RMat3& a, const RMat3& b);
RMat3 multiply(const RMat3& a, const Mat3& b);
RMat3 multiply(const Mat3& a, const RMat3& b);
RMat3 transpose(const RMat3& m);
Rational determinant(const RMat3& m);
// Throws std::domain_error for a singular matrix.
RMat3 inverse(const RMat3& m);
bool isZero(const RVec3& v);
bool isIntegral(const RVec3& v);
bool isIntegral(const RMat3& m);
// Only for an integral value (std::domain_error otherwise).
Vec3 toIntegral(const RVec3& v);
Mat3 toIntegral(const RMat3& m);
// The least common multiple of the denominators.
Int denominatorOf(const RVec3& v);
Int denominatorOf(const RMat3& m);
Int lcm(Int a, Int b);
// The largest integer not above r.
Int floorOf(const Rational& r);
// r - floor(r), in [0, 1).
Rational fractionalPart(const Rational& r);
// Column j of m, and the matrix with these columns.
RVec3 column(const RMat3& m, int j);
RMat3 fromColumns(const RVec3& c0, const RVec3& c1, const RVec3& c2);
Vec3 column(const Mat3& m, int j);
Mat3 fromColumns(const Vec3& c0, const Vec3& c1, const Vec3& c2);

// The Hermite normal form of the lattice spanned by integer rows: upper triangular rows
// h1 = (h11, h12, h13), h2 = (0, h22, h23), h3 = (0, 0, h33) with positive pivots and the
// entries above a pivot reduced into [0, pivot). Two sets of rows span the same lattice exactly
// when their forms are equal. Throws std::domain_error when the rows span fewer than three
// dimensions.
Mat3 hermiteRows(std::vector<Vec3> rows);

// Two integer vectors spanning {y in Z^3 : n . y = 0} for n non-zero, with the third column of
// a unimodular matrix U whose first column w has n . w = gcd(n): columns of U are (w, k1, k2).
Mat3 unimodularKernel(const Vec3& n);

// Reduced form of a positive- or negative-definite binary integer quadratic form given by its
// values: returns the 2 x 2 unimodular matrix (columns: the new basis in the old one) whose
// first column takes the smallest non-zero absolute value of the form.
std::array<std::array<Int, 2>, 2> reducedBasis2(Int a, Int b, Int c);

}  // namespace orv::ferroic
