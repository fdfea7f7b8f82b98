// Finding point groups and subgroups by what a user types: a symbol in either notation, for a
// subgroup oriented ("4z mx mxy", "C4v(z,x)") or only its type ("4mm", "C4v"). The catalogue's
// --group and --subgroup and the Python module read their arguments with these.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/tables.hpp"

namespace orv::frontend {

// G by its symbol in either notation ("m-3m", "Oh"), or by the oriented symbol of a group of
// either family ("4z/mz mx mxy"), which names the point group of its type. Invalid when none.
PointGroupNo pointGroupBySymbol(const Tables& t, std::string_view symbol);

// The point-group type of a subgroup of the family.
PointGroupNo typeOf(const Tables& t, Family f, FamilySubgroupNo s);

// The subgroups of G's list that a symbol names: the one with that oriented symbol, or else
// every one whose type has that symbol (then `type` is that type).
struct SubgroupChoice {
    enum class By { Nothing, Oriented, Type };
    By by = By::Nothing;
    PointGroupNo type;                    // when by == Type
    std::vector<ListPosition> positions;  // in G's list order; empty when G lists none of the type
};
SubgroupChoice subgroupsBySymbol(const Tables& t, PointGroupNo g, std::string_view symbol);

// True when the listed subgroups at these positions are all conjugate in G.
bool allConjugate(const Tables& t, PointGroupNo g, std::span<const ListPosition> positions);

// For messages: "4z mx mxy, 4x my myz" (the subgroups at these positions) and "m-3, 432, ..."
// (the types of the subgroups that G lists, each once, in the order of the point-group numbers).
std::string orientedSymbols(const Tables& t, PointGroupNo g, std::span<const ListPosition> positions, Notation n);
std::string typesListed(const Tables& t, PointGroupNo g, Notation n);

}  // namespace orv::frontend
