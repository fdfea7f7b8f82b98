// The symmetry of a lattice found from its measured metric by Le Page's method: in a reduced
// primitive basis every twofold axis of the lattice is a direct row [u v w] and a reciprocal
// row (h k l) with small indices and |h u + k v + l w| = 1 or 2; the twofold is a
// pseudo-symmetry of obliquity delta, the angle between the row and the normal of the plane.
// Those within the user's limit (delta as written <= limit, unit_cell.hpp) are kept, each as
// the exact integer matrix R = 2 u h / (h . u) - 1, one for each axis and each plane (its least
// oblique pair: two twofolds about one axis or normal to one plane would make a shear), and the
// lattice group is the whole group they generate: proper rotations, integer matrices in the
// reduced basis. It may hold twofolds beyond the limit (a product of twofolds within it); they
// are the lattice's own operations all the same.
#pragma once

#include <vector>

#include "analysis/rational_matrix.hpp"
#include "analysis/unit_cell.hpp"

namespace orv::twin {

using ferroic::RMat3;

struct LatticeTwofold {
    Mat3 rotation{};      // in the reduced basis
    Vec3 axis{};          // [u v w] in the cell's basis, primitive, the first non-zero index positive
    Vec3 plane{};         // (h k l) in the cell's basis, primitive, h . axis > 0
    double obliquity = 0;  // degrees
};

struct LatticeSymmetry {
    // The reduced primitive basis B: its vectors as the columns, in the cell's coordinates,
    // rational in a centred cell and kept as scaledBasis / basisDenominator with integers;
    // B^-1 is integral (the cell's basis vectors are lattice vectors).
    Mat3 scaledBasis{};
    ferroic::Int basisDenominator = 1;
    Mat3 toReduced{};
    // The twofolds within the limit, least obliquity first.
    std::vector<LatticeTwofold> twofolds;
    // The group they generate, in the reduced basis, sorted.
    std::vector<Mat3> group;
};

// The lattice of a cell with metric `m` and the primitive basis `primitive` (its vectors as
// columns in the cell's coordinates). Throws orv::AnalysisError (Input) for a negative or
// non-finite limit, and when the twofolds within the limit generate no finite group (a limit
// too large for this cell).
LatticeSymmetry latticeSymmetry(const Metric& m, const RMat3& primitive, double maxObliquity);

// Its two parts: the reduction and the search, leaving `group` empty (throws for the limit as
// above), and the group the twofolds generate, sorted (throws when it is not finite). A caller
// that analyses many cells may keep the groups of the sets of twofolds it has met.
LatticeSymmetry latticeTwofolds(const Metric& m, const RMat3& primitive, double maxObliquity);
std::vector<Mat3> generatedGroup(const std::vector<LatticeTwofold>& twofolds);

// The axis and the plane of a twofold, or of any rotation other than 1, given in the reduced
// basis: the primitive rows fixed by R and by R^T, in the cell's basis, signed as above.
struct AxisAndPlane {
    Vec3 axis{};
    Vec3 plane{};
};
AxisAndPlane axisAndPlane(const LatticeSymmetry& s, const Mat3& reducedRotation);

// A rotation of the reduced basis in the cell's basis, R_cell = B R B^-1 (rational in a
// centred cell), and back (integral for an operation of the lattice).
RMat3 inCellBasis(const LatticeSymmetry& s, const Mat3& reducedRotation);
// The same as the integer matrix D R_cell (D = basisDenominator).
Mat3 scaledInCellBasis(const LatticeSymmetry& s, const Mat3& reducedRotation);
// Throws orv::AnalysisError (Data) when the result is not integral.
Mat3 inReducedBasis(const LatticeSymmetry& s, const Mat3& cellRotation);

}  // namespace orv::twin
