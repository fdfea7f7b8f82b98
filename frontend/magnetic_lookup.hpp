// Finding magnetic groups by what a user types: an oriented symbol with primes
// ("4z/mz m'x m'xy", "D4h(z,x)(C4h(z))"), a type symbol with primes ("4/mm'm'", "m'm'm",
// "4/mmm1'", "D4h(C4h)") or a type's number ("15.6.58"). The catalogue's --subgroup with
// --magnetic, its --magnetic-groups and the Python module read their arguments with these.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "analysis/magnetic_descent.hpp"
#include "analysis/magnetic_types.hpp"

namespace orv::frontend {

// The type with this symbol in either notation, or this number N1.N2.N3; nullptr when none.
const MagneticType* magneticTypeNamed(const Tables& t, std::string_view name);

// The subgroups of G1' that a name names: the one with that oriented symbol (either notation),
// or else every one of the named type (positions in magneticSubgroups' order; empty when G1'
// has none of it). G1' itself is no proper subgroup and is not found.
struct MagneticChoice {
    enum class By { Nothing, Oriented, Type };
    By by = By::Nothing;
    const MagneticType* type = nullptr;  // when by == Type
    std::vector<MagneticListPosition> positions;
};
MagneticChoice magneticSubgroupsNamed(const Tables& t, PointGroupNo g, std::string_view name);

// True when the subgroups at these positions of `list` (magneticSubgroups of G) are all
// conjugate in G, so that their descents differ only by orientation.
bool allConjugate(const Tables& t, PointGroupNo g, std::span<const MagneticSubgroup> list,
                  std::span<const MagneticListPosition> positions);

}  // namespace orv::frontend
