// The symbol of a subgroup F written in the symmetry directions of G, as International Tables
// write oriented site-symmetry symbols (Vol. A, "oriented site-symmetry symbols"): one place
// for each set of symmetry directions of G's crystal system, in the order of G's Hermann–
// Mauguin symbol, holding the symmetry F has along the directions of that set, and a dot
// where it has none. So the mm2 of 4/mmm with its twofold axis along z is "2mm." and the one
// with the twofold axis along x "m2m."; the mmm of m-3m along the cube axes "mmm.." and the
// one with two mirrors on face diagonals "m.mm".
//
// The sets, in International Tables' order of their directions:
//   cubic:        [100] [010] [001];  [111] [1-1-1] [-11-1] [-1-11];
//                 [1-10] [110] [01-1] [011] [-101] [101]
//   tetragonal:   [001];  [100] [010];  [1-10] [110]
//   hexagonal and trigonal (axes a1, a2, c): [001];  [100] [010] [-1-10];  [1-10] [120] [-2-10]
//   orthorhombic, monoclinic: [100]; [010]; [001]
//   triclinic: none (the symbol of F's type)
// Along a direction d F has the elements whose rotation part det(W) W turns about d (the
// rotations and rotoinversions about d, and the mirror normal to d): 2, m, 2/m, 3, -3, 4, -4,
// 4/m, 6, -6, 6/m. Within a set, directions that an element of F maps onto each other give
// one symbol; the others each give theirs, in the order of the set. As in the short
// Hermann–Mauguin symbols, 2/m is written m unless F is of type 2/m.
//
// Everything is decided on the integer matrices: a direction is a fixed line of an integer
// matrix, and the hexagonal directions are integral in a1, a2, c.
#pragma once

#include <string>

#include "tables/element_set.hpp"
#include "tables/indices.hpp"

namespace orv::ferroic {

// F (a subgroup of the family) in the symmetry directions of G, G by its point-group type.
std::string orientedSymbol(Family f, PointGroupNo gType, ElementSet fSet);

}  // namespace orv::ferroic
