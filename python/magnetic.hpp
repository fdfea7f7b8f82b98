// The magnetic part of the Python module: the 122 magnetic point groups, the subgroups of a
// grey group G1' and the analysis of a descent G1' > F, from the analyses the catalogue runs.
#pragma once

#include <pybind11/pybind11.h>

#include <optional>
#include <string>

#include "python/values.hpp"

namespace orv::python {

// How the module reads a point group G from its argument (a PointGroup, a number or a symbol).
using PointGroupReader = PointGroup (*)(const pybind11::object& g, const std::optional<std::string>& dataDir);

void bindMagnetic(pybind11::module_& m, PointGroupReader pointGroupOf);

}  // namespace orv::python
