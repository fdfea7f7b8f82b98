// What the twin-law tests share: the space-group database, loaded once, and the twin laws of a
// cell as sets of operator texts.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "analysis/twin_laws.hpp"

namespace orv::twin::testing {

const SpaceGroupSource& source();
TwinLaws lawsOf(const std::string& group, const UnitCell& cell, double limit = 3.0);
// Each law's coset as the set of its operators on the indices.
std::vector<std::set<std::string>> cosetsOf(const TwinLaws& laws);
std::vector<std::string> representativesOf(const TwinLaws& laws);

}  // namespace orv::twin::testing
