// Aizu species: the classes of descents G > F under the orthogonal transformations that map G
// onto itself (the normaliser N(G) of G in O(3)), and the point-group type of a subgroup.
//
// G stands in its standard orientation. Which transformations are needed:
//   - G = 1, -1, 2, m, 2/m, 4, -4, 4/m, 3, -3, 6, -6, 6/m have a continuous normaliser, but no
//     two of their subgroups have the same type, so every element of N(G) maps each subgroup
//     onto itself: nothing to merge.
//   - The cubic groups, 222 and mmm have N(G) = m-3m, mm2 has 4/mmm, -42m has 4/mmm, 32, 3m,
//     -3m and -6m2 have 6/mmm: elements of the family.
//   - 422, 4mm and 4/mmm have N(G) = 8/mmm (order 32): 4/mmm and the 45-degree rotation about
//     z, which maps the axes x, y onto the diagonals xy, x-y (so mx my mz and mxy mx-y mz of
//     4/mmm are one species). 622, 6mm and 6/mmm have N(G) = 12/mmm: 6/mmm and the 30-degree
//     rotation about z, which maps the x-type onto the y-type directions (3z mx and 3z my).
// So the family's elements that normalise G, and the 45- or 30-degree rotation about z when
// it normalises G, generate every class.
//
// The rotation is applied exactly without square roots: its basal block times sqrt 2 (cubic,
// in x, y) or sqrt 3 (hexagonal, in a1, a2) is an integer matrix Q, and for an operation that
// keeps the z axis and the basal plane (every element of a group along z) conjugation by the
// block matrix diag(Q, 1) equals conjugation by the rotation, because the scale factor
// commutes with each block.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/element_set.hpp"
#include "tables/indices.hpp"
#include "tables/tables.hpp"

namespace orv::ferroic {

// For each subgroup of G (given in G's list order), the position in that list of the first
// subgroup of its species; so the species of G are numbered by their first appearance.
std::vector<ListPosition> speciesClasses(Family f, ElementSet g, std::span<const ElementSet> subgroups);

// The point-group type of a group of the family (1..32, the numbers of International
// Tables), from the number of its elements of each kind; invalid for a set that is none.
PointGroupNo pointGroupType(Family f, ElementSet group);

// "m-3mF4mm": G's symbol, "F", the symbol of F's type (trailing blanks of either dropped).
std::string speciesSymbol(std::string_view gSymbol, std::string_view fTypeSymbol);

}  // namespace orv::ferroic

namespace orv {

struct AizuSpecies {
    int number = 0;      // 1, 2, ... in the order in which the species first appear in the catalogue
    std::string symbol;  // "m-3mF4mm"
};

// The species of every descent the tables list, computed once for the whole catalogue: the
// numbering needs every G. Descents of one G with the same symbol are apart by number.
struct SpeciesTable {
    std::vector<AizuSpecies> species;  // species[number - 1]
    // For G > F_k (k = position in G's list): its species number, and the position of the
    // first subgroup of G's list of that species.
    Table1<std::vector<std::int16_t>, kPointGroups> numbers{};
    Table1<std::vector<ListPosition>, kPointGroups> firsts{};

    const AizuSpecies& of(PointGroupNo g, ListPosition f) const {
        return species[static_cast<std::size_t>(numbers[g.value()][f.value() - 1] - 1)];
    }
    // True when no descent before G > F in catalogue order is of its species.
    bool firstOfSpecies(PointGroupNo g, ListPosition f) const { return firsts[g.value()][f.value() - 1] == f; }
};

// The species table of the tables. A listed subgroup that is none of the 32 point-group types
// is an AnalysisError of the data.
SpeciesTable speciesTable(const Tables& t);

}  // namespace orv
