// The point-group tables that every analysis reads.
//
// All tables are fixed-size and 1-based: index 0 of every dimension is unused, so that
// pgSize[g] is the order of point group g for g = 1..32 as in the crystallographic
// literature. Cells outside a table's filled range hold 0 or the empty string. The tables are
// written once by the loader and only read afterwards, through a const reference.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/element_set.hpp"
#include "tables/fixed_string.hpp"
#include "tables/indices.hpp"

namespace orv {

inline constexpr int kSymbolRows = 4;

using PgSymbol = FixedString<7>;
using ElSymbol = FixedString<12>;
using SubSymbol = FixedString<16>;

// A 1-based table of n entries: index 0 is never used.
template <typename T, std::size_t N>
using Table1 = std::array<T, N + 1>;

// International (Hermann-Mauguin) or Schoenflies symbols.
enum class Notation : std::int8_t { International = 1, Schoenflies = 2 };

struct Tables {
    // As read from the 20 data files, under the names the data files' layout uses.
    Table1<std::int16_t, kPointGroups> pgSize{};
    Table1<std::int16_t, kPointGroups> pgType{};
    Table1<Table1<std::int16_t, kMaxElements>, kPointGroups> pgNum{};
    Table1<Table1<Table1<std::int16_t, kMaxElements>, kMaxElements>, kFamilies> mulTable{};
    Table1<Table1<std::int16_t, kMaxElements>, kFamilies> invTable{};
    Table1<Table1<std::int16_t, kMaxFamilySubgroups>, kFamilies> subSize{};
    Table1<Table1<Table1<std::int16_t, kMaxSubgroupOrder>, kMaxFamilySubgroups>, kFamilies> elSub{};
    Table1<std::int16_t, kPointGroups> numSub{};
    Table1<Table1<std::int16_t, kMaxFamilySubgroups>, kPointGroups> subGroup{};
    Table1<Table1<PgSymbol, kPointGroups>, 2> pgSymbol{};
    Table1<Table1<ElSymbol, kMaxElements>, kSymbolRows> elSymbol{};
    Table1<Table1<SubSymbol, kMaxFamilySubgroups>, kSymbolRows> subSymbol{};

    // Derived from the tables above by index(), which the loader calls last; a test that
    // changes a table calls it again. Every analysis reads the tables through the typed
    // accessors below, which use these.
    struct Derived {
        Table1<ElementSet, kPointGroups> groupElements{};
        Table1<Table1<PositionInG, kMaxElements>, kPointGroups> positionOf{};  // 0: not in G
        Table1<Table1<ElementSet, kMaxFamilySubgroups>, kFamilies> subgroupElements{};
        // A generating set of each family subgroup, for the closure of a twinning group.
        Table1<Table1<std::array<ElementNo, 4>, kMaxFamilySubgroups>, kFamilies> generators{};
        // The first position in G's list of each family subgroup; 0: not listed for G.
        Table1<Table1<ListPosition, kMaxFamilySubgroups>, kPointGroups> listPositionOf{};
        // G's listed subgroups by element set, sorted, the first listed of equal sets kept.
        Table1<std::vector<std::pair<ElementSet, ListPosition>>, kPointGroups> listedBySet{};
    } derived;
    void index();

    // Typed reading.
    Family family(PointGroupNo g) const { return static_cast<Family>(pgType[g.value()]); }
    int order(PointGroupNo g) const { return pgSize[g.value()]; }
    ElementNo element(PointGroupNo g, PositionInG e) const { return ElementNo{pgNum[g.value()][e.value()]}; }
    ElementSet elements(PointGroupNo g) const { return derived.groupElements[g.value()]; }
    PositionInG position(PointGroupNo g, ElementNo e) const { return derived.positionOf[g.value()][e.value()]; }
    int listCount(PointGroupNo g) const { return numSub[g.value()]; }
    FamilySubgroupNo listed(PointGroupNo g, ListPosition k) const {
        return FamilySubgroupNo{subGroup[g.value()][k.value()]};
    }
    int order(Family f, FamilySubgroupNo s) const { return subSize[fi(f)][s.value()]; }
    ElementNo element(Family f, FamilySubgroupNo s, int k) const { return ElementNo{elSub[fi(f)][s.value()][k]}; }
    ElementSet elements(Family f, FamilySubgroupNo s) const { return derived.subgroupElements[fi(f)][s.value()]; }
    const std::array<ElementNo, 4>& generators(Family f, FamilySubgroupNo s) const {
        return derived.generators[fi(f)][s.value()];
    }
    ElementNo product(Family f, ElementNo a, ElementNo b) const {
        return ElementNo{mulTable[fi(f)][a.value()][b.value()]};
    }
    ElementNo inverse(Family f, ElementNo a) const { return ElementNo{invTable[fi(f)][a.value()]}; }
    ListPosition listPosition(PointGroupNo g, FamilySubgroupNo s) const {
        return derived.listPositionOf[g.value()][s.value()];
    }
    // The first subgroup in G's list with exactly these elements; invalid when G lists none.
    ListPosition findListed(PointGroupNo g, ElementSet s) const;

    std::string_view symbol(Notation n, PointGroupNo g) const { return pgSymbol[ni(n)][g.value()]; }
    std::string_view symbol(Family f, Notation n, ElementNo e) const { return elSymbol[row(f, n)][e.value()]; }
    std::string_view symbol(Family f, Notation n, FamilySubgroupNo s) const {
        return subSymbol[row(f, n)][s.value()];
    }

private:
    static int fi(Family f) { return static_cast<int>(f); }
    static int ni(Notation n) { return static_cast<int>(n); }
    static int row(Family f, Notation n) { return (fi(f) - 1) * 2 + ni(n); }
};

static_assert(sizeof(Tables::mulTable) == sizeof(std::int16_t) * 3 * 49 * 49,
              "mulTable is [1..2][1..48][1..48]");
static_assert(sizeof(Tables::elSub) == sizeof(std::int16_t) * 3 * 98 * 25,
              "elSub is [1..2][1..97][1..24]");
static_assert(sizeof(Tables::subGroup) == sizeof(std::int16_t) * 33 * 98,
              "subGroup is [1..32][1..97]");

}  // namespace orv
