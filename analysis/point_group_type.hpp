// The point-group type of a group of operations: which of the 32 point groups it is, whatever
// its orientation. "4z mx mxy" and "4x my myz" are both of type 4mm (No. 13).
#pragma once

#include "tables/tables.hpp"

namespace orv {

// The type of the group `s` of family `f`, as the number 1..32 of the point group G of the
// tables with as many elements of each kind (1, 2, 3, 4, 6, -1, m, -3, -4, -6): that count
// tells the 32 crystallographic point groups apart. Invalid when no G matches.
PointGroupNo pointGroupType(const Tables& t, Family f, ElementSet s);

}  // namespace orv
