// The objects of the Python module: small handles on the loaded data and on one analysis
// value. They compute nothing of their own beyond reading the tables and the Descent, and
// the Descent is computed by the program's analyse().
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/descent_analysis.hpp"
#include "python/data.hpp"
#include "tables/operations.hpp"

namespace orv::python {

std::string symbolText(std::string_view padded);  // without the padding blanks

// An operation of one of the two families.
struct Element {
    DataRef data;
    Family family = Family::Cubic;
    ElementNo number;

    const Tables& t() const { return data->tables; }
    std::string symbol(Notation n) const { return symbolText(t().symbol(family, n, number)); }
    const IntMatrix& matrix() const { return operationMatrix(family, number); }
    // The matrix in Cartesian axes: x along a1, z along c (for the hexagonal family a2 is at
    // 120 degrees from a1 in the plane of x and y).
    std::array<std::array<double, 3>, 3> cartesian() const;
    int order() const;
    Element inverse() const { return {data, family, t().inverse(family, number)}; }
    Element times(const Element& b) const { return {data, family, t().product(family, number, b.number)}; }
    std::string toJson() const;
    std::string repr() const;
};

// A point group G, one of the 32.
struct PointGroup {
    DataRef data;
    PointGroupNo number;

    const Tables& t() const { return data->tables; }
    std::string symbol(Notation n) const { return symbolText(t().symbol(n, number)); }
    std::vector<Element> elements() const;
    std::string repr() const;
};

// A group of G as the analyses name it: G itself or a subgroup of its family, listed for G.
struct Subgroup {
    DataRef data;
    PointGroupNo g;
    GroupOfG group;

    const Tables& t() const { return data->tables; }
    Family family() const { return t().family(g); }
    std::string symbol(Notation n) const;
    int order() const;
    ListPosition position() const { return group.isG ? ListPosition{} : t().listPosition(g, group.sub); }
    ElementSet elementSet() const;
    std::vector<Element> elements() const;  // G's elements in G's order, those of the group
    PointGroupNo type() const;
    std::string repr() const;
};

// The analysis of one descent G > F, the value of menu options 1 to 5, with its ferroic
// properties.
struct DescentValue {
    DataRef data;
    std::shared_ptr<const DescentAnalysis> analysis;

    static DescentValue of(DataRef data, PointGroupNo g, ListPosition f);
    static DescentValue of(DataRef data, DescentAnalysis a);

    const Tables& t() const { return data->tables; }
    const Descent& descent() const { return analysis->descent; }
    const FerroicProperties& ferroic() const { return analysis->ferroic; }
    Subgroup group(FamilySubgroupNo s) const { return {data, descent().g, GroupOfG{false, s}}; }
    Subgroup group(const GroupOfG& x) const { return {data, descent().g, x}; }
    Element element(ElementNo e) const { return {data, descent().family, e}; }
    Element at(PositionInG p) const { return element(t().element(descent().g, p)); }
    std::string repr() const;
};

// 's' in quotes, for messages. Appended piece by piece: GCC 12 misreads "'" + s + "'" as an
// overlapping copy.
inline std::string quoted(std::string_view s) {
    std::string q;
    q.reserve(s.size() + 2);
    q += '\'';
    q += s;
    q += '\'';
    return q;
}

std::string twinLawRepr(const DescentValue& v, const TwinLaw& law);

}  // namespace orv::python
