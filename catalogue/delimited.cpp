// The summary for programs: TSV or CSV, one value a cell.
#include "catalogue/catalogue.hpp"

namespace orv::catalogue {

namespace {

bool needsQuotes(std::string_view cell) { return cell.find_first_of(",\"\r\n") != std::string_view::npos; }

}  // namespace

void appendRecord(Format f, std::initializer_list<std::string_view> cells, std::string& out) {
    bool first = true;
    for (std::string_view cell : cells) {
        if (!first) out += f == Format::Csv ? ',' : '\t';
        first = false;
        if (f == Format::Csv && needsQuotes(cell)) {
            out += '"';
            for (char c : cell) {
                if (c == '"') out += '"';
                out += c;
            }
            out += '"';
        } else {
            // A TSV cell never holds a tab or a line break: the loader admits printable ASCII
            // only in symbols, and the numbers are digits.
            out += cell;
        }
    }
    out += f == Format::Csv ? "\r\n" : "\n";
}

std::string delimitedSummaryHeader(Format f) {
    std::string h;
    appendRecord(f, {"G", "F", "order", "index", "sameSymmetryStates", "classCount", "class", "j", "F1j", "J", "K"}, h);
    return h;
}

void appendDelimitedSummary(const Tables& t, const Descent& d, Notation n, Format f, std::string& out) {
    const std::string_view g = trimmed(t.symbol(n, d.g));
    auto group = [&](const GroupOfG& x) { return x.isG ? g : trimmed(t.symbol(d.family, n, x.sub)); };
    const std::string order = std::to_string(d.orderF), index = std::to_string(d.stateCount),
                      same = std::to_string(statesWithSymmetryOfF(d)), classes = std::to_string(d.classCount());
    for (std::size_t x = 0; x < d.twinLaws.size(); ++x) {
        const TwinLaw& law = d.twinLaws[x];
        // J is empty when no element of G exchanges S(1) and S(j).
        const std::string_view j = law.exchanging.valid() ? group(law.J) : std::string_view{};
        appendRecord(f,
                     {g, trimmed(t.symbol(d.family, n, d.famF)), order, index, same, classes, std::to_string(x + 2),
                      std::to_string(law.j.value()), trimmed(t.symbol(d.family, n, law.fij)), j, group(law.K)},
                     out);
    }
}

}  // namespace orv::catalogue
