// The objects of the Python module: small handles on the loaded data and on one analysis
// value. They compute nothing of their own beyond reading the tables and the analysis, which
// the programs' analyse() computes. A handle on a part of the analysis (a twin law, a tensor, a
// pair) is that part's value with the descent it belongs to, so that its members are bound as
// they are.
#pragma once

#include <pybind11/pybind11.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/descent_analysis.hpp"
#include "analysis/element_geometry.hpp"
#include "python/data.hpp"
#include "tables/operations.hpp"

// The typed indices (an element's number, a state's i, ...) are Python ints. The module reads
// indices from Python itself, with messages that say what is accepted, so none is read here.
namespace pybind11::detail {
template <typename Tag>
struct type_caster<orv::Index<Tag>> {
    PYBIND11_TYPE_CASTER(orv::Index<Tag>, const_name("int"));
    bool load(handle, bool) { return false; }
    static handle cast(orv::Index<Tag> i, return_value_policy, handle) { return PyLong_FromLong(i.value()); }
};
}  // namespace pybind11::detail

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
    const ferroic::OperationDescription& description() const { return ferroic::describe(family, number); }
    // The matrix in Cartesian axes: x along a1, z along c (for the hexagonal family a2 is at
    // 120 degrees from a1 in the plane of x and y).
    std::array<std::array<double, 3>, 3> cartesian() const;
    int order() const;
    Element inverse() const { return {data, family, t().inverse(family, number)}; }
    Element times(const Element& b) const { return {data, family, t().product(family, number, b.number)}; }
    std::string toJson() const;
    std::string repr() const;
};

struct Subgroup;

// A point group G, one of the 32.
struct PointGroup {
    DataRef data;
    PointGroupNo number;

    const Tables& t() const { return data->tables; }
    std::string symbol(Notation n) const { return symbolText(t().symbol(n, number)); }
    int order() const { return t().order(number); }
    Family family() const { return t().family(number); }
    std::vector<Element> elements() const;
    Subgroup listed(ListPosition k) const;    // at position k of G's subgroup list
    std::vector<Subgroup> subgroups() const;  // in the order of the list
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
    bool isG() const { return group.isG; }
    std::optional<int> numberInFamily() const;  // nothing for G
    std::optional<int> positionInList() const;  // nothing for G or a group G's list misses
    ElementSet elementSet() const;
    std::vector<Element> elements() const;  // G's elements in G's order, those of the group
    PointGroupNo type() const;
    PointGroup typeGroup() const { return {data, type()}; }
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

// A domain state S(i) of a descent.
struct DomainState {
    DescentValue v;
    StateNo i;

    Element g() const { return v.element(v.descent().rep(i)); }
    Subgroup stabiliser() const { return v.group(v.descent().stabiliserOf(i)); }
    std::string repr() const;
};

// A class of domain pairs of a descent: x = 0 the trivial one, else Descent::classes[x - 1].
struct PairClassView {
    DescentValue v;
    int x = 0;

    int number() const { return x + 1; }
    bool trivial() const { return x == 0; }
    StateNo j() const { return x == 0 ? StateNo{1} : v.descent().classes[x - 1].j; }
    std::vector<std::pair<int, int>> pairs() const;  // every ordered pair of the class
    std::string repr() const;
};

// The twin law of a pair of a descent.
struct TwinLawView : TwinLaw {
    DescentValue v;

    Subgroup groupFi() const { return v.group(fi); }
    Subgroup groupFij() const { return v.group(fij); }
    Element carryingElement() const { return v.at(carrying); }
    Subgroup groupK() const { return v.group(K); }
    std::string repr() const;
};

// The ferroic properties of a descent, one of its tensors, and the ferroic side of the
// representative pair of a class.
struct FerroicView {
    DescentValue v;
    const FerroicProperties& p() const { return v.ferroic(); }
};
struct FerroicTensorView : FerroicTensor {
    DescentValue v;

    Subgroup groupT() const { return v.group(stabiliser); }
    std::string repr() const;
};
struct FerroicPairView : FerroicPair {
    DescentValue v;

    std::vector<Element> twinElements() const;
    // The angle between P(1) and P(j) as a float with the JSON's two decimals, or None.
    pybind11::object angle() const;
    std::string repr() const;
};

std::string wallRepr(const ferroic::Wall& w);

}  // namespace orv::python
