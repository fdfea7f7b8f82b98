/*
 * Turns Python objects into the typed numbers that index the tables. Each reader tests the
 * object's Python type, checks a number's range while it is still a long and only then narrows it,
 * or looks a symbol up. The results build on each other: the PointGroup from pointGroupOf()
 * carries the tables that subgroupsOf() searches, while positionOf() and stateOf() need a finished
 * descent and check against its G and its state count. Apart from a PointGroup handed in, which
 * passes through as it is, a caller gets a checked value or an exception.
 */
#include "python/arguments.hpp"

namespace orv::python {

namespace py = pybind11;

std::string gSymbol(const Tables& t, PointGroupNo g) { return symbolText(t.symbol(Notation::International, g)); }

PointGroup pointGroupOf(const py::object& x, const std::optional<std::string>& dataDir) {
    // Returned before loadData() is reached, so with a PointGroup the data directory is not looked
    // at.
    if (py::isinstance<PointGroup>(x)) return x.cast<PointGroup>();
    DataRef data = loadData(dataDir);
    // Python's bool is a subclass of int: without the first test True would be read as point group
    // 1. The other readers exclude it for the same reason.
    if (py::isinstance<py::bool_>(x) || !(py::isinstance<py::int_>(x) || py::isinstance<py::str>(x))) {
        throw py::type_error("a point group is a PointGroup, a number 1 to 32 or a symbol, not " +
                             std::string(py::str(py::type::of(x).attr("__name__"))));
    }
    if (py::isinstance<py::int_>(x)) {
        const long n = x.cast<long>();
        // Compared as a long, before the cast to int: with a 64-bit long, 4294967297 would
        // otherwise narrow to 1 and name a group.
        if (n < 1 || n > kPointGroups) {
            throw py::value_error("no point group number " + std::to_string(n) + ": the numbers are 1 to 32");
        }
        return {data, PointGroupNo{static_cast<int>(n)}};
    }
    const std::string symbol = x.cast<std::string>();
    const PointGroupNo g = frontend::pointGroupBySymbol(data->tables, symbol);
    if (!g.valid()) {
        throw py::value_error("no point group " + quoted(symbol) +
                              ": give a number 1 to 32, a symbol in either notation such as m-3m or Oh, or an "
                              "oriented symbol such as 4z mx mxy");
    }
    return {data, g};
}

// The choice returned holds at least one position. A Subgroup or a number gives exactly one; a
// type symbol can give several.
frontend::SubgroupChoice subgroupsOf(const PointGroup& g, const py::object& f) {
    const Tables& t = g.t();
    const int n = t.listCount(g.number);
    frontend::SubgroupChoice choice;
    if (py::isinstance<Subgroup>(f)) {
        const Subgroup s = f.cast<Subgroup>();
        // The subgroup number is looked up only when both sides are of one family. G itself is not
        // a proper subgroup, so it gets the invalid position too and ends in the same error.
        const ListPosition k =
            s.group.isG || s.family() != t.family(g.number) ? ListPosition{} : t.listPosition(g.number, s.group.sub);
        if (!k.valid()) {
            throw py::value_error("the subgroup " + s.symbol(Notation::International) +
                                  " is not in the list of G = " + gSymbol(t, g.number) + " (" + std::to_string(n) +
                                  " subgroups; see point_group(" + quoted(gSymbol(t, g.number)) + ").subgroups)");
        }
        // A Subgroup names one entry of the list, just as an oriented symbol does, so it is
        // reported in that way; a position is treated alike below.
        choice.by = frontend::SubgroupChoice::By::Oriented;
        choice.positions = {k};
        return choice;
    }
    if (py::isinstance<py::bool_>(f) || !(py::isinstance<py::int_>(f) || py::isinstance<py::str>(f))) {
        throw py::type_error("a subgroup is a Subgroup, a position in G's list or a symbol, not " +
                             std::string(py::str(py::type::of(f).attr("__name__"))));
    }
    // Must come before the range check, whose message would otherwise offer the positions 1 to 0.
    if (n < 1) throw py::value_error("G = " + gSymbol(t, g.number) + " has no proper subgroup in the data's lists");
    if (py::isinstance<py::int_>(f)) {
        const long k = f.cast<long>();
        if (k < 1 || k > n) {
            throw py::value_error("position " + std::to_string(k) + " is not in the subgroup list of G = " +
                                  gSymbol(t, g.number) + ": the positions are 1 to " + std::to_string(n));
        }
        choice.by = frontend::SubgroupChoice::By::Oriented;
        choice.positions = {ListPosition{static_cast<int>(k)}};
        return choice;
    }
    const std::string symbol = f.cast<std::string>();
    choice = frontend::subgroupsBySymbol(t, g.number, symbol);
    // Two failures are told apart: Nothing means the symbol matched neither an entry nor a type,
    // while a type with no positions is one that this G does not list.
    if (choice.by == frontend::SubgroupChoice::By::Nothing) {
        throw py::value_error("G = " + gSymbol(t, g.number) + " lists no subgroup " + quoted(symbol) +
                              ": give a position 1 to " + std::to_string(n) +
                              ", an oriented symbol of G's list in either notation (point_group(" +
                              quoted(gSymbol(t, g.number)) + ").subgroups) or a type such as 4mm or C4v; types " +
                              "listed for G: " + frontend::typesListed(t, g.number, Notation::International));
    }
    if (choice.positions.empty()) {
        throw py::value_error("G = " + gSymbol(t, g.number) + " lists no subgroup of type " + symbol +
                              "; the types it lists: " + frontend::typesListed(t, g.number, Notation::International));
    }
    return choice;
}

PositionInG positionOf(const DescentValue& v, const py::object& x) {
    const Tables& t = v.t();
    const Family f = v.descent().family;
    ElementNo e;
    std::string shown;
    if (py::isinstance<Element>(x)) {
        const Element el = x.cast<Element>();
        // Element numbers count within a family, so a number from the other family would silently
        // pick a different element. The element's own group is not compared; membership in G is
        // tested at the end.
        if (el.family != f) {
            throw py::value_error("the element " + el.symbol(Notation::International) + " is of the " +
                                  std::string(familyName(el.family)) + " family; G = " + gSymbol(t, v.descent().g) +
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
        // Tries both notations for each number and stops after the first number that matches.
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
    // From here on e is a valid number in the family, but G may hold only some of the family's
    // elements; the position is invalid for the rest.
    const PositionInG p = t.position(v.descent().g, e);
    if (!p.valid()) {
        std::string listed;
        for (int q = 1; q <= t.order(v.descent().g); ++q) {
            if (q > 1) listed += ", ";
            listed += v.at(PositionInG{q}).symbol(Notation::International);
        }
        throw py::value_error("the element " + symbolText(t.symbol(f, Notation::International, e)) + " (number " +
                              std::to_string(e.value()) + ") is not in G = " + gSymbol(t, v.descent().g) +
                              ", whose elements are " + listed);
    }
    return p;
}

// States count from 1: with a stateCount of 6, 0 and 7 are refused and 6 is accepted.
StateNo stateOf(const DescentValue& v, long i, const char* name) {
    if (i < 1 || i > v.descent().stateCount) {
        throw py::value_error(std::string(name) + " = " + std::to_string(i) +
                              " is not a domain state: " + gSymbol(v.t(), v.descent().g) + " > " +
                              v.group(v.descent().famF).symbol(Notation::International) + " has the states 1 to " +
                              std::to_string(v.descent().stateCount));
    }
    return StateNo{static_cast<int>(i)};
}

}  // namespace orv::python
