/*
 * Turns handles on the loaded tables and on one descent analysis into the values and repr() texts
 * Python sees. A handle holds the shared data plus an index, or a part of the analysis, and looks
 * up its symbols, orders and elements when asked. Group and element handles made from another
 * handle get the same data, so they stay usable after the first one is gone. Descent handles also
 * share one constant analysis, from which the state, class, twin law, tensor and pair handles
 * read.
 */
#include "python/values.hpp"

#include <charconv>
#include <cmath>

#include "analysis/crystal_directions.hpp"
#include "analysis/element_order.hpp"
#include "analysis/polarization.hpp"
#include "frontend/ferroic_text.hpp"
#include "frontend/json.hpp"
#include "frontend/lookup.hpp"

namespace orv::python {

namespace py = pybind11;

// Copies the trimmed characters, so the result does not depend on the text behind the view staying
// alive.
std::string symbolText(std::string_view padded) { return std::string(trimmed(padded)); }

// Cubic matrices refer to orthonormal axes already and are only converted to double. A hexagonal W
// needs the change of basis: rows (0,-1,0), (1,-1,0), (0,0,1) give (-1/2,-sqrt3/2,0),
// (sqrt3/2,-1/2,0), (0,0,1), the turn by 120 degrees about c.
std::array<std::array<double, 3>, 3> Element::cartesian() const {
    const IntMatrix& w = matrix();
    std::array<std::array<double, 3>, 3> c{};
    if (family == Family::Cubic) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) c[i][j] = w[i][j];
        return c;
    }
    // C = A W A^-1, A the columns a1 = (1, 0, 0), a2 = (-1/2, sqrt3/2, 0), c = (0, 0, 1); the
    // length of c cancels, because every operation of the family keeps the c axis.
    const double h = std::sqrt(3.0) / 2.0;
    const double a[3][3] = {{1, -0.5, 0}, {0, h, 0}, {0, 0, 1}};
    // The inverse of A written out, with h = sqrt3/2; it must be changed together with A.
    const double inv[3][3] = {{1, 0.5 / h, 0}, {0, 1 / h, 0}, {0, 0, 1}};
    double aw[3][3] = {};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) aw[i][j] += a[i][k] * w[k][j];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += aw[i][k] * inv[k][j];
    return c;
}

int Element::order() const { return elementOrder(t(), family, number); }

// Relies on the appended text ending in exactly one line end character; without it pop_back()
// would cut the JSON itself.
std::string Element::toJson() const {
    std::string out;
    frontend::appendElementJsonLine(t(), family, number, out);
    out.pop_back();  // the line end
    return out;
}

std::string Element::repr() const {
    return "Element(" + quoted(symbol(Notation::International)) + ", number=" + std::to_string(number.value()) +
           ", family=" + quoted(familyName(family)) + ", triplet=" + quoted(tripletOf(family, number)) + ")";
}

// Positions in G count from 1 to the order of G inclusive, and the result keeps that order.
std::vector<Element> PointGroup::elements() const {
    std::vector<Element> out;
    for (int p = 1; p <= t().order(number); ++p)
        out.push_back({data, t().family(number), t().element(number, PositionInG{p})});
    return out;
}

// A list position has meaning only for this G; it is turned here into the subgroup's number in the
// family, which the handle then keeps. The false says the group is named by that number, not as G
// itself.
Subgroup PointGroup::listed(ListPosition k) const { return {data, number, GroupOfG{false, t().listed(number, k)}}; }

std::vector<Subgroup> PointGroup::subgroups() const {
    std::vector<Subgroup> out;
    for (int k = 1; k <= t().listCount(number); ++k) out.push_back(listed(ListPosition{k}));
    return out;
}

std::string PointGroup::repr() const {
    return "PointGroup(" + std::to_string(number.value()) + ", " + quoted(symbol(Notation::International)) + ", " +
           quoted(symbol(Notation::Schoenflies)) + ", order=" + std::to_string(t().order(number)) + ")";
}

