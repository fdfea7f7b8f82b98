// The twin laws of a real crystal in the Python module: orvantis.twin_laws() and its values.
#pragma once

#include <pybind11/pybind11.h>

namespace orv::python {

void defineTwinLaws(pybind11::module_& m);

}  // namespace orv::python
