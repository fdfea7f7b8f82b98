// The symmetry elements of a point group as a stereogram shows them: every rotation or
// rotoinversion axis with the graphical symbol International Tables gives it, every mirror
// plane, the centre of symmetry; and for a descent G > F which of them F keeps.
//
// An axis is a line; its symbol comes from the operations of the group along that line (a
// rotoinversion counts along the axis of its rotation part): the highest proper rotation n
// gives the n-gon, and a rotoinversion of higher order than that rotation replaces it by its
// own symbol: -3 (3 and -1), -4 (2 in S4), -6 (3 and mz). So 4/m along z is the square (the
// centre of symmetry is drawn on its own), -4 in -42m is the -4 symbol, 6/m the hexagon.
//
// Everything here is exact: directions and planes are integer vectors in the family's axes
// (conventional forms of crystal_directions.hpp), decided from the integer matrices.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/exact_arithmetic.hpp"
#include "tables/element_set.hpp"
#include "tables/indices.hpp"

namespace orv {

enum class AxisSymbol : std::int8_t { None, Two, Three, Four, Six, BarThree, BarFour, BarSix };
// "", "2", "3", "4", "6", "-3", "-4", "-6".
std::string_view axisSymbolText(AxisSymbol s);

struct SymmetryAxis {
    ferroic::Vec3 direction{};             // the line, as a conventional direction [u v w]
    AxisSymbol symbol = AxisSymbol::None;  // in the group
    AxisSymbol kept = AxisSymbol::None;    // in the subgroup, along the same line
    // A direction other than the axis such that the plane through the axis and it is a
    // symmetry line of the axis's symbol: a direction in the first mirror of the group that
    // contains the axis, else the first 2-fold axis perpendicular to it; zero when the group
    // has neither (the symbol's orientation is then free).
    ferroic::Vec3 symmetryLine{};
};

struct SymmetryPlane {
    ferroic::Vec3 plane{};  // Miller indices (h k l), conventional
    bool kept = false;      // the subgroup has this mirror
};

struct SymmetryElements {
    std::vector<SymmetryAxis> axes;      // in the order of the group's first element along each
    std::vector<SymmetryPlane> mirrors;  // in the order of the group's elements
    bool centre = false;                 // the group holds -1
    bool centreKept = false;             // the subgroup holds -1
};

// The elements of `group` and which of them `kept` (a subgroup, or the group itself) has.
SymmetryElements symmetryElements(Family f, ElementSet group, ElementSet kept);

}  // namespace orv
