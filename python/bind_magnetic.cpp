// The magnetic point groups and descents G1' > F: their values as Python objects.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "analysis/element_products.hpp"
#include "analysis/magnetic_analysis.hpp"
#include "analysis/magnetic_point_groups.hpp"
#include "drawing/stereogram.hpp"
#include "frontend/magnetic_json.hpp"
#include "frontend/magnetic_lookup.hpp"
#include "python/arguments.hpp"
#include "python/bindings.hpp"
#include "python/conversions.hpp"

namespace py = pybind11;

namespace orv::python {

namespace {

// The magnetic context of a folder's data, with its species numbered over the whole magnetic
// catalogue: made once, when first asked for. The data of a folder live as long as the
// interpreter.
const MagneticContext& magneticContext(const DataRef& data) {
    // The lock is held while a context is being made, so two threads that ask for the same folder
    // at once share one context: the second waits and then finds it ready.
    static std::mutex guard;
    // The key is the address of the data. This holds only because the data are never freed;
    // otherwise a new folder at a reused address would get the context of an old one. The contexts
    // sit behind unique_ptr and are not erased, so the returned reference stays valid after the
    // lock is released.
    static std::map<const Data*, std::unique_ptr<MagneticContext>> made;
    const std::lock_guard<std::mutex> lock(guard);
    // For a new folder operator[] puts in a null pointer, and context refers to that slot, so the
    // next line fills the map itself. If making the context throws, the slot stays null and the
    // next call tries again.
    auto& context = made[data.get()];
    if (!context) context = std::make_unique<MagneticContext>(data->tables);
    return *context;
}

// A text as Python writes it in a repr: the primes of the symbols choose the quotes.
std::string pyText(const std::string& s) { return py::repr(py::str(s)).cast<std::string>(); }

// An element (R, θ) of a magnetic group.
struct MagneticElementValue {
    // Kept in the value so that an element can find its symbol without the group or descent it
    // came from.
    DataRef data;
    // The number x.e has a meaning only within a family: the same number names another operation
    // in the other family's list. The two must travel together.
    Family family = Family::Cubic;
    MagneticElement x;

    Element element() const { return {data, family, x.e}; }
    // The prime after the kind, as in the groups' symbols: "4'z", "m'x", "-1'", "1'".
    std::string symbol() const { return magneticElementSymbol(data->tables, family, x); }
    std::string repr() const {
        // theta is an 8-bit integer; to_string promotes it to int, so it prints as 1 or -1 and not
        // as a character.
        return "MagneticElement(" + pyText(symbol()) + ", number=" + std::to_string(x.e.value()) +
               ", time_reversal=" + std::to_string(x.theta) + ", magcif=" + pyText(magCifForm(family, x)) + ")";
    }
};

// A subgroup of G1' (G1' itself included), or the group of one of the 122 types.
struct MagneticGroupValue {
    // The same elements can be named only with respect to a point group, so the value keeps g
    // beside s: type(), symbol() and the family all go through both.
    DataRef data;
    PointGroupNo g;
    MagneticSubgroup s;

    const Tables& t() const { return data->tables; }
    const MagneticType& type() const { return magneticTypeOf(t(), g, s); }
    std::string symbol(Notation n) const { return magneticSymbol(t(), g, s, n); }
    // Each element takes the family from g, since s.elements holds bare numbers with their theta.
    // The order is that of the set.
    std::vector<MagneticElementValue> elements() const {
        std::vector<MagneticElementValue> out;
        for (MagneticElement x : s.elements) out.push_back({data, t().family(g), x});
        return out;
    }
    std::string repr() const {
        return "MagneticGroup(" + pyText(symbol(Notation::International)) + ", type " +
               magneticTypeSymbol(t(), type(), Notation::International) + " " + magneticTypeNumber(type()) + ", " +
               std::string(magneticKindName(s.kind)) + ", order " + std::to_string(s.elements.size()) + ")";
    }
};

// One descent G1' > F with its ferroic properties.
struct MagneticDescentValue {
    // The data have to be held beside the analysis, because the tables behind the symbols are
    // looked up there each time a symbol is asked for.
    DataRef data;
    // Shared and constant: the views of states, classes and tensors below each hold a copy of this
    // whole value, which costs a pointer and not an analysis. The analysis lives as long as one
    // Python object derived from it does.
    std::shared_ptr<const MagneticDescentAnalysis> a;

