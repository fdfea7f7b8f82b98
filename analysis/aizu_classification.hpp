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

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tables/element_set.hpp"
#include "tables/indices.hpp"
#include "tables/tables.hpp"

namespace orv::ferroic {

// A conjugation x -> Q x Q^-1 as a map of element numbers; 0 where the image is not an
// element of the family.
using ElementMap = std::array<std::int8_t, kMaxElements>;
// The image of a set, or nothing when some element has no image in the family.
std::optional<ElementSet> image(const ElementMap& map, ElementSet s);
// The conjugations that generate the action of G's normaliser N(G) in O(3) on its subgroups.
std::vector<ElementMap> normaliserGenerators(Family f, ElementSet g);

// For each of a list of subgroups, the index in the list of the first one in its class under
// the conjugations (union-find, each class kept at its first member): imageOf(map, s) is the
// optional image of s. An image that the list does not hold (the data miss a subgroup) joins
// no class.
template <class Set, class ImageOf>
std::vector<int> classesUnder(std::span<const Set> subgroups, const std::vector<ElementMap>& maps, ImageOf imageOf) {
    std::vector<std::pair<Set, int>> bySet;
    for (std::size_t i = 0; i < subgroups.size(); ++i) bySet.emplace_back(subgroups[i], static_cast<int>(i));
    std::sort(bySet.begin(), bySet.end());
    std::vector<int> first(subgroups.size());
    for (std::size_t i = 0; i < first.size(); ++i) first[i] = static_cast<int>(i);
    auto root = [&](int i) {
        while (first[i] != i) i = first[i] = first[first[i]];
        return i;
    };
    for (std::size_t i = 0; i < subgroups.size(); ++i)
        for (const ElementMap& map : maps) {
            const std::optional<Set> x = imageOf(map, subgroups[i]);
            if (!x) continue;
            const auto it = std::lower_bound(bySet.begin(), bySet.end(), std::pair{*x, -1});
            if (it == bySet.end() || it->first != *x) continue;
            const int a = root(static_cast<int>(i)), b = root(it->second);
            if (a != b) first[std::max(a, b)] = std::min(a, b);
        }
    for (std::size_t i = 0; i < first.size(); ++i) first[i] = root(static_cast<int>(i));
    return first;
}

// For each subgroup of G (given in G's list order), the position in that list of the first
// subgroup of its species; so the species of G are numbered by their first appearance.
std::vector<ListPosition> speciesClasses(Family f, ElementSet g, std::span<const ElementSet> subgroups);

// The point-group type of a group of the family (1..32, the numbers of International
// Tables), from the number of its elements of each kind; invalid for a set that is none.
PointGroupNo pointGroupType(Family f, ElementSet group);

// "m-3mF4mm": G's symbol, "F", the symbol of F's type (trailing blanks of either dropped).
std::string speciesSymbol(std::string_view gSymbol, std::string_view fTypeSymbol);

// Species of one G with one symbol differ in F's orientation: each species of `ofG` (G's, in
// their order) whose symbol another of them has too is named oriented(a) instead, a its place
// in `ofG`.
template <class Species, class Oriented>
void nameApartByOrientation(std::span<Species> ofG, Oriented oriented) {
    std::vector<bool> shared(ofG.size(), false);
    for (std::size_t a = 0; a < ofG.size(); ++a)
        for (std::size_t b = a + 1; b < ofG.size(); ++b)
            if (ofG[a].symbol == ofG[b].symbol) shared[a] = shared[b] = true;
    for (std::size_t a = 0; a < ofG.size(); ++a)
        if (shared[a]) ofG[a].symbol = oriented(a);
}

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
