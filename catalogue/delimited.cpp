// The summary and the ferroic table for programs: TSV or CSV, one value a cell.
#include <vector>

#include "analysis/crystal_directions.hpp"
#include "analysis/element_geometry.hpp"
#include "analysis/polarization.hpp"
#include "catalogue/catalogue.hpp"
#include "frontend/ferroic_text.hpp"

namespace orv::catalogue {

namespace {

bool needsQuotes(std::string_view cell) { return cell.find_first_of(",\"\r\n") != std::string_view::npos; }

}  // namespace

void appendRecord(Format f, std::initializer_list<std::string_view> cells, std::string& out) {
    // The span looks at the list's own array without copying; that array lives until the call
    // returns. Passing a span selects the overload below.
    appendRecord(f, std::span<const std::string_view>(cells.begin(), cells.size()), out);
}

void appendRecord(Format f, std::span<const std::string_view> cells, std::string& out) {
    bool first = true;
    for (std::string_view cell : cells) {
        // The separator goes before a cell except the first, so an empty cell still takes its
        // column and no separator ends the record.
        if (!first) out += f == Format::Csv ? ',' : '\t';
        first = false;
        if (f == Format::Csv && needsQuotes(cell)) {
            out += '"';
            for (char c : cell) {
                // A quote inside the cell is doubled: a"b goes out as "a""b".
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
    // These eleven names must stay in the order of the cells that appendDelimitedSummary writes;
    // the two are matched by position alone.
    appendRecord(f, {"G", "F", "order", "index", "sameSymmetryStates", "classCount", "class", "j", "F1j", "J", "K"}, h);
    return h;
}

void appendDelimitedSummary(const Tables& t, const Descent& d, Notation n, Format f, std::string& out) {
    const std::string_view g = trimmed(t.symbol(n, d.g));
    // A GroupOfG is either G itself, marked by isG, or a subgroup numbered within the family; sub
    // is looked up only in the second case.
    auto group = [&](const GroupOfG& x) { return x.isG ? g : trimmed(t.symbol(d.family, n, x.sub)); };
    const std::string order = std::to_string(d.orderF), index = std::to_string(d.stateCount),
                      same = std::to_string(statesWithSymmetryOfF(d)), classes = std::to_string(d.classCount());
    // twinLaws leaves out the trivial class, which counts as class 1, so the law at index 0 is
    // written as class 2.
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

namespace {

using namespace ferroic;

std::string vectorText(const Vec3& v) {
    return std::to_string(v[0]) + ' ' + std::to_string(v[1]) + ' ' + std::to_string(v[2]);
}

// "W (1 0 -1) charged, W (1 0 1) neutral, S": planes with three indices in the family's axes,
// as in the JSON.
std::string wallsText(const FerroicPair& p) {
    return frontend::wallsText(p, ", ", [](const Vec3& h) { return planeText(h); });
}

}  // namespace

std::string delimitedFerroicHeader(Format f) {
    std::vector<std::string> names = {"G", "F", "species", "speciesNumber", "index"};
    // Four tensors with four names each add 16 columns to the 5 above, and the 18 below make 39;
    // appendDelimitedFerroic has to give its cells in the same order, so p.tensors must follow
    // kTensors.
    for (Tensor x : kTensors) {
        for (const char* what : {"Dimension", "States", "Kind", "Stabiliser"})
            names.push_back(std::string(tensorName(x)) + what);
    }
    for (const char* name :
         {"wallPairs", "wallsW", "wallsS", "wallsNone", "class", "j", "polarization1", "polarizationJ", "differs",
          "ferroelectric", "ferroelastic", "angle", "twin", "walls", "neutralZone", "twinOperations", "twinHklMatrices",
          "shelxlTwin"}) {
        names.emplace_back(name);
    }
    std::string h;
    appendRecord(f, std::vector<std::string_view>(names.begin(), names.end()), h);
    return h;
}

void appendDelimitedFerroic(const Tables& t, const DescentAnalysis& a, Notation n, Format f, std::string& out) {
    const Descent& d = a.descent;
    const FerroicProperties& p = a.ferroic;
    const std::string_view g = trimmed(t.symbol(n, d.g));
    auto group = [&](const GroupOfG& x) { return x.isG ? g : trimmed(t.symbol(d.family, n, x.sub)); };
    // The cells that are the same for the whole descent, 5 + 16 + 4 = 25 of them, are built once
    // and copied to the front of each pair's record.
    std::vector<std::string> descent = {std::string(g), std::string(trimmed(t.symbol(d.family, n, d.famF))),
                                        p.species.symbol, std::to_string(p.species.number),
                                        std::to_string(d.stateCount)};
    for (const FerroicTensor& x : p.tensors) {
        descent.push_back(std::to_string(x.dimension));
        descent.push_back(std::to_string(x.states));
        descent.emplace_back(distinctionName(x.kind));
        descent.emplace_back(group(x.stabiliser));
    }
    const WallCounts& w = p.wallCounts;
    for (int v : {w.pairs, w.w, w.s, w.none}) descent.push_back(std::to_string(v));
    for (std::size_t x = 0; x < p.pairs.size(); ++x) {
        const FerroicPair& pair = p.pairs[x];
        std::vector<std::string> cells = descent;
        // The twin operations by their symbols, and in the form refinement programs take them:
        // the matrix on (h k l) row by row, and the SHELXL card, each list separated by "; ".
        std::string operations, matrices, cards;
        for (ElementNo e : pair.twinOperations) {
            // operations is still empty just for the first element, so this one test places the
            // separators of the three strings: a blank between symbols, "; " between matrices and
            // between cards. It relies on symbols not being empty.
            if (!operations.empty()) {
                operations += ' ';
                matrices += "; ";
                cards += "; ";
            }
            operations += trimmed(t.symbol(d.family, n, e));
            const OperationDescription& op = describe(d.family, e);
            for (std::size_t r = 0; r < 3; ++r) {
                if (r > 0) matrices += ' ';
                matrices += vectorText(op.hklMatrix[r]);
            }
            cards += op.shelxlTwin;
        }
        // An empty polarization means there is no vector to show; the flag keeps front() and the
        // index below from reading an empty vector.
        const bool polar = !p.polarization.empty();
        // Fourteen cells in the order of the header from class to shelxlTwin; a value that does
        // not exist is an empty string, so that later cells keep their columns.
        for (std::string cell :
             {std::to_string(x + 2), std::to_string(pair.j.value()),
              polar ? vectorText(p.polarization.front()) : std::string(),
              polar ? vectorText(p.polarization[static_cast<std::size_t>(pair.j.value() - 1)]) : std::string(),
              frontend::differsText(pair, " ", tensorName), std::string(pair.ferroelectric ? "true" : "false"),
              std::string(pair.ferroelastic ? "true" : "false"), pair.cosine ? angleText(*pair.cosine) : std::string(),
              pair.twin ? std::string(twinKindName(*pair.twin)) : std::string(), wallsText(pair),
              isZero(pair.walls.neutralZone) ? std::string() : vectorText(pair.walls.neutralZone), operations, matrices,
              cards}) {
            cells.push_back(std::move(cell));
        }
        // The views are taken once cells is complete, since a push_back can move its strings and
        // leave earlier views dangling.
        appendRecord(f, std::vector<std::string_view>(cells.begin(), cells.end()), out);
    }
}

}  // namespace orv::catalogue
