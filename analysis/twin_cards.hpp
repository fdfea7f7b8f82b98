// How refinement programs are given a twin law: the operator as a triplet on the indices,
// SHELXL's TWIN card, and the note on HKLF 5 when one card cannot hold the whole model.
#pragma once

#include <string>

#include "analysis/rational_matrix.hpp"

namespace orv::twin {

// The operator with the matrix m on the column (h k l), as h', k', l' in h, k, l:
// "k,h,-l", "-h/2+k/2,3h/2+k/2,-l".
std::string indexTriplet(const ferroic::RMat3& m);

// "TWIN m11 m12 m13 m21 ... m33 N": the matrix on the indices row by row, for a model of N
// components (2 for a pair). SHELXL reads decimals: fractions with a power-of-two denominator
// up to 1/64 are exact, others (thirds, in a rhombohedral cell in hexagonal axes) are written
// to six places.
std::string shelxTwinCard(const ferroic::RMat3& m, int components = 2);

// For a crystal with `laws` twin laws (more than one): the whole twin model has laws + 1
// components, one for each coset, which a single TWIN card of two components does not hold.
// Empty for fewer than two laws.
std::string hklf5Note(int laws);

}  // namespace orv::twin
