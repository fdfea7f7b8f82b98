// A twin operation in the form refinement programs take it: the integer matrix that maps the
// indices of the reflections of one domain onto those of the other, and SHELXL's TWIN card.
//
// For an operation x' = W x in a crystal's own axes (the parent's axes here), the reflection
// h of one domain falls on h' = h W^-1 of the other (the phase h·x is kept). As a matrix on the
// column (h k l) that is h' = M h with M = (W^-1)^T: the matrix of the triplet "l,-k,h"
// (element_geometry.hpp's reflectionAction), integral whenever W is (det W = ±1).
//
// SHELXL reads "TWIN r11 r12 r13 r21 r22 r23 r31 r32 r33 N": a matrix R row by row and N
// components; at a measured reflection h of the reference component the next one adds the
// intensity of its reflection R h. For the component W·(reference) that is R = W^T, the
// reflection matrix of W^-1. The card written for W is the one of its matrix M, so it is
// exactly that of W^-1; for a domain pair the two are the same twin: W^-1 exchanges S(1) and
// S(j) as W does, and they differ by W^2, an element of F(1) that keeps every intensity.
// For a pair of domains N is 2.
//
// These functions take any integer matrix, not only the family's operations, so that a twin
// law found from a cell is written by the same code.
#pragma once

#include <string>

#include "analysis/exact_arithmetic.hpp"
#include "tables/indices.hpp"

namespace orv::ferroic {

// M = (W^-1)^T for an integer W with det W = ±1; std::invalid_argument for any other W.
Mat3 reflectionMatrix(const Mat3& w);
// The same for an operation of a family.
Mat3 reflectionMatrix(Family f, ElementNo e);
// "TWIN 0 1 0 1 0 0 0 0 -1 2": the card of the reflection matrix m for `components` twin
// components (2 for a pair of domains), as twin_cards.hpp writes the card of a cell's twin law.
std::string shelxlTwinCard(const Mat3& m, int components = 2);

}  // namespace orv::ferroic
