// The type of a space group given by its operations, proved: a setting of the database and a
// transformation (P, p), det P > 0, such that (P, p) S (P, p)^-1 is the group itself, operation
// for operation and with its lattice. Every type of the group's point group is tried, a
// candidate (spglib's guess, when a caller has one) first: a wrong candidate costs time, never
// the answer. spglib is not asked by default: its guess from the operations costs about fifteen
// times the whole exact search (2 ms against 0.14 ms a group) and is wrong for some groups
// (spglibCandidate, and the tests that compare the two).
//
// The search is finite and exact: the bases tried are the symmetry frames of the group's
// point group in its lattice (analysis/symmetry_frames.hpp), the origin is the solution of
// linear congruences modulo the setting's lattice, and the answer is checked by rebuilding the
// group from the setting.
#pragma once

#include <span>
#include <string_view>

#include "analysis/space_group.hpp"

namespace orv::space {

struct SettingMatch {
    int hall = 0;  // 1..530
    Transformation transformation;
};

// The standard setting of H's type (the first Hall number of the type) and a transformation
// that rebuilds H from it. Throws orv::AnalysisError of kind Data when no setting does (H is
// then no space group, a fault of whatever built it).
SettingMatch identifySpaceGroup(const SpaceGroupSource& db, const SpaceGroup& h, int candidateHall = 0);

// spglib's guess at H's Hall number (candidateHallNumber of tables/space_group_source.hpp on
// H's operations in a primitive basis of its lattice, with a metric H keeps); 0 for none.
int spglibCandidate(const SpaceGroup& h);

// True when (P, p) rebuilds H exactly from the setting `hall`.
bool rebuilds(const SpaceGroupSource& db, int hall, const Transformation& t, const SpaceGroup& h);

// The order in which bases are preferred: nearer the identity (the sum of |P_ij - delta_ij|),
// then the larger entries first in reading order.
bool simplerBasis(const RMat3& a, const RMat3& b);

// The international symbol of the point group ("m-3m") that has the operations of these
// kinds (as the database writes point groups); empty when none has.
std::string_view pointGroupSymbolOf(const PointGroupSignature& s);

}  // namespace orv::space
