// The stereograms of a point group and of a descent, as SVG text.
#include "analysis/crystal_directions.hpp"
#include "drawing/stereogram.hpp"
#include "frontend/ferroic_text.hpp"
#include "python/arguments.hpp"
#include "python/bindings.hpp"

namespace orv::python {

namespace py = pybind11;

namespace {

// The match is exact and case-sensitive, so 'International' is refused like any unknown word. Both
// stereogram methods pass their notation through here and so raise the same ValueError.
Notation notationNamed(const std::string& notation) {
    if (notation == "international") return Notation::International;
    if (notation == "schoenflies") return Notation::Schoenflies;
    throw py::value_error("no notation '" + notation + "': give 'international' or 'schoenflies'");
}

std::string ofPointGroup(const PointGroup& g, const std::string& kind, const std::string& notation) {
    // With every other word refused here, the conditional below may take whatever is not
    // 'elements' to be 'positions'. The kind is checked before the notation, so when both are
    // wrong the error names the kind.
    if (kind != "elements" && kind != "positions") {
        throw py::value_error("no stereogram '" + kind + "' of a point group: give 'elements' or 'positions'");
    }
    return groupStereogram(g.t(), g.number,
                           kind == "elements" ? StereogramKind::SymmetryElements : StereogramKind::GeneralPositions,
                           notationNamed(notation));
}

// Why walls_of = j draws nothing, and the classes whose pairs do have W walls.
std::string noWallsToDraw(const DescentValue& v, StateNo j) {
    // One pass over the pairs gathers both halves of the message: walls, the text of pair j's own
    // walls, and with, the comma-separated j of the pairs that can be drawn.
    std::string with, walls;
    for (const FerroicPair& p : v.ferroic().pairs) {
        if (p.j == j)
            walls = frontend::wallsText(
                p, "; ", [&](const ferroic::Vec3& h) { return ferroic::displayPlane(v.descent().family, h); });
        // The same emptiness test as in ofDescent decides which j are offered. The notation is
        // fixed because only the presence of walls is read here.
        if (!stereogramOptions(v.ferroic(), Notation::International, p.j).walls.empty())
            with += (with.empty() ? "" : ", ") + std::to_string(p.j.value());
    }
    const std::string pair = "{S(1),S(" + std::to_string(j.value()) + ")}";
    // With j = 2 and drawable pairs 3 and 5, the text names {S(1),S(2)}, lists its walls and ends
    // in 'j among 3, 5'. With an empty list it says that no pair of the descent has W walls.
    return "walls_of = " + std::to_string(j.value()) + ": the pair " + pair +
           " has no W walls to draw (its walls: " + walls + "); " +
           (with.empty() ? std::string("no pair of this descent has W walls")
                         : "give walls_of = j for a pair with W walls, j among " + with);
}

std::string ofDescent(const DescentValue& v, const std::string& kind, const std::string& notation,
                      const py::object& wallsOfArgument) {
    // Python's bool is a subclass of int, so without the first test walls_of=True would pass as
    // state 1.
    if (py::isinstance<py::bool_>(wallsOfArgument) || !py::isinstance<py::int_>(wallsOfArgument)) {
        throw py::type_error("walls_of is a state number j, an int, not " +
                             std::string(py::str(py::type::of(wallsOfArgument).attr("__name__"))));
    }
    // An int beyond long's range is no state of any descent: the check below names the states.
    const long wallsOf = longOf(wallsOfArgument).value_or(-1);
    StereogramKind k;
    if (kind == "elements") {
        k = StereogramKind::SymmetryElements;
    } else if (kind == "positions") {
        k = StereogramKind::GeneralPositions;
    } else if (kind == "states") {
        k = StereogramKind::DomainStates;
    } else {
        throw py::value_error("no stereogram '" + kind + "': give 'elements', 'positions' or 'states'");
    }
    const Notation n = notationNamed(notation);
    // Keeps its default value unless walls_of names a pair; the last return passes it on in that
    // state to ask for no walls.
    StateNo pair;
    // 0, the default of walls_of, means no walls. An int too large for long has become -1, not 0,
    // so it enters this branch and is reported instead of being ignored.
    if (wallsOf != 0) {
        if (k != StereogramKind::DomainStates)
            throw py::value_error("walls_of draws walls on the stereogram 'states' only");
        bool representative = false;
        // The comparison is made on the long value, before the cast to int below. A number such as
        // 4294967298 therefore fails here instead of being cut down to 2 and drawing the walls of
        // another pair.
        for (const PairClass& c : v.descent().classes) representative = representative || c.j.value() == wallsOf;
        if (!representative) {
            std::string js;
            for (const PairClass& c : v.descent().classes) js += (js.empty() ? "" : ", ") + std::to_string(c.j.value());
            // The number is taken from the Python object because wallsOf reads -1 for an int
            // beyond long's range.
            throw py::value_error("walls_of = " + intText(wallsOfArgument) +
                                  " is no representative pair {S(1),S(j)}: give j among " +
                                  (js.empty() ? std::string("none (one state)") : js));
        }
        pair = StateNo{static_cast<int>(wallsOf)};
        const StereogramOptions o = stereogramOptions(v.ferroic(), n, pair);
        // A pair without W walls is an error, not a picture without walls, so the caller learns
        // which j to give instead.
        if (o.walls.empty()) throw py::value_error(noWallsToDraw(v, pair));
        return stereogram(v.t(), v.descent(), k, o);
    }
    return stereogram(v.t(), v.descent(), k, stereogramOptions(v.ferroic(), n, pair));
}

}  // namespace

// Adds methods to the two classes already bound. Notebooks call _repr_svg_ without arguments, so
// each version fixes the kind and notation that stereogram() has as defaults; a change of those
// defaults has to be made in both places.
void bindStereograms(PointGroupClass& pointGroup, DescentClass& descent) {
    pointGroup
        .def("stereogram", &ofPointGroup, py::arg("kind") = "elements", py::arg("notation") = "international",
             "The stereogram as SVG text: 'elements' (the symmetry elements) or 'positions' (the general positions).")
        .def(
            "_repr_svg_",
            [](const PointGroup& g) {
                return groupStereogram(g.t(), g.number, StereogramKind::SymmetryElements, Notation::International);
            },
            "The symmetry elements, for a notebook.");
    descent
        .def("stereogram", &ofDescent, py::arg("kind") = "positions", py::arg("notation") = "international",
             py::arg("walls_of") = 0,
             "The stereogram as SVG text: 'elements' (the symmetry elements of G, those F keeps in one colour), "
             "'positions' (the general positions of G coloured by domain state) or 'states' (the poles of the "
             "states' polarization; walls_of=j adds the W walls of the class of {S(1),S(j)}, neutral ones solid, "
             "charged ones dashed; ValueError when that pair has none).")
        .def(
            "_repr_svg_",
            [](const DescentValue& v) {
                return stereogram(v.t(), v.descent(), StereogramKind::GeneralPositions,
                                  stereogramOptions(v.ferroic(), Notation::International));
            },
            "The general positions of G by domain state, for a notebook.");
}

}  // namespace orv::python
