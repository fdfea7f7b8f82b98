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
#include <stdexcept>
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

// Small fixed-size operations, inline: they sit in every inner loop of the physics.
inline Mat3 toMat3(const IntMatrix& m) {
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = m[i][j];
    return r;
}
inline Int dot(const Vec3& a, const Vec3& b) {
    return checkedAdd(checkedAdd(checkedMul(a[0], b[0]), checkedMul(a[1], b[1])), checkedMul(a[2], b[2]));
}
// Componentwise cross product. For two coordinate vectors of directions it gives the
// coordinates of the covector that vanishes on both, in any basis (no metric enters).
inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return {checkedSub(checkedMul(a[1], b[2]), checkedMul(a[2], b[1])),
            checkedSub(checkedMul(a[2], b[0]), checkedMul(a[0], b[2])),
            checkedSub(checkedMul(a[0], b[1]), checkedMul(a[1], b[0]))};
}
inline Vec3 multiply(const Mat3& m, const Vec3& v) { return {dot(m[0], v), dot(m[1], v), dot(m[2], v)}; }
inline Mat3 transpose(const Mat3& m) {
    return {{{m[0][0], m[1][0], m[2][0]}, {m[0][1], m[1][1], m[2][1]}, {m[0][2], m[1][2], m[2][2]}}};
}
// The row vector v times m: (v m)_j = sum_i v_i m_ij.
inline Vec3 applyFromLeft(const Vec3& v, const Mat3& m) { return multiply(transpose(m), v); }
inline Mat3 multiply(const Mat3& a, const Mat3& b) {
    const Mat3 bt = transpose(b);
    Mat3 c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c[i][j] = dot(a[i], bt[j]);
    return c;
}
inline Vec3 add(const Vec3& a, const Vec3& b) {
    return {checkedAdd(a[0], b[0]), checkedAdd(a[1], b[1]), checkedAdd(a[2], b[2])};
}
inline Vec3 subtract(const Vec3& a, const Vec3& b) {
    return {checkedSub(a[0], b[0]), checkedSub(a[1], b[1]), checkedSub(a[2], b[2])};
}
inline Mat3 add(const Mat3& a, const Mat3& b) { return {add(a[0], b[0]), add(a[1], b[1]), add(a[2], b[2])}; }
inline Mat3 subtract(const Mat3& a, const Mat3& b) {
    return {subtract(a[0], b[0]), subtract(a[1], b[1]), subtract(a[2], b[2])};
}
inline Mat3 scale(Int s, const Mat3& m) {
    Mat3 c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c[i][j] = checkedMul(s, m[i][j]);
    return c;
}
inline Int determinant(const Mat3& m) { return dot(m[0], cross(m[1], m[2])); }
inline Int trace(const Mat3& m) { return checkedAdd(checkedAdd(m[0][0], m[1][1]), m[2][2]); }
// v^T m w.
inline Int bilinear(const Vec3& v, const Mat3& m, const Vec3& w) { return dot(v, multiply(m, w)); }
inline bool isZero(const Vec3& v) { return v[0] == 0 && v[1] == 0 && v[2] == 0; }
inline bool isZero(const Mat3& m) { return isZero(m[0]) && isZero(m[1]) && isZero(m[2]); }
// The line of vectors v with m v = 0, for m of rank 2: the cross product of two independent
// rows. Throws std::logic_error for a matrix of lower rank.
inline Vec3 kernelLine(const Mat3& m) {
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b) {
            const Vec3 c = cross(m[a], m[b]);
            if (!isZero(c)) return c;
        }
    throw std::logic_error("ferroic: a matrix of rank below 2 has no kernel line");
}
inline Vec3 negated(const Vec3& v) { return {checkedSub(0, v[0]), checkedSub(0, v[1]), checkedSub(0, v[2])}; }
// The adjugate: m · adjugate(m) = det(m) · 1.
Mat3 adjugate(const Mat3& m);
// v divided by the gcd of its components (v itself when zero).
Vec3 primitive(const Vec3& v);
// True when a and b are proportional (a rational multiple of each other, zero included).
bool proportional(const Mat3& a, const Mat3& b);

// An integer vector of any length, and the canonical basis of the space spanned by some rows:
// the reduced row echelon form with each row scaled to coprime integers and its pivot
// positive. Two sets of rows span the same space exactly when their bases are equal.
using IntVector = std::vector<Int>;
std::vector<IntVector> rowSpaceBasis(std::vector<IntVector> rows);

}  // namespace orv::ferroic
