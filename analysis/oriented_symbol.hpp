// The symbol of a subgroup F written in the symmetry directions of G, as International Tables
// write oriented site-symmetry symbols (Vol. A, "oriented site-symmetry symbols"), with the
// dots at the end dropped: one place for each set of symmetry directions of G's crystal
// system, in the order of G's Hermann–Mauguin symbol, holding the symmetry F has along the
// directions of that set, and a dot where it has none and a later place has some. So the mm2
// of 4/mmm with its twofold axis along z is "2mm" (ITA's 2mm.) and the one with the twofold
// axis along x "m2m" (m2m.); the mmm of m-3m along the cube axes "mmm" (mmm..) and the one
// with two mirrors on face diagonals "m.mm"; 2 along z in 422 "2", along x ".2". A group
// with no symmetry direction, 1 or -1, is written so.
//
// The sets, in International Tables' order of their directions:
//   cubic:        [100] [010] [001];  [111] [1-1-1] [-11-1] [-1-11];
//                 [1-10] [110] [01-1] [011] [-101] [101]
//   tetragonal:   [001];  [100] [010];  [1-10] [110]
//   hexagonal and trigonal (axes a1, a2, c): [001];  [100] [010] [-1-10];  [1-10] [120] [-2-10]
//   orthorhombic, monoclinic: [100]; [010]; [001]
//   triclinic: none
// Along a direction d F has the elements whose rotation part det(W) W turns about d (the
// rotations and rotoinversions about d, and the mirror normal to d): 2, m, 2/m, 3, -3, 4, -4,
// 4/m, 6, -6, 6/m. Within a set, directions that an element of F maps onto each other give
// one symbol; the others each give theirs, in the order of the set. As in the short
// Hermann–Mauguin symbols, 2/m is written m unless F is of type 2/m, and the 4/m of m-3m
// along the cube axes m.
//
// A subgroup of the grey group G1' is written the same way from its operations, with a prime
// after each kind whose elements occur in F only combined with 1' (a black-white F: -4'2.m',
// m'm2', 4'/mm.m'), and "1'" appended when F holds 1' itself (a grey F: 2mm1', m.mm1'), as
// the magnetic type symbols write them. An ordinary F, and every point group, has no prime.
//
// Everything is decided on the integer matrices: a direction is a fixed line of an integer
// matrix, and the hexagonal directions are integral in a1, a2, c.
#pragma once

#include <string>

#include "analysis/magnetic_group.hpp"
#include "tables/element_set.hpp"
#include "tables/indices.hpp"

namespace orv::ferroic {

// F (a subgroup of the family's grey group) in the symmetry directions of G, G by its
// point-group type.
std::string orientedSymbol(Family f, PointGroupNo gType, MagneticSet fSet);
// A subgroup of the family, with no element combined with 1'.
inline std::string orientedSymbol(Family f, PointGroupNo gType, ElementSet fSet) {
    return orientedSymbol(f, gType, MagneticSet{fSet, {}});
}

}  // namespace orv::ferroic
