// The JSON of the space-group analyses, for orvantis-catalogue --space-group and --structures
// and the Python module's to_dict(): compact, keys in a fixed order (catalogue/README.md).
#pragma once

#include <string>

#include "analysis/space_descent.hpp"
#include "analysis/structure_descent.hpp"
#include "analysis/t_subgroups.hpp"

namespace orv::frontend {

// The object of a descent, without a line end: "group", "subgroup", "index",
// "orientationStates", "latticeIndex", "intermediate", "states", "pairClasses", "pointDescent".
void appendSpaceDescentJson(const Tables& t, const SpaceGroupSource& db, const space::SpaceDescent& d, std::string& out);
// The same for two structures, with "symprec" and "supercell" first.
void appendStructureDescentJson(const Tables& t, const SpaceGroupSource& db, const space::StructureDescent& s,
                                std::string& out);
// The object of one t-subgroup, without a line end: "group", "subgroup", "index",
// "pointSubgroup", "conjugacyClass", "firstOfClass".
void appendTSubgroupJson(const Tables& t, const SpaceGroupSource& db, const space::TSubgroups& ts,
                         const space::TSubgroup& s, std::string& out);

// The point subgroup K of a t-subgroup as the catalogue names it in its orientation of G.
std::string tSubgroupSymbol(const Tables& t, const space::TSubgroups& ts, const space::TSubgroup& s, Notation n);
// The catalogue's axes in G's basis ("c,a,b"): the columns of a point group's basis change.
std::string axesText(const ferroic::RMat3& q);
// The symbols of the point descent of a space descent (which must have one).
std::string pointGroupSymbol(const Tables& t, PointGroupNo g, Notation n);
std::string pointSubgroupSymbol(const Tables& t, const space::SpaceDescent& d, Notation n);

}  // namespace orv::frontend
