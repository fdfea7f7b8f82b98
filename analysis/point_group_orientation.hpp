// A point group written in any lattice basis, carried onto the point-group catalogue: which
// of the 32 point groups it is, and a basis change Q after which its matrices are exactly the
// catalogue's own matrices of that group, in the catalogue's orientation of it (the group the
// catalogue lists as G, in the family's axes: x, y, z for the cubic family, a1, a2, c for the
// hexagonal family; tables/operations.hpp).
//
// The input is a finite group of integer 3 x 3 matrices acting on the coordinates of some
// basis of a lattice (a conventional cell, a primitive or a reduced one, a supercell): x' = W x.
// Q is rational with det Q > 0 and its columns are the catalogue's axes written in that basis;
// for every W of the group Q^-1 W Q is the matrix of a catalogue element. Q is found from the
// symmetry alone (no metric, no tolerance): its columns are lattice vectors along the
// rotation axes, and among the bases that work the one of smallest cell (|det Q|) is taken,
// the identity first when the group is already in the catalogue's orientation.
//
// Q is fixed up to the normaliser of the catalogue's group; a subgroup of the input is carried
// with the same Q by elementsOf, so that a descent G > F in the input basis becomes a descent
// of the catalogue with F oriented in G as it was.
#pragma once

#include <span>
#include <vector>

#include "analysis/rational_matrix.hpp"
#include "tables/tables.hpp"

namespace orv::space {

struct PointGroupOrientation {
    PointGroupNo group;        // the catalogue's point group of the type (its G)
    Family family = Family::Cubic;
    ferroic::RMat3 basisChange;         // Q: x = Q x_catalogue
    std::vector<ElementNo> elements;    // the catalogue element of each input matrix, in input order
};

// Throws orv::AnalysisError (Input) when the matrices are not a finite group of
// determinant +-1 matrices, and (Data) when the tables lack the group of their type.
PointGroupOrientation catalogueOrientation(const Tables& t, std::span<const ferroic::Mat3> group);

// The elements of the family that the matrices become under Q (x = Q x'): each Q^-1 W Q must
// be a family matrix (orv::AnalysisError of kind Data otherwise, a fault of the caller's Q).
ElementSet elementsOf(Family f, const ferroic::RMat3& q, std::span<const ferroic::Mat3> matrices);
// The matrix Q W Q^-1 in the input basis of a catalogue element (integral for a Q from
// catalogueOrientation and an element of its group).
ferroic::Mat3 matrixOf(Family f, ElementNo e, const ferroic::RMat3& q);

// The point-group type (1..32, the catalogue's numbering) of a finite group of matrices, from
// the numbers of its operations of each kind; invalid when no point group has them.
PointGroupNo pointGroupType(const Tables& t, std::span<const ferroic::Mat3> group);

}  // namespace orv::space
