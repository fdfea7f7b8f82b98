// How directions [u v w] and planes (h k l) are written: smallest integers, a fixed sign, and
// for the hexagonal family the four-index forms.
//
// Directions are contravariant coordinates in the family's direct axes (x, y, z or a1, a2,
// c); planes are given by Miller indices, the coordinates of the covector that vanishes on
// the plane's directions (h·x = 0), so no metric is needed for either.
//
// Sign. A direction is written with its first non-zero index positive, except when all three
// indices are non-zero: then it is written with their product positive. That is how
// International Tables writes the threefold axes of the cube (x,x,x; -x,-x,x; x,-x,-x;
// -x,x,-x), and so the sense + or - of a threefold rotation keeps its meaning there (3+ along
// [-1 -1 1] is the data's 3q). A plane is written with its first non-zero index positive.
#pragma once

#include <array>
#include <string>

#include "analysis/exact_arithmetic.hpp"
#include "tables/indices.hpp"

namespace orv::ferroic {

// The direction through v (non-zero) in smallest integers and the sign convention above.
Vec3 conventionalDirection(const Vec3& v);
// The plane with indices proportional to h (non-zero), in smallest integers, first non-zero
// index positive.
Vec3 conventionalPlane(const Vec3& h);

// Four-index forms of the hexagonal family. A direction [U V W] in a1, a2, c is
// u a1 + v a2 + t a3 + w c with t = -(u + v) (Weber), so u = (2U - V)/3, v = (2V - U)/3,
// w = W, scaled to smallest integers: [1 0 0] -> [2 -1 -1 0], [1 2 0] -> [0 1 -1 0].
std::array<Int, 4> weberIndices(const Vec3& uvw);
// A plane (h k l) is (h k i l) with i = -(h + k): (2 -1 0) -> (2 -1 -1 0).
std::array<Int, 4> bravaisMillerIndices(const Vec3& hkl);

// "[1 -1 0]", "(1 1 0)", "[2 -1 -1 0]", "(2 -1 -1 0)".
std::string directionText(const Vec3& uvw);
std::string planeText(const Vec3& hkl);
std::string directionText(const std::array<Int, 4>& uvtw);
std::string planeText(const std::array<Int, 4>& hkil);
// As the text tables write them: three indices in the cubic family, four in the hexagonal.
std::string displayDirection(Family f, const Vec3& uvw);
std::string displayPlane(Family f, const Vec3& hkl);

}  // namespace orv::ferroic
