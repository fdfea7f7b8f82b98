/*
 * Does exact linear algebra on 3-vectors and 3 x 3 matrices, over the rationals first and then
 * over integer lattices. The functions share no state and return new values. Results pass from
 * rationals back to integers through a check that throws if a denominator is left. The lattice
 * routines rest on one extended Euclid: row reduction and the kernel both fold two entries into
 * their gcd by steps of determinant 1, which leave the spanned lattice unchanged. Products in
 * those routines are overflow-checked, since coefficients can outgrow the input.
 */
#include "analysis/rational_matrix.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace orv::ferroic {

RMat3 toRational(const Mat3& m) {
    RMat3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = Rational(m[i][j]);
    return r;
}

RVec3 toRational(const Vec3& v) { return {Rational(v[0]), Rational(v[1]), Rational(v[2])}; }

RVec3 add(const RVec3& a, const RVec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
RVec3 subtract(const RVec3& a, const RVec3& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
RVec3 negated(const RVec3& v) { return {-v[0], -v[1], -v[2]}; }
RVec3 scale(const Rational& s, const RVec3& v) { return {s * v[0], s * v[1], s * v[2]}; }

RVec3 multiply(const RMat3& m, const RVec3& v) {
    RVec3 r;
    for (int i = 0; i < 3; ++i) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

RVec3 multiply(const Mat3& m, const RVec3& v) {
    RVec3 r;
    for (int i = 0; i < 3; ++i) r[i] = Rational(m[i][0]) * v[0] + Rational(m[i][1]) * v[1] + Rational(m[i][2]) * v[2];
    return r;
}

RMat3 multiply(const RMat3& a, const RMat3& b) {
    RMat3 c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) c[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
    return c;
}

RMat3 multiply(const RMat3& a, const Mat3& b) { return multiply(a, toRational(b)); }
RMat3 multiply(const Mat3& a, const RMat3& b) { return multiply(toRational(a), b); }

RMat3 transpose(const RMat3& m) {
    RMat3 t;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) t[i][j] = m[j][i];
    return t;
}

Rational determinant(const RMat3& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

RMat3 inverse(const RMat3& m) {
    const Rational det = determinant(m);
    if (det == Rational(0)) throw std::domain_error("singular matrix");
    RMat3 a;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The entry (i, j) of the inverse takes the cofactor of (j, i), hence rows from j and
            // columns from i. Taking the indices cyclically supplies the cofactor's sign, so no
            // (-1)^(i+j) factor may be added.
            const int r1 = (j + 1) % 3, r2 = (j + 2) % 3, c1 = (i + 1) % 3, c2 = (i + 2) % 3;
            a[i][j] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    }
    return a;
}

bool isZero(const RVec3& v) { return v[0] == Rational(0) && v[1] == Rational(0) && v[2] == Rational(0); }

bool isIntegral(const RVec3& v) {
    // Reads the stored denominators, so it counts on Rational holding reduced fractions: 4/2 has
    // to be kept as 2/1 to pass.
    return v[0].denominator() == 1 && v[1].denominator() == 1 && v[2].denominator() == 1;
}

bool isIntegral(const RMat3& m) { return isIntegral(m[0]) && isIntegral(m[1]) && isIntegral(m[2]); }

Vec3 toIntegral(const RVec3& v) {
    if (!isIntegral(v)) throw std::domain_error("not an integer vector");
    return {v[0].numerator(), v[1].numerator(), v[2].numerator()};
}

Mat3 toIntegral(const RMat3& m) { return {toIntegral(m[0]), toIntegral(m[1]), toIntegral(m[2])}; }

Int lcm(Int a, Int b) {
    if (a == 0 || b == 0) return 0;
    // Dividing before multiplying keeps the intermediate small: for 4 and 6 it forms 2 * 6 = 12,
    // not 24.
    return std::abs(checkedMul(a / gcd(a, b), b));
}

// For (1/2, 1/3, 3/4) this gives lcm(6, 4) = 12, the smallest positive factor that makes the
// vector integral.
Int denominatorOf(const RVec3& v) { return lcm(lcm(v[0].denominator(), v[1].denominator()), v[2].denominator()); }

Int denominatorOf(const RMat3& m) { return lcm(lcm(denominatorOf(m[0]), denominatorOf(m[1])), denominatorOf(m[2])); }

Int floorOf(const Rational& r) {
    // Integer division truncates towards zero, so a negative value with a remainder needs one
    // less: -7/2 gives q = -3 and remainder -1, hence -4. The sign test on the numerator alone
    // relies on a positive denominator.
    const Int q = r.numerator() / r.denominator();
    return r.numerator() % r.denominator() != 0 && r.numerator() < 0 ? q - 1 : q;
}

// Subtracting the floor, not the truncated quotient, keeps negatives in range: -1/4 becomes -1/4 +
// 1 = 3/4.
Rational fractionalPart(const Rational& r) { return r - Rational(floorOf(r)); }

RVec3 column(const RMat3& m, int j) { return {m[0][j], m[1][j], m[2][j]}; }

RMat3 fromColumns(const RVec3& c0, const RVec3& c1, const RVec3& c2) {
    return {{{c0[0], c1[0], c2[0]}, {c0[1], c1[1], c2[1]}, {c0[2], c1[2], c2[2]}}};
}

Vec3 column(const Mat3& m, int j) { return {m[0][j], m[1][j], m[2][j]}; }

Mat3 fromColumns(const Vec3& c0, const Vec3& c1, const Vec3& c2) {
    return {{{c0[0], c1[0], c2[0]}, {c0[1], c1[1], c2[1]}, {c0[2], c1[2], c2[2]}}};
}

namespace {

// Floor division for a positive divisor.
Int floorDiv(Int a, Int b) {
    const Int q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Extended Euclid: s a + t b = g = gcd(a, b) >= 0.
void extendedGcd(Int a, Int b, Int& g, Int& s, Int& t) {
    Int s0 = 1, s1 = 0, t0 = 0, t1 = 1;
    // With A and B the arguments, each round keeps a = s0 A + t0 B and b = s1 A + t1 B, so the
    // coefficients must undergo the same subtraction and swap as a and b. For 4 and 6 it ends with
    // g = 2, s = -1, t = 1. When b is 0 the loop is skipped and g is |a|.
    while (b != 0) {
        const Int q = a / b;
        a = checkedSub(a, checkedMul(q, b));
        std::swap(a, b);
        s0 = checkedSub(s0, checkedMul(q, s1));
        std::swap(s0, s1);
        t0 = checkedSub(t0, checkedMul(q, t1));
        std::swap(t0, t1);
    }
    if (a < 0) {
        a = -a;
        s0 = -s0;
        t0 = -t0;
    }
    g = a;
    s = s0;
    t = t0;
}

}  // namespace

Mat3 hermiteRows(std::vector<Vec3> rows) {
    Mat3 h{};
    for (int col = 0; col < 3; ++col) {
        // Combine every remaining row into one with the gcd of the column, by Euclid's steps.
        std::size_t pivot = rows.size();
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (rows[r][col] == 0) continue;
            if (pivot == rows.size()) {
                pivot = r;
                continue;
            }
            Vec3& p = rows[pivot];
            Vec3& q = rows[r];
            Int g, s, t;
            extendedGcd(p[col], q[col], g, s, t);
            const Int pa = p[col] / g, qa = q[col] / g;
            // The pair (p, q) is replaced by (s p + t q, pa q - qa p), of determinant s pa + t qa
            // = 1, so the lattice stays the same. In this column p gets g and q gets 0. Both
            // results are built aside because p and q refer to the rows still being read.
            Vec3 np{}, nq{};
            for (int k = 0; k < 3; ++k) {
                np[k] = checkedAdd(checkedMul(s, p[k]), checkedMul(t, q[k]));
                nq[k] = checkedSub(checkedMul(pa, q[k]), checkedMul(qa, p[k]));
            }
            p = np;
            q = nq;
        }
        if (pivot == rows.size()) throw std::domain_error("the rows span fewer than three dimensions");
        Vec3 p = rows[pivot];
        // The rows left behind are now zero in this column, so removing the pivot row is what
        // makes the later rows of h start with zeros.
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(pivot));
        // Only a pivot row that was never combined can still be negative here, since the gcd is
        // never below zero.
        if (p[col] < 0) p = ferroic::negated(p);
        h[col] = p;
    }
    // Reduce the entries above each pivot.
    for (int col = 1; col < 3; ++col) {
        for (int r = 0; r < col; ++r) {
            // Row col is zero left of its pivot, so a subtraction cannot disturb columns already
            // reduced; that is why columns go left to right. An entry -1 above a pivot 3 has q =
            // -1 and becomes 2.
            const Int q = floorDiv(h[r][col], h[col][col]);
            if (q != 0)
                for (int k = 0; k < 3; ++k) h[r][k] = checkedSub(h[r][k], checkedMul(q, h[col][k]));
        }
    }
    return h;
}

Mat3 unimodularKernel(const Vec3& n) {
    if (isZero(n)) throw std::domain_error("the zero covector has no kernel of rank 2");
    Mat3 u = kIdentity3;
    // w is kept equal to n times u while column steps clear its second and third entries. Columns
    // 1 and 2 of u then give zero with n. For n = (0, 0, 2) the columns end as (0, 0, 1), (0, 1,
    // 0), (-1, 0, 0).
    Vec3 w = n;
    for (int j = 1; j < 3; ++j) {
        if (w[j] == 0) continue;
        Int g, s, t;
        extendedGcd(w[0], w[j], g, s, t);
        const Int a = w[0] / g, b = w[j] / g;
        // Columns 0 and j become s c0 + t cj and -b c0 + a cj (determinant s a + t b = 1).
        for (int i = 0; i < 3; ++i) {
            const Int c0 = u[i][0], cj = u[i][j];
            u[i][0] = checkedAdd(checkedMul(s, c0), checkedMul(t, cj));
            u[i][j] = checkedSub(checkedMul(a, cj), checkedMul(b, c0));
        }
        w[0] = g;
        w[j] = 0;
    }
    if (w[0] == 0) {
        // n had a zero first component and zero elsewhere after the steps: cannot happen for
        // a non-zero n, kept as a guard.
        throw std::logic_error("unimodular kernel");
    }
    return u;
}

// Alternates size reduction and swaps until |b| <= a <= c, where a is the smallest non-zero value.
// For (5, 8, 4), q = 1 gives (5, -2, 1), the swap (1, 2, 5), and q = 1 again (1, 0, 4). The first
// column is then (-1, 1), and 5 - 8 + 4 = 1.
std::array<std::array<Int, 2>, 2> reducedBasis2(Int a, Int b, Int c) {
    // The form a x^2 + b x y + c y^2; a definite one has a and c of one sign.
    if (a < 0) {
        a = -a;
        b = -b;
        c = -c;
    }
    if (a <= 0 || c <= 0 || checkedSub(checkedMul(b, b), checkedMul(checkedMul(4, a), c)) >= 0)
        throw std::domain_error("the form is not definite");
    std::array<std::array<Int, 2>, 2> m{{{1, 0}, {0, 1}}};  // columns: the basis vectors
    for (;;) {
        // Size reduction: |b| <= a, by y-vector -= q x-vector.
        if (std::abs(b) > a) {
            // This is b / 2a rounded to the nearest integer, which brings the new b into [-a, a).
            const Int q = floorDiv(checkedAdd(b, a), checkedMul(2, a));
            // new second vector v2 - q v1: c' = c - q b + q^2 a, b' = b - 2 q a.
            c = checkedAdd(checkedSub(c, checkedMul(q, b)), checkedMul(checkedMul(q, q), a));
            b = checkedSub(b, checkedMul(checkedMul(2, q), a));
            m[0][1] = checkedSub(m[0][1], checkedMul(q, m[0][0]));
            m[1][1] = checkedSub(m[1][1], checkedMul(q, m[1][0]));
        }
        if (a > c) {
            // Swap the vectors (with a sign, keeping the determinant 1).
            std::swap(a, c);
            // The new basis is (v2, -v1), so the mixed term changes sign along with the second
            // column. Every swap strictly lowers the positive integer a, so the loop ends.
            b = -b;
            std::swap(m[0][0], m[0][1]);
            std::swap(m[1][0], m[1][1]);
            m[0][1] = -m[0][1];
            m[1][1] = -m[1][1];
            continue;
        }
        if (std::abs(b) <= a) return m;
    }
}

}  // namespace orv::ferroic
