// The Python module orvantis: the point groups, their elements and subgroups, and the analysis
// of a descent G > F, from the same tables and the same analyse() as the programs.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <optional>

#include "analysis/polarization.hpp"
#include "analysis/element_geometry.hpp"
#include "catalogue/catalogue.hpp"
#include "catalogue/ferroic_text.hpp"
#include "catalogue/lookup.hpp"
#include "output/stereogram.hpp"
#include "python/data.hpp"
#include "python/twins.hpp"
#include "python/values.hpp"

namespace py = pybind11;

namespace orv::python {

namespace {

// A domain state S(i), a class of domain pairs and a twin law, each with its descent.
struct DomainState {
    DescentValue v;
    StateNo i;
};
struct PairClassView {
    DescentValue v;
    int x = 0;  // 0: the trivial class; else Descent::classes[x - 1]
};
struct TwinLawView {
    DescentValue v;
    TwinLaw law;
};
// The ferroic properties of a descent, one of its tensors, the ferroic side of a class of
// domain pairs, and a wall.
struct FerroicView {
    DescentValue v;
};
struct FerroicTensorView {
    DescentValue v;
    std::size_t k = 0;
};
struct FerroicPairView {
    DescentValue v;
    std::size_t x = 0;  // Descent::classes[x]
    const FerroicPair& pair() const { return v.ferroic->pairs[x]; }
};
struct WallView {
    ferroic::Wall wall;
};

std::string gSymbol(const Tables& t, PointGroupNo g) { return symbolText(t.symbol(Notation::International, g)); }

// G from a PointGroup, a number 1..32 or a symbol.
PointGroup pointGroupOf(const py::object& x, const std::optional<std::string>& dataDir) {
    if (py::isinstance<PointGroup>(x)) return x.cast<PointGroup>();
    DataRef data = loadData(dataDir);
    if (py::isinstance<py::bool_>(x) || !(py::isinstance<py::int_>(x) || py::isinstance<py::str>(x))) {
        throw py::type_error("a point group is a PointGroup, a number 1 to 32 or a symbol, not " +
                             std::string(py::str(py::type::of(x).attr("__name__"))));
    }
    if (py::isinstance<py::int_>(x)) {
        const long n = x.cast<long>();
        if (n < 1 || n > kPointGroups) {
            throw py::value_error("no point group number " + std::to_string(n) + ": the numbers are 1 to 32");
        }
        return {data, PointGroupNo{static_cast<int>(n)}};
    }
    const std::string symbol = x.cast<std::string>();
    const PointGroupNo g = catalogue::pointGroupBySymbol(data->tables, symbol);
    if (!g.valid()) {
        throw py::value_error("no point group " + quoted(symbol) +
                              ": give a number 1 to 32, a symbol in either notation such as m-3m or Oh, or an "
                              "oriented symbol such as 4z mx mxy");
    }
    return {data, g};
}

// The listed subgroups of G that F names (a position, a Subgroup, an oriented or a type
// symbol), with how it named them.
catalogue::SubgroupChoice subgroupsOf(const PointGroup& g, const py::object& f) {
    const Tables& t = g.t();
    const int n = t.listCount(g.number);
    catalogue::SubgroupChoice choice;
    if (py::isinstance<Subgroup>(f)) {
        const Subgroup s = f.cast<Subgroup>();
        const ListPosition k =
            s.group.isG || s.family() != t.family(g.number) ? ListPosition{} : t.listPosition(g.number, s.group.sub);
        if (!k.valid()) {
            throw py::value_error("the subgroup " + s.symbol(Notation::International) +
                                  " is not in the list of G = " + gSymbol(t, g.number) + " (" + std::to_string(n) +
                                  " subgroups; see point_group(" + quoted(gSymbol(t, g.number)) + ").subgroups)");
        }
        choice.by = catalogue::SubgroupChoice::By::Oriented;
        choice.positions = {k};
        return choice;
    }
    if (py::isinstance<py::bool_>(f) || !(py::isinstance<py::int_>(f) || py::isinstance<py::str>(f))) {
        throw py::type_error("a subgroup is a Subgroup, a position in G's list or a symbol, not " +
                             std::string(py::str(py::type::of(f).attr("__name__"))));
    }
    if (n < 1) throw py::value_error("G = " + gSymbol(t, g.number) + " has no proper subgroup in the data's lists");
    if (py::isinstance<py::int_>(f)) {
        const long k = f.cast<long>();
        if (k < 1 || k > n) {
            throw py::value_error("position " + std::to_string(k) + " is not in the subgroup list of G = " +
                                  gSymbol(t, g.number) + ": the positions are 1 to " + std::to_string(n));
        }
        choice.by = catalogue::SubgroupChoice::By::Oriented;
        choice.positions = {ListPosition{static_cast<int>(k)}};
        return choice;
    }
    const std::string symbol = f.cast<std::string>();
    choice = catalogue::subgroupsBySymbol(t, g.number, symbol);
    if (choice.by == catalogue::SubgroupChoice::By::Nothing) {
        throw py::value_error("G = " + gSymbol(t, g.number) + " lists no subgroup " + quoted(symbol) +
                              ": give a position 1 to " + std::to_string(n) +
                              ", an oriented symbol of G's list in either notation (point_group(" +
                              quoted(gSymbol(t, g.number)) + ").subgroups) or a type such as 4mm or C4v; types " +
                              "listed for G: " + catalogue::typesListed(t, g.number, Notation::International));
    }
    if (choice.positions.empty()) {
        throw py::value_error("G = " + gSymbol(t, g.number) + " lists no subgroup of type " + symbol +
                              "; the types it lists: " + catalogue::typesListed(t, g.number, Notation::International));
    }
    return choice;
}

DescentValue descentOf(const PointGroup& g, ListPosition k) { return DescentValue::of(g.data, g.number, k); }

// The position in G of an element given as an Element, its number in the family or a symbol.
PositionInG positionOf(const DescentValue& v, const py::object& x) {
    const Tables& t = v.t();
    const Family f = v.d->family;
    ElementNo e;
    std::string shown;
    if (py::isinstance<Element>(x)) {
        const Element el = x.cast<Element>();
        if (el.family != f) {
            throw py::value_error("the element " + el.symbol(Notation::International) + " is of the " +
                                  std::string(familyName(el.family)) + " family; G = " + gSymbol(t, v.d->g) +
                                  " is of the " + std::string(familyName(f)));
        }
        e = el.number;
    } else if (py::isinstance<py::int_>(x) && !py::isinstance<py::bool_>(x)) {
        const long n = x.cast<long>();
        if (n < 1 || n > elementCount(f)) {
            throw py::value_error("no element number " + std::to_string(n) + " in the " + std::string(familyName(f)) +
                                  " family: the numbers are 1 to " + std::to_string(elementCount(f)));
        }
        e = ElementNo{static_cast<int>(n)};
    } else if (py::isinstance<py::str>(x)) {
        shown = x.cast<std::string>();
        for (int n = 1; n <= elementCount(f) && !e.valid(); ++n) {
            for (Notation notation : {Notation::International, Notation::Schoenflies}) {
                if (symbolText(t.symbol(f, notation, ElementNo{n})) == shown) e = ElementNo{n};
            }
        }
        if (!e.valid()) {
            throw py::value_error("no element " + quoted(shown) + " in the " + std::string(familyName(f)) +
                                  " family: give an Element, its number or its symbol in either notation (4z, C4z)");
        }
    } else {
        throw py::type_error("an element is an Element, its number in the family or its symbol");
    }
    const PositionInG p = t.position(v.d->g, e);
    if (!p.valid()) {
        std::string listed;
        for (int q = 1; q <= t.order(v.d->g); ++q) {
            if (q > 1) listed += ", ";
            listed += v.at(PositionInG{q}).symbol(Notation::International);
        }
        throw py::value_error("the element " + symbolText(t.symbol(f, Notation::International, e)) + " (number " +
                              std::to_string(e.value()) + ") is not in G = " + gSymbol(t, v.d->g) +
                              ", whose elements are " + listed);
    }
    return p;
}

StateNo stateOf(const DescentValue& v, long i, const char* name) {
    if (i < 1 || i > v.d->stateCount) {
        throw py::value_error(std::string(name) + " = " + std::to_string(i) + " is not a domain state: " +
                              gSymbol(v.t(), v.d->g) + " > " + v.group(v.d->famF).symbol(Notation::International) +
                              " has the states 1 to " + std::to_string(v.d->stateCount));
    }
    return StateNo{static_cast<int>(i)};
}

py::object optionalElement(const DescentValue& v, PositionInG p) { return p.valid() ? py::cast(v.at(p)) : py::none(); }

py::object jsonLoads(const std::string& text) { return py::module_::import("json").attr("loads")(text); }

py::array_t<int> intMatrix(const IntMatrix& m) {
    py::array_t<int> a({3, 3});
    auto r = a.mutable_unchecked<2>();
    for (py::ssize_t i = 0; i < 3; ++i)
        for (py::ssize_t j = 0; j < 3; ++j) r(i, j) = m[i][j];
    return a;
}

py::object intVector(const ferroic::Vec3& v) {
    if (v == ferroic::Vec3{}) return py::none();
    py::array_t<long long> a(3);
    auto r = a.mutable_unchecked<1>();
    for (py::ssize_t i = 0; i < 3; ++i) r(i) = v[static_cast<std::size_t>(i)];
    return a;
}

py::object fraction(const ferroic::Rational& q) {
    return py::module_::import("fractions").attr("Fraction")(q.numerator(), q.denominator());
}

py::array_t<double> floatMatrix(const std::array<std::array<double, 3>, 3>& m) {
    py::array_t<double> a({3, 3});
    auto r = a.mutable_unchecked<2>();
    for (py::ssize_t i = 0; i < 3; ++i)
        for (py::ssize_t j = 0; j < 3; ++j) r(i, j) = m[i][j];
    return a;
}

// The descents of the catalogue in its order, analysed one at a time as they are asked for.
class CatalogueIterator {
public:
    CatalogueIterator(DataRef data, bool classes, bool species)
        : data_(std::move(data)), classes_(classes), species_(species) {
        catalogue::Options all;
        pairs_ = catalogue::namedPairs(data_->tables, all);
    }
    DescentValue next() {
        const Tables& t = data_->tables;
        while (next_ < pairs_.size()) {
            std::optional<Descent> d = catalogue::selectedDescent(t, data_->species, classes_, species_, pairs_[next_++]);
            if (d) return DescentValue::of(data_, std::move(*d));
        }
        throw py::stop_iteration();
    }

private:
    DataRef data_;
    bool classes_;
    bool species_;
    std::vector<catalogue::Pair> pairs_;
    std::size_t next_ = 0;
};

template <typename T>
bool sameData(const T& a, const T& b) {
    return a.data->folder == b.data->folder;
}

}  // namespace

}  // namespace orv::python

