// Products, inverses and cosets of the operations of a family, computed from their matrices
// (tables/operations.hpp), so that the ferroic physics needs nothing but element sets and
// element numbers.
#pragma once

#include <vector>

#include "analysis/exact_arithmetic.hpp"
#include "tables/element_set.hpp"
#include "tables/indices.hpp"

namespace orv::ferroic {

// The integer matrix of element e in the family's axes (x, y, z or a1, a2, c).
const Mat3& matrixOf(Family f, ElementNo e);
// The element whose matrix is m, or an invalid number when m is none of the family's.
ElementNo elementWithMatrix(Family f, const Mat3& m);
// a·b: first b, then a.
ElementNo product(Family f, ElementNo a, ElementNo b);
ElementNo inverse(Family f, ElementNo a);
// g·H·g^-1.
ElementSet conjugate(Family f, ElementNo g, ElementSet h);
// The left coset g·H.
ElementSet leftCoset(Family f, ElementNo g, ElementSet h);
// One representative of each left coset g·H in G, the smallest element number of each coset,
// in increasing order; the identity (element 1) comes first. H must be a subgroup of G.
std::vector<ElementNo> leftCosetRepresentatives(Family f, ElementSet g, ElementSet h);
// True when the set is closed under products (a finite set that is closed is a group).
bool isSubgroup(Family f, ElementSet s);

}  // namespace orv::ferroic
