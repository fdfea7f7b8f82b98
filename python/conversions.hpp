// Values of the analyses as Python objects: integer matrices and vectors as numpy arrays, exact
// rationals as fractions.Fraction, the JSON writer's text as Python dicts and lists.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <array>
#include <string>

#include "analysis/exact_arithmetic.hpp"
#include "python/values.hpp"
#include "tables/operations.hpp"

namespace orv::python {

// The element of G at position p, or None for an invalid position.
pybind11::object optionalElement(const DescentValue& v, PositionInG p);
// json.loads(text).
pybind11::object jsonLoads(const std::string& text);
// A 3x3 numpy int array.
pybind11::array_t<int> intMatrix(const IntMatrix& m);
// The same for an exact matrix of the analyses (entries of operations: small integers).
pybind11::array_t<int> intMatrix(const ferroic::Mat3& m);
// A numpy int array of three, or None for the zero vector (no axis, no plane).
pybind11::object intVector(const ferroic::Vec3& v);
pybind11::object fraction(const ferroic::Rational& q);
pybind11::array_t<double> floatMatrix(const std::array<std::array<double, 3>, 3>& m);

// True when two handles are of the data of one folder.
template <typename T>
bool sameData(const T& a, const T& b) {
    return a.data->folder == b.data->folder;
}

}  // namespace orv::python
