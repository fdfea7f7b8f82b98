// orvantis.twin_laws(cell, space_group, max_obliquity=3.0): the value of orvantis-twins, from
// the same analysis; to_dict() parses the program's own JSON writer.
#include <pybind11/numpy.h>
#include <pybind11/stl.h>

#include <memory>
#include <optional>

#include "analysis/analysis_error.hpp"
#include "analysis/twin_cards.hpp"
#include "python/bindings.hpp"
#include "python/conversions.hpp"
#include "python/data.hpp"
#include "twins/request.hpp"
#include "twins/solver.hpp"

namespace py = pybind11;

namespace orv::python {

namespace {

// The space-group database, the symmetry of each name asked for and the coset tables, made
// once per process (the interpreter's lock serialises the calls).
twins::TwinLawSolver& solver() {
    // db comes first because the solver is constructed from it; as statics they are also destroyed
    // in reverse, the solver before db. If loading throws, nothing counts as initialised and the
    // next call tries again.
    static const SpaceGroupSource db = loadSpaceGroupSource();
    static twins::TwinLawSolver solver(db);
    return solver;
}

// The result is shared and const: the views below point into it instead of copying. dataDir is
// only remembered here, for point_descent.
struct CrystalTwinLawsValue {
    std::shared_ptr<const twin::TwinLaws> laws;
    std::optional<std::string> dataDir;
};
// Shares ownership of the whole result, so a law kept in Python stays valid after its
// CrystalTwinLaws is gone. law() does not check k; whoever makes a view must pass an index below
// laws.size().
struct CrystalTwinLawView {
    std::shared_ptr<const twin::TwinLaws> laws;
    std::size_t k = 0;
    const twin::TwinLaw& law() const { return laws->laws[k]; }
};
// Built like CrystalTwinLawView, with k an index into lattice.twofolds. hkl() is derived from the
// rotation and the lattice at each call, not stored.
struct LatticeTwofoldView {
    std::shared_ptr<const twin::TwinLaws> laws;
    std::size_t k = 0;
    const twin::LatticeTwofold& twofold() const { return laws->lattice.twofolds[k]; }
    std::string hkl() const { return twin::indexOperator(laws->lattice, twofold().rotation).hkl; }
};

// An integer array when every entry is an integer, a float array otherwise.
py::array matrixArray(const ferroic::RMat3& m) {
    // One test decides the type of the whole array: a single entry of 1/2 makes all nine entries
    // doubles. In the integer case the numerators alone carry the values.
    if (ferroic::isIntegral(m)) {
        py::array_t<long long> a({3, 3});
        auto r = a.mutable_unchecked<2>();
        for (py::ssize_t i = 0; i < 3; ++i)
            for (py::ssize_t j = 0; j < 3; ++j) r(i, j) = m[i][j].numerator();
        return a;
    }
    py::array_t<double> a({3, 3});
    auto r = a.mutable_unchecked<2>();
    for (py::ssize_t i = 0; i < 3; ++i)
        for (py::ssize_t j = 0; j < 3; ++j) r(i, j) = m[i][j].toDouble();
    return a;
}

// Keeps the entries exact where matrixArray() would round them: 1/3 stays a fraction instead of
// becoming the nearest double.
py::tuple fractions(const ferroic::RMat3& m) {
    py::tuple rows(3);
    for (std::size_t i = 0; i < 3; ++i) {
        py::tuple row(3);
        for (std::size_t j = 0; j < 3; ++j) row[j] = fraction(m[i][j]);
        rows[i] = row;
    }
    return rows;
}

// Copies the three integers into a new array, so writing to it in Python does not change the
// shared result.
py::array_t<long long> vectorArray(const ferroic::Vec3& v) {
    py::array_t<long long> a(3);
    auto r = a.mutable_unchecked<1>();
    for (py::ssize_t i = 0; i < 3; ++i) r(i) = v[static_cast<std::size_t>(i)];
    return a;
}

// The bare class name, for the error messages.
std::string typeName(const py::handle& x) { return py::str(py::type::of(x).attr("__name__")); }

// A cell: six numbers, an object with a, b, c, alpha, beta, gamma (gemmi.UnitCell), or a 3 x 3
// lattice matrix whose rows are the basis vectors.
twin::UnitCell cellOf(const py::object& x) {
    // Tested by attributes, not by type, so gemmi need not be imported and other objects with the
    // same attributes work too. It comes before the numpy conversion, which is meant for sequences
    // and arrays.
    if (py::hasattr(x, "alpha") && py::hasattr(x, "a") && py::hasattr(x, "gamma")) {
        return {x.attr("a").cast<double>(),     x.attr("b").cast<double>(),    x.attr("c").cast<double>(),
                x.attr("alpha").cast<double>(), x.attr("beta").cast<double>(), x.attr("gamma").cast<double>()};
    }
    // Refused before numpy sees it, because asarray with a float type parses text: the string "90"
    // would become a number and fail later with a message about its shape.
    if (py::isinstance<py::str>(x) || py::isinstance<py::bytes>(x))
        throw py::type_error("a cell is six numbers (a, b, c, alpha, beta, gamma) or a 3 x 3 lattice matrix, not a string");
    py::object numpy = py::module_::import("numpy");
    py::array a;
    // Whatever numpy raises, for ragged lists or entries that are not numbers, is replaced by one
    // TypeError that says what a cell may be.
    try {
        a = numpy.attr("asarray")(x, py::arg("dtype") = "float64");
    } catch (const py::error_already_set&) {
        throw py::type_error("a cell is six numbers (a, b, c, alpha, beta, gamma) or a 3 x 3 lattice matrix, not " +
                             typeName(x));
    }
    const py::array_t<double> d = a.cast<py::array_t<double>>();
    // The shape alone picks the meaning: (6,) is lengths and angles, (3, 3) is basis vectors. Six
    // numbers shaped (2, 3) or (1, 6) fall through to the ValueError.
    if (d.ndim() == 1 && d.shape(0) == 6) {
        auto r = d.unchecked<1>();
        return {r(0), r(1), r(2), r(3), r(4), r(5)};
    }
    if (d.ndim() == 2 && d.shape(0) == 3 && d.shape(1) == 3) {
        auto r = d.unchecked<2>();
        // rows[i] is basis vector i, so a matrix that holds the vectors as columns has to be
        // transposed by the caller.
        twin::Real33 rows{};
        for (py::ssize_t i = 0; i < 3; ++i)
            for (py::ssize_t j = 0; j < 3; ++j) rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = r(i, j);
        return twin::cellOfRows(rows);
    }
    throw py::value_error("a cell is six numbers (a, b, c, alpha, beta, gamma) or a 3 x 3 lattice matrix");
}

// The solver takes names only, so a number is passed on as its digits: 225 becomes "225". The
// range 1 to 230 is not checked here.
std::string spaceGroupName(const py::object& x) {
    if (py::isinstance<py::str>(x)) return x.cast<std::string>();
    if (py::isinstance<py::int_>(x) && !py::isinstance<py::bool_>(x)) return std::to_string(x.cast<long long>());
    throw py::type_error("a space group is a number 1 to 230 or a symbol, not " + typeName(x));
}

// Writes the result as JSON text and parses it back, so the Python object has the same keys and
// number formatting as the program's output.
py::object jsonOf(const twin::TwinLaws& laws) {
    std::string text;
    twins::appendJson(laws, text);
    return jsonLoads(text);
}

// One member of that object (held, not a view into a temporary).
py::object member(const twin::TwinLaws& laws, const char* key) {
    // The whole result is written and parsed for a single key, so each read of space_group or
    // lattice_group costs as much as to_dict().
    const py::object all = jsonOf(laws);
    return py::object(all[key]);
}

}  // namespace

// The two view classes are registered before CrystalTwinLaws, whose properties return them, so
// that pybind11 can put their Python names into the signatures it generates.
void bindCrystalTwinLaws(py::module_& m) {
    py::class_<LatticeTwofoldView>(m, "LatticeTwofold", "A twofold axis of the lattice within the obliquity limit.")
        .def_property_readonly("hkl", [](const LatticeTwofoldView& t) { return t.hkl(); })
        .def_property_readonly("axis", [](const LatticeTwofoldView& t) { return vectorArray(t.twofold().axis); },
                               "[u v w] in the cell's direct axes.")
        .def_property_readonly("plane", [](const LatticeTwofoldView& t) { return vectorArray(t.twofold().plane); },
                               "The lattice plane (h k l) normal to the axis in an exact lattice.")
        .def_property_readonly("obliquity", [](const LatticeTwofoldView& t) { return t.twofold().obliquity; },
                               "The angle in degrees between the axis and the normal of the plane.")
        .def("__repr__", [](const LatticeTwofoldView& t) {
            return "LatticeTwofold(" + t.hkl() + ", obliquity " + twins::obliquityText(t.twofold().obliquity) + ")";
        });

    // Everything here is read from the shared law when asked for. matrix, exact_matrix and direct
    // all describe the representative operator: for 'k,h,-l' the first row of matrix is (0 1 0),
    // since the new h is the old k. axis and plane are returned without consulting has_twofold,
    // which is left to the caller.
    py::class_<CrystalTwinLawView>(m, "CrystalTwinLaw", "One twin law: a left coset g L of the Laue class's rotations in the lattice group.")
        .def_property_readonly("hkl", [](const CrystalTwinLawView& w) { return w.law().representative().hkl; },
                               "The representative operator on the indices, h' = h R: 'k,h,-l'.")
        .def_property_readonly(
            "operators",
            [](const CrystalTwinLawView& w) {
                // Copies the texts in the stored order, which is what keeps the representative
                // first.
                std::vector<std::string> ops;
                for (const twin::IndexOperator& op : w.law().operators) ops.push_back(op.hkl);
                return ops;
            },
            "Every operator of the coset on the indices, the representative first.")
        .def_property_readonly("matrix", [](const CrystalTwinLawView& w) { return matrixArray(w.law().representative().onIndices); },
                               "The representative's matrix on the column (h k l), R^T (numpy; integers, or floats in a "
                               "centred cell where entries are fractions).")
        .def_property_readonly("exact_matrix",
                               [](const CrystalTwinLawView& w) { return fractions(w.law().representative().onIndices); },
                               "The same matrix as rows of fractions.Fraction.")
        .def_property_readonly("direct", [](const CrystalTwinLawView& w) { return matrixArray(w.law().representative().direct()); },
                               "The representative as the direct-space operation R, x' = R x, in the cell's basis.")
        .def_property_readonly("obliquity", [](const CrystalTwinLawView& w) { return w.law().obliquity; })
        .def_property_readonly("kind", [](const CrystalTwinLawView& w) { return std::string(twin::twinKindName(w.law().kind)); },
                               "'merohedral' or 'pseudo-merohedral'.")
        .def_property_readonly("has_twofold", [](const CrystalTwinLawView& w) { return w.law().hasTwofold; })
        .def_property_readonly("axis", [](const CrystalTwinLawView& w) { return vectorArray(w.law().axis); })
        .def_property_readonly("plane", [](const CrystalTwinLawView& w) { return vectorArray(w.law().plane); })
        .def_property_readonly("shelx", [](const CrystalTwinLawView& w) { return w.law().shelx; }, "SHELXL's TWIN card.")
        .def("__repr__", [](const CrystalTwinLawView& w) {
            return "CrystalTwinLaw(" + w.law().representative().hkl + ", " + twin::twinKindName(w.law().kind) + ", obliquity " +
                   twins::obliquityText(w.law().obliquity) + ")";
        });

    // Works as a read-only sequence of laws as well as a record: len() and indexing are defined
    // below, and the properties either read the shared result or go through its JSON form.
    py::class_<CrystalTwinLawsValue>(m, "CrystalTwinLaws", "The twin laws of a crystal: the value of orvantis-twins.")
        .def_property_readonly("cell",
                               [](const CrystalTwinLawsValue& v) {
                                   const twin::UnitCell& c = v.laws->cell;
                                   return py::make_tuple(c.a, c.b, c.c, c.alpha, c.beta, c.gamma);
                               })
        .def_property_readonly("space_group", [](const CrystalTwinLawsValue& v) { return member(*v.laws, "spaceGroup"); },
                               "{'number', 'hall', 'symbol'}")
        .def_property_readonly("laue_class", [](const CrystalTwinLawsValue& v) { return v.laws->laueClass; })
        .def_property_readonly("max_obliquity", [](const CrystalTwinLawsValue& v) { return v.laws->maxObliquity; })
        .def_property_readonly("lattice_group", [](const CrystalTwinLawsValue& v) { return member(*v.laws, "latticeGroup"); },
                               "{'symbol', 'order'}: the lattice's point group, the lattice group with the inversion.")
        .def_property_readonly(
            "twofolds",
            [](const CrystalTwinLawsValue& v) {
                // A new list at each access; its entries hold the shared result and an index, so
                // changing the list leaves the result as it was.
                std::vector<LatticeTwofoldView> out;
                for (std::size_t k = 0; k < v.laws->lattice.twofolds.size(); ++k) out.push_back({v.laws, k});
                return out;
            },
            "The twofolds within the limit that generate the lattice group, least obliquity first.")
        .def_property_readonly(
            "laws",
            [](const CrystalTwinLawsValue& v) {
                // The same order as indexing: laws[k] of this list and [k] on the object are views
                // of the same law.
                std::vector<CrystalTwinLawView> out;
                for (std::size_t k = 0; k < v.laws->laws.size(); ++k) out.push_back({v.laws, k});
                return out;
            })
        .def_property_readonly(
            "point_descent",
            [](const CrystalTwinLawsValue& v) -> py::object {
                // The catalogue's data is loaded only here. twin_laws() itself does not need it,
                // so a wrong data directory goes unnoticed until this property is read.
                DataRef data = loadData(v.dataDir);
                const twin::CatalogueDescent d = twin::catalogueDescent(data->tables, *v.laws);
                // An invalid subgroup is how catalogueDescent() reports that there is no descent;
                // it has to be caught before DescentValue::of() uses it.
                if (!d.subgroup.valid()) return py::none();
                return py::cast(DescentValue::of(data, d.group, d.subgroup));
            },
            "The catalogue's descent (lattice point group > Laue class) that the cosets form, as a Descent; None "
            "when there is no twin law.")
        .def_property_readonly("hklf5_note",
                               [](const CrystalTwinLawsValue& v) -> py::object {
                                   // The note depends only on the number of laws; an empty text
                                   // becomes None.
                                   const std::string note = twin::hklf5Note(static_cast<int>(v.laws->laws.size()));
                                   if (note.empty()) return py::none();
                                   return py::str(note);
                               })
        .def("to_dict", [](const CrystalTwinLawsValue& v) { return jsonOf(*v.laws); },
             "The object of orvantis-twins --json, from the same writer.")
        .def("__len__", [](const CrystalTwinLawsValue& v) { return v.laws->laws.size(); })
        .def("__getitem__",
             [](const CrystalTwinLawsValue& v, long k) {
                 // The size is made signed first, so that negative indices compare correctly. With
                 // 3 laws, -1 becomes 2 and -4 becomes -1, which is refused. The error must be
                 // IndexError: the class defines no __iter__, so a Python for loop counts up from
                 // 0 and stops at that exception.
                 const long n = static_cast<long>(v.laws->laws.size());
                 if (k < 0) k += n;
                 if (k < 0 || k >= n) throw py::index_error("no twin law " + std::to_string(k));
                 return CrystalTwinLawView{v.laws, static_cast<std::size_t>(k)};
             })
        .def("__repr__", [](const CrystalTwinLawsValue& v) {
            // The singular is used for exactly one law; none reads "0 twin laws".
            return "CrystalTwinLaws(" + v.laws->symbol + ", cell (" + twins::cellText(v.laws->cell, ", ") + "): lattice " +
                   v.laws->latticeSymbol + ", " + std::to_string(v.laws->laws.size()) +
                   (v.laws->laws.size() == 1 ? " twin law" : " twin laws") + " within " +
                   twins::numberText(v.laws->maxObliquity) + " degrees)";
        });

    m.def(
        "twin_laws",
        [](const py::object& cell, const py::object& spaceGroup, double maxObliquity,
           const std::optional<std::string>& dataDir) {
            // The analyses' errors of the request are ValueError (registerErrors).
            const std::string name = spaceGroupName(spaceGroup);
            // The name was converted before the cell is read, so when both arguments are of a
            // wrong type the space group is the one reported. The result becomes const here and is
            // not changed afterwards, which lets all views share it.
            auto laws = std::make_shared<const twin::TwinLaws>(solver().solve(name, cellOf(cell), maxObliquity));
            return CrystalTwinLawsValue{std::move(laws), dataDir};
        },
        py::arg("cell"), py::arg("space_group"), py::arg("max_obliquity") = twins::kDefaultMaxObliquity,
        dataDirArgument(),
        "The merohedral and pseudo-merohedral twin laws of a crystal. cell: (a, b, c, alpha, beta, gamma), a "
        "gemmi.UnitCell or a 3 x 3 lattice matrix (rows); space_group: a number, a symbol in any setting, hall:N, or a "
        "point group or Laue class; max_obliquity in degrees. Raises ValueError for a cell that is not one, a cell "
        "that does not fit the space group within the limit, or an unknown symbol.");
}

}  // namespace orv::python
