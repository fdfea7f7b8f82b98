/*
 * Brings lattice directions and plane normals to one conventional form and writes them as
 * bracketed text. The two conventional functions reduce with primitive first and only then choose
 * between a vector and its negative. The display functions pick three or four indices by family;
 * they do not apply the sign rule, so a caller that wants it applies it beforehand.
 */
#include "analysis/crystal_directions.hpp"

namespace orv::ferroic {

namespace {

// A zero vector has no sign to fix and comes back unchanged.
Vec3 firstNonZeroPositive(const Vec3& v) {
    for (Int x : v)
        if (x != 0) return x < 0 ? negated(v) : v;
    return v;
}

template <std::size_t N>
std::string bracketed(char open, const std::array<Int, N>& v, char close) {
    std::string s(1, open);
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) s += ' ';
        s += std::to_string(v[i]);
    }
    return s + close;
}

}  // namespace

Vec3 conventionalDirection(const Vec3& v) {
    const Vec3 p = primitive(v);
    if (p[0] != 0 && p[1] != 0 && p[2] != 0) {
        // An odd number of negative indices means a negative product, and negating all three makes
        // it positive: [1 1 -1] has one minus and becomes [-1 -1 1].
        const int minus = (p[0] < 0) + (p[1] < 0) + (p[2] < 0);
        const bool negative = minus % 2 == 1;
        return negative ? negated(p) : p;
    }
    return firstNonZeroPositive(p);
}

Vec3 conventionalPlane(const Vec3& h) { return firstNonZeroPositive(primitive(h)); }

std::array<Int, 4> weberIndices(const Vec3& uvw) {
    // Three times (u, v, t, w), then divided by the common factor.
    std::array<Int, 4> r{checkedSub(checkedMul(2, uvw[0]), uvw[1]), checkedSub(checkedMul(2, uvw[1]), uvw[0]), 0,
                         checkedMul(3, uvw[2])};
    // Taken from the tripled values, so the first three indices sum to zero before and after the
    // division. For [0 0 1] the four values are 0, 0, 0, 3 and the common factor 3 leaves [0 0 0
    // 1].
    r[2] = checkedSub(0, checkedAdd(r[0], r[1]));
    const Int g = gcd(gcd(r[0], r[1]), gcd(r[2], r[3]));
    if (g > 1)
        for (Int& x : r) x /= g;
    return r;
}

std::array<Int, 4> bravaisMillerIndices(const Vec3& hkl) {
    return {hkl[0], hkl[1], checkedSub(0, checkedAdd(hkl[0], hkl[1])), hkl[2]};
}

std::string directionText(const Vec3& uvw) { return bracketed('[', uvw, ']'); }
std::string planeText(const Vec3& hkl) { return bracketed('(', hkl, ')'); }
std::string directionText(const std::array<Int, 4>& uvtw) { return bracketed('[', uvtw, ']'); }
std::string planeText(const std::array<Int, 4>& hkil) { return bracketed('(', hkil, ')'); }

std::string displayDirection(Family f, const Vec3& uvw) {
    return f == Family::Hexagonal ? directionText(weberIndices(uvw)) : directionText(uvw);
}
std::string displayPlane(Family f, const Vec3& hkl) {
    return f == Family::Hexagonal ? planeText(bravaisMillerIndices(hkl)) : planeText(hkl);
}

}  // namespace orv::ferroic
