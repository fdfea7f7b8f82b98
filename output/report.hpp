// What a report form renders: the analysis of a descent, the tables it names its groups and
// elements from, and the notation to write them in. Every form is a function of this value:
// it computes nothing and keeps nothing between calls.
#pragma once

#include <string_view>

#include "analysis/descent.hpp"
#include "output/writer.hpp"
#include "tables/tables.hpp"

namespace orv::output {

struct Report {
    const Tables& t;
    const Descent& d;
    Notation notation;

    // Symbols as stored, blanks included.
    std::string_view gSymbol() const { return t.symbol(notation, d.g); }
    std::string_view fSymbol() const { return subgroup(d.famF); }
    std::string_view element(ElementNo e) const { return t.symbol(d.family, notation, e); }
    std::string_view elementAt(PositionInG e) const { return element(t.element(d.g, e)); }
    std::string_view subgroup(FamilySubgroupNo s) const { return t.symbol(d.family, notation, s); }
};

// "G= " and G's symbol on one line, then "F= " and F's symbol, both after `indent`.
inline void writeGAndFLines(Writer& w, const Report& r, std::string_view indent) {
    w.text(indent);
    w.text("G= ");
    w.line(r.gSymbol());
    w.text(indent);
    w.text("F= ");
    w.line(r.fSymbol());
}

}  // namespace orv::output
