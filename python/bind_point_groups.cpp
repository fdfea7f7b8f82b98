// The point groups and the operations of the two families.
#include <pybind11/stl.h>

#include "analysis/element_geometry.hpp"
#include "python/arguments.hpp"
#include "python/bindings.hpp"
#include "python/conversions.hpp"

namespace orv::python {

namespace py = pybind11;

namespace {

// No constructor is bound, so a script gets an Element from a point group or by combining others.
// The accessors are mostly small lambdas because the library's values need turning into Python
// ones: names and triplets become std::string, matrices and axes go through intMatrix, floatMatrix
// and intVector.
void bindElements(py::module_& m) {
    // Equality asks for the same family, the same number and the same data. The hash uses family
    // and number only, which keeps Python's rule that equal objects hash equally; elements of
    // different data merely share a bucket. The number alone would not tell elements apart, since
    // numbers 1 to 24 occur in both families.
    py::class_<Element>(m, "Element", "An operation of the cubic (m-3m) or the hexagonal (6/mmm) family.")
        .def_readonly("number", &Element::number, "Its number in the family: 1 to 48 (cubic) or 1 to 24 (hexagonal).")
        .def_property_readonly("international", [](const Element& e) { return e.symbol(Notation::International); })
        .def_property_readonly("schoenflies", [](const Element& e) { return e.symbol(Notation::Schoenflies); })
        .def_property_readonly("family", [](const Element& e) { return std::string(familyName(e.family)); })
        .def_property_readonly(
            "triplet", [](const Element& e) { return std::string(tripletOf(e.family, e.number)); },
            "The coordinate triplet of International Tables, such as '-y,x-y,z'.")
        .def_property_readonly(
            "matrix", [](const Element& e) { return intMatrix(e.matrix()); },
            "The 3x3 integer matrix W in the family's axes (x, y, z or a1, a2, c): x' = W x.")
        .def_property_readonly(
            "cartesian", [](const Element& e) { return floatMatrix(e.cartesian()); },
            "The matrix in Cartesian axes: x along a1 (or x), z along c (or z).")
        .def_property_readonly(
            "kind", [](const Element& e) { return std::string(ferroic::kindSymbol(e.description().geometry.kind)); },
            "1, 2, 3, 4, 6, -1, m, -3, -4 or -6.")
        .def_property_readonly(
            "sense", [](const Element& e) { return e.description().geometry.sense; },
            "+1 or -1 for 3, 4, 6, -3, -4, -6 (International Tables' n+ and n-); 0 otherwise.")
        .def_property_readonly(
            "axis", [](const Element& e) { return intVector(e.description().geometry.axis); },
            "The axis [u v w] in the family's axes (numpy int array), or None for 1, -1 and m.")
        .def_property_readonly(
            "plane", [](const Element& e) { return intVector(e.description().geometry.plane); },
            "The mirror plane (h k l) of an m in the family's axes (numpy int array), or None.")
        .def_property_readonly(
            "geometry", [](const Element& e) { return e.description().geometryText; },
            "Kind, sense and axis or plane with three indices: '4+ [0 0 1]', 'm (1 -1 0)'.")
        .def_property_readonly(
            "display", [](const Element& e) { return e.description().displayText; },
            "The same as a reader writes it: four indices in the hexagonal family.")
        .def_property_readonly(
            "hkl", [](const Element& e) { return e.description().hkl; },
            "The action on reflection indices, (h k l) W^-1: '-k,h,l'.")
        .def_property_readonly(
            "hkl_matrix", [](const Element& e) { return intMatrix(e.description().hklMatrix); },
            "The same as the 3x3 integer matrix M acting on the column (h k l): h' = M h, M = (W^-1)^T.")
        .def_property_readonly(
            "shelxl_twin", [](const Element& e) { return e.description().shelxlTwin; },
            "The SHELXL card of the two-domain twin by this operation: 'TWIN 0 1 0 1 0 0 0 0 -1 2' (in the "
            "family's axes).")
        .def_property_readonly("order", &Element::order, "The smallest n with g^n = 1.")
        .def_property_readonly("inverse", &Element::inverse)
        .def(
            "__mul__",
            [](const Element& a, const Element& b) {
                // Each family has its own axes and its own numbering, so a product is formed only
                // inside one family and one data set. Throwing value_error gives the script a
                // ValueError.
                if (a.family != b.family || !sameData(a, b))
                    throw py::value_error("the two elements are of different families");
                // The order of the factors matters. With a = '-y,x,z' and b = 'x,-y,-z', a * b
                // sends (x, y, z) through b to (x, -y, -z) and then through a to 'y,x,-z', while b
                // * a gives '-y,-x,-z'.
                return a.times(b);
            },
            "a * b: first b, then a, as the product of the matrices.")
        .def(
            "to_dict", [](const Element& e) { return jsonLoads(e.toJson()); },
            "The element's object of orvantis-catalogue --elements --json.")
        .def("__eq__", [](const Element& a,
                          const Element& b) { return a.family == b.family && a.number == b.number && sameData(a, b); })
        .def("__hash__",
             [](const Element& e) { return py::hash(py::make_tuple(static_cast<int>(e.family), e.number.value())); })
        .def("__repr__", &Element::repr);
}

}  // namespace

// Hands back the class object of PointGroup, so that the caller can attach further members to it
// once the types they need are registered.
PointGroupClass bindPointGroupsAndElements(py::module_& m) {
    // Element is registered before PointGroup because pybind11 writes a signature when a member is
    // defined, and shows a raw C++ type name for a class it does not know yet.
    bindElements(m);
    PointGroupClass pointGroup(m, "PointGroup", "One of the 32 crystallographic point groups, as a parent group G.");
    // As with Element, equality also compares the data while the hash takes the number alone, so
    // groups of two data sets with the same number hash alike without being equal by that fact.
    pointGroup.def_readonly("number", &PointGroup::number, "Its number in International Tables, 1 to 32.")
        .def_property_readonly("international", [](const PointGroup& g) { return g.symbol(Notation::International); })
        .def_property_readonly("schoenflies", [](const PointGroup& g) { return g.symbol(Notation::Schoenflies); })
        .def_property_readonly("order", &PointGroup::order)
        .def_property_readonly("family", [](const PointGroup& g) { return std::string(familyName(g.family())); })
        .def_property_readonly("elements", &PointGroup::elements, "Its elements in G's order, as orvantis lists them.")
        .def_property_readonly("subgroups", &PointGroup::subgroups,
                               "Its subgroups F in the order of orvantis's F list.")
        .def("__eq__", [](const PointGroup& a, const PointGroup& b) { return a.number == b.number && sameData(a, b); })
        .def("__hash__", [](const PointGroup& g) { return py::hash(py::int_(g.number.value())); })
        .def("__repr__", &PointGroup::repr);

    // Python's None for the folder arrives as an empty optional, through the casters of
    // pybind11/stl.h.
    m.def(
        "point_groups",
        [](const std::optional<std::string>& d) {
            // Loaded once before the loop; the 32 entries then share this one reference instead of
            // each asking for the data again.
            DataRef data = loadData(d);
            std::vector<PointGroup> out;
            // Point group numbers start at 1, so the bound is inclusive and the group numbered g
            // stands at list index g - 1: number 1 at index 0, number 32 at index 31.
            for (int g = 1; g <= kPointGroups; ++g) out.push_back({data, PointGroupNo{g}});
            return out;
        },
        dataDirArgument(), "The 32 point groups in the order of their numbers.");
    // Number, symbol and oriented symbol all come in through the one argument g; pointGroupOf
    // tells them apart, and the binding itself checks nothing.
    m.def("point_group", &pointGroupOf, py::arg("g"), dataDirArgument(),
          "A point group by its number 1 to 32, its symbol in either notation ('m-3m', 'Oh') or an oriented symbol "
          "('4z mx mxy'), which names the point group of its type.");
    // Goes through loadData like the other functions, so it reports the folder that the same
    // data_dir argument would give them, and asking for it loads the data.
    m.def(
        "data_folder", [](const std::optional<std::string>& d) { return loadData(d)->folder; }, dataDirArgument(),
        "The folder the data are read from.");
    return pointGroup;
}

}  // namespace orv::python
