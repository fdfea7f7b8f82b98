// The subgroups of a point group G, as G's list names them.
#include <pybind11/stl.h>

#include "python/arguments.hpp"
#include "python/bindings.hpp"
#include "python/conversions.hpp"

namespace orv::python {

namespace py = pybind11;

void bindSubgroups(py::module_& m) {
    // Equality also asks sameData, which the hash leaves out. Subgroups with the same numbers but
    // different data thus share a hash and still compare unequal, which Python's dicts and sets
    // allow. What must hold is the reverse: equal subgroups need equal hashes, so the hash may use
    // only values that equality compares too.
    py::class_<Subgroup>(m, "Subgroup", "A group of G: G itself or a subgroup in G's list, by its oriented symbol.")
        .def_property_readonly("international", [](const Subgroup& s) { return s.symbol(Notation::International); })
        .def_property_readonly("schoenflies", [](const Subgroup& s) { return s.symbol(Notation::Schoenflies); })
        .def_property_readonly("is_g", &Subgroup::isG)
        .def_property_readonly("number", &Subgroup::numberInFamily,
                               "Its number in the family's list of subgroups; None for G.")
        .def_property_readonly("position", &Subgroup::positionInList,
                               "Its position in G's subgroup list (the number orvantis shows); None for G.")
        .def_property_readonly("order", &Subgroup::order)
        .def_property_readonly("elements", &Subgroup::elements, "Its elements, in G's order.")
        .def_property_readonly("type", &Subgroup::typeGroup, "The point group of its type: 4z mx mxy is of type 4mm.")
        .def("__eq__",
             [](const Subgroup& a, const Subgroup& b) { return a.g == b.g && a.group == b.group && sameData(a, b); })
        .def("__hash__",
             [](const Subgroup& s) { return py::hash(py::make_tuple(s.g.value(), s.group.isG, s.group.sub.value())); })
        .def("__repr__", &Subgroup::repr);

    // The lambda's return type is deduced, so both returns must be the same vector type; the
    // caller gets a Python list even when f names a single subgroup.
    m.def(
        "subgroups",
        [](const py::object& g, const py::object& type, const std::optional<std::string>& d) {
            const PointGroup pg = pointGroupOf(g, d);
            // None is handled before subgroupsOf, which is left to interpret only an f that was
            // given.
            if (type.is_none()) return pg.subgroups();
            std::vector<Subgroup> out;
            // The positions count in G's own list, so pg.listed turns each into its Subgroup, and
            // their order is kept.
            for (ListPosition k : subgroupsOf(pg, type).positions) out.push_back(pg.listed(k));
            return out;
        },
        py::arg("g"), py::arg("f") = py::none(), dataDirArgument(),
        "The subgroups in G's list that f names, in the list's order: every one of a type ('4mm'), the one with an "
        "oriented symbol or position; all of them when f is None.");
}

}  // namespace orv::python
