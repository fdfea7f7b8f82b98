// The index spaces of the point-group tables, each its own type, so that an element number
// can never be passed where a position in G is meant (or a family subgroup number where a
// position in G's subgroup list is meant): the four are easy to mix up, because all are small
// 1-based integers.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

namespace orv {

// Capacities, named once.
inline constexpr int kPointGroups = 32;
inline constexpr int kFamilies = 2;
inline constexpr int kMaxElements = 48;         // operations of m-3m
inline constexpr int kHexElements = 24;         // operations of 6/mmm
inline constexpr int kMaxFamilySubgroups = 97;  // proper subgroups of m-3m
inline constexpr int kHexFamilySubgroups = 53;  // proper subgroups of 6/mmm
inline constexpr int kMaxSubgroupOrder = 24;    // the largest proper subgroup of m-3m

// The two families: the subgroups of m-3m and the subgroups of 6/mmm.
enum class Family : std::int8_t { Cubic = 1, Hexagonal = 2 };
// "cubic", "hexagonal".
constexpr std::string_view familyName(Family f) { return f == Family::Cubic ? "cubic" : "hexagonal"; }

inline constexpr int elementCount(Family f) { return f == Family::Cubic ? kMaxElements : kHexElements; }
inline constexpr int familySubgroupCount(Family f) {
    return f == Family::Cubic ? kMaxFamilySubgroups : kHexFamilySubgroups;
}

// A 1-based index of one kind; 0 stands for "none".
template <typename Tag>
class Index {
public:
    constexpr Index() = default;
    constexpr explicit Index(int value) : value_(static_cast<std::int16_t>(value)) {}

    constexpr int value() const { return value_; }
    constexpr bool valid() const { return value_ != 0; }

    friend constexpr bool operator==(Index, Index) = default;
    friend constexpr auto operator<=>(Index, Index) = default;

private:
    std::int16_t value_ = 0;
};

// The number of an operation within its family: 1..48 (cubic) or 1..24 (hexagonal).
using ElementNo = Index<struct ElementNoTag>;
// The position of an element in G's element list, the order in which reports enumerate G.
using PositionInG = Index<struct PositionInGTag>;
// The number of a subgroup in its family's list: 1..97 (cubic) or 1..53 (hexagonal).
using FamilySubgroupNo = Index<struct FamilySubgroupNoTag>;
// The position of a subgroup in G's subgroup list: 1..numSub[G].
using ListPosition = Index<struct ListPositionTag>;
// A point group by its number in International Tables, 1..32.
using PointGroupNo = Index<struct PointGroupNoTag>;
// A domain state S(i) by its index i = 1..[G:F].
using StateNo = Index<struct StateNoTag>;

}  // namespace orv
