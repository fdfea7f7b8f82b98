// What the module reads from its Python arguments: a point group, a subgroup of G's list, an
// element of G and a domain state, each given in any of the forms the module accepts. A value
// that names nothing raises ValueError, one of another type TypeError, each saying what is
// accepted.
#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>

#include "frontend/lookup.hpp"
#include "python/values.hpp"

namespace orv::python {

// G's International symbol, for messages.
std::string gSymbol(const Tables& t, PointGroupNo g);

// G from a PointGroup, a number 1..32 or a symbol, with the data of `dataDir` unless a
// PointGroup brings its own.
PointGroup pointGroupOf(const pybind11::object& x, const std::optional<std::string>& dataDir);

// The listed subgroups of G that F names (a position, a Subgroup, an oriented or a type
// symbol), with how it named them.
frontend::SubgroupChoice subgroupsOf(const PointGroup& g, const pybind11::object& f);

// The position in G of an element given as an Element, its number in the family or a symbol.
PositionInG positionOf(const DescentValue& v, const pybind11::object& x);

// The state S(i) of the descent; `name` is the argument's, for the message.
StateNo stateOf(const DescentValue& v, long i, const char* name);

}  // namespace orv::python
