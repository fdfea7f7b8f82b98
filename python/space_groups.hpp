// The space-group functions and classes of the Python module (docs/python.md).
#pragma once

#include <pybind11/pybind11.h>

namespace orv::python {

void bindSpaceGroups(pybind11::module_& m);

}  // namespace orv::python
