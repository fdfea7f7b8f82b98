// The twin laws of the domain pairs of a descent, options 5 to 7 of orvantis.
#include <pybind11/stl.h>

#include "python/arguments.hpp"
#include "python/bindings.hpp"
#include "python/conversions.hpp"

namespace orv::python {

namespace py = pybind11;

namespace {

// Each view joins a law with its descent, because the law holds groups and elements as positions
// that only the descent can turn into objects.
std::vector<TwinLawView> twinLawsOf(const DescentValue& v) {
    std::vector<TwinLawView> out;
    for (const TwinLaw& law : v.descent().twinLaws) out.push_back({law, v});
    return out;
}

// Takes two different states in the order given, representative pair or not, so the law is
// computed on each call and not looked up among the stored ones. stateOf gets the argument's name
// along with its number.
TwinLawView twinLawOfPair(const DescentValue& v, long i, long j) {
    const StateNo si = stateOf(v, i, "i"), sj = stateOf(v, j, "j");
    if (si == sj)
        throw py::value_error("i and j are both " + std::to_string(i) + ": a domain pair needs two different states");
    return {twinLaw(v.t(), v.descent(), si, sj), v};
}

TwinLawView twinLawOfElement(const DescentValue& v, const py::object& g) {
    const PositionInG p = positionOf(v, g);
    // The element counts only through the state j to which it carries S(1). Two elements with the
    // same image give the same law, and the law's carrying element, the first in G that does this,
    // need not be g itself.
    const StateNo j = v.descent().image(p, StateNo{1});
    // An element that leaves S(1) in place belongs to F and would pair the state with itself.
    if (j == StateNo{1}) {
        throw py::value_error("the element " + v.at(p).symbol(Notation::International) +
                              " is in F = " + v.group(v.descent().famF).symbol(Notation::International) +
                              ": it leaves S(1) as it is, so {S(1),gS(1)} is no pair; give an element of G outside F");
    }
    return {twinLaw(v.t(), v.descent(), StateNo{1}, j), v};
}

}  // namespace

void bindTwinLaws(py::module_& m, DescentClass& descent, PairClassClass& pairClass) {
    py::class_<TwinLawView>(m, "TwinLaw", "The twin law of a domain pair {S(i),S(j)}.")
        .def_readonly("i", &TwinLaw::i)
        .def_readonly("j", &TwinLaw::j)
        .def_property_readonly("F_i", &TwinLawView::groupFi, "F(i).")
        .def_property_readonly("F_ij", &TwinLawView::groupFij, "F(i,j) = F(i) ∩ F(j).")
        .def_property_readonly(
            "exchanging", [](const TwinLawView& w) { return optionalElement(w.v, w.exchanging); },
            "g(i,j)*, the first element of G that exchanges S(i) and S(j); None when none does.")
        .def_property_readonly(
            "J",
            [](const TwinLawView& w) -> py::object {
                // J is read only when an exchanging element exists; otherwise both properties are
                // None together.
                return w.exchanging.valid() ? py::cast(w.v.group(w.J)) : py::none();
            },
            "J(i,j) = F(i,j) + g(i,j)* F(i,j), the symmetry group of the pair; None without an exchanging element.")
        .def_property_readonly("carrying", &TwinLawView::carryingElement,
                               "g(i,j), the first element of G that carries S(i) to S(j).")
        .def_property_readonly("K", &TwinLawView::groupK, "K(i,j) = < F(i), g(i,j) >, the twinning group.")
        .def("__repr__", &TwinLawView::repr);

    descent
        .def_property_readonly("twin_laws", &twinLawsOf,
                               "The twin laws of the representative pairs {S(1),S(j)} (option 5).")
        .def("twin_law", &twinLawOfPair, py::arg("i"), py::arg("j"), "The twin law of the pair {S(i),S(j)} (option 7).")
        .def("twin_law_of", &twinLawOfElement, py::arg("g"),
             "The twin law of the pair {S(1),gS(1)} for an element g of G outside F (option 6).");
    // The trivial class has no twin law, so twinLaws begins with class x = 1: class 1 reads entry
    // 0, class 3 entry 2. The test for the trivial class must come first, since x = 0 would index
    // before the first entry.
    pairClass.def_property_readonly(
        "twin_law",
        [](const PairClassView& c) -> py::object {
            return c.trivial() ? py::none() : py::cast(TwinLawView{c.v.descent().twinLaws[c.x - 1], c.v});
        },
        "The twin law of the representative pair; None for the trivial class.");
}

}  // namespace orv::python
