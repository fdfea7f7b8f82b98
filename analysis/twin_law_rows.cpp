#include "analysis/twin_law_rows.hpp"

#include <string_view>

#include "tables/tables.hpp"

namespace orv {

namespace {

constexpr std::string_view kNineBlanks = "         ";

// A group of the pair: G's symbol padded to the width of a subgroup symbol, or a subgroup.
void writeGroup(output::Writer& w, bool isG, std::int16_t sub) {
    if (isG) {
        w.text(groupSymbol());
        w.text(kNineBlanks);
    } else {
        w.text(subgroupSymbol(sub));
    }
}

}  // namespace

void writeJColumns(output::Writer& w, const TwinLawRows& rows) {
    if (rows.transPos != 0) {
        writeGroup(w, rows.jIsG, rows.jSub);
        w.text(subgroupSymbol(rows.fijSub));
        w.text(elementSymbol(tables.pgNum[selection.groupG][rows.transPos]));
    } else {
        // No element exchanges the two states: J is F(i,j).
        w.text(subgroupSymbol(rows.fijSub));
        w.text(subgroupSymbol(rows.fijSub));
        w.text("None");
    }
    w.end();
}

void writeKColumns(output::Writer& w, const TwinLawRows& rows) {
    writeGroup(w, rows.kIsG, rows.kSub);
    w.text(subgroupSymbol(rows.fiSub));
    w.text(elementSymbol(rows.gElement));
    w.end();
}

}  // namespace orv
