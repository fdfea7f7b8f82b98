// The descent G > F of two crystal structures: the space groups of a parent and of a child
// structure as spglib finds them with the user's symprec, the child's group written in the
// parent's conventional basis exactly, and the space-group descent between them.
//
// Both structures are spglib cells (lattice vectors as rows in Angstrom, fractional positions,
// atomic numbers) in one Cartesian frame, the child's lattice a supercell of the parent's (or
// the same lattice). This is the one place where a tolerance enters the space-group analyses:
// symprec, as spglib takes it, for the symmetry of each structure, and 2 symprec (Angstrom) for
// reading the child's lattice vectors and operations as exact ones of the parent's lattice
// and group. Every decision after that is exact.
#pragma once

#include "analysis/space_descent.hpp"
#include "tables/space_group_source.hpp"

namespace orv::space {

struct StructureDescent {
    double symprec = 0;
    int parentHall = 0;             // the parent's setting as spglib reports it
    int childHall = 0;              // spglib's type of the child, its standard setting
    ferroic::Mat3 supercell{};      // the child's lattice vectors in the parent's (rows)
    SpaceDescent descent;           // G > F with F identified exactly in G's basis
};

// Throws orv::AnalysisError of kind Input when spglib finds no symmetry for a structure, when
// the child's lattice is no supercell of the parent's (or the two are not in one frame), or
// when the child's group is no subgroup of the parent's.
StructureDescent spaceDescentOfCells(const AnalysisContext& c, const SpaceGroupSource& db, const CrystalCell& parent,
                                     const CrystalCell& child, double symprec);

}  // namespace orv::space
