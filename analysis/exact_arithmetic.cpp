/*
 * Implements the exact integer, rational and matrix routines, in which a result that does not fit
 * 64 bits ends in an exception instead of wrapping. Rationals are reduced on construction, so
 * equal values have equal fields and can be compared member by member. The same gcd reduces
 * vectors and the rows of the elimination, which keeps intermediate numbers small and gives each
 * row space a single basis.
 */
#include "analysis/exact_arithmetic.hpp"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace orv::ferroic {

void throwOverflow() { throw std::overflow_error("ferroic: integer overflow"); }

Int gcd(Int a, Int b) {
    // Magnitudes as unsigned, so that the most negative value does not overflow.
    auto mag = [](Int v) { return v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v); };
    std::uint64_t x = mag(a), y = mag(b);
    while (y != 0) x = std::exchange(y, x % y);
    // A magnitude of 2^63 has no signed counterpart; it arises when both arguments are INT64_MIN,
    // or one is and the other is 0.
    if (x > static_cast<std::uint64_t>(INT64_MAX)) throw std::overflow_error("ferroic: gcd out of range");
    return static_cast<Int>(x);
}

bool isPerfectSquare(Int n, Int& root) {
    if (n < 0) return false;
    // Integer Newton iteration from above: no floating point, exact for every n.
    if (n < 2) {
        root = n;
        return true;
    }
    // The start lies above the root and the steps fall until they stop decreasing. For n = 16, x
    // runs 16, 9, 5, 4 and the next y is 4 again, which ends the loop.
    Int x = n, y = n / 2 + 1;
    while (y < x) {
        x = y;
        y = (x + n / x) / 2;
    }
    // For a non-square the iteration still stops at some integer, so only this product decides;
    // root is left untouched on failure.
    if (checkedMul(x, x) != n) return false;
    root = x;
    return true;
}

Rational::Rational(Int numerator, Int denominator) {
    if (denominator == 0) throw std::domain_error("ferroic: rational with a zero denominator");
    // The sign moves to the numerator before reduction: 6/-4 becomes -6/4 and then -3/2. Negating
    // INT64_MIN throws.
    if (denominator < 0) {
        numerator = checkedSub(0, numerator);
        denominator = checkedSub(0, denominator);
    }
    // The denominator is positive here, so g is at least 1; a zero numerator gives g = denominator
    // and hence the unique form 0/1.
    const Int g = gcd(numerator, denominator);
    num_ = numerator / g;
    den_ = denominator / g;
}

std::string Rational::text() const {
    return den_ == 1 ? std::to_string(num_) : std::to_string(num_) + "/" + std::to_string(den_);
}

Rational operator+(const Rational& a, const Rational& b) {
    // The unreduced terms must fit in 64 bits too, so this can throw although the reduced sum
    // would fit.
    return Rational(checkedAdd(checkedMul(a.num_, b.den_), checkedMul(b.num_, a.den_)), checkedMul(a.den_, b.den_));
}

Rational operator-(const Rational& a, const Rational& b) { return a + (-b); }

Rational operator*(const Rational& a, const Rational& b) {
    return Rational(checkedMul(a.num_, b.num_), checkedMul(a.den_, b.den_));
}

Rational operator/(const Rational& a, const Rational& b) {
    if (b.num_ == 0) throw std::domain_error("ferroic: division by zero");
    // A negative divisor makes the new denominator negative, which the constructor turns round:
    // 1/2 divided by -3/4 is 4/-6, stored as -2/3.
    return Rational(checkedMul(a.num_, b.den_), checkedMul(a.den_, b.num_));
}

std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
    // Cross-multiplying keeps the order only because both denominators are positive.
    return checkedMul(a.num_, b.den_) <=> checkedMul(b.num_, a.den_);
}

Mat3 adjugate(const Mat3& m) {
    Mat3 a{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // Cofactor of m[j][i], by cyclic indices (the sign comes out of the cycle).
            const int r1 = (j + 1) % 3, r2 = (j + 2) % 3, c1 = (i + 1) % 3, c2 = (i + 2) % 3;
            a[i][j] = checkedSub(checkedMul(m[r1][c1], m[r2][c2]), checkedMul(m[r1][c2], m[r2][c1]));
        }
    }
    return a;
}

Vec3 primitive(const Vec3& v) {
    const Int g = gcd(gcd(v[0], v[1]), v[2]);
    // The zero vector has gcd 0 and must not reach the division. Otherwise the direction keeps its
    // sign: (2,-4,6) gives (1,-2,3).
    if (g == 0) return v;
    return {v[0] / g, v[1] / g, v[2] / g};
}

bool proportional(const Mat3& a, const Mat3& b) {
    // All 2 x 2 minors of the pair of flattened matrices vanish.
    for (int p = 0; p < 9; ++p)
        for (int q = p + 1; q < 9; ++q)
            if (checkedMul(a[p / 3][p % 3], b[q / 3][q % 3]) != checkedMul(a[q / 3][q % 3], b[p / 3][p % 3]))
                return false;
    return true;
}

namespace {

void makePrimitive(IntVector& row) {
    Int g = 0;
    for (Int x : row) g = gcd(g, x);
    if (g > 1)
        for (Int& x : row) x /= g;
}

}  // namespace

std::vector<IntVector> rowSpaceBasis(std::vector<IntVector> rows) {
    if (rows.empty()) return {};
    // All rows must have the length of the first one.
    const std::size_t width = rows.front().size();
    // Zero rows and repeated rows add nothing.
    std::erase_if(rows,
                  [](const IntVector& r) { return std::all_of(r.begin(), r.end(), [](Int x) { return x == 0; }); });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<IntVector> basis;
    // Fraction-free Gauss-Jordan elimination: row := a·row - b·pivotRow, kept primitive, so
    // the entries stay as small as the space allows.
    for (std::size_t col = 0; col < width && !rows.empty(); ++col) {
        std::size_t p = 0;
        while (p < rows.size() && rows[p][col] == 0) ++p;
        // No remaining row has an entry in this column, so it gets no pivot and the basis does not
        // grow.
        if (p == rows.size()) continue;
        IntVector pivot = std::move(rows[p]);
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(p));
        makePrimitive(pivot);
        if (pivot[col] < 0)
            for (Int& x : pivot) x = -x;
        auto eliminate = [&](IntVector& row) {
            if (row[col] == 0) return;
            const Int g = gcd(pivot[col], row[col]);
            const Int a = pivot[col] / g, b = row[col] / g;
            for (std::size_t k = 0; k < width; ++k) row[k] = checkedSub(checkedMul(a, row[k]), checkedMul(b, pivot[k]));
            makePrimitive(row);
        };
        // Clearing the column in earlier basis rows as well makes the form reduced. Rows (1,3) and
        // (2,4) first give the pivot (1,3) and the remainder (0,-1); that becomes the pivot (0,1),
        // which turns (1,3) into (1,0).
        for (IntVector& row : basis) {
            // Keep earlier pivots positive: a > 0 since pivot[col] > 0.
            eliminate(row);
        }
        std::vector<IntVector> rest;
        for (IntVector& row : rows) {
            eliminate(row);
            bool zero = true;
            for (Int x : row) zero = zero && x == 0;
            // Rows that became zero depended on the pivots found so far; dropping them lets the
            // outer loop stop early.
            if (!zero) rest.push_back(std::move(row));
        }
        rows = std::move(rest);
        basis.push_back(std::move(pivot));
    }
    return basis;
}

}  // namespace orv::ferroic