PYBIND11_MODULE(orvantis, m) {
    using namespace orv;
    using namespace orv::python;
    registerErrors();
    m.doc() =
        "Ferroic domain states, domain pairs and twin laws of the descents G > F between the 32 "
        "crystallographic point groups: the analyses of the orvantis program as Python values.";
    m.attr("__version__") = ORVANTIS_VERSION;
    const auto dataDir = py::arg("data_dir") = py::none();

    py::class_<Element>(m, "Element", "An operation of the cubic (m-3m) or the hexagonal (6/mmm) family.")
        .def_property_readonly(
            "number", [](const Element& e) { return e.number.value(); },
            "Its number in the family: 1 to 48 (cubic) or 1 to 24 (hexagonal).")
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
            "kind",
            [](const Element& e) {
                return std::string(ferroic::kindSymbol(ferroic::describe(e.family, e.number).geometry.kind));
            },
            "1, 2, 3, 4, 6, -1, m, -3, -4 or -6.")
        .def_property_readonly(
            "sense", [](const Element& e) { return ferroic::describe(e.family, e.number).geometry.sense; },
            "+1 or -1 for 3, 4, 6, -3, -4, -6 (International Tables' n+ and n-); 0 otherwise.")
        .def_property_readonly(
            "axis", [](const Element& e) { return intVector(ferroic::describe(e.family, e.number).geometry.axis); },
            "The axis [u v w] in the family's axes (numpy int array), or None for 1, -1 and m.")
        .def_property_readonly(
            "plane", [](const Element& e) { return intVector(ferroic::describe(e.family, e.number).geometry.plane); },
            "The mirror plane (h k l) of an m in the family's axes (numpy int array), or None.")
        .def_property_readonly(
            "geometry", [](const Element& e) { return ferroic::describe(e.family, e.number).geometryText; },
            "Kind, sense and axis or plane with three indices: '4+ [0 0 1]', 'm (1 -1 0)'.")
        .def_property_readonly(
            "display", [](const Element& e) { return ferroic::describe(e.family, e.number).displayText; },
            "The same as a reader writes it: four indices in the hexagonal family.")
        .def_property_readonly(
            "hkl", [](const Element& e) { return ferroic::describe(e.family, e.number).hkl; },
            "The action on reflection indices, (h k l) W^-1: '-k,h,l'.")
        .def_property_readonly("order", &Element::order, "The smallest n with g^n = 1.")
        .def_property_readonly("inverse", &Element::inverse)
        .def(
            "__mul__",
            [](const Element& a, const Element& b) {
                if (a.family != b.family || !sameData(a, b))
                    throw py::value_error("the two elements are of different families");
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

    py::class_<Subgroup>(m, "Subgroup", "A group of G: G itself or a subgroup in G's list, by its oriented symbol.")
        .def_property_readonly("international", [](const Subgroup& s) { return s.symbol(Notation::International); })
        .def_property_readonly("schoenflies", [](const Subgroup& s) { return s.symbol(Notation::Schoenflies); })
        .def_property_readonly("is_g", [](const Subgroup& s) { return s.group.isG; })
        .def_property_readonly(
            "number",
            [](const Subgroup& s) -> py::object { return s.group.isG ? py::none() : py::cast(s.group.sub.value()); },
            "Its number in the family's list of subgroups; None for G.")
        .def_property_readonly(
            "position",
            [](const Subgroup& s) -> py::object {
                return s.position().valid() ? py::cast(s.position().value()) : py::none();
            },
            "Its position in G's subgroup list (the number orvantis shows); None for G.")
        .def_property_readonly("order", &Subgroup::order)
        .def_property_readonly("elements", &Subgroup::elements, "Its elements, in G's order.")
        .def_property_readonly(
            "type",
            [](const Subgroup& s) {
                return PointGroup{s.data, s.type()};
            },
            "The point group of its type: 4z mx mxy is of type 4mm.")
        .def("__eq__",
             [](const Subgroup& a, const Subgroup& b) { return a.g == b.g && a.group == b.group && sameData(a, b); })
        .def("__hash__",
             [](const Subgroup& s) { return py::hash(py::make_tuple(s.g.value(), s.group.isG, s.group.sub.value())); })
        .def("__repr__", &Subgroup::repr);

    py::class_<PointGroup>(m, "PointGroup", "One of the 32 crystallographic point groups, as a parent group G.")
        .def_property_readonly(
            "number", [](const PointGroup& g) { return g.number.value(); },
            "Its number in International Tables, 1 to 32.")
        .def_property_readonly("international", [](const PointGroup& g) { return g.symbol(Notation::International); })
        .def_property_readonly("schoenflies", [](const PointGroup& g) { return g.symbol(Notation::Schoenflies); })
        .def_property_readonly("order", [](const PointGroup& g) { return g.t().order(g.number); })
        .def(
            "stereogram",
            [](const PointGroup& g, const std::string& kind, const std::string& notation) {
                if (kind != "elements" && kind != "positions") {
                    throw py::value_error("no stereogram '" + kind + "' of a point group: give 'elements' or 'positions'");
                }
                if (notation != "international" && notation != "schoenflies") {
                    throw py::value_error("no notation '" + notation + "': give 'international' or 'schoenflies'");
                }
                return groupStereogram(g.t(), g.number,
                                       kind == "elements" ? StereogramKind::SymmetryElements
                                                          : StereogramKind::GeneralPositions,
                                       notation == "international" ? Notation::International : Notation::Schoenflies);
            },
            py::arg("kind") = "elements", py::arg("notation") = "international",
            "The stereogram as SVG text: 'elements' (the symmetry elements) or 'positions' (the general positions).")
        .def(
            "_repr_svg_",
            [](const PointGroup& g) {
                return groupStereogram(g.t(), g.number, StereogramKind::SymmetryElements, Notation::International);
            },
            "The symmetry elements, for a notebook.")
        .def_property_readonly("family",
                               [](const PointGroup& g) { return std::string(familyName(g.t().family(g.number))); })
        .def_property_readonly("elements", &PointGroup::elements, "Its elements in G's order, as orvantis lists them.")
        .def_property_readonly(
            "subgroups",
            [](const PointGroup& g) {
                std::vector<Subgroup> out;
                for (int k = 1; k <= g.t().listCount(g.number); ++k) {
                    out.push_back({g.data, g.number, GroupOfG{false, g.t().listed(g.number, ListPosition{k})}});
                }
                return out;
            },
            "Its subgroups F in the order of orvantis's F list.")
        .def("__eq__", [](const PointGroup& a, const PointGroup& b) { return a.number == b.number && sameData(a, b); })
        .def("__hash__", [](const PointGroup& g) { return py::hash(py::int_(g.number.value())); })
        .def("__repr__", &PointGroup::repr);

    py::class_<DomainState>(m, "DomainState",
                            "A domain state S(i) = g(i) S(1), with its stabiliser F(i) = g(i) F g(i)^-1.")
        .def_property_readonly("i", [](const DomainState& s) { return s.i.value(); })
        .def_property_readonly("g", [](const DomainState& s) { return s.v.element(s.v.d->rep(s.i)); })
        .def_property_readonly("stabiliser", [](const DomainState& s) { return s.v.group(s.v.d->stabiliserOf(s.i)); })
        .def("__repr__", [](const DomainState& s) {
            const std::string i = std::to_string(s.i.value());
            return "DomainState(S(" + i + "), g(" + i +
                   ")=" + s.v.element(s.v.d->rep(s.i)).symbol(Notation::International) + ", F(" + i +
                   ")=" + s.v.group(s.v.d->stabiliserOf(s.i)).symbol(Notation::International) + ")";
        });

    py::class_<TwinLawView>(m, "TwinLaw", "The twin law of a domain pair {S(i),S(j)}.")
        .def_property_readonly("i", [](const TwinLawView& w) { return w.law.i.value(); })
        .def_property_readonly("j", [](const TwinLawView& w) { return w.law.j.value(); })
        .def_property_readonly(
            "F_i", [](const TwinLawView& w) { return w.v.group(w.law.fi); }, "F(i).")
        .def_property_readonly(
            "F_ij", [](const TwinLawView& w) { return w.v.group(w.law.fij); }, "F(i,j) = F(i) ∩ F(j).")
        .def_property_readonly(
            "exchanging", [](const TwinLawView& w) { return optionalElement(w.v, w.law.exchanging); },
            "g(i,j)*, the first element of G that exchanges S(i) and S(j); None when none does.")
        .def_property_readonly(
            "J",
            [](const TwinLawView& w) -> py::object {
                return w.law.exchanging.valid() ? py::cast(w.v.group(w.law.J)) : py::none();
            },
            "J(i,j) = F(i,j) + g(i,j)* F(i,j), the symmetry group of the pair; None without an exchanging element.")
        .def_property_readonly(
            "carrying", [](const TwinLawView& w) { return w.v.at(w.law.carrying); },
            "g(i,j), the first element of G that carries S(i) to S(j).")
        .def_property_readonly(
            "K", [](const TwinLawView& w) { return w.v.group(w.law.K); },
            "K(i,j) = < F(i), g(i,j) >, the twinning group.")
        .def("__repr__", [](const TwinLawView& w) { return twinLawRepr(w.v, w.law); });

    py::class_<WallView>(m, "Wall", "A permissible domain wall of a ferroelastic pair.")
        .def_property_readonly("kind",
                               [](const WallView& w) { return w.wall.kind == ferroic::WallKind::W ? "W" : "S"; })
        .def_property_readonly(
            "normal", [](const WallView& w) { return intVector(w.wall.normal); },
            "The Miller indices (h k l) of a W wall in the family's axes; None for an S wall.")
        .def_property_readonly(
            "neutral",
            [](const WallView& w) -> py::object { return w.wall.neutral ? py::cast(*w.wall.neutral) : py::none(); },
            "For a W wall of a ferroelectric pair: True when it carries no bound charge; else None.")
        .def("__repr__", [](const WallView& w) {
            if (w.wall.kind == ferroic::WallKind::S) return std::string("Wall('S')");
            const auto& n = w.wall.normal;
            std::string s =
                "Wall('W', (" + std::to_string(n[0]) + " " + std::to_string(n[1]) + " " + std::to_string(n[2]) + ")";
            if (w.wall.neutral) s += *w.wall.neutral ? ", neutral" : ", charged";
            return s + ")";
        });

    py::class_<FerroicTensorView>(m, "FerroicTensor", "How the domain states differ in one tensor T.")
        .def_property_readonly(
            "tensor",
            [](const FerroicTensorView& x) {
                return std::string(ferroic::tensorName(x.v.ferroic->tensors[x.k].tensor));
            },
            "polarization, strain, piezoelectric or opticalActivity.")
        .def_property_readonly(
            "dimension", [](const FerroicTensorView& x) { return x.v.ferroic->tensors[x.k].dimension; }, "dim V^F(T).")
        .def_property_readonly(
            "stabiliser", [](const FerroicTensorView& x) { return x.v.group(x.v.ferroic->tensors[x.k].stabiliser); },
            "G_T, between F and G.")
        .def_property_readonly(
            "states", [](const FerroicTensorView& x) { return x.v.ferroic->tensors[x.k].states; },
            "n_T = [G:G_T], the number of states that differ in T.")
        .def_property_readonly(
            "kind",
            [](const FerroicTensorView& x) {
                return std::string(ferroic::distinctionName(x.v.ferroic->tensors[x.k].kind));
            },
            "full, partial or non.")
        .def("__repr__", [](const FerroicTensorView& x) {
            const FerroicTensor& t = x.v.ferroic->tensors[x.k];
            return "FerroicTensor(" + quoted(ferroic::tensorName(t.tensor)) +
                   ", dimension=" + std::to_string(t.dimension) + ", states=" + std::to_string(t.states) + ", " +
                   quoted(ferroic::distinctionName(t.kind)) +
                   ", G_T=" + x.v.group(t.stabiliser).symbol(Notation::International) + ")";
        });

    py::class_<FerroicPairView>(m, "FerroicPair",
                                "What tells S(1) and S(j) of a representative pair apart, and how they meet.")
        .def_property_readonly("j", [](const FerroicPairView& p) { return p.pair().j.value(); })
        .def_property_readonly(
            "differs",
            [](const FerroicPairView& p) {
                std::vector<std::string> out;
                for (std::size_t k = 0; k < ferroic::kTensors.size(); ++k) {
                    if (p.pair().differs[k]) out.emplace_back(ferroic::tensorName(ferroic::kTensors[k]));
                }
                return out;
            },
            "The tensors in which the two states differ.")
        .def_property_readonly("ferroelectric", [](const FerroicPairView& p) { return p.pair().ferroelectric; })
        .def_property_readonly("ferroelastic", [](const FerroicPairView& p) { return p.pair().ferroelastic; })
        .def_property_readonly(
            "cosine",
            [](const FerroicPairView& p) -> py::object {
                return p.pair().cosine ? fraction(*p.pair().cosine) : py::none();
            },
            "The exact cosine of the angle between P(1) and P(j) (fractions.Fraction; hexagonal basal metric), or "
            "None.")
        .def_property_readonly(
            "angle",
            [](const FerroicPairView& p) -> py::object {
                return p.pair().cosine ? py::cast(ferroic::angleText(*p.pair().cosine)) : py::none();
            },
            "That angle in degrees as the catalogue writes it ('90.00'), or None.")
        .def_property_readonly("twin",
                               [](const FerroicPairView& p) {
                                   return std::string(twinKindName(p.pair().twin));
                               })
        .def_property_readonly(
            "walls",
            [](const FerroicPairView& p) -> py::object {
                if (!p.pair().walls.ferroelastic) return py::str("any");
                std::vector<WallView> out;
                for (const ferroic::Wall& w : p.pair().walls.walls) out.push_back({w});
                return py::cast(out);
            },
            "'any' when the two states have the same strain, else the list of the compatible walls (empty: none).")
        .def_property_readonly(
            "twin_operations",
            [](const FerroicPairView& p) {
                std::vector<Element> out;
                for (ElementNo e : p.pair().twinOperations) out.push_back(p.v.element(e));
                return out;
            },
            "The elements of J(1,j) - F(1,j), which exchange S(1) and S(j), in G's order.")
        .def("__repr__", [](const FerroicPairView& p) {
            const std::string differs = catalogue::differsText(p.pair(), " ", ferroic::tensorName);
            return "FerroicPair(S(" + std::to_string(p.pair().j.value()) + "), differs=" + quoted(differs) + ", " +
                   quoted(twinKindName(p.pair().twin)) + ")";
        });

    py::class_<FerroicView>(m, "Ferroic", "The ferroic properties of a descent: docs/physics.md defines each.")
        .def_property_readonly(
            "species", [](const FerroicView& f) { return f.v.ferroic->species.symbol; },
            "The Aizu species, 'm-3mF4mm'.")
        .def_property_readonly(
            "species_number", [](const FerroicView& f) { return f.v.ferroic->species.number; },
            "Its number, 1 to 212 in the order of the catalogue.")
        .def_property_readonly(
            "tensors",
            [](const FerroicView& f) {
                std::vector<FerroicTensorView> out;
                for (std::size_t k = 0; k < f.v.ferroic->tensors.size(); ++k) out.push_back({f.v, k});
                return out;
            },
            "Polarization, strain, piezoelectric and optical-activity tensors, in this order.")
        .def_property_readonly(
            "polarization",
            [](const FerroicView& f) -> py::object {
                if (f.v.ferroic->polarization.empty()) return py::none();
                py::list out;
                for (const ferroic::Vec3& p : f.v.ferroic->polarization) out.append(intVector(p));
                return out;
            },
            "The direction of P in each state S(i) in the family's axes, when F allows one polar direction; else None.")
        .def_property_readonly(
            "wall_counts",
            [](const FerroicView& f) {
                const ferroic::WallCounts& w = f.v.ferroic->wallCounts;
                py::dict d;
                d["pairs"] = w.pairs;
                d["W"] = w.w;
                d["S"] = w.s;
                d["none"] = w.none;
                return d;
            },
            "Over the pairs of distinct strain states: {'pairs', 'W', 'S', 'none'}.")
        .def_property_readonly(
            "pairs",
            [](const FerroicView& f) {
                std::vector<FerroicPairView> out;
                for (std::size_t x = 0; x < f.v.ferroic->pairs.size(); ++x) out.push_back({f.v, x});
                return out;
            },
            "One for each class of domain pairs but the trivial one, in their order.")
        .def("__repr__", [](const FerroicView& f) {
            return "Ferroic(" + quoted(f.v.ferroic->species.symbol) + ", species number " +
                   std::to_string(f.v.ferroic->species.number) + ")";
        });

    py::class_<PairClassView>(m, "PairClass",
                              "A class of domain pairs: the orbit of G on ordered pairs holding (S(1),S(j)).")
        .def_property_readonly(
            "number", [](const PairClassView& c) { return c.x + 1; }, "1 for the trivial class.")
        .def_property_readonly("trivial", [](const PairClassView& c) { return c.x == 0; })
        .def_property_readonly(
            "j", [](const PairClassView& c) { return c.x == 0 ? 1 : c.v.d->classes[c.x - 1].j.value(); },
            "The representative pair is {S(1),S(j)}.")
        .def_property_readonly(
            "pairs",
            [](const PairClassView& c) {
                std::vector<std::pair<int, int>> out;
                if (c.x == 0) {
                    for (int i = 1; i <= c.v.d->stateCount; ++i) out.emplace_back(i, i);
                } else {
                    for (const StatePair& p : c.v.d->pairsOf(c.v.d->classes[c.x - 1]))
                        out.emplace_back(p.first.value(), p.second.value());
                }
                return out;
            },
            "Every ordered pair (i, k) of the class.")
        .def_property_readonly(
            "twin_law",
            [](const PairClassView& c) -> py::object {
                return c.x == 0 ? py::none() : py::cast(TwinLawView{c.v, c.v.d->twinLaws[c.x - 1]});
            },
            "The twin law of the representative pair; None for the trivial class.")
        .def_property_readonly(
            "ferroic",
            [](const PairClassView& c) -> py::object {
                return c.x == 0 ? py::none() : py::cast(FerroicPairView{c.v, static_cast<std::size_t>(c.x - 1)});
            },
            "The ferroic properties of the representative pair; None for the trivial class.")
        .def("__repr__", [](const PairClassView& c) {
            const int j = c.x == 0 ? 1 : c.v.d->classes[c.x - 1].j.value();
            const int n = c.x == 0 ? c.v.d->stateCount : c.v.d->classes[c.x - 1].count;
            return "PairClass(" + std::to_string(c.x + 1) + (c.x == 0 ? ", trivial" : "") + ", {S(1),S(" +
                   std::to_string(j) + ")}, " + std::to_string(n) + " ordered pairs)";
        });

    py::class_<DescentValue>(m, "Descent", "The analysis of a descent G > F: menu options 1 to 7 of orvantis.")
        .def_property_readonly("G",
                               [](const DescentValue& v) {
                                   return PointGroup{v.data, v.d->g};
                               })
        .def_property_readonly("F", [](const DescentValue& v) { return v.group(v.d->famF); })
        .def_property_readonly(
            "index", [](const DescentValue& v) { return v.d->stateCount; }, "[G:F], the number of domain states.")
        .def_property_readonly(
            "same_symmetry_states", [](const DescentValue& v) { return statesWithSymmetryOfF(*v.d); },
            "[N_G(F):F], the number of states whose stabiliser is F.")
        .def_property_readonly(
            "cosets",
            [](const DescentValue& v) {
                std::vector<std::vector<Element>> out;
                for (int c = 1; c <= v.d->stateCount; ++c) {
                    auto& row = out.emplace_back();
                    for (int k = 1; k <= v.d->orderF; ++k) row.push_back(v.element(v.d->coset(StateNo{c}, k)));
                }
                return out;
            },
            "The left cosets g(i)F in the order of the decomposition (option 1), each a list of elements.")
        .def_property_readonly(
            "double_cosets",
            [](const DescentValue& v) {
                std::vector<std::vector<int>> out;
                bool open = false;
                for (int c = 1; c <= v.d->stateCount; ++c) {
                    if (!open) out.emplace_back();
                    out.back().push_back(c);
                    open = v.d->separatorAfter(StateNo{c}) == CosetSeparator::SameDoubleCoset;
                }
                return out;
            },
            "The double cosets F g F, each the list of the numbers i of its left cosets.")
        .def_property_readonly(
            "states",
            [](const DescentValue& v) {
                std::vector<DomainState> out;
                for (int i = 1; i <= v.d->stateCount; ++i) out.push_back({v, StateNo{i}});
                return out;
            },
            "The domain states S(1) ... S(index) (option 2).")
        .def(
            "permutation",
            [](const DescentValue& v, const py::object& g) {
                const PositionInG p = positionOf(v, g);
                std::vector<int> out;
                for (int i = 1; i <= v.d->stateCount; ++i) out.push_back(v.d->image(p, StateNo{i}).value());
                return out;
            },
            py::arg("g"), "The images of the states under g (option 3): result[i-1] = k when g S(i) = S(k).")
        .def_property_readonly(
            "classes",
            [](const DescentValue& v) {
                std::vector<PairClassView> out;
                for (int x = 0; x <= static_cast<int>(v.d->classes.size()); ++x) out.push_back({v, x});
                return out;
            },
            "The classes of domain pairs (option 4), the trivial class first.")
        .def_property_readonly(
            "twin_laws",
            [](const DescentValue& v) {
                std::vector<TwinLawView> out;
                for (const TwinLaw& law : v.d->twinLaws) out.push_back({v, law});
                return out;
            },
            "The twin laws of the representative pairs {S(1),S(j)} (option 5).")
        .def(
            "twin_law",
            [](const DescentValue& v, long i, long j) {
                const StateNo si = stateOf(v, i, "i"), sj = stateOf(v, j, "j");
                if (si == sj)
                    throw py::value_error("i and j are both " + std::to_string(i) +
                                          ": a domain pair needs two different states");
                return TwinLawView{v, twinLaw(v.t(), *v.d, si, sj)};
            },
            py::arg("i"), py::arg("j"), "The twin law of the pair {S(i),S(j)} (option 7).")
        .def(
            "twin_law_of",
            [](const DescentValue& v, const py::object& g) {
                const PositionInG p = positionOf(v, g);
                const StateNo j = v.d->image(p, StateNo{1});
                if (j == StateNo{1}) {
                    throw py::value_error(
                        "the element " + v.at(p).symbol(Notation::International) +
                        " is in F = " + v.group(v.d->famF).symbol(Notation::International) +
                        ": it leaves S(1) as it is, so {S(1),gS(1)} is no pair; give an element of G outside F");
                }
                return TwinLawView{v, twinLaw(v.t(), *v.d, StateNo{1}, j)};
            },
            py::arg("g"), "The twin law of the pair {S(1),gS(1)} for an element g of G outside F (option 6).")
        .def_property_readonly(
            "ferroic", [](const DescentValue& v) { return FerroicView{v}; },
            "The ferroic properties: species, tensors, polarization, walls.")
        .def(
            "to_dict",
            [](const DescentValue& v) {
                std::string line;
                catalogue::appendJsonLine(v.t(), *v.d, *v.ferroic, line);
                return jsonLoads(line);
            },
            "The descent's object of orvantis-catalogue --json, from the same writer.")
        .def(
            "stereogram",
            [](const DescentValue& v, const std::string& kind, const std::string& notation, long wallsOf) {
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
                Notation n;
                if (notation == "international") {
                    n = Notation::International;
                } else if (notation == "schoenflies") {
                    n = Notation::Schoenflies;
                } else {
                    throw py::value_error("no notation '" + notation + "': give 'international' or 'schoenflies'");
                }
                StateNo pair;
                if (wallsOf != 0) {
                    if (k != StereogramKind::DomainStates) {
                        throw py::value_error("walls_of draws walls on the stereogram 'states' only");
                    }
                    bool representative = false;
                    for (const PairClass& c : v.d->classes) representative = representative || c.j.value() == wallsOf;
                    if (!representative) {
                        std::string js;
                        for (const PairClass& c : v.d->classes) js += (js.empty() ? "" : ", ") + std::to_string(c.j.value());
                        throw py::value_error("walls_of = " + std::to_string(wallsOf) +
                                              " is no representative pair {S(1),S(j)}: give j among " +
                                              (js.empty() ? std::string("none (one state)") : js));
                    }
                    pair = StateNo{static_cast<int>(wallsOf)};
                }
                return stereogram(v.t(), *v.d, k, stereogramOptions(*v.ferroic, n, pair));
            },
            py::arg("kind") = "positions", py::arg("notation") = "international", py::arg("walls_of") = 0,
            "The stereogram as SVG text: 'elements' (the symmetry elements of G, those F keeps in one colour), "
            "'positions' (the general positions of G coloured by domain state) or 'states' (the poles of the "
            "states' polarization; walls_of=j adds the W walls of the class of {S(1),S(j)}).")
        .def(
            "_repr_svg_",
            [](const DescentValue& v) {
                return stereogram(v.t(), *v.d, StereogramKind::GeneralPositions, stereogramOptions(*v.ferroic,
                                                                                            Notation::International));
            },
            "The general positions of G by domain state, for a notebook.")
        .def("__repr__", &DescentValue::repr);

    py::class_<CatalogueIterator>(m, "CatalogueIterator")
        .def("__iter__", [](CatalogueIterator& it) -> CatalogueIterator& { return it; })
        .def("__next__", &CatalogueIterator::next);

    m.def(
        "point_groups",
        [](const std::optional<std::string>& d) {
            DataRef data = loadData(d);
            std::vector<PointGroup> out;
            for (int g = 1; g <= kPointGroups; ++g) out.push_back({data, PointGroupNo{g}});
            return out;
        },
        dataDir, "The 32 point groups in the order of their numbers.");
    m.def("point_group", &pointGroupOf, py::arg("g"), dataDir,
          "A point group by its number 1 to 32, its symbol in either notation ('m-3m', 'Oh') or an oriented symbol "
          "('4z mx mxy'), which names the point group of its type.");
    m.def(
        "subgroups",
        [](const py::object& g, const py::object& type, const std::optional<std::string>& d) {
            const PointGroup pg = pointGroupOf(g, d);
            std::vector<Subgroup> out;
            const Tables& t = pg.t();
            if (type.is_none()) {
                for (int k = 1; k <= t.listCount(pg.number); ++k)
                    out.push_back({pg.data, pg.number, GroupOfG{false, t.listed(pg.number, ListPosition{k})}});
                return out;
            }
            for (ListPosition k : subgroupsOf(pg, type).positions)
                out.push_back({pg.data, pg.number, GroupOfG{false, t.listed(pg.number, k)}});
            return out;
        },
        py::arg("g"), py::arg("f") = py::none(), dataDir,
        "The subgroups in G's list that f names, in the list's order: every one of a type ('4mm'), the one with an "
        "oriented symbol or position; all of them when f is None.");
    m.def(
        "descent",
        [](const py::object& g, const py::object& f, const std::optional<std::string>& d) {
            const PointGroup pg = pointGroupOf(g, d);
            const catalogue::SubgroupChoice choice = subgroupsOf(pg, f);
            if (choice.by == catalogue::SubgroupChoice::By::Type &&
                !catalogue::allConjugate(pg.t(), pg.number, choice.positions)) {
                throw py::value_error(
                    "G = " + gSymbol(pg.t(), pg.number) + " lists " + std::to_string(choice.positions.size()) +
                    " subgroups of type " + f.cast<std::string>() +
                    " that are not all conjugate in G, so their descents differ: give one of " +
                    catalogue::orientedSymbols(pg.t(), pg.number, choice.positions, Notation::International));
            }
            // All conjugate: their analyses differ only by orientation; the first stands for them.
            return descentOf(pg, choice.positions.front());
        },
        py::arg("g"), py::arg("f"), dataDir,
        "The analysis of G > F. G as for point_group(); F by its position in G's list, its oriented symbol in either "
        "notation, a Subgroup, or its type ('4mm'): the first of that type in G's list when they are all conjugate in "
        "G.");
    m.def(
        "catalogue",
        [](bool classes, bool species, const std::optional<std::string>& d) {
            return CatalogueIterator(loadData(d), classes, species);
        },
        py::arg("classes") = false, py::arg("species") = false, dataDir,
        "Every descent G > F of the data in the catalogue's order (433 with the shipped data); with classes=True one F "
        "for each class of subgroups conjugate in G, the first in G's list (247); with species=True the first descent "
        "of each Aizu species (212).");
    m.def(
        "data_folder", [](const std::optional<std::string>& d) { return loadData(d)->folder; }, dataDir,
        "The folder the data are read from.");
    defineTwinLaws(m);
}
