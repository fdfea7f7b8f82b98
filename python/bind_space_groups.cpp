// The space groups in the Python module: space_group, space_descent, t_subgroups and
// space_descent_of_cells, on the analyses and the catalogue's JSON writer that
// orvantis-catalogue --space-group and --structures use.
#include "python/bindings.hpp"

#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <cmath>
#include <stdexcept>

#include "analysis/affine_text.hpp"
#include "analysis/analysis_error.hpp"
#include "analysis/space_group_symbols.hpp"
#include "analysis/structure_descent.hpp"
#include "analysis/t_subgroups.hpp"
#include "frontend/lookup.hpp"
#include "frontend/space_group_json.hpp"
#include "python/values.hpp"

namespace py = pybind11;

namespace orv::python {

namespace {

// The space-group database is read on the first call and kept until the process ends. C++ makes
// the initialisation of a local static thread-safe, and if loading throws, the next call tries
// again. It takes no folder: a data_dir argument affects the point-group catalogue, not this
// database.
const SpaceGroupSource& database() {
    static const SpaceGroupSource db = loadSpaceGroupSource();
    return db;
}

// An overflow of the exact arithmetic comes from a request's own numbers (the database's are
// small): a ValueError, as the catalogue refuses it with 64.
template <class F>
auto guarded(F&& f) -> decltype(f()) {
    // pybind11 on its own would turn std::overflow_error into Python's OverflowError; catching it
    // here makes it a ValueError with the cause in parentheses. Other exceptions pass through
    // unchanged, so the callers wrap only the steps that do arithmetic on the request's numbers.
    try {
        return f();
    } catch (const std::overflow_error& e) {
        throw py::value_error(std::string("the numbers of the request grow beyond 64-bit integers (") + e.what() + ")");
    }
}

// Numerator and denominator cross over as two integers, so a translation of 1/3 reaches Python as
// Fraction(1, 3) and not as a rounded float.
py::object fraction(const ferroic::Rational& r) {
    return py::module_::import("fractions").attr("Fraction")(r.numerator(), r.denominator());
}

py::tuple fractions(const ferroic::RVec3& v) { return py::make_tuple(fraction(v[0]), fraction(v[1]), fraction(v[2])); }

// The to_dict methods write JSON text with the frontend's writers and parse it here, so the
// dictionary has the same keys and values as that text without a second description of the layout.
py::object jsonLoads(const std::string& text) { return py::module_::import("json").attr("loads")(text); }

// A setting of the database.
struct SpaceGroupView {
    // Equality and hash of SpaceGroup look at this number alone. Two settings of one type
    // therefore differ, while the same setting opened with two data folders compares equal. The
    // default 0 lies outside the Hall numbers, which start at 1.
    int hall = 0;
    // Only stored when the group is made; it reaches loadData when point_group is read.
    std::optional<std::string> dataDir;

