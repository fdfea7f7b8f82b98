// The summary table: one row per descent, the twin laws of its representative pairs in a row.
#include "catalogue/catalogue.hpp"
#include "catalogue/columns.hpp"

namespace orv::catalogue {

namespace {

void appendNumber(std::string& out, long value, std::size_t width) { appendRight(out, std::to_string(value), width); }

// The header and the rows take their widths from these constants, so changing one moves a column
// in both. The twin laws have no width and therefore come last.
constexpr std::size_t kGWidth = 7, kFWidth = 17, kOrderWidth = 5, kIndexWidth = 6, kNWidth = 5, kClassesWidth = 8;

}  // namespace

std::string summaryHeader() {
    std::string h;
    appendPadded(h, "G", kGWidth);
    appendPadded(h, "F", kFWidth);
    appendRight(h, "order", kOrderWidth);
    appendRight(h, "index", kIndexWidth);
    appendRight(h, "N:F", kNWidth);
    appendRight(h, "classes", kClassesWidth);
    h += "  twin laws S(j): F(1,j); J(1,j); K(1,j) | ...\n";
    return h;
}

// Appends one whole line, newline included, to what `out` already holds. With two twin laws the
// tail reads "  S(2): F; J; K | S(3): F; J; K"; with none the row ends after the classes column.
void appendSummaryRow(const Tables& t, const Descent& d, Notation n, std::string& out) {
    const std::string_view g = trimmed(t.symbol(n, d.g));
    auto sub = [&](FamilySubgroupNo s) { return trimmed(t.symbol(d.family, n, s)); };
    appendPadded(out, g, kGWidth);
    appendPadded(out, sub(d.famF), kFWidth);
    appendNumber(out, d.orderF, kOrderWidth);
    appendNumber(out, d.stateCount, kIndexWidth);
    appendNumber(out, statesWithSymmetryOfF(d), kNWidth);
    appendNumber(out, d.classCount(), kClassesWidth);
    for (std::size_t x = 0; x < d.twinLaws.size(); ++x) {
        const TwinLaw& law = d.twinLaws[x];
        out += x == 0 ? "  " : " | ";
        out += "S(";
        out += std::to_string(law.j.value());
        out += "): ";
        out += sub(law.fij);
        out += "; ";
        // Without a valid exchanging element there is no J to name, so law.J is not looked at and
        // None keeps the three-part layout.
        if (!law.exchanging.valid()) {
            out += "None";
        } else {
            // When isG is set the group is G itself, which is printed by its point group symbol;
            // `sub` would look it up among the family's subgroups.
            out += law.J.isG ? g : sub(law.J.sub);
        }
        out += "; ";
        out += law.K.isG ? g : sub(law.K.sub);
    }
    out += '\n';
}

}  // namespace orv::catalogue
