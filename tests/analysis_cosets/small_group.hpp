// A small group built in the test, for the cases the shipped data cannot show.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace orv::testing {

// The six operations of 3m as permutations of the three mirror normals, numbered 1 ... 6:
// 1 identity, 2 = 3z, 3 = 3z^2, 4 = m1, 5 = m2, 6 = m3. Installs them into orv::tables as the
// first family, as point group 19 (3m), with the listed subgroups given by their element
// numbers (each list in increasing element number), and selects F = subgroup position subF.
void installSymmetricGroup(const std::vector<std::vector<int>>& subgroups, int subF);

}  // namespace orv::testing
