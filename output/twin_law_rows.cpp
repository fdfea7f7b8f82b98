#include "output/twin_law_rows.hpp"

namespace orv::output {

namespace {

constexpr std::string_view kNineBlanks = "         ";

// A group of the pair: G's symbol padded to the width of a subgroup symbol, or a subgroup.
void writeGroup(Writer& w, const Report& r, const GroupOfG& group) {
    if (group.isG) {
        w.text(r.gSymbol());
        w.text(kNineBlanks);
    } else {
        w.text(r.subgroup(group.sub));
    }
}

}  // namespace

void writeJColumns(Writer& w, const Report& r, const TwinLaw& law) {
    if (law.exchanging.valid()) {
        writeGroup(w, r, law.J);
        w.text(r.subgroup(law.fij));
        w.text(r.elementAt(law.exchanging));
    } else {
        // No element exchanges the two states: J is F(i,j).
        w.text(r.subgroup(law.fij));
        w.text(r.subgroup(law.fij));
        w.text("None");
    }
    w.end();
}

void writeKColumns(Writer& w, const Report& r, const TwinLaw& law, ElementNo g) {
    writeGroup(w, r, law.K);
    w.text(r.subgroup(law.fi));
    w.text(r.element(g));
    w.end();
}

}  // namespace orv::output
