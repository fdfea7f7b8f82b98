#include "python/arguments.hpp"

namespace orv::python {

namespace py = pybind11;

std::string gSymbol(const Tables& t, PointGroupNo g) { return symbolText(t.symbol(Notation::International, g)); }

std::optional<long> longOf(const py::handle& x) {
    int overflow = 0;
    const long v = PyLong_AsLongAndOverflow(x.ptr(), &overflow);
    if (overflow != 0) return std::nullopt;
    if (v == -1 && PyErr_Occurred() != nullptr) throw py::error_already_set();
    return v;
}

std::string intText(const py::handle& x) {
    try {
        return py::str(x);
    } catch (const py::error_already_set&) {
        // str() refuses ints of more digits than sys.get_int_max_str_digits().
        return "an int of " + std::to_string(x.attr("bit_length")().cast<long>()) + " bits";
    }
}

std::optional<std::string> utf8Of(const py::handle& x) {
    Py_ssize_t size = 0;
    const char* text = PyUnicode_AsUTF8AndSize(x.ptr(), &size);
    if (text == nullptr) {
        PyErr_Clear();
        return std::nullopt;
    }
    return std::string(text, static_cast<std::size_t>(size));
}

namespace {

// A str as the user typed it, in Python's quotes and escapes.
std::string shown(const py::handle& x) { return py::repr(x); }

// "; did you mean 'm-3m'?" when a symbol is close to what was typed.
std::string didYouMean(const std::string& closest) {
    return closest.empty() ? std::string() : "; did you mean " + quoted(closest) + "?";
}

// The catalogue's note on standard error, as a UserWarning (an error when warnings are).
void warnOfReading(const py::handle& x, const frontend::ReadingNote& note) {
    const std::string message = shown(x) + " is read as " + note.readAs + ", as orvantis-catalogue reads it; for " +
                                note.otherReading + " give " + quoted(note.symbolSpelling) + ", and the int " +
                                note.numberSpelling.substr(3) + " or " + quoted(note.numberSpelling) +
                                " keeps this reading without this warning";
    if (PyErr_WarnEx(PyExc_UserWarning, message.c_str(), 1) != 0) throw py::error_already_set();
}

}  // namespace

PointGroup pointGroupOf(const py::object& x, const std::optional<std::string>& dataDir) {
    if (py::isinstance<PointGroup>(x)) return x.cast<PointGroup>();
    DataRef data = loadData(dataDir);
    if (py::isinstance<py::bool_>(x) || !(py::isinstance<py::int_>(x) || py::isinstance<py::str>(x))) {
        throw py::type_error("a point group is a PointGroup, a number 1 to 32 or a symbol, not " +
                             std::string(py::str(py::type::of(x).attr("__name__"))));
    }
    if (py::isinstance<py::int_>(x)) {
        const std::optional<long> n = longOf(x);
        if (!n || *n < 1 || *n > kPointGroups) {
            throw py::value_error("no point group number " + intText(x) + ": the numbers are 1 to 32");
        }
        return {data, PointGroupNo{static_cast<int>(*n)}};
    }
    const std::optional<std::string> text = utf8Of(x);
    const frontend::PointGroupReading r =
        text ? frontend::readPointGroup(data->tables, *text) : frontend::PointGroupReading{};
    if (r.number.marked && !r.g.valid()) {
        throw py::value_error("no point group " + shown(x) + ": the numbers are 1 to 32");
    }
    if (!r.g.valid()) {
        throw py::value_error(
            "no point group " + shown(x) +
            ": give a number 1 to 32, a symbol in either notation such as m-3m or Oh, or an oriented symbol such as "
            "4z mx mxy" +
            didYouMean(text ? frontend::closestPointGroupSymbol(data->tables, *text) : std::string()));
    }
    if (const frontend::ReadingNote note = frontend::readingNote(data->tables, r); !note.empty()) {
        warnOfReading(x, note);
    }
    return {data, r.g};
}

frontend::SubgroupChoice subgroupsOf(const PointGroup& g, const py::object& f) {
    const Tables& t = g.t();
    const int n = t.listCount(g.number);
    frontend::SubgroupChoice choice;
    if (py::isinstance<Subgroup>(f)) {
        const Subgroup s = f.cast<Subgroup>();
        const ListPosition k =
            s.group.isG || s.family() != t.family(g.number) ? ListPosition{} : t.listPosition(g.number, s.group.sub);
        if (!k.valid()) {
            throw py::value_error("the subgroup " + s.symbol(Notation::International) +
                                  " is not in the list of G = " + gSymbol(t, g.number) + " (" + std::to_string(n) +
                                  " subgroups; see point_group(" + quoted(gSymbol(t, g.number)) + ").subgroups)");
        }
        choice.by = frontend::SubgroupChoice::By::Oriented;
        choice.positions = {k};
        return choice;
    }
    if (py::isinstance<py::bool_>(f) || !(py::isinstance<py::int_>(f) || py::isinstance<py::str>(f))) {
        throw py::type_error("a subgroup is a Subgroup, a position in G's list or a symbol, not " +
                             std::string(py::str(py::type::of(f).attr("__name__"))));
    }
    if (n < 1) throw py::value_error("G = " + gSymbol(t, g.number) + " has no proper subgroup in the data's lists");
    if (py::isinstance<py::int_>(f)) {
        const std::optional<long> k = longOf(f);
        if (!k || *k < 1 || *k > n) {
            throw py::value_error("position " + intText(f) + " is not in the subgroup list of G = " +
                                  gSymbol(t, g.number) + ": the positions are 1 to " + std::to_string(n));
        }
        choice.by = frontend::SubgroupChoice::By::Position;
        choice.positions = {ListPosition{static_cast<int>(*k)}};
        return choice;
    }
    const std::optional<std::string> text = utf8Of(f);
    const frontend::SubgroupReading r =
        text ? frontend::readSubgroups(t, g.number, *text) : frontend::SubgroupReading{};
    if (r.number.marked && r.choice.by == frontend::SubgroupChoice::By::Nothing) {
        throw py::value_error(shown(f) + " is not in the subgroup list of G = " + gSymbol(t, g.number) +
                              ": the positions are 1 to " + std::to_string(n));
    }
    if (r.choice.by == frontend::SubgroupChoice::By::Nothing) {
        throw py::value_error("G = " + gSymbol(t, g.number) + " lists no subgroup " + shown(f) +
                              ": give a position 1 to " + std::to_string(n) +
                              ", an oriented symbol of G's list in either notation (point_group(" +
                              quoted(gSymbol(t, g.number)) + ").subgroups) or a type such as 4mm or C4v; types " +
                              "listed for G: " + frontend::typesListed(t, g.number, Notation::International) +
                              didYouMean(text ? frontend::closestSubgroupSymbol(t, g.number, *text) : std::string()));
    }
    if (r.choice.positions.empty()) {
        throw py::value_error("G = " + gSymbol(t, g.number) + " lists no subgroup of type " +
                              std::string(frontend::withoutSurroundingBlanks(*text)) + "; the types it lists: " +
                              frontend::typesListed(t, g.number, Notation::International));
    }
    if (const frontend::ReadingNote note = frontend::readingNote(t, g.number, r); !note.empty()) warnOfReading(f, note);
    return r.choice;
}

PositionInG positionOf(const DescentValue& v, const py::object& x) {
    const Tables& t = v.t();
    const Family f = v.descent().family;
    ElementNo e;
    if (py::isinstance<Element>(x)) {
        const Element el = x.cast<Element>();
        if (el.family != f) {
            throw py::value_error("the element " + el.symbol(Notation::International) + " is of the " +
                                  std::string(familyName(el.family)) + " family; G = " + gSymbol(t, v.descent().g) +
                                  " is of the " + std::string(familyName(f)));
        }
        e = el.number;
    } else if (py::isinstance<py::int_>(x) && !py::isinstance<py::bool_>(x)) {
        const std::optional<long> n = longOf(x);
        if (!n || *n < 1 || *n > elementCount(f)) {
            throw py::value_error("no element number " + intText(x) + " in the " + std::string(familyName(f)) +
                                  " family: the numbers are 1 to " + std::to_string(elementCount(f)));
        }
        e = ElementNo{static_cast<int>(*n)};
    } else if (py::isinstance<py::str>(x)) {
        const std::optional<std::string> symbol = utf8Of(x);
        for (int n = 1; symbol && n <= elementCount(f) && !e.valid(); ++n) {
            for (Notation notation : {Notation::International, Notation::Schoenflies}) {
                if (symbolText(t.symbol(f, notation, ElementNo{n})) == *symbol) e = ElementNo{n};
            }
        }
        if (!e.valid()) {
            throw py::value_error("no element " + shown(x) + " in the " + std::string(familyName(f)) +
                                  " family: give an Element, its number or its symbol in either notation (4z, C4z)");
        }
    } else {
        throw py::type_error("an element is an Element, its number in the family or its symbol");
    }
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

StateNo stateOf(const DescentValue& v, const py::int_& x, const char* name) {
    const std::optional<long> i = longOf(x);
    if (!i || *i < 1 || *i > v.descent().stateCount) {
        throw py::value_error(std::string(name) + " = " + intText(x) +
                              " is not a domain state: " + gSymbol(v.t(), v.descent().g) + " > " +
                              v.group(v.descent().famF).symbol(Notation::International) + " has the states 1 to " +
                              std::to_string(v.descent().stateCount));
    }
    return StateNo{static_cast<int>(*i)};
}

}  // namespace orv::python
