// The operations of the two families as integer matrices, made from the coordinate triplets
// of the general positions of Pm-3m (No. 221) and P6/mmm (No. 191) in International Tables
// Vol. A, listed in element-number order. This is the one source of the geometry: the data
// generator builds the data files from it, and the physics of a descent takes the matrices
// from it at run time.
//
// A matrix acts on column vectors of coordinates in the family's own axes: x, y, z for the
// cubic family, a1, a2, c for the hexagonal family. The product a·b of the multiplication
// tables is the matrix product A·B (first b, then a).
#pragma once

#include <array>
#include <string_view>

#include "tables/indices.hpp"

namespace orv {

inline constexpr std::array<std::string_view, kMaxElements> kCubicTriplets = {
    "x,y,z",    "-x,-y,z",  "-x,y,-z",  "x,-y,-z",  "z,x,y",    "z,-x,-y",  "-z,-x,y",
    "-z,x,-y",  "y,z,x",    "-y,z,-x",  "y,-z,-x",  "-y,-z,x",  "y,x,-z",   "-y,-x,-z",
    "y,-x,z",   "-y,x,z",   "x,z,-y",   "-x,z,y",   "-x,-z,-y", "x,-z,y",   "z,y,-x",
    "z,-y,x",   "-z,y,x",   "-z,-y,-x", "-x,-y,-z", "x,y,-z",   "x,-y,z",   "-x,y,z",
    "-z,-x,-y", "-z,x,y",   "z,x,-y",   "z,-x,y",   "-y,-z,-x", "y,-z,x",   "-y,z,x",
    "y,z,-x",   "-y,-x,z",  "y,x,z",    "-y,x,-z",  "y,-x,-z",  "-x,-z,y",  "x,-z,-y",
    "x,z,y",    "-x,z,-y",  "-z,-y,x",  "-z,y,-x",  "z,-y,-x",  "z,y,x",
};

inline constexpr std::array<std::string_view, kHexElements> kHexTriplets = {
    "x,y,z",    "-y,x-y,z",  "-x+y,-x,z",  "-x,-y,z",  "y,-x+y,z",  "x-y,x,z",
    "y,x,-z",   "x-y,-y,-z", "-x,-x+y,-z", "-y,-x,-z", "-x+y,y,-z", "x,x-y,-z",
    "-x,-y,-z", "y,-x+y,-z", "x-y,x,-z",   "x,y,-z",   "-y,x-y,-z", "-x+y,-x,-z",
    "-y,-x,z",  "-x+y,y,z",  "x,x-y,z",    "y,x,z",    "x-y,-y,z",  "-x,-x+y,z",
};

// A 3 x 3 integer matrix, m[row][column].
using IntMatrix = std::array<std::array<int, 3>, 3>;

// The matrix of a coordinate triplet such as "-x+y,-x,z": component i is row i. Returns
// false for a text that is not a triplet of signed sums of x, y and z.
constexpr bool parseTriplet(std::string_view text, IntMatrix& m) {
    m = {};
    int row = 0;
    int sign = 1;
    bool term = false;  // a term has been read in the current component
    for (char c : text) {
        if (c == ',') {
            if (!term || row == 2) return false;
            ++row;
            sign = 1;
            term = false;
        } else if (c == '-' || c == '+') {
            sign = c == '-' ? -1 : 1;
        } else if (c == 'x' || c == 'y' || c == 'z') {
            m[row][c - 'x'] += sign;
            sign = 1;
            term = true;
        } else {
            return false;
        }
    }
    return row == 2 && term;
}

constexpr std::string_view tripletOf(Family f, ElementNo e) {
    return f == Family::Cubic ? kCubicTriplets[e.value() - 1] : kHexTriplets[e.value() - 1];
}

namespace detail {
template <std::size_t N>
constexpr std::array<IntMatrix, N> matricesOf(const std::array<std::string_view, N>& triplets) {
    std::array<IntMatrix, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!parseTriplet(triplets[i], out[i])) throw "not a coordinate triplet";  // at compile time
    }
    return out;
}
inline constexpr auto kCubicMatrices = matricesOf(kCubicTriplets);
inline constexpr auto kHexMatrices = matricesOf(kHexTriplets);
}  // namespace detail

// The matrix of element e of family f in the family's axes.
constexpr const IntMatrix& operationMatrix(Family f, ElementNo e) {
    return f == Family::Cubic ? detail::kCubicMatrices[e.value() - 1] : detail::kHexMatrices[e.value() - 1];
}

}  // namespace orv
