/*
 * Turns the program's values into Python objects: matrices and vectors into new NumPy arrays
 * filled entry by entry, rationals and JSON text through Python's own modules, and an absent
 * element or zero vector into None.
 */
#include "python/conversions.hpp"

namespace orv::python {

namespace py = pybind11;

py::object optionalElement(const DescentValue& v, PositionInG p) { return p.valid() ? py::cast(v.at(p)) : py::none(); }

py::object jsonLoads(const std::string& text) { return py::module_::import("json").attr("loads")(text); }

py::array_t<int> intMatrix(const IntMatrix& m) {
    py::array_t<int> a({3, 3});
    auto r = a.mutable_unchecked<2>();
    for (py::ssize_t i = 0; i < 3; ++i)
        for (py::ssize_t j = 0; j < 3; ++j) r(i, j) = m[i][j];
    return a;
}

// Narrows to int so that both overloads return arrays of one type; the entries must fit an int, as
// the cast does not check.
py::array_t<int> intMatrix(const ferroic::Mat3& m) {
    IntMatrix narrow{};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) narrow[i][j] = static_cast<int>(m[i][j]);
    return intMatrix(narrow);
}

py::object intVector(const ferroic::Vec3& v) {
    // A zero vector gives no direction, so callers must expect None.
    if (v == ferroic::Vec3{}) return py::none();
    py::array_t<long long> a(3);
    auto r = a.mutable_unchecked<1>();
    for (py::ssize_t i = 0; i < 3; ++i) r(i) = v[static_cast<std::size_t>(i)];
    return a;
}

py::object fraction(const ferroic::Rational& q) {
    // Fraction keeps the value exact, where a float would round 1/3.
    return py::module_::import("fractions").attr("Fraction")(q.numerator(), q.denominator());
}

py::array_t<double> floatMatrix(const std::array<std::array<double, 3>, 3>& m) {
    py::array_t<double> a({3, 3});
    auto r = a.mutable_unchecked<2>();
    for (py::ssize_t i = 0; i < 3; ++i)
        for (py::ssize_t j = 0; j < 3; ++j) r(i, j) = m[i][j];
    return a;
}

}  // namespace orv::python