    // Looked up on each use, so the view stays a number and a folder and is cheap to copy.
    const SpaceGroupSetting& s() const { return database().setting(hall); }
    std::string repr() const {
        return "SpaceGroup(" + std::to_string(s().number) + " " + space::settingSymbol(database(), hall) + ", hall " +
               std::to_string(hall) + ")";
    }
};

// A setting with the transformation that rebuilds a group from it.
struct SettingView {
    // Held by value, so a Setting remains valid after the descent or subgroup it was read from has
    // been released.
    space::SettingMatch m;
    std::string repr() const {
        return "Setting(" + std::to_string(database().setting(m.hall).number) + " " +
               space::settingSymbol(database(), m.hall) + ", hall " + std::to_string(m.hall) + ", " +
               space::transformationText(m.transformation) + ")";
    }
};

// What Python holds as a SpaceDescent. The states and pair classes read from it share the
// ownership of the descent, and the data reference serves the point descent and the JSON writer.
struct SpaceDescentView {
    std::shared_ptr<const space::SpaceDescent> d;
    DataRef data;
    // Null for a descent made by space_descent. Whether it is set decides which JSON writer
    // to_dict uses and whether symprec has a value; when set, the descent pointer above refers to
    // a part of this object.
    std::shared_ptr<const space::StructureDescent> structures;  // for a descent of two structures
};

// A state is addressed by its descent and its position in the descent's list. The shared pointer
// keeps the whole descent alive, so a script may keep one state and drop the SpaceDescent.
struct SpaceStateView {
    std::shared_ptr<const space::SpaceDescent> d;
    // Zero-based position in the states vector, not the number of the state. It is not checked on
    // access: the states property creates it from a loop over that same vector, which is const
    // afterwards.
    std::size_t k = 0;
    const space::SpaceDomainState& s() const { return d->states[k]; }
};

// Built like SpaceStateView, but the position counts in pairClasses; an index of one list must not
// be used in the other.
struct SpacePairClassView {
    std::shared_ptr<const space::SpaceDescent> d;
    std::size_t k = 0;
    const space::SpacePairClass& c() const { return d->pairClasses[k]; }
};

// One entry of a t-subgroup list. The entries of one call share the list, so keeping a single
// TSubgroup keeps the whole result and the catalogue data in memory.
struct TSubgroupView {
    std::shared_ptr<const space::TSubgroups> ts;
    std::size_t k = 0;
    DataRef data;
    const space::TSubgroup& s() const { return ts->subgroups[k]; }
    // The symbol is worked out from the catalogue's tables on each call, which is why this view
    // carries a data reference besides the list. Both the point_subgroup property and the repr use
    // it.
    std::string pointSubgroup() const { return frontend::tSubgroupSymbol(data->tables, *ts, s(), Notation::International); }
};

// Reduces the accepted ways of naming a space group to a Hall number, which the analyses take. The
// order of the tests matters: SpaceGroup first, then the refusal of foreign types, then integers,
// and what is left must be a string.
int hallOf(const py::object& x) {
    if (py::isinstance<SpaceGroupView>(x)) return x.cast<SpaceGroupView>().hall;
    // Python's bool is a subclass of int, so True would otherwise pass as space group 1. It is
    // refused as a wrong type, together with floats, None and the like.
    if (py::isinstance<py::bool_>(x) || !(py::isinstance<py::int_>(x) || py::isinstance<py::str>(x)))
        throw py::type_error("a space group is a SpaceGroup, a number 1 to 230 or a symbol (\"Pm-3m\", \"hall:517\"), not " +
                             std::string(py::str(py::type::of(x).attr("__name__"))));
    if (py::isinstance<py::int_>(x)) {
        // Compared in Python, so that an integer of any size is refused with the range.
        const bool inRange = py::int_(1).attr("__le__")(x).cast<bool>() && x.attr("__le__")(py::int_(kSpaceGroupTypes)).cast<bool>();
        // For 10**30 the first comparison holds and the second fails, so the ValueError quotes the
        // number. Casting first would fail on its size before the range could be named.
        if (!inRange)
            throw py::value_error("no space-group type number " + std::string(py::repr(x)) + ": the types are 1 to 230");
        // The cast cannot fail here, since the value lies between 1 and 230. A bare number picks
        // the setting that standardHall gives for the type; any other setting has to be named by a
        // symbol or by "hall:N".
        return database().standardHall(x.cast<int>());
    }
    // Guarded because the text may itself carry numbers, as "hall:517" does.
    return guarded([&] { return space::hallNumberOf(database(), x.cast<std::string>()); });
}

// Reads one lattice row or one atomic position. The text in what opens the error messages, as in
// "the lattice holds triples of numbers".
std::array<double, 3> triple(const py::handle& row, const char* what) {
    const py::sequence r = py::reinterpret_borrow<py::sequence>(row);
    // Checked before the loop, so a row of two or four entries is refused instead of being read
    // past its end or cut short.
    if (py::len(r) != 3) throw py::value_error(std::string(what) + " holds triples of numbers");
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        out[i] = r[i].cast<double>();
        // NaN and the infinities are valid Python floats and survive the cast, so they are stopped
        // here, before they reach the geometry.
        if (!std::isfinite(out[i])) throw py::value_error(std::string(what) + " holds finite numbers");
    }
    return out;
}

// spglib's cell: (lattice, positions, numbers), or a dict with those keys.
CrystalCell cellOf(const py::object& x, const char* which) {
    // Both accepted forms are first reduced to these three objects, so the checks below are
    // written once and hold for either form.
    py::object lattice, positions, numbers;
    if (py::isinstance<py::dict>(x)) {
        const py::dict d = x.cast<py::dict>();
        // All three keys are looked for before one is read, so the error names the missing key.
        // Further keys in the dict are ignored.
        for (const char* key : {"lattice", "positions", "numbers"})
            if (!d.contains(key)) throw py::value_error(std::string("the ") + which + " cell has no \"" + key + "\"");
        lattice = d["lattice"];
        positions = d["positions"];
        numbers = d["numbers"];
    } else if (py::isinstance<py::sequence>(x) && !py::isinstance<py::str>(x) && py::len(x) == 3) {
        // Reached by a tuple, a list or another sequence of length 3, taken in spglib's order. A
        // three-letter string is a sequence too, hence its exclusion in the condition.
        const py::sequence s = x.cast<py::sequence>();
        lattice = s[0];
        positions = s[1];
        numbers = s[2];
    } else {
        throw py::type_error(std::string("the ") + which +
                             " cell is spglib's (lattice, positions, numbers), or a dict with those keys");
    }
    CrystalCell c;
    const py::sequence rows = lattice.cast<py::sequence>();
    // Counted before the loop, which indexes rows 0 to 2. Each row is a lattice vector, so a
    // matrix with the vectors in its columns has to be transposed by the caller.
    if (py::len(rows) != 3) throw py::value_error("a lattice has three rows, the vectors a, b, c in Angstrom");
    for (std::size_t i = 0; i < 3; ++i) c.lattice[i] = triple(rows[i], "the lattice");
    for (const py::handle& p : positions.cast<py::sequence>()) c.positions.push_back(triple(p, "positions"));
    for (const py::handle& n : numbers.cast<py::sequence>()) c.numbers.push_back(n.cast<int>());
    // Position i and number i describe the same atom, so the two lists must have equal length. The
    // comparison comes after both are read, and the message gives both counts.
    if (c.positions.size() != c.numbers.size())
        throw py::value_error(std::string("the ") + which + " cell has " + std::to_string(c.positions.size()) +
                              " positions and " + std::to_string(c.numbers.size()) + " atomic numbers");
    return c;
}

// Connects the database with the point-group catalogue: the setting's point-group symbol is looked
// up in the catalogue's tables, and the number found makes a PointGroup on that data.
py::object pointGroupObject(const SpaceGroupView& g) {
    DataRef data = loadData(g.dataDir);
    const PointGroupNo p = frontend::pointGroupBySymbol(data->tables, g.s().pointGroup);
    return py::cast(PointGroup{data, p});
}

// Picks the writer by the origin of the descent. A descent of two structures is written from the
// StructureDescent, which contains the plain descent as well; otherwise the SpaceDescent alone is
// written.
std::string descentJson(const SpaceDescentView& v) {
    std::string out;
    if (v.structures) {
        frontend::appendStructureDescentJson(v.data->tables, database(), *v.structures, out);
    } else {
        frontend::appendSpaceDescentJson(v.data->tables, database(), *v.d, out);
    }
    return out;
}

}  // namespace