    const Tables& t() const { return data->tables; }
    const MagneticDescent& d() const { return a->descent; }
    const MagneticFerroicProperties& ferroic() const { return a->ferroic; }
    // The twin laws and stabilisers are stored as bare sets of elements. This rebuilds the full
    // subgroup, with its kind, from such a set. F and the stabilisers of tensors are stored as
    // subgroups already and do not pass through here.
    MagneticGroupValue group(MagneticSet s) const { return {data, d().g, magneticSubgroup(t(), d().g, s)}; }
    MagneticElementValue element(MagneticElement x) const { return {data, d().family, x}; }
    std::string repr() const {
        // The 1 is added for the trivial class, which d().classes leaves out: 4 stored classes are
        // reported as 5.
        return "MagneticDescent(" + greySymbol(t(), d().g, Notation::International) + " > " +
               magneticSymbol(t(), d().g, d().f, Notation::International) + ": " + std::to_string(d().stateCount) +
               " domain states, " + std::to_string(d().classes.size() + 1) + " classes of domain pairs)";
    }
};

// Holds the descent and a number; the representative, the stabiliser and the magnetization are
// worked out when they are read. i counts from 1.
struct MagneticStateView {
    MagneticDescentValue v;
    StateNo i;
};
// classes, twinLaws and ferroic().pairs run in parallel, and the one index x serves all three, so
// they must keep the same order and length. Unlike the index in PairClassView, x = 0 is here the
// first non-trivial class.
struct MagneticClassView {
    MagneticDescentValue v;
    std::size_t x = 0;  // MagneticDescent::classes[x]
    const MagneticPairClass& c() const { return v.d().classes[x]; }
    const MagneticTwinLaw& law() const { return v.d().twinLaws[x]; }
    const MagneticFerroicPair& pair() const { return v.ferroic().pairs[x]; }
};
// k is an index into ferroic().tensors and must lie within it; the accessors do not test it.
struct MagneticTensorView {
    MagneticDescentValue v;
    std::size_t k = 0;
};

// An empty v says that there is no single direction for any state, and gives None. Otherwise v has
// one vector for each state and i, counted from 0, has to be inside it.
py::object vectorOrNone(const std::vector<ferroic::Vec3>& v, std::size_t i) {
    if (v.empty()) return py::none();
    return py::make_tuple(v[i][0], v[i][1], v[i][2]);
}

// Runs the full analysis on each call; only the context is kept between calls. The first call for
// a folder also pays for making that context. k is a position, counted from 1, in the list that
// magneticSubgroups gives for g.
MagneticDescentValue descentOf(const DataRef& data, PointGroupNo g, MagneticListPosition k) {
    return {data, std::make_shared<const MagneticDescentAnalysis>(analyseMagnetic(magneticContext(data), g, k))};
}

// θ of each of a list of time-reversal values: +1 and -1 as they are, or spglib's flags, 0 (or
// False) for an operation alone and 1 (or True) for one combined with 1'. A list of 1s alone
// is read as θ: as flags it would combine the identity with 1', which no group does.
std::vector<std::int8_t> thetas(const py::sequence& values) {
    // minus records a -1, zero a 0 and flags a Python or numpy boolean. The reading is settled
    // after the whole list is seen, because a 1 by itself is ambiguous: it is theta = +1 in one
    // convention and "combined with 1'" in the other.
    bool minus = false, zero = false, flags = false;
    std::vector<long> read;
    for (const py::handle v : values) {
        const py::object o = py::reinterpret_borrow<py::object>(v);
        // numpy's bool is numpy.bool_ (numpy.bool from numpy 2), no subclass of Python's.
        const std::string typeName = py::str(py::type::of(o).attr("__name__"));
        // Booleans are told apart from integers because they settle the convention: [True] is a
        // flag and gives -1, while [1] is read as theta and gives +1.
        const bool isBool = py::isinstance<py::bool_>(o) || typeName == "bool_" || typeName == "bool";
        const long x = isBool ? (o.cast<bool>() ? 1 : 0) : o.cast<long>();
        flags = flags || isBool;
        // Values are checked here as integers, so the later narrowing to 8 bits cannot lose
        // anything.
        if (x != -1 && x != 0 && x != 1) {
            throw py::value_error("a time reversal is +1 or -1, or spglib's flag 0 or 1 (False or True), not " +
                                  std::to_string(x));
        }
        minus = minus || x == -1;
        zero = zero || x == 0;
        read.push_back(x);
    }
    // -1 exists only in the theta convention, 0 and booleans only in the flag convention. [-1, 0]
    // and [-1, True] are therefore refused, while [1, -1] and [0, 1] each fit one convention.
    if (minus && (zero || flags)) {
        throw py::value_error("the time reversals mix -1 with 0 or False: give +1 and -1, or spglib's 0 and 1");
    }
    // One 0 or one boolean makes the whole list flags. So [0, 1, 1] becomes +1, -1, -1, while [1,
    // 1] has neither and stays +1, +1.
    const bool spglib = zero || flags;
    std::vector<std::int8_t> out;
    for (long x : read) out.push_back(static_cast<std::int8_t>(spglib ? (x == 1 ? -1 : 1) : x));
    return out;
}

// An operation of G's family from its number, its symbol or triplet, or its integer matrix.
ElementNo operationOf(const Tables& t, Family f, const py::handle& op) {
    // Each accepted form returns as soon as it finds its operation. A form that is recognised but
    // matches nothing falls through to the one error at the end.
    const py::object o = py::reinterpret_borrow<py::object>(op);
    if (py::isinstance<Element>(o)) {
        const Element e = o.cast<Element>();
        // An Element of the other family is not accepted by its number, which would name a
        // different operation here.
        if (e.family == f) return e.number;
    } else if (py::isinstance<py::int_>(o) && !py::isinstance<py::bool_>(o)) {
        // Python's bool is a subclass of int, so it is excluded in the test above; otherwise True
        // would pass as operation number 1.
        const long n = o.cast<long>();
        // The range is tested on the long, before the narrowing to int.
        if (n >= 1 && n <= elementCount(f)) return ElementNo{static_cast<int>(n)};
    } else if (py::isinstance<py::str>(o)) {
        const std::string s = o.cast<std::string>();
        // Searches the family in the order of its numbers and takes the first operation whose
        // triplet, International symbol or Schoenflies symbol equals the text exactly; there is no
        // trimming and no change of case.
        for (int n = 1; n <= elementCount(f); ++n) {
            const ElementNo e{n};
            if (tripletOf(f, e) == s || symbolText(t.symbol(f, Notation::International, e)) == s ||
                symbolText(t.symbol(f, Notation::Schoenflies, e)) == s)
                return e;
        }
    } else {
        // ensure() gives an empty handle instead of throwing when the object cannot become an
        // array, hence the test of a before its shape. With forcecast a matrix of floats such as
        // 1.0 and -1.0 is taken as well as one of integers.
        const auto a = py::array_t<long long, py::array::c_style | py::array::forcecast>::ensure(o);
        // The shape must be known to be 3 by 3 before the loops read the entries.
        if (a && a.ndim() == 2 && a.shape(0) == 3 && a.shape(1) == 3) {
            ferroic::Mat3 m{};
            for (py::ssize_t i = 0; i < 3; ++i)
                for (py::ssize_t j = 0; j < 3; ++j) m[i][j] = a.at(i, j);
            // A matrix that belongs to no operation of the family gives an invalid number, and
            // control goes on to the error below.
            if (const ElementNo e = ferroic::elementWithMatrix(f, m); e.valid()) return e;
        }
    }
    throw py::value_error("no operation " + std::string(py::repr(o)) + " of the " + std::string(familyName(f)) +
                          " family: give its number, its symbol, its triplet or its 3x3 integer matrix in the " +
                          "family's axes");
}

// F given as operations: pairs (operation, time reversal), or spglib's dictionary of
// "rotations" and "time_reversals" (its translations are not read).
MagneticSet operationsOf(const Tables& t, PointGroupNo g, const py::object& f) {
    const Family fam = t.family(g);
    // Parallel lists: reversals[k] belongs to ops[k]. Both ways of writing F fill them, so that
    // what follows is the same for both.
    py::list ops, reversals;
    if (py::isinstance<py::dict>(f)) {
        const py::dict d = f.cast<py::dict>();
        if (!d.contains("rotations") || !d.contains("time_reversals"))
            throw py::value_error("a dictionary of operations has 'rotations' and 'time_reversals', as spglib's");
        // Iterating over an N by 3 by 3 numpy array gives N matrices, which operationOf reads one
        // at a time; a list of lists works the same way.
        for (const py::handle r : d["rotations"]) ops.append(r);
        for (const py::handle r : d["time_reversals"]) reversals.append(r);
    } else {
        for (const py::handle p : f.cast<py::sequence>()) {
            // reinterpret_borrow does not check the type; the size test that follows is what looks
            // at the object.
            const py::sequence pair = py::reinterpret_borrow<py::sequence>(p);
            // A text is refused explicitly because it is a sequence too: one of two characters
            // would pass the size test and be split into an operation and a time reversal.
            if (py::isinstance<py::str>(p) || pair.size() != 2)
                throw py::value_error("an operation of F is a pair (operation, time reversal)");
            ops.append(pair[0]);
            reversals.append(pair[1]);
        }
    }
    // Pairs fill both lists together, so this can fail only for a dictionary. The loop below runs
    // over theta and indexes ops, and depends on the equal lengths.
    if (ops.size() != reversals.size()) throw py::value_error("as many time reversals as rotations are needed");
    // The reversals are converted together and not one by one, since the convention can be told
    // only from the whole list.
    const std::vector<std::int8_t> theta = thetas(reversals);
    MagneticSet s;
    for (std::size_t k = 0; k < theta.size(); ++k) s.insert({operationOf(t, fam, ops[k]), theta[k]});
    const MagneticSet all = greyGroup(t, g);
    // Three conditions: each operation lies in G1', the set equals the group it generates, and it
    // is not G1' itself. The identity with a fourfold rotation fails the second, as the generated
    // group also holds the twofold and the inverse rotation.
    if (!s.isSubsetOf(all) || generatedBy(t, fam, s) != s || s == all) {
        throw py::value_error("these " + std::to_string(s.size()) + " operations are no proper subgroup of " +
                              gSymbol(t, g) + "1' (closed under products, each of G with theta +1 or -1)");
    }
    return s;
}

// F of G1' from a position, a MagneticGroup, a symbol (oriented, or a type whose subgroups
// are all conjugate), or operations.
MagneticListPosition positionOf(const PointGroup& g, const py::object& f) {
    // The different ways to name F all end as a position in one list, the order of
    // magneticSubgroups, because that is what the analysis takes.
    const Tables& t = g.t();
    const std::vector<MagneticSubgroup> list = magneticSubgroups(t, g.number);
    const int n = static_cast<int>(list.size());
    // Finds a group by its set of elements and not by its symbol. Positions start at 1, so the
    // match at list[k] is position k + 1. It throws when no entry has these elements.
    auto of = [&](MagneticSet s) {
        for (int k = 0; k < n; ++k)
            if (list[static_cast<std::size_t>(k)].elements == s) return MagneticListPosition{k + 1};
        throw py::value_error("the group is no proper subgroup of " + gSymbol(t, g.number) + "1'");
    };
    if (py::isinstance<MagneticGroupValue>(f)) return of(f.cast<MagneticGroupValue>().s.elements);
    if (py::isinstance<py::int_>(f) && !py::isinstance<py::bool_>(f)) {
        const long k = f.cast<long>();
        // Tested as a long before the narrowing to int; the list index later taken from a position
        // is k - 1, so 0 has to be refused too.
        if (k < 1 || k > n) {
            throw py::value_error("position " + std::to_string(k) + " is not in the list of the subgroups of " +
                                  gSymbol(t, g.number) + "1': the positions are 1 to " + std::to_string(n));
        }
        return MagneticListPosition{static_cast<int>(k)};
    }
    if (py::isinstance<py::str>(f)) {
        const std::string name = f.cast<std::string>();
        const frontend::MagneticChoice c = frontend::magneticSubgroupsNamed(t, g.number, name);
        // This test also protects the front() at the end of the branch.
        if (c.positions.empty()) {
            throw py::value_error(gSymbol(t, g.number) + "1' has no subgroup " + quoted(name) +
                                  ": give a position, an oriented symbol such as 4z/mz m'x m'xy, or a type such as "
                                  "4/mm'm' or 15.6.58 that it has");
        }
        // The first subgroup may stand for the others only if they are conjugate, as their
        // descents then differ just by orientation. Otherwise the caller has to choose.
        if (!frontend::allConjugate(t, g.number, list, c.positions)) {
            // Lists the oriented symbol of each subgroup of the type, not just one from each
            // class, so any of them can be passed back as f.
            std::string symbols;
            for (MagneticListPosition k : c.positions)
                symbols +=
                    (symbols.empty() ? "" : ", ") +
                    magneticSymbol(t, g.number, list[static_cast<std::size_t>(k.value() - 1)], Notation::International);
            throw py::value_error(gSymbol(t, g.number) + "1' has " + std::to_string(c.positions.size()) +
                                  " subgroups of type " + name +
                                  " that are not all conjugate, so their descents differ: give one of " + symbols);
        }
        return c.positions.front();
    }
    // What is left is read as operations. operationsOf has checked that they form a proper
    // subgroup of G1', and of() turns the set into its position.
    return of(operationsOf(t, g.number, f));
}

// Tells two failures apart: a value of an unsuitable Python type raises TypeError, while a number
// out of range or an unknown name raises ValueError.
MagneticGroupValue typeNamed(const DataRef& data, const py::object& x) {
    const Tables& t = data->tables;
    // Stays null when nothing matches, so that the number and the text branch share one error.
    const MagneticType* m = nullptr;
    if (py::isinstance<py::int_>(x) && !py::isinstance<py::bool_>(x)) {
        const long n = x.cast<long>();
        // Numbers run from 1 and the table from 0: number 122 reads index 121. The range test
        // keeps the index inside the table.
        if (n >= 1 && n <= kMagneticTypes) m = &magneticTypes()[static_cast<std::size_t>(n - 1)];
    } else if (py::isinstance<py::str>(x)) {
        m = frontend::magneticTypeNamed(t, x.cast<std::string>());
    } else {
        throw py::type_error("a magnetic point group is a number 1 to 122, a symbol or a number N1.N2.N3");
    }
    if (m == nullptr) {
        throw py::value_error("no magnetic point group " + std::string(py::str(x)) +
                              ": give its symbol (m'm'm, 4/mm'm', 6/mmm1', D2h(C2h)), its number 8.4.27 or 1 to 122");
    }
    // A type is abstract, so a concrete subgroup in the orientation of its point group is returned
    // for it, and its elements and symbols can be used like those of any other group value.
    return {data, m->pointGroup, representativeOf(t, *m)};
}

// The dimensions are computed from the elements on each read. The keys keep the order of
// kMagneticTensors, since a Python dict keeps the order of insertion.
py::dict dimensionsOf(const MagneticGroupValue& g) {
    py::dict out;
    for (MagneticTensor x : kMagneticTensors)
        out[py::str(std::string(magneticTensorName(x)))] =
            magneticInvariantDimension(x, g.t().family(g.g), g.s.elements);
    return out;
}

}  // namespace

void bindMagnetic(py::module_& m) {
    // Made once and passed to each of the module functions at the end, so they share the same name
    // and default for the data folder.
    const auto dataDir = dataDirArgument();

    py::class_<MagneticElementValue>(m, "MagneticElement",
                                     "An element (R, theta) of a magnetic group: R an operation of the family, theta "
                                     "-1 when it is combined with time reversal 1'.")
        .def_property_readonly("element", &MagneticElementValue::element, "The operation R.")
        .def_property_readonly("number", [](const MagneticElementValue& e) { return e.x.e.value(); })
        .def_property_readonly(
            "time_reversal", [](const MagneticElementValue& e) { return static_cast<int>(e.x.theta); },
            "+1, or -1 for the operation combined with 1'.")
        .def_property_readonly("international", &MagneticElementValue::symbol,
                               "The symbol with the prime after the kind: 4'z, m'x, -1'.")
        .def_property_readonly(
            "magcif", [](const MagneticElementValue& e) { return magCifForm(e.family, e.x); },
            "As magCIF writes it: the triplet in the family's axes and theta, '-y,x,z,-1'.")
        .def("__eq__",
             [](const MagneticElementValue& a, const MagneticElementValue& b) {
                 // The family is compared because numbers repeat between families, and the folder
                 // because symbols come from its tables. Comparing the folder and not the pointer
                 // lets values from separate loads of one folder be equal.
                 return a.family == b.family && a.x == b.x && a.data->folder == b.data->folder;
             })
        .def(
            "__hash__",
            [](const MagneticElementValue& e) {
                // The folder is left out. Equal elements still have equal hashes, as Python
                // requires; the same element from two folders merely lands in the same bucket and
                // is told apart by __eq__.
                return py::hash(py::make_tuple(static_cast<int>(e.family), e.x.e.value(), static_cast<int>(e.x.theta)));
            })
        .def("__repr__", &MagneticElementValue::repr);

    py::class_<MagneticGroupValue>(m, "MagneticGroup",
                                   "A magnetic point group: a subgroup of a grey group G1' in G's orientation, or the "
                                   "group of one of the 122 types in its point group's standard orientation.")
        .def_property_readonly("international",
                               [](const MagneticGroupValue& g) { return g.symbol(Notation::International); })
        .def_property_readonly("schoenflies",
                               [](const MagneticGroupValue& g) { return g.symbol(Notation::Schoenflies); })
        .def_property_readonly(
            "type",
            [](const MagneticGroupValue& g) { return magneticTypeSymbol(g.t(), g.type(), Notation::International); },
            "The type's symbol as International Tables and magCIF write it: 4/mm'm'.")
        .def_property_readonly(
            "type_schoenflies",
            [](const MagneticGroupValue& g) { return magneticTypeSymbol(g.t(), g.type(), Notation::Schoenflies); })
        .def_property_readonly(
            "number", [](const MagneticGroupValue& g) { return magneticTypeNumber(g.type()); },
            "The type's number N1.N2.N3 as magCIF's point_group_number: '15.6.58'.")
        .def_property_readonly("kind",
                               [](const MagneticGroupValue& g) { return std::string(magneticKindName(g.s.kind)); })
        .def_property_readonly("order", [](const MagneticGroupValue& g) { return g.s.elements.size(); })
        .def_property_readonly("elements", &MagneticGroupValue::elements,
                               "Its elements by increasing operation number, (R, +1) before (R, -1).")
        .def_property_readonly(
            "dimensions", &dimensionsOf,
            "For each of the six tensors, the dimension of its values that the group leaves invariant (0: forbidden).")
        .def(
            "stereogram",
            [](const MagneticGroupValue& g, const std::string& kind, const std::string& notation) {
                // Both texts are checked before they are used, because the choices below have two
                // branches only: a misspelt kind would otherwise silently draw the general
                // positions, and a misspelt notation would be taken as International.
                if (kind != "elements" && kind != "positions")
                    throw py::value_error("no stereogram " + quoted(kind) +
                                          " of a magnetic group: give 'elements' or 'positions'");
                if (notation != "international" && notation != "schoenflies")
                    throw py::value_error("no notation " + quoted(notation) +
                                          ": give 'international' or 'schoenflies'");
                const Notation n = notation == "schoenflies" ? Notation::Schoenflies : Notation::International;
                return magneticStereogram(
                    g.t(), g.t().family(g.g), g.s.elements,
                    kind == "elements" ? StereogramKind::SymmetryElements : StereogramKind::GeneralPositions,
                    g.symbol(n), n);
            },
            py::arg("kind") = "elements", py::arg("notation") = "international",
            "The atlas's SVG of its symmetry elements ('elements': those only combined with 1' in a second colour) or "
            "its general positions ('positions': the time-reversed ones in that colour).")
        .def("_repr_svg_",
             [](const MagneticGroupValue& g) {
                 // Jupyter calls _repr_svg_ to display an object. The drawing is the one that
                 // stereogram() gives with its default arguments.
                 return magneticStereogram(g.t(), g.t().family(g.g), g.s.elements, StereogramKind::SymmetryElements,
                                           g.symbol(Notation::International), Notation::International);
             })
        .def("__eq__",
             [](const MagneticGroupValue& a, const MagneticGroupValue& b) {
                 // g is compared too, so the same set of elements under two parent groups counts
                 // as two groups. pybind11 makes a class unhashable when it defines __eq__ without
                 // __hash__, so these groups cannot be dictionary keys, while elements can.
                 return a.g == b.g && a.s.elements == b.s.elements && a.data->folder == b.data->folder;
             })
        .def("__repr__", &MagneticGroupValue::repr);

    py::class_<MagneticStateView>(m, "MagneticDomainState", "A domain state S(i) = g(i) S(1) of a magnetic descent.")
        .def_property_readonly("i", [](const MagneticStateView& s) { return s.i.value(); })
        .def_property_readonly("representative",
                               [](const MagneticStateView& s) { return s.v.element(s.v.d().rep(s.i)); })
        .def_property_readonly("stabiliser",
                               [](const MagneticStateView& s) { return s.v.group(s.v.d().stabiliserOf(s.i)); })
        .def_property_readonly(
            "magnetization",
            [](const MagneticStateView& s) {
                // The states count from 1 and the stored vectors from 0, so S(1) reads entry 0.
                return vectorOrNone(s.v.ferroic().magnetization, static_cast<std::size_t>(s.i.value() - 1));
            },
            "Its magnetization [u, v, w] in the family's axes when F allows one direction, else None.")
        .def("__repr__", [](const MagneticStateView& s) {
            // g and F are shown by their symbols only; the stabiliser's subgroup is rebuilt from
            // its set for this, as in the stabiliser property.
            return "MagneticDomainState(S(" + std::to_string(s.i.value()) +
                   "), g=" + s.v.element(s.v.d().rep(s.i)).symbol() +
                   ", F=" + s.v.group(s.v.d().stabiliserOf(s.i)).symbol(Notation::International) + ")";
        });

    py::class_<MagneticClassView>(
        m, "MagneticPairClass",
        "A class of domain pairs other than the trivial one, its twin law and its ferroic side.")
        .def_property_readonly("j", [](const MagneticClassView& c) { return c.c().j.value(); })
        .def_property_readonly("size", [](const MagneticClassView& c) { return c.c().size(); })
        .def_property_readonly("members",
                               [](const MagneticClassView& c) {
                                   // The members are state numbers counted from 1, so member k is
                                   // states[k-1] of the descent.
                                   std::vector<int> out;
                                   for (StateNo k : c.c().members) out.push_back(k.value());
                                   return out;
                               })
        .def_property_readonly("F1j", [](const MagneticClassView& c) { return c.v.group(c.law().fij); })
        .def_property_readonly("exchanging",
                               [](const MagneticClassView& c) -> py::object {
                                   // An invalid element number marks a class in which no element
                                   // exchanges the two states; Python sees None.
                                   if (!c.law().exchanging.e.valid()) return py::none();
                                   return py::cast(c.v.element(c.law().exchanging));
                               })
        .def_property_readonly("J",
                               [](const MagneticClassView& c) -> py::object {
                                   // Tests the exchanging element and not J itself, so exchanging
                                   // and J are None for exactly the same classes.
                                   if (!c.law().exchanging.e.valid()) return py::none();
                                   return py::cast(c.v.group(c.law().J));
                               })
        .def_property_readonly("carrying", [](const MagneticClassView& c) { return c.v.element(c.law().carrying); })
        .def_property_readonly("K", [](const MagneticClassView& c) { return c.v.group(c.law().K); })
        .def_property_readonly("differs",
                               [](const MagneticClassView& c) {
                                   // The flags of the pair follow kMagneticTensors index by index,
                                   // so the names come out in that order.
                                   std::vector<std::string> out;
                                   for (std::size_t k = 0; k < kMagneticTensors.size(); ++k)
                                       if (c.pair().differs[k])
                                           out.emplace_back(magneticTensorName(kMagneticTensors[k]));
                                   return out;
                               })
        .def_property_readonly("ferroelectric", [](const MagneticClassView& c) { return c.pair().ferroelectric; })
        .def_property_readonly("ferromagnetic", [](const MagneticClassView& c) { return c.pair().ferromagnetic; })
        .def_property_readonly("ferrotoroidic", [](const MagneticClassView& c) { return c.pair().ferrotoroidic; })
        .def_property_readonly("ferroelastic", [](const MagneticClassView& c) { return c.pair().ferroelastic; })
        .def_property_readonly(
            "walls",
            [](const MagneticClassView& c) -> py::object {
                // Gives plain dictionaries, whereas walls of FerroicPair gives Wall objects; code
                // that handles both has to tell them apart.
                const ferroic::PairWalls& w = c.pair().walls;
                // "any" stands for states of equal strain. It must not be confused with the empty
                // list, which says that the strains differ and no wall fits.
                if (!w.ferroelastic) return py::str("any");
                py::list out;
                for (const ferroic::Wall& wall : w.walls) {
                    py::dict x;
                    x["kind"] = wall.kind == ferroic::WallKind::W ? "W" : "S";
                    // An S wall gets the key 'kind' alone. A reader has to look at the kind before
                    // asking for 'normal' or 'neutral', or a KeyError follows.
                    if (wall.kind == ferroic::WallKind::W) {
                        x["normal"] = py::make_tuple(wall.normal[0], wall.normal[1], wall.normal[2]);
                        // neutral is optional and is dereferenced only when set; an unset value is
                        // shown as None with the key still present.
                        x["neutral"] = wall.neutral ? py::cast(*wall.neutral) : py::none();
                    }
                    out.append(x);
                }
                return out;
            },
            "'any', or the list of the compatible walls as in the JSON.")
        .def("__repr__", [](const MagneticClassView& c) {
            return "MagneticPairClass({S(1),S(" + std::to_string(c.c().j.value()) + ")}, size " +
                   std::to_string(c.c().size()) + ")";
        });

    py::class_<MagneticTensorView>(m, "MagneticTensor", "How the states of a magnetic descent differ in one tensor.")
        .def_property_readonly("tensor",
                               [](const MagneticTensorView& x) {
                                   return std::string(magneticTensorName(x.v.ferroic().tensors[x.k].tensor));
                               })
        .def_property_readonly("dimension",
                               [](const MagneticTensorView& x) { return x.v.ferroic().tensors[x.k].dimension; })
        .def_property_readonly("states", [](const MagneticTensorView& x) { return x.v.ferroic().tensors[x.k].states; })
        .def_property_readonly("kind",
                               [](const MagneticTensorView& x) {
                                   return std::string(ferroic::distinctionName(x.v.ferroic().tensors[x.k].kind));
                               })
        .def_property_readonly(
            "stabiliser",
            [](const MagneticTensorView& x) {
                // The stored stabiliser is already a full subgroup, so it is joined with the data
                // and G directly, without MagneticDescentValue::group.
                return MagneticGroupValue{x.v.data, x.v.d().g, x.v.ferroic().tensors[x.k].stabiliser};
            })
        .def("__repr__", [](const MagneticTensorView& x) {
            const MagneticFerroicTensor& t = x.v.ferroic().tensors[x.k];
            return "MagneticTensor(" + std::string(magneticTensorName(t.tensor)) + ", dimension " +
                   std::to_string(t.dimension) + ", " + std::to_string(t.states) + " states, " +
                   std::string(ferroic::distinctionName(t.kind)) + ")";
        });

    py::class_<MagneticDescentValue>(m, "MagneticDescent", "The analysis of a magnetic descent G1' > F.")
        .def_property_readonly("G",
                               [](const MagneticDescentValue& v) {
                                   return PointGroup{v.data, v.d().g};
                               })
        .def_property_readonly(
            "group", [](const MagneticDescentValue& v) { return v.group(greyGroup(v.t(), v.d().g)); }, "G1' itself.")
        .def_property_readonly("F",
                               [](const MagneticDescentValue& v) {
                                   // F is taken as the analysis holds it, so its kind need not be
                                   // worked out again from the elements.
                                   return MagneticGroupValue{v.data, v.d().g, v.d().f};
                               })
        .def_property_readonly("index", [](const MagneticDescentValue& v) { return v.d().stateCount; })
        .def_property_readonly("states",
                               [](const MagneticDescentValue& v) {
                                   // Each view copies v, which shares the analysis, so a long list
                                   // of states stays cheap. State i is at index i-1.
                                   std::vector<MagneticStateView> out;
                                   for (int i = 1; i <= v.d().stateCount; ++i) out.push_back({v, StateNo{i}});
                                   return out;
                               })
        .def_property_readonly(
            "classes",
            [](const MagneticDescentValue& v) {
                // Starts at the first non-trivial class, unlike Descent.classes, where index 0 is
                // the trivial one.
                std::vector<MagneticClassView> out;
                for (std::size_t x = 0; x < v.d().classes.size(); ++x) out.push_back({v, x});
                return out;
            },
            "The classes of domain pairs but the trivial one, with their twin laws.")
        .def_property_readonly("tensors",
                               [](const MagneticDescentValue& v) {
                                   // The length is taken from kMagneticTensors, and each k is
                                   // later used in ferroic().tensors, so the analysis must hold
                                   // one entry for each of these tensors.
                                   std::vector<MagneticTensorView> out;
                                   for (std::size_t k = 0; k < kMagneticTensors.size(); ++k) out.push_back({v, k});
                                   return out;
                               })
        .def_property_readonly("species", [](const MagneticDescentValue& v) { return v.ferroic().species.symbol; })
        .def_property_readonly("species_number",
                               [](const MagneticDescentValue& v) { return v.ferroic().species.number; })
        .def_property_readonly(
            "aizu", [](const MagneticDescentValue& v) { return v.ferroic().species.aizu; },
            "False for 11'F1 alone, which Aizu's 773 species leave out.")
        .def(
            "permutation",
            [](const MagneticDescentValue& v, const py::object& op, const py::object& timeReversal) {
                py::list one;
                one.append(timeReversal);
                // front() is in range because exactly one value was put into the list. The
                // operation is looked up in the whole family, which can be larger than G.
                const MagneticElement x{operationOf(v.t(), v.d().family, op), thetas(one).front()};
                // image() takes the element's place in the list of G1', counted from 0, and not
                // the element itself. An operation of the family that G lacks is not found here
                // and is refused.
                const auto at = std::find(v.d().elements.begin(), v.d().elements.end(), x);
                if (at == v.d().elements.end()) throw py::value_error("the element is not in G1'");
                std::vector<int> out;
                for (int i = 1; i <= v.d().stateCount; ++i)
                    out.push_back(
                        v.d().image(static_cast<std::size_t>(at - v.d().elements.begin()), StateNo{i}).value());
                return out;
            },
            py::arg("operation"), py::arg("time_reversal") = 1,
            "(R, theta) S(i) = S(result[i-1]); theta +1 or -1, or spglib's 0 or 1.")
        .def(
            "to_dict",
            [](const MagneticDescentValue& v) {
                // Writes one JSON line and parses it again, so the dictionary has the same keys
                // and values as the catalogue's output.
                std::string line;
                frontend::appendMagneticJsonLine(v.t(), *v.a, line);
                return jsonLoads(line);
            },
            "Its object of orvantis-catalogue --magnetic --json.")
        .def("__repr__", &MagneticDescentValue::repr);

    m.def(
        "magnetic_point_groups",
        [](const std::optional<std::string>& d) {
            // Loaded once; the values in the list share this one reference.
            const DataRef data = loadData(d);
            std::vector<MagneticGroupValue> out;
            // Follows the table that magnetic_point_group() indexes, so entry n-1 of the result is
            // the group of number n.
            for (const MagneticType& t : magneticTypes())
                out.push_back({data, t.pointGroup, representativeOf(data->tables, t)});
            return out;
        },
        dataDir, "The 122 magnetic point groups in the order of their numbers, each in its point group's orientation.");
    m.def(
        "magnetic_point_group",
        [](const py::object& x, const std::optional<std::string>& d) { return typeNamed(loadData(d), x); },
        py::arg("g"), dataDir,
        "A magnetic point group by its symbol (\"m'm'm\", \"4/mm'm'\", \"6/mmm1'\", \"D2h(C2h)\"), its number "
        "(\"8.4.27\") or its place 1 to 122.");
    m.def(
        "magnetic_subgroups",
        [](const py::object& g, const py::object& f, const std::optional<std::string>& d) {
            const PointGroup pg = pointGroupOf(g, d);
            // Needed in both cases below: as the answer when f is None, and otherwise as the list
            // that the found positions index.
            const std::vector<MagneticSubgroup> list = magneticSubgroups(pg.t(), pg.number);
            std::vector<MagneticGroupValue> out;
            // Without f the list is returned in its own order, so the entry at index k-1 is the
            // one that magnetic_descent() takes as position k.
            if (f.is_none()) {
                for (const MagneticSubgroup& s : list) out.push_back({pg.data, pg.number, s});
                return out;
            }
            // Anything other than None has to be a text here; positions, groups and operations are
            // accepted by magnetic_descent() only.
            const std::string name = f.cast<std::string>();
            const frontend::MagneticChoice c = frontend::magneticSubgroupsNamed(pg.t(), pg.number, name);
            if (c.by == frontend::MagneticChoice::By::Nothing) {
                throw py::value_error(gSymbol(pg.t(), pg.number) + "1' has no subgroup " + quoted(name) +
                                      ": give an oriented symbol such as 4z/mz m'x m'xy, or a type such as 4/mm'm' "
                                      "or 15.6.58");
            }
            // Returns each subgroup of a type, conjugate or not, so this can be used to see the
            // candidates when magnetic_descent() refuses a type as ambiguous.
            for (MagneticListPosition k : c.positions)
                out.push_back({pg.data, pg.number, list[static_cast<std::size_t>(k.value() - 1)]});
            return out;
        },
        py::arg("g"), py::arg("f") = py::none(), dataDir,
        "The proper subgroups of G1' that f names (an oriented symbol, or a type: every one of it), in the "
        "catalogue's order; all of them when f is None.");
    m.def(
        "magnetic_descent",
        [](const py::object& g, const py::object& f, const std::optional<std::string>& d) {
            // G is settled first, because positionOf reads a position, symbol or operation of F
            // against the list and the axes of this G.
            const PointGroup pg = pointGroupOf(g, d);
            return descentOf(pg.data, pg.number, positionOf(pg, f));
        },
        py::arg("g"), py::arg("f"), dataDir,
        "The analysis of G1' > F. G as for point_group(); F by its position in G1''s list, its oriented symbol "
        "(\"4z/mz m'x m'xy\"), a type (\"4/mm'm'\": the first when all of it are conjugate), a MagneticGroup, or its "
        "operations: pairs (operation, time reversal) or spglib's dictionary of 'rotations' and 'time_reversals'; an "
        "operation by its number, symbol, triplet or matrix, a time reversal +1/-1 or spglib's 0/1.");
}

}  // namespace orv::python