// G is looked up among the point groups, a subgroup by its number in the family; group.sub is read
// only when isG is false. The other members make the same choice.
std::string Subgroup::symbol(Notation n) const {
    return group.isG ? symbolText(t().symbol(n, g)) : symbolText(t().symbol(family(), n, group.sub));
}

std::optional<int> Subgroup::numberInFamily() const {
    return group.isG ? std::nullopt : std::optional<int>(group.sub.value());
}

// G has no position, and a group that G's list misses gives an invalid one; both become an empty
// optional, not a number.
std::optional<int> Subgroup::positionInList() const {
    return position().valid() ? std::optional<int>(position().value()) : std::nullopt;
}

int Subgroup::order() const { return group.isG ? t().order(g) : t().order(family(), group.sub); }

ElementSet Subgroup::elementSet() const { return group.isG ? t().elements(g) : t().elements(family(), group.sub); }

// Walks G's positions and keeps the elements found in the set, so the order is that of G and not
// of the element numbers.
std::vector<Element> Subgroup::elements() const {
    const ElementSet s = elementSet();
    std::vector<Element> out;
    for (int p = 1; p <= t().order(g); ++p) {
        const ElementNo e = t().element(g, PositionInG{p});
        if (s.contains(e)) out.push_back({data, family(), e});
    }
    return out;
}

PointGroupNo Subgroup::type() const { return group.isG ? g : frontend::typeOf(t(), family(), group.sub); }

// The text after the symbols tells three cases apart: G itself, a listed subgroup with its
// position, and an unlisted one with neither mark.
std::string Subgroup::repr() const {
    std::string s =
        "Subgroup(" + quoted(symbol(Notation::International)) + ", " + quoted(symbol(Notation::Schoenflies));
    if (group.isG) {
        s += ", G";
    } else if (position().valid()) {
        s += ", position=" + std::to_string(position().value());
    }
    return s + ", order=" + std::to_string(order()) + ")";
}

// The analysis is made in a statement of its own, because it reads data->context and data is moved
// away in the next one.
DescentValue DescentValue::of(DataRef data, PointGroupNo g, ListPosition f) {
    DescentAnalysis a = analyse(data->context, g, f);
    return of(std::move(data), std::move(a));
}

// The analysis is moved into one shared constant object, so copies of the handle refer to it and
// do not copy it.
DescentValue DescentValue::of(DataRef data, DescentAnalysis a) {
    return {std::move(data), std::make_shared<const DescentAnalysis>(std::move(a))};
}

std::string DescentValue::repr() const {
    const Descent& d = descent();
    const Subgroup f = group(d.famF);
    return "Descent(" + symbolText(t().symbol(Notation::International, d.g)) + " > " +
           f.symbol(Notation::International) + ": " + std::to_string(d.stateCount) + " domain states, " +
           std::to_string(d.classCount()) + " classes of domain pairs)";
}

std::string DomainState::repr() const {
    const std::string n = std::to_string(i.value());
    return "DomainState(S(" + n + "), g(" + n + ")=" + g().symbol(Notation::International) + ", F(" + n +
           ")=" + stabiliser().symbol(Notation::International) + ")";
}

// The trivial class has no entry in classes, so its pairs (i,i) are made here, one for each state.
// Class x > 0 is at classes[x - 1].
std::vector<std::pair<int, int>> PairClassView::pairs() const {
    std::vector<std::pair<int, int>> out;
    if (x == 0) {
        for (int i = 1; i <= v.descent().stateCount; ++i) out.emplace_back(i, i);
    } else {
        for (const StatePair& p : v.descent().pairsOf(v.descent().classes[x - 1]))
            out.emplace_back(p.first.value(), p.second.value());
    }
    return out;
}