void bindSpaceGroups(py::module_& m) {
    // One default argument shared by the four module functions below, so that data_dir has the
    // same name and the same default None in each.
    const auto dataDir = py::arg("data_dir") = py::none();

    // None of the classes here has a constructor bound; scripts obtain them from the module
    // functions at the end or from properties of other objects. The classes are registered in the
    // order of their use, so that later signatures can show the Python names of earlier ones.
    py::class_<SpaceGroupView>(m, "SpaceGroup", "A setting of a space-group type, as spglib's database holds it.")
        .def_property_readonly("number", [](const SpaceGroupView& g) { return g.s().number; }, "The type, 1 to 230.")
        .def_property_readonly("hall", [](const SpaceGroupView& g) { return g.hall; }, "spglib's Hall number, 1 to 530.")
        .def_property_readonly("symbol", [](const SpaceGroupView& g) { return g.s().international; },
                               "spglib's `international` symbol, \"P m -3 m\".")
        .def_property_readonly("short_symbol", [](const SpaceGroupView& g) { return g.s().shortSymbol; })
        .def_property_readonly("full_symbol", [](const SpaceGroupView& g) { return g.s().fullSymbol; })
        .def_property_readonly("choice", [](const SpaceGroupView& g) { return g.s().choice; })
        .def_property_readonly("hall_symbol", [](const SpaceGroupView& g) { return g.s().hallSymbol; })
        .def_property_readonly("lattice_system",
                               [](const SpaceGroupView& g) { return std::string(space::latticeSystemName(space::latticeSystemOf(g.s()))); })
        .def_property_readonly("laue_class", [](const SpaceGroupView& g) { return std::string(space::laueClassOf(g.s())); })
        .def_property_readonly("centring", [](const SpaceGroupView& g) { return std::string(1, space::centringOf(g.s())); })
        .def_property_readonly("point_group", &pointGroupObject, "The catalogue's PointGroup of its type.")
        .def_property_readonly(
            "rotations",
            [](const SpaceGroupView& g) {
                const auto& ops = g.s().operations;
                // A new array on each access, so a script may write into it without changing the
                // database. Its first index is the position of the operation in the database's
                // list, the same for rotations, translations and operations.
                py::array_t<int> a({static_cast<py::ssize_t>(ops.size()), py::ssize_t{3}, py::ssize_t{3}});
                // This accessor skips the bounds checks; the loops stay within the shape given to
                // the array just above.
                auto r = a.mutable_unchecked<3>();
                for (std::size_t k = 0; k < ops.size(); ++k)
                    for (int i = 0; i < 3; ++i)
                        for (int j = 0; j < 3; ++j) r(static_cast<py::ssize_t>(k), i, j) = ops[k].rotation[i][j];
                return a;
            },
            "The rotations of the operations as the database lists them (centring included), shape (n, 3, 3).")
        .def_property_readonly(
            "translations",
            [](const SpaceGroupView& g) {
                py::list out;
                // affineOf turns the stored translation into rationals, so thirds and sixths stay
                // exact. Entry k belongs to rotation k.
                for (const DatabaseOperation& op : g.s().operations) out.append(fractions(space::affineOf(op).translation));
                return out;
            },
            "The translations, exact: a list of (Fraction, Fraction, Fraction).")
        .def_property_readonly(
            "translations_float",
            [](const SpaceGroupView& g) {
                const auto& ops = g.s().operations;
                py::array_t<double> a({static_cast<py::ssize_t>(ops.size()), py::ssize_t{3}});
                // The stored translations are numerators over kTranslationDenominator. Each one is
                // cast to double before the division, so the quotient is taken in floating point
                // and the fractional part is kept.
                auto r = a.mutable_unchecked<2>();
                for (std::size_t k = 0; k < ops.size(); ++k)
                    for (int i = 0; i < 3; ++i)
                        r(static_cast<py::ssize_t>(k), i) = static_cast<double>(ops[k].translation[i]) / kTranslationDenominator;
                return a;
            },
            "The translations as floats, shape (n, 3).")
        .def_property_readonly(
            "operations",
            [](const SpaceGroupView& g) {
                std::vector<std::string> out;
                for (const DatabaseOperation& op : g.s().operations) out.push_back(space::tripletText(space::affineOf(op)));
                return out;
            },
            "The operations as coordinate triplets, \"-y,x,z+1/2\".")
        .def("__eq__", [](const SpaceGroupView& a, const SpaceGroupView& b) { return a.hall == b.hall; })
        .def("__hash__", [](const SpaceGroupView& g) { return py::hash(py::int_(g.hall)); })
        .def("__repr__", &SpaceGroupView::repr);

    py::class_<SettingView>(m, "Setting", "A setting of the database and the transformation that rebuilds a group from it.")
        .def_property_readonly("number", [](const SettingView& s) { return database().setting(s.m.hall).number; })
        .def_property_readonly("hall", [](const SettingView& s) { return s.m.hall; })
        .def_property_readonly("symbol", [](const SettingView& s) { return database().setting(s.m.hall).international; })
        .def_property_readonly("transformation", [](const SettingView& s) { return space::transformationText(s.m.transformation); })
        .def("__repr__", &SettingView::repr);

    py::class_<SpaceStateView>(m, "SpaceDomainState", "A domain state S(i) = g_i S(1) of a space-group descent.")
        .def_property_readonly("number", [](const SpaceStateView& v) { return v.s().number; })
        .def_property_readonly("representative", [](const SpaceStateView& v) { return space::tripletText(v.s().representative); },
                               "g_i as a coordinate triplet in G's basis.")
        .def_property_readonly("orientation_state", [](const SpaceStateView& v) { return v.s().orientationState; })
        .def_property_readonly("translation_state", [](const SpaceStateView& v) { return v.s().translationState; })
        .def_property_readonly("stabiliser", [](const SpaceStateView& v) { return SettingView{v.s().stabiliser}; },
                               "g_i F g_i^-1: its setting and the transformation that rebuilds it.")
        .def("__repr__", [](const SpaceStateView& v) {
            return "SpaceDomainState(S(" + std::to_string(v.s().number) + "), g=" + space::tripletText(v.s().representative) +
                   ", orientation " + std::to_string(v.s().orientationState) + ")";
        });

    py::class_<SpacePairClassView>(m, "SpacePairClass", "A class of pairs (S(1), S(j)): ferroic or antiphase.")
        .def_property_readonly("representative", [](const SpacePairClassView& v) { return v.c().representative; })
        .def_property_readonly("kind", [](const SpacePairClassView& v) { return std::string(space::pairKindName(v.c().kind)); })
        .def_property_readonly("size", [](const SpacePairClassView& v) { return v.c().size; })
        .def_property_readonly(
            "translation",
            [](const SpacePairClassView& v) -> py::object {
                // The optional is tested before it is dereferenced, because reading an empty one
                // is undefined. The return type is spelled out as py::object since the two
                // branches return different types.
                if (!v.c().translation) return py::none();
                return fractions(*v.c().translation);
            },
            "For an antiphase class, tau with S(j) = tau S(1), exact; else None.")
        .def("__repr__", [](const SpacePairClassView& v) {
            std::string s = "SpacePairClass(S(" + std::to_string(v.c().representative) + "), " +
                            space::pairKindName(v.c().kind) + ", size " + std::to_string(v.c().size);
            if (v.c().translation) s += ", translation " + space::vectorText(*v.c().translation);
            return s + ")";
        });

    py::class_<SpaceDescentView>(m, "SpaceDescent", "The descent G > F of two space groups (docs/physics.md).")
        .def_property_readonly("group", [](const SpaceDescentView& v) { return SpaceGroupView{v.d->groupHall, std::nullopt}; })
        .def_property_readonly("subgroup",
                               [](const SpaceDescentView& v) { return SpaceGroupView{v.d->subgroupHall, std::nullopt}; })
        .def_property_readonly("transformation", [](const SpaceDescentView& v) { return space::transformationText(v.d->transformation); })
        .def_property_readonly("index", [](const SpaceDescentView& v) { return v.d->index; })
        .def_property_readonly("orientation_states", [](const SpaceDescentView& v) { return v.d->orientationStates; })
        .def_property_readonly("lattice_index", [](const SpaceDescentView& v) { return v.d->latticeIndex; })
        .def_property_readonly("intermediate", [](const SpaceDescentView& v) { return SettingView{v.d->intermediate}; },
                               "Z = F T_G, Hermann's intermediate group.")
        .def_property_readonly("states",
                               [](const SpaceDescentView& v) {
                                   // Each entry copies the shared pointer and a position, not the
                                   // state itself. The list is built anew on each access, so it is
                                   // worth keeping in a variable when looping over it repeatedly.
                                   std::vector<SpaceStateView> out;
                                   for (std::size_t k = 0; k < v.d->states.size(); ++k) out.push_back({v.d, k});
                                   return out;
                               })
        .def_property_readonly("pair_classes",
                               [](const SpaceDescentView& v) {
                                   std::vector<SpacePairClassView> out;
                                   for (std::size_t k = 0; k < v.d->pairClasses.size(); ++k) out.push_back({v.d, k});
                                   return out;
                               })
        .def_property_readonly(
            "point_descent",
            [](const SpaceDescentView& v) -> py::object {
                // An absent point descent becomes None, so a script has to test for it before
                // using the result. When present, it is wrapped with the descent's own data
                // reference and so uses the same catalogue tables.
                if (!v.d->pointDescent) return py::none();
                return py::cast(DescentValue::of(v.data, *v.d->pointDescent));
            },
            "P_G > P_F as the catalogue's Descent (its ferroic properties, stereograms), in the catalogue's orientation "
            "of G; None when F has G's point group.")
        .def_property_readonly("symprec",
                               [](const SpaceDescentView& v) {
                                   // Both branches must have one type, so the tolerance is wrapped
                                   // in an optional; pybind11 turns the empty one into None.
                                   return v.structures ? std::optional<double>(v.structures->symprec) : std::nullopt;
                               },
                               "For a descent of two structures, spglib's tolerance; else None.")
        .def("to_dict", [](const SpaceDescentView& v) { return jsonLoads(descentJson(v)); },
             "The object of orvantis-catalogue --space-group ... --json (or --structures ... --json).")
        .def("__repr__", [](const SpaceDescentView& v) {
            // The line shows the index as a product: an index of 6 with 3 orientation states and a
            // lattice index of 2 ends in ": 6 = 3 x 2 domain states)".
            return "SpaceDescent(" + space::settingSymbol(database(), v.d->groupHall) + " > " +
                   space::settingSymbol(database(), v.d->subgroupHall) + " " + space::transformationText(v.d->transformation) +
                   ": " + std::to_string(v.d->index) + " = " + std::to_string(v.d->orientationStates) + " x " +
                   std::to_string(v.d->latticeIndex) + " domain states)";
        });

    py::class_<TSubgroupView>(m, "TSubgroup", "A translationengleiche subgroup of a space group.")
        .def_property_readonly("point_subgroup", &TSubgroupView::pointSubgroup,
                               "K, a subgroup of G's point group in the catalogue's orientation of G.")
        .def_property_readonly("index", [](const TSubgroupView& v) { return v.s().index; })
        .def_property_readonly("setting", [](const TSubgroupView& v) { return SettingView{v.s().setting}; },
                               "The standard setting of its type and the transformation that rebuilds it.")
        .def_property_readonly("conjugacy_class", [](const TSubgroupView& v) { return v.s().conjugacyClass; })
        .def_property_readonly("first_of_class", [](const TSubgroupView& v) { return v.s().firstOfClass; })
        .def("to_dict",
             [](const TSubgroupView& v) {
                 std::string out;
                 // The writer gets the whole list besides the entry, as the symbol lookup in
                 // pointSubgroup does, because an entry is described relative to its group G.
                 frontend::appendTSubgroupJson(v.data->tables, database(), *v.ts, v.s(), out);
                 return jsonLoads(out);
             })
        .def("__repr__", [](const TSubgroupView& v) {
            // Wraps the setting in a temporary SettingView to reuse its repr, so the setting reads
            // the same here as when printed alone.
            return "TSubgroup(" + v.pointSubgroup() + ": " + SettingView{v.s().setting}.repr() + ", index " +
                   std::to_string(v.s().index) + ")";
        });

    // Finds the Hall number and stores the folder without loading the catalogue, so naming a group
    // needs only the space-group database.
    m.def(
        "space_group",
        [](const py::object& x, std::optional<std::string> dataDirValue) { return SpaceGroupView{hallOf(x), dataDirValue}; },
        py::arg("g"), dataDir,
        "A space group by its number 1 to 230, its Hermann-Mauguin symbol in any setting (\"P 1 21/c 1\", \"Fd-3m:2\", "
        "\"R-3m:R\") or \"hall:N\".");
    m.def(
        "space_descent",
        [](const py::object& g, const py::object& f, const std::string& transformation,
           std::optional<std::string> dataDirValue) {
            DataRef data = loadData(dataDirValue);
            // G is resolved before F, so if both are wrong the error is about G. This stays
            // outside the guard below because hallOf guards its own reading of symbols.
            const int gh = hallOf(g), fh = hallOf(f);
            return guarded([&] {
                // Inside the guard, since the numbers in the text can be of any size. For
                // "a-b,a+b,2c;0,0,1/2" the three vectors have determinant 4, so F's cell has four
                // times the volume of G's. The default "a,b,c;0,0,0" is the identity and leaves
                // F's setting as it is.
                const space::Transformation t = space::checkedTransformation(transformation);
                auto d = std::make_shared<const space::SpaceDescent>(
                    space::spaceDescent(data->context, database(), gh, fh, t));
                // The null pointer marks a descent made from two named groups; symprec is then
                // None and to_dict uses the plain writer.
                return SpaceDescentView{d, data, nullptr};
            });
        },
        py::arg("g"), py::arg("f"), py::arg("transformation") = "a,b,c;0,0,0", dataDir,
        "The descent G > F, F's setting carried into G's basis by the transformation \"P;p\" (a-b,a+b,2c;0,0,1/2).");
    m.def(
        "t_subgroups",
        [](const py::object& g, std::optional<std::string> dataDirValue) {
            DataRef data = loadData(dataDirValue);
            const int gh = hallOf(g);
            return guarded([&] {
                // The result moves into one shared, constant object before the views are made.
                // They refer to it by position, so it must neither move nor change afterwards.
                auto ts = std::make_shared<const space::TSubgroups>(space::tSubgroups(data->tables, database(), gh));
                std::vector<TSubgroupView> out;
                // Keeps the order of the analysis, so the first entry of the Python list is G
                // itself.
                for (std::size_t k = 0; k < ts->subgroups.size(); ++k) out.push_back({ts, k, data});
                return out;
            });
        },
        py::arg("g"), dataDir, "The t-subgroups of G, one for each subgroup of its point group, G first.");
    m.def(
        "space_descent_of_cells",
        [](const py::object& parent, const py::object& child, double symprec, std::optional<std::string> dataDirValue) {
            DataRef data = loadData(dataDirValue);
            // Both cells are converted completely, parent first, before the analysis starts.
            // Malformed input is thus refused with the name of the cell at fault where the message
            // gives it, and no spglib work is done for it.
            const CrystalCell p = cellOf(parent, "parent"), c = cellOf(child, "child");
            return guarded([&] {
                auto s = std::make_shared<const space::StructureDescent>(
                    space::spaceDescentOfCells(data->context, database(), p, c, symprec));
                // The aliasing constructor of shared_ptr: the pointer refers to the descent inside
                // the structure result but shares the ownership of the whole. Nothing is copied,
                // and a state taken from this descent keeps the complete StructureDescent alive.
                const auto d = std::shared_ptr<const space::SpaceDescent>(s, &s->descent);
                // Both pointers are filled, so the properties common to all descents read the
                // first one, while symprec and to_dict find the structure data through the second.
                return SpaceDescentView{d, data, s};
            });
        },
        py::arg("parent_cell"), py::arg("child_cell"), py::arg("symprec") = 1e-3, dataDir,
        "The descent of two structures, spglib's cells (lattice rows in Angstrom, fractional positions, atomic numbers) "
        "in one Cartesian frame, the child's lattice a supercell of the parent's.");
}

}  // namespace orv::python
