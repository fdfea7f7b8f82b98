#include "python/values.hpp"

#include <cmath>

#include "analysis/element_order.hpp"
#include "frontend/json.hpp"
#include "frontend/lookup.hpp"

namespace orv::python {

std::string symbolText(std::string_view padded) { return std::string(trimmed(padded)); }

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

std::vector<Element> PointGroup::elements() const {
    std::vector<Element> out;
    for (int p = 1; p <= t().order(number); ++p)
        out.push_back({data, t().family(number), t().element(number, PositionInG{p})});
    return out;
}

std::string PointGroup::repr() const {
    return "PointGroup(" + std::to_string(number.value()) + ", " + quoted(symbol(Notation::International)) + ", " +
           quoted(symbol(Notation::Schoenflies)) + ", order=" + std::to_string(t().order(number)) + ")";
}

std::string Subgroup::symbol(Notation n) const {
    return group.isG ? symbolText(t().symbol(n, g)) : symbolText(t().symbol(family(), n, group.sub));
}

int Subgroup::order() const { return group.isG ? t().order(g) : t().order(family(), group.sub); }

ElementSet Subgroup::elementSet() const { return group.isG ? t().elements(g) : t().elements(family(), group.sub); }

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

DescentValue DescentValue::of(DataRef data, PointGroupNo g, ListPosition f) {
    DescentAnalysis a = analyse(data->context, g, f);
    return of(std::move(data), std::move(a));
}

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

std::string twinLawRepr(const DescentValue& v, const TwinLaw& law) {
    const std::string i = std::to_string(law.i.value()), j = std::to_string(law.j.value());
    std::string s = "TwinLaw({S(" + i + "),S(" + j + ")}: F(" + i + "," + j +
                    ")=" + v.group(law.fij).symbol(Notation::International) + ", J=";
    s += law.exchanging.valid() ? v.group(law.J).symbol(Notation::International) : "None";
    return s + ", K=" + v.group(law.K).symbol(Notation::International) + ")";
}

}  // namespace orv::python
