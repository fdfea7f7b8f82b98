// The ferroic properties of a descent: the Aizu species, how the states differ in the tensors,
// the polarization of every state, and for each class of pairs what tells its two states apart
// and the walls along which they meet.
#include <pybind11/stl.h>

#include "analysis/polarization.hpp"
#include "python/bindings.hpp"
#include "python/conversions.hpp"

namespace orv::python {

namespace py = pybind11;

namespace {

// neutral has three values. It is an optional, and pybind11/stl.h turns it into True, False or
// None; without that header the property could not be converted when read.
void bindWalls(py::module_& m) {
    py::class_<ferroic::Wall>(m, "Wall", "A permissible domain wall of a ferroelastic pair.")
        .def_property_readonly("kind",
                               [](const ferroic::Wall& w) { return w.kind == ferroic::WallKind::W ? "W" : "S"; })
        .def_property_readonly(
            "normal", [](const ferroic::Wall& w) { return intVector(w.normal); },
            "The Miller indices (h k l) of a W wall in the family's axes; None for an S wall.")
        .def_readonly("neutral", &ferroic::Wall::neutral,
                      "For a ferroelectric pair: True when the wall carries no bound charge for any polarization F "
                      "allows (and, for an S wall, any strain), False when it does for all but particular ones; "
                      "None for a pair that is not ferroelectric.")
        .def("__repr__", &wallRepr);
}

// A FerroicTensorView is a FerroicTensor together with its descent. The plain fields are read
// straight from the base, while the members of the view can also use the descent.
void bindTensors(py::module_& m) {
    py::class_<FerroicTensorView>(m, "FerroicTensor", "How the domain states differ in one tensor T.")
        .def_property_readonly(
            "tensor", [](const FerroicTensorView& x) { return std::string(ferroic::tensorName(x.tensor)); },
            "polarization, strain, piezoelectric or opticalActivity.")
        .def_readonly("dimension", &FerroicTensor::dimension, "dim V^F(T).")
        .def_property_readonly("stabiliser", &FerroicTensorView::groupT, "G_T, between F and G.")
        .def_readonly("states", &FerroicTensor::states, "n_T = [G:G_T], the number of states that differ in T.")
        .def_property_readonly(
            "kind", [](const FerroicTensorView& x) { return std::string(ferroic::distinctionName(x.kind)); },
            "full, partial or non.")
        .def("__repr__", &FerroicTensorView::repr);
}

// Built like FerroicTensorView: the numbers come from the FerroicPair base, and the view adds the
// descent to which the pair belongs.
void bindPairs(py::module_& m) {
    py::class_<FerroicPairView>(m, "FerroicPair",
                                "What tells S(1) and S(j) of a representative pair apart, and how they meet.")
        .def_readonly("j", &FerroicPair::j)
        .def_property_readonly(
            "differs",
            [](const FerroicPairView& p) {
                // differs holds one flag for each entry of kTensors, at the same index. If just
                // flags 0 and 2 are set, the result is the names of kTensors[0] and kTensors[2],
                // in that order; with no flag set it is an empty list.
                std::vector<std::string> out;
                for (std::size_t k = 0; k < ferroic::kTensors.size(); ++k) {
                    if (p.differs[k]) out.emplace_back(ferroic::tensorName(ferroic::kTensors[k]));
                }
                return out;
            },
            "The tensors in which the two states differ.")
        .def_readonly("ferroelectric", &FerroicPair::ferroelectric)
        .def_readonly("ferroelastic", &FerroicPair::ferroelastic)
        .def_property_readonly(
            "cosine",
            [](const FerroicPairView& p) -> py::object { return p.cosine ? fraction(*p.cosine) : py::none(); },
            "The exact cosine of the angle between P(1) and P(j) (fractions.Fraction; hexagonal basal metric), or "
            "None.")
        .def_property_readonly(
            "angle", [](const FerroicPairView& p) -> py::object { return p.angle(); },
            "That angle in degrees with two decimals as in the JSON (90.0, 109.47), or None.")
        .def_property_readonly(
            "twin",
            [](const FerroicPairView& p) -> py::object {
                // The kind is optional, so it is tested before it is dereferenced.
                return p.twin ? py::cast(std::string(twinKindName(*p.twin))) : py::none();
            },
            "'merohedral' or 'pseudo-merohedral'; None for a non-transposable pair, which no element exchanges.")
        .def_property_readonly(
            "walls",
            [](const FerroicPairView& p) -> py::object {
                // The flag is tested, not whether the list is empty, because the two cases are
                // opposites: "any" puts no condition on the wall, while an empty list means that
                // the strains differ and no wall is compatible.
                if (!p.walls.ferroelastic) return py::str("any");
                // The cast makes a new list of Wall objects on each read, so changing that list in
                // Python leaves the analysis as it was. It needs the Wall class that bindWalls
                // registers.
                return py::cast(p.walls.walls);
            },
            "'any' when the two states have the same strain, else the list of the compatible walls (empty: none).")
        .def_property_readonly(
            "neutral_zone", [](const FerroicPairView& p) { return intVector(p.walls.neutralZone); },
            "For a ferroelectric pair whose walls are 'any': the direction of P(j) - P(1) (numpy int array) when "
            "it is one line; a wall is neutral exactly when it contains it. Else None.")
        .def_property_readonly("twin_operations", &FerroicPairView::twinElements,
                               "The elements of J(1,j) - F(1,j), which exchange S(1) and S(j), in G's order.")
        .def("__repr__", &FerroicPairView::repr);
}

// Joins each tensor with the descent it came from and keeps the stored order.
std::vector<FerroicTensorView> tensorsOf(const FerroicView& f) {
    std::vector<FerroicTensorView> out;
    for (const FerroicTensor& x : f.p().tensors) out.push_back({x, f.v});
    return out;
}

// An empty vector means that F does not allow one single polar direction. It becomes None and not
// an empty list, so that a caller can tell "no direction" with a plain test. Otherwise the vector
// of S(i) is at index i-1.
py::object polarizationOf(const FerroicView& f) {
    if (f.p().polarization.empty()) return py::none();
    py::list out;
    for (const ferroic::Vec3& p : f.p().polarization) out.append(intVector(p));
    return out;
}

// The key 'none' holds a count like the other three; it has nothing to do with Python's None.
py::dict wallCountsOf(const FerroicView& f) {
    const ferroic::WallCounts& w = f.p().wallCounts;
    py::dict d;
    d["pairs"] = w.pairs;
    d["W"] = w.w;
    d["S"] = w.s;
    d["none"] = w.none;
    return d;
}

// The trivial class has no entry here, so pairs[k] of the result belongs to classes[k+1] of the
// Descent.
std::vector<FerroicPairView> pairsOf(const FerroicView& f) {
    std::vector<FerroicPairView> out;
    for (const FerroicPair& p : f.p().pairs) out.push_back({p, f.v});
    return out;
}

}  // namespace

// descent and pairClass are the class objects that bindDescents returns, already registered in the
// module; this function extends them in place. bindWalls, bindTensors and bindPairs register the
// types that the properties of Ferroic hand out.
void bindFerroic(py::module_& m, DescentClass& descent, PairClassClass& pairClass) {
    bindWalls(m);
    bindTensors(m);
    bindPairs(m);
    py::class_<FerroicView>(m, "Ferroic", "The ferroic properties of a descent: docs/physics.md defines each.")
        .def_property_readonly(
            "species", [](const FerroicView& f) { return f.p().species.symbol; }, "The Aizu species, 'm-3mF4mm'.")
        .def_property_readonly(
            "species_number", [](const FerroicView& f) { return f.p().species.number; },
            "Its number, 1 to 212 in the order of the catalogue.")
        .def_property_readonly("tensors", &tensorsOf,
                               "Polarization, strain, piezoelectric and optical-activity tensors, in this order.")
        .def_property_readonly(
            "polarization", &polarizationOf,
            "The direction of P in each state S(i) in the family's axes, when F allows one polar direction; else None.")
        .def_property_readonly("wall_counts", &wallCountsOf,
                               "Over the pairs of distinct strain states: {'pairs', 'W', 'S', 'none'}.")
        .def_property_readonly("pairs", &pairsOf,
                               "One for each class of domain pairs but the trivial one, in their order.")
        .def("__repr__", [](const FerroicView& f) {
            return "Ferroic(" + quoted(f.p().species.symbol) + ", species number " +
                   std::to_string(f.p().species.number) + ")";
        });

    // Makes a new view on each read, so v.ferroic is v.ferroic gives False in Python although both
    // show the same properties.
    descent.def_property_readonly(
        "ferroic", [](const DescentValue& v) { return FerroicView{v}; },
        "The ferroic properties: species, tensors, polarization, walls.");
    pairClass.def_property_readonly(
        "ferroic",
        [](const PairClassView& c) -> py::object {
            // x counts the trivial class as 0, whereas pairs starts at the first non-trivial
            // class: x = 1 reads pairs[0]. The test for the trivial class has to come first,
            // because x = 0 would give the index -1.
            return c.trivial() ? py::none() : py::cast(FerroicPairView{c.v.ferroic().pairs[c.x - 1], c.v});
        },
        "The ferroic properties of the representative pair; None for the trivial class.");
}

}  // namespace orv::python
