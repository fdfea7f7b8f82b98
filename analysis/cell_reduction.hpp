// Reduction of a primitive cell to a Buerger (Minkowski) reduced one: three shortest
// non-coplanar lattice vectors. The metric is measured, so the comparisons of lengths are
// floating-point; they only choose which basis of the same lattice is used. What is computed
// from the reduced basis (the lattice's twofold axes, its symmetry group) does not depend on
// that choice: the search for twofolds is complete in any reduced basis.
#pragma once

#include "analysis/unit_cell.hpp"

namespace orv::twin {

// An integer matrix B, det B = 1, whose columns are the reduced basis in the coordinates of
// the basis with Gram matrix `gram`: |b1| <= |b2| <= |b3|, and no b_j is shortened by adding
// or subtracting another b_i, nor b3 by b1 +- b2. Throws orv::AnalysisError (Input) when the
// metric is too far from a cell (no reduced basis within a bounded number of steps).
Mat3 reducedBasis(const Real33& gram);

}  // namespace orv::twin