// The number shown counts from 1 with the trivial class first: x = 0 prints as 1, and x = 2 prints
// as 3 but is read from classes[1].
std::string PairClassView::repr() const {
    const int n = x == 0 ? v.descent().stateCount : v.descent().classes[x - 1].count;
    return "PairClass(" + std::to_string(x + 1) + (x == 0 ? ", trivial" : "") + ", {S(1),S(" +
           std::to_string(j().value()) + ")}, " + std::to_string(n) + " ordered pairs)";
}

std::string TwinLawView::repr() const {
    const std::string si = std::to_string(i.value()), sj = std::to_string(j.value());
    std::string s = "TwinLaw({S(" + si + "),S(" + sj + ")}: F(" + si + "," + sj +
                    ")=" + v.group(fij).symbol(Notation::International) + ", J=";
    // J is shown only when there is a valid exchanging element; otherwise the text says None and J
    // is not read.
    s += exchanging.valid() ? v.group(J).symbol(Notation::International) : "None";
    return s + ", K=" + v.group(K).symbol(Notation::International) + ")";
}

std::string FerroicTensorView::repr() const {
    return "FerroicTensor(" + quoted(ferroic::tensorName(tensor)) + ", dimension=" + std::to_string(dimension) +
           ", states=" + std::to_string(states) + ", " + quoted(ferroic::distinctionName(kind)) +
           ", G_T=" + groupT().symbol(Notation::International) + ")";
}

std::vector<Element> FerroicPairView::twinElements() const {
    std::vector<Element> out;
    for (ElementNo e : twinOperations) out.push_back(v.element(e));
    return out;
}

// Gives None when the pair has no cosine. Going through the text makes the float agree with the
// printed angle: a text of 70.53 gives 70.53, not the unrounded value.
py::object FerroicPairView::angle() const {
    if (!cosine) return py::none();
    // The catalogue's two decimals, read as a JSON reader reads them.
    const std::string text = ferroic::angleText(*cosine);
    double degrees = 0;
    std::from_chars(text.data(), text.data() + text.size(), degrees);
    return py::float_(degrees);
}

// The angle is printed by Python's own repr, so 90.00 appears as 90.0; this needs the interpreter
// lock to be held.
std::string FerroicPairView::repr() const {
    const std::string differs = frontend::differsText(*this, " ", ferroic::tensorName);
    std::string s = "FerroicPair(S(" + std::to_string(j.value()) + "), angle=" +
                    (cosine ? std::string(py::repr(angle())) : std::string("None")) + ", differs=" + quoted(differs) +
                    ", twin=" + (twin ? quoted(twinKindName(*twin)) : std::string("None")) + ", walls=";
    // Without a ferroelastic difference no list of walls is printed, only 'any', followed by the
    // neutral zone when its vector is not zero.
    if (!walls.ferroelastic) {
        s += "'any'";
        if (!ferroic::isZero(walls.neutralZone)) s += ", neutral_zone=" + ferroic::directionText(walls.neutralZone);
    } else {
        s += '[';
        for (std::size_t k = 0; k < walls.walls.size(); ++k) s += (k > 0 ? ", " : "") + wallRepr(walls.walls[k]);
        s += ']';
    }
    return s + ")";
}

// Starts from the S form, which shows no normal, and replaces it for a W wall. An unset neutral
// adds nothing, which differs from false, shown as charged. A W wall with normal (1,-1,0) and
// neutral true gives Wall('W', (1 -1 0), neutral).
std::string wallRepr(const ferroic::Wall& w) {
    std::string s = "Wall('S'";
    if (w.kind == ferroic::WallKind::W) {
        const auto& n = w.normal;
        s = "Wall('W', (" + std::to_string(n[0]) + " " + std::to_string(n[1]) + " " + std::to_string(n[2]) + ")";
    }
    if (w.neutral) s += *w.neutral ? ", neutral" : ", charged";
    return s + ")";
}

}  // namespace orv::python
