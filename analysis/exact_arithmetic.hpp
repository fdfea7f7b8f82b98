// Exact arithmetic for the ferroic physics of a descent: 64-bit integers whose every sum and
// product is checked, rationals made of them, integer 3-vectors and 3 x 3 matrices, and the
// row space of an integer matrix in a canonical form.
//
// Every physical decision (is a tensor component zero, do two states differ, is a wall plane
// fixed) is taken on these exact values. The numbers involved are tiny (matrix entries -1, 0,
// 1, products of a few of them), so an overflow cannot happen with the families' operations;
// it is still checked, and reported as std::overflow_error rather than giving a wrong answer.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/operations.hpp"

namespace orv::ferroic {

using Int = std::int64_t;

[[noreturn]] void throwOverflow();
inline Int checkedAdd(Int a, Int b) {
    Int r;
    if (__builtin_add_overflow(a, b, &r)) throwOverflow();
    return r;
}
inline Int checkedSub(Int a, Int b) {
    Int r;
    if (__builtin_sub_overflow(a, b, &r)) throwOverflow();
    return r;
}
inline Int checkedMul(Int a, Int b) {
    Int r;
    if (__builtin_mul_overflow(a, b, &r)) throwOverflow();
    return r;
}
// Greatest common divisor, never negative; gcd(0, 0) = 0.
Int gcd(Int a, Int b);
// True when n is the square of an integer; then root holds its non-negative square root.
bool isPerfectSquare(Int n, Int& root);

// A rational number in lowest terms with a positive denominator.
class Rational {
public:
    constexpr Rational() = default;
    Rational(Int numerator, Int denominator = 1);

    Int numerator() const { return num_; }
    Int denominator() const { return den_; }
    int sign() const { return num_ > 0 ? 1 : num_ < 0 ? -1 : 0; }
    double toDouble() const { return static_cast<double>(num_) / static_cast<double>(den_); }
    // "p/q", or "p" for an integer.
    std::string text() const;

    friend Rational operator+(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a, const Rational& b);
    friend Rational operator*(const Rational& a, const Rational& b);
    // Throws std::domain_error for a zero divisor.
    friend Rational operator/(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a) { return Rational(checkedSub(0, a.num_), a.den_); }
    friend bool operator==(const Rational&, const Rational&) = default;
    friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);

private:
    Int num_ = 0;
    Int den_ = 1;
};

using Vec3 = std::array<Int, 3>;
using Mat3 = std::array<std::array<Int, 3>, 3>;  // m[row][column]

inline constexpr Mat3 kIdentity3{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

Mat3 toMat3(const IntMatrix& m);
Mat3 multiply(const Mat3& a, const Mat3& b);
Vec3 apply(const Mat3& m, const Vec3& v);
// The row vector v times m: (v m)_j = sum_i v_i m_ij.
Vec3 applyFromLeft(const Vec3& v, const Mat3& m);
Mat3 transpose(const Mat3& m);
Mat3 add(const Mat3& a, const Mat3& b);
Mat3 subtract(const Mat3& a, const Mat3& b);
Vec3 subtract(const Vec3& a, const Vec3& b);
Mat3 scale(Int s, const Mat3& m);
Int determinant(const Mat3& m);
// The adjugate: m · adjugate(m) = det(m) · 1.
Mat3 adjugate(const Mat3& m);
Int trace(const Mat3& m);
Int dot(const Vec3& a, const Vec3& b);
// v^T m w.
Int bilinear(const Vec3& v, const Mat3& m, const Vec3& w);
// Componentwise cross product. For two coordinate vectors of directions it gives the
// coordinates of the covector that vanishes on both, in any basis (no metric enters).
Vec3 cross(const Vec3& a, const Vec3& b);
bool isZero(const Vec3& v);
bool isZero(const Mat3& m);
// v divided by the gcd of its components (v itself when zero).
Vec3 primitive(const Vec3& v);
Vec3 negated(const Vec3& v);
// True when a and b are proportional (a rational multiple of each other, zero included).
bool proportional(const Mat3& a, const Mat3& b);

// An integer vector of any length, and the canonical basis of the space spanned by some rows:
// the reduced row echelon form with each row scaled to coprime integers and its pivot
// positive. Two sets of rows span the same space exactly when their bases are equal.
using IntVector = std::vector<Int>;
std::vector<IntVector> rowSpaceBasis(std::vector<IntVector> rows);

}  // namespace orv::ferroic
