// The bases that a crystallographer would draw for a point group acting on a lattice, found
// from the symmetry alone (no metric): the axes of its rotations as the shortest lattice
// vectors along them, the other basis vectors in the plane they leave fixed, related by the
// rotations as the conventional cells of International Tables relate them.
//
// The input is a finite group of integer matrices in the coordinates of a lattice basis (so
// that integer vectors are lattice vectors); every frame is an integer matrix of determinant
// > 0 whose columns are the new basis vectors in those coordinates. The frames of one call
// hold, for each orientation the conventions allow, every choice that can matter, so that a
// search over them for a given setting is complete:
//   - Conventional: the cells of the standard settings of the database (monoclinic with the
//     unique axis b, in the six classes of bases of the plane modulo 2; orthorhombic in the
//     24 right-handed orders and senses of the three axes; tetragonal and hexagonal with a1
//     one of the shortest vectors of the plane and a2 its image by the 4- or 3-fold in either
//     sense; cubic with a, b, c the 2-fold axes of 23 related by a 3-fold).
//   - Catalogue: the orientations of the point-group catalogue (monoclinic unique axis z,
//     2 along z for mm2), and also the bases turned by 45 degrees in a square plane and by 30
//     degrees in a hexagonal one (a + b, 2a1 + a2), since the catalogue orients -42m, 32, 3m,
//     -3m and -6m2 in one of their two ways only.
#pragma once

#include <span>
#include <vector>

#include "analysis/exact_arithmetic.hpp"

namespace orv::space {

using ferroic::Mat3;
using ferroic::Vec3;

enum class FrameConvention : std::int8_t { Conventional, Catalogue };

std::vector<Mat3> symmetryFrames(std::span<const Mat3> group, FrameConvention convention);

// The primitive integer vector along the axis of the rotation part of w (w not +-1), its
// first non-zero component positive.
Vec3 rotationAxis(const Mat3& w);

}  // namespace orv::space
