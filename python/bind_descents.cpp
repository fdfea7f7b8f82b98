// A descent G > F: its cosets, domain states, permutations and classes of domain pairs, the
// values of options 1 to 4 of orvantis.
#include <pybind11/stl.h>

#include "frontend/json.hpp"
#include "python/arguments.hpp"
#include "python/bindings.hpp"
#include "python/conversions.hpp"

namespace orv::python {

namespace py = pybind11;

namespace {

// The analysis numbers cosets and their members from 1, while Python lists start at 0, so the
// coset g(i)F is cosets[i-1] in the result. Each row gets orderF elements: with F of order 8 and
// index 6 there are 6 rows of 8.
std::vector<std::vector<Element>> cosetsOf(const DescentValue& v) {
    const Descent& d = v.descent();
    std::vector<std::vector<Element>> out;
    for (int c = 1; c <= d.stateCount; ++c) {
        auto& row = out.emplace_back();
        // row is a reference into out. It stays valid here because out grows only at the start of
        // the next turn of the outer loop.
        for (int k = 1; k <= d.orderF; ++k) row.push_back(v.element(d.coset(StateNo{c}, k)));
    }
    return out;
}

// Unwraps the StateNo values into plain ints for Python. The numbers stay 1-based, so a 3 in a row
// means the left coset at cosets[2].
std::vector<std::vector<int>> doubleCosetsOf(const DescentValue& v) {
    std::vector<std::vector<int>> out;
    for (const std::vector<StateNo>& cosets : doubleCosets(v.descent())) {
        auto& row = out.emplace_back();
        for (StateNo c : cosets) row.push_back(c.value());
    }
    return out;
}

// State i sits at index i-1 of the list, the same shift as in cosetsOf and in the result of
// permutation().
std::vector<DomainState> statesOf(const DescentValue& v) {
    std::vector<DomainState> out;
    for (int i = 1; i <= v.descent().stateCount; ++i) out.push_back({v, StateNo{i}});
    return out;
}

// The index x = 0 stands for the trivial class, which descent().classes does not hold, so x from 1
// on stands for classes[x-1]. With 3 stored classes the list has 4 views, x = 0 to 3. The ferroic
// property of PairClass relies on the same shift.
std::vector<PairClassView> classesOf(const DescentValue& v) {
    std::vector<PairClassView> out;
    // The bound is inclusive because of the extra trivial class; with < the last stored class
    // would be lost.
    for (int x = 0; x <= static_cast<int>(v.descent().classes.size()); ++x) out.push_back({v, x});
    return out;
}

// G > F with F as descent() takes it; F of a type names the first of that type in G's list
// when all of them are conjugate in G.
DescentValue descentOf(const py::object& g, const py::object& f, const std::optional<std::string>& d) {
    // G comes first, since f is read as a choice among the subgroups in this G's list.
    const PointGroup pg = pointGroupOf(g, d);
    // The code below takes positions.front(), so the choice must hold at least one position.
    const frontend::SubgroupChoice choice = subgroupsOf(pg, f);
    // Only a type can stand for subgroups that are not conjugate, so only this kind of choice
    // needs the check. The other kinds go straight to the first position.
    if (choice.by == frontend::SubgroupChoice::By::Type) {
        const Tables& t = pg.t();
        const auto classes = frontend::conjugacyClasses(t, pg.number, choice.positions);
        // With one class, any member gives the same analysis up to orientation. With two or more,
        // taking the first would silently pick one of several different descents, so the call is
        // refused and the message names a candidate from each class.
        if (classes.size() > 1) {
            // One subgroup of each class: within a class the descents differ only by orientation.
            std::string each;
            // Builds a text such as "A (1 subgroup), B (3 conjugates)", where A and B are the
            // oriented symbols of the first member of each class.
            for (const auto& c : classes) {
                if (!each.empty()) each += ", ";
                // The span is cut to one position so that a single symbol is printed and not those
                // of the whole class.
                each += frontend::orientedSymbols(t, pg.number, std::span(c).first(1), Notation::International) +
                        " (" + std::to_string(c.size()) + (c.size() == 1 ? " subgroup)" : " conjugates)");
            }
            const std::string type = symbolText(t.symbol(Notation::International, choice.type));
            // May be empty. The message then leaves out the "; " as well, so that it does not end
            // in a bare separator.
            const std::string example = frontend::knownExample(t, pg.number, choice.type);
            throw py::value_error("G = " + gSymbol(t, pg.number) + " lists " + std::to_string(choice.positions.size()) +
                                  " subgroups of type " + type + " in " + std::to_string(classes.size()) +
                                  " classes of subgroups conjugate in G, whose descents differ: give the oriented "
                                  "symbol of one, such as the first of each class: " +
                                  each + " (subgroups(" + quoted(gSymbol(t, pg.number)) + ", " + quoted(type) +
                                  ") lists them all)" + (example.empty() ? "" : "; " + example));
        }
    }
    // All conjugate: their analyses differ only by orientation; the first stands for them.
    return DescentValue::of(pg.data, pg.number, choice.positions.front());
}

}  // namespace

// Returns the class objects of Descent and PairClass because they are not finished here:
// bindFerroic takes both and adds a ferroic property to each. It therefore has to run after this
// function.
std::pair<DescentClass, PairClassClass> bindDescents(py::module_& m) {
    py::class_<DomainState>(m, "DomainState",
                            "A domain state S(i) = g(i) S(1), with its stabiliser F(i) = g(i) F g(i)^-1.")
        .def_readonly("i", &DomainState::i, "Its number i, 1 to [G:F]: the state of the left coset g(i)F.")
        .def_property_readonly("g", &DomainState::g,
                               "g(i), the representative of its coset (the first element of g(i)F in the "
                               "decomposition), which carries S(1) to S(i).")
        .def_property_readonly("stabiliser", &DomainState::stabiliser,
                               "F(i) = g(i) F g(i)^-1, the elements of G that leave S(i) as it is, as a Subgroup.")
        .def("__repr__", &DomainState::repr);

    PairClassClass pairClass(m, "PairClass",
                             "A class of domain pairs: the orbit of G on ordered pairs holding (S(1),S(j)).");
    pairClass.def_property_readonly("number", &PairClassView::number, "1 for the trivial class.")
        .def_property_readonly("trivial", &PairClassView::trivial)
        .def_property_readonly("j", &PairClassView::j, "The representative pair is {S(1),S(j)}.")
        .def_property_readonly("pairs", &PairClassView::pairs, "Every ordered pair (i, k) of the class.")
        .def("__repr__", &PairClassView::repr);

    DescentClass descent(m, "Descent", "The analysis of a descent G > F: menu options 1 to 7 of orvantis.");
    descent
        .def_property_readonly(
            "G", [](const DescentValue& v) { return PointGroup{v.data, v.descent().g}; },
            "The parent point group G, the symmetry of the phase above the transition.")
        .def_property_readonly(
            "F", [](const DescentValue& v) { return v.group(v.descent().famF); },
            "F, the subgroup of G's list that is the symmetry of the first domain state S(1), as a Subgroup.")
        .def_property_readonly(
            "index", [](const DescentValue& v) { return v.descent().stateCount; },
            "[G:F], the number of domain states.")
        .def_property_readonly(
            "same_symmetry_states", [](const DescentValue& v) { return statesWithSymmetryOfF(v.descent()); },
            "[N_G(F):F], the number of states whose stabiliser is F.")
        .def_property_readonly(
            "cosets", &cosetsOf,
            "The left cosets g(i)F in the order of the decomposition (option 1), each a list of elements.")
        .def_property_readonly("double_cosets", &doubleCosetsOf,
                               "The double cosets F g F, each the list of the numbers i of its left cosets.")
        .def_property_readonly("states", &statesOf, "The domain states S(1) ... S(index) (option 2).")
        .def(
            "permutation",
            [](const DescentValue& v, const py::object& g) {
                // image() takes a place in G's list and not an element, so g is looked up once,
                // before the loop. The result is indexed from 0 but holds states counted from 1:
                // [2, 1] means that g exchanges S(1) and S(2).
                const PositionInG p = positionOf(v, g);
                std::vector<int> out;
                for (int i = 1; i <= v.descent().stateCount; ++i)
                    out.push_back(v.descent().image(p, StateNo{i}).value());
                return out;
            },
            py::arg("g"), "The images of the states under g (option 3): result[i-1] = k when g S(i) = S(k).")
        .def_property_readonly("classes", &classesOf,
                               "The classes of domain pairs (option 4), the trivial class first.")
        .def(
            "to_dict",
            [](const DescentValue& v) {
                // Goes through the JSON text instead of building a dictionary by hand, so the keys
                // and the rounding have one definition, in the writer. A key added there appears
                // here without a change.
                std::string line;
                frontend::appendJsonLine(v.t(), *v.analysis, line);
                return jsonLoads(line);
            },
            "The descent's object of orvantis-catalogue --json, from the same writer.")
        .def("__repr__", &DescentValue::repr);

    m.def("descent", &descentOf, py::arg("g"), py::arg("f"), dataDirArgument(),
          "The analysis of G > F. G as for point_group(); F by its position in G's list, its oriented symbol in either "
          "notation, a Subgroup, or its type ('4mm'): the first of that type in G's list when they are all conjugate "
          "in G.");
    return {std::move(descent), std::move(pairClass)};
}

}  // namespace orv::python
