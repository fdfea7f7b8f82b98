// The magnetic catalogue: the summary, the ferroic table and the table of the 122 magnetic point
// groups, written from the analyses' values (the JSON is frontend/magnetic_json's).
#include "catalogue/magnetic.hpp"

#include <algorithm>
#include <array>

#include "analysis/crystal_directions.hpp"
#include "catalogue/columns.hpp"
#include "frontend/ferroic_text.hpp"
#include "frontend/magnetic_json.hpp"

namespace orv::catalogue {

namespace {

using namespace ferroic;

// A subgroup of G1' given by its elements (G1' itself included), by its symbol.
std::string symbolOf(const Tables& t, PointGroupNo g, MagneticSet s, Notation n) {
    // The elements are first turned into a subgroup of G1' by magneticSubgroup, since
    // magneticSymbol takes that form and not a bare set. The set must therefore be closed as a
    // group, as F(1,j), J and K are.
    return magneticSymbol(t, g, magneticSubgroup(t, g, s), n);
}

// The type is looked up from F within G, so the symbol names the kind of group that F is and not
// its orientation in G.
std::string typeOf(const Tables& t, const MagneticDescent& d, Notation n) {
    return magneticTypeSymbol(t, magneticTypeOf(t, d.g, d.f), n);
}

// The caller passes the naming function: the text block uses the short tensor symbols, the
// delimited table the full names. The order of the tensors comes from kMagneticTensors in both.
std::string differsText(const MagneticFerroicPair& p, std::string_view separator,
                        std::string_view (*name)(MagneticTensor)) {
    return frontend::differsText(p.differs, kMagneticTensors, separator, name);
}

// The lambda captures the family because displayPlane needs it to write the plane's indices. Only
// the separator differs between the callers: a comma in the text block, a semicolon in the
// delimited records.
std::string wallsOf(Family f, const MagneticFerroicPair& p, std::string_view separator) {
    return frontend::wallsText(p.walls, separator, [f](const Vec3& h) { return displayPlane(f, h); });
}

// The header and the rows of the summary both use these widths, so a change here moves them
// together. The widths 5, 6 and 8 of the right-aligned numbers are written out in both functions
// and must be changed in both.
constexpr std::size_t kGWidth = 9, kKindWidth = 13, kTypeWidth = 10, kNumberWidth = 9;
// F's oriented symbol: at most 15 characters in International notation, 24 in Schoenflies
// ("D3h(z,y)(C3v(z,x))"), with two blanks after it.
constexpr std::size_t fWidth(Notation n) { return n == Notation::Schoenflies ? 26 : 18; }

}  // namespace

// The notation changes only the width of column F. The twin laws come last and have no width, so
// their heading is a legend for the text that follows in the rows.
std::string magneticSummaryHeader(Notation n) {
    std::string h;
    appendPadded(h, "G", kGWidth);
    appendPadded(h, "F", fWidth(n));
    appendPadded(h, "kind", kKindWidth);
    appendPadded(h, "type", kTypeWidth);
    appendPadded(h, "number", kNumberWidth);
    appendRight(h, "order", 5);
    appendRight(h, "index", 6);
    appendRight(h, "classes", 8);
    h += "  twin laws S(j): F(1,j); J(1,j); K(1,j) | ...\n";
    return h;
}

// Writes one line for the descent, in the column order of magneticSummaryHeader. It appends to
// out, which the caller clears between rows.
void appendMagneticSummaryRow(const Tables& t, const MagneticDescent& d, Notation n, std::string& out) {
    appendPadded(out, greySymbol(t, d.g, n), kGWidth);
    appendPadded(out, magneticSymbol(t, d.g, d.f, n), fWidth(n));
    appendPadded(out, magneticKindName(d.f.kind), kKindWidth);
    appendPadded(out, typeOf(t, d, n), kTypeWidth);
    appendPadded(out, magneticTypeNumber(magneticTypeOf(t, d.g, d.f)), kNumberWidth);
    // The order counts the elements (R, θ) of F, so a grey F counts each R twice, once with either
    // θ.
    appendRight(out, std::to_string(d.f.elements.size()), 5);
    appendRight(out, std::to_string(d.stateCount), 6);
    // One is added for the trivial class, which d.classes leaves out: three stored classes are
    // shown as 4.
    appendRight(out, std::to_string(d.classes.size() + 1), 8);
    for (std::size_t x = 0; x < d.twinLaws.size(); ++x) {
        const MagneticTwinLaw& law = d.twinLaws[x];
        // Two blanks set the first law off from the numbers and a bar parts the later ones, giving
        // a line such as "S(2): ...; None; ... | S(3): ...".
        out += x == 0 ? "  " : " | ";
        out += "S(" + std::to_string(law.j.value()) + "): " + symbolOf(t, d.g, law.fij, n) + "; ";
        // J is defined only when some element exchanges the two states, so law.J is read only if
        // that element is valid.
        out += law.exchanging.e.valid() ? symbolOf(t, d.g, law.J, n) : "None";
        out += "; " + symbolOf(t, d.g, law.K, n);
    }
    out += '\n';
}

// The fourteen names stand in the order of the cells that appendDelimitedMagneticSummary writes. A
// column added or moved here needs the same change there.
std::string delimitedMagneticSummaryHeader(Format f) {
    std::string h;
    appendRecord(
        f, {"G", "F", "kind", "type", "number", "order", "index", "classCount", "class", "j", "size", "F1j", "J", "K"},
        h);
    return h;
}

// Writes one record for each class of pairs but the trivial one. The columns from G to classCount
// are the same in all records of a descent, so they are made once before the loop.
void appendDelimitedMagneticSummary(const Tables& t, const MagneticDescent& d, Notation n, Format f, std::string& out) {
    const std::string g = greySymbol(t, d.g, n), fs = magneticSymbol(t, d.g, d.f, n), type = typeOf(t, d, n),
                      number = magneticTypeNumber(magneticTypeOf(t, d.g, d.f)),
                      order = std::to_string(d.f.elements.size()), index = std::to_string(d.stateCount),
                      classes = std::to_string(d.classes.size() + 1);
    for (std::size_t x = 0; x < d.twinLaws.size(); ++x) {
        const MagneticTwinLaw& law = d.twinLaws[x];
        // J stays an empty cell when no element exchanges the states, where the text summary has
        // the word None.
        const std::string fij = symbolOf(t, d.g, law.fij, n), k = symbolOf(t, d.g, law.K, n),
                          j = law.exchanging.e.valid() ? symbolOf(t, d.g, law.J, n) : std::string();
        // The class number is x + 2 because the trivial class is number 1 and has no record: x = 0
        // is written as class 2.
        appendRecord(f,
                     {g, fs, magneticKindName(d.f.kind), type, number, order, index, classes, std::to_string(x + 2),
                      std::to_string(law.j.value()), std::to_string(d.classes[x].size()), fij, j, k},
                     out);
    }
}

// Goes from the descent as a whole to its parts: species and type, one line for each tensor, the
// vectors of the domain states, the wall counts, and last a table of the classes of pairs.
void appendMagneticFerroicBlock(const Tables& t, const MagneticDescentAnalysis& a, Notation n, std::string& out) {
    const MagneticDescent& d = a.descent;
    const MagneticFerroicProperties& p = a.ferroic;
    const Family f = d.family;
    const MagneticType& type = magneticTypeOf(t, d.g, d.f);
    out += greySymbol(t, d.g, n) + " > " + magneticSymbol(t, d.g, d.f, n);
    out += "\n  species          " + p.species.symbol + " (number " + std::to_string(p.species.number) +
           (p.species.aizu ? "" : ", not among Aizu's") + ")";
    out += "\n  type             " + magneticTypeSymbol(t, type, n) + " (" + magneticTypeNumber(type) + ", " +
           std::string(magneticKindName(d.f.kind)) + ")";
    out += "\n  domain states    " + std::to_string(d.stateCount);
    out += "\n  tensor           dim  states  kind     G_T\n";
    // The widths 15, 5, 8 and 9 place the cells under the heading written above by hand, so the
    // two must be changed together. G_T comes last and needs no width.
    for (const MagneticFerroicTensor& x : p.tensors) {
        out += "  ";
        appendPadded(out, magneticTensorName(x.tensor), 15);
        appendRight(out, std::to_string(x.dimension), 5);
        appendRight(out, std::to_string(x.states), 8);
        out += "  ";
        appendPadded(out, distinctionName(x.kind), 9);
        out += magneticSymbol(t, d.g, x.stabiliser, n);
        out += '\n';
    }
    // Writes one value for each state, v[i] belonging to S(i + 1). An empty vector means that
    // there is no single direction to show, and the line is left out.
    auto perState = [&](std::string_view name, const std::vector<Vec3>& v) {
        if (v.empty()) return;
        out += "  ";
        appendPadded(out, name, 15);
        for (std::size_t i = 0; i < v.size(); ++i)
            out += "  S(" + std::to_string(i + 1) + ") " + displayDirection(f, v[i]);
        out += '\n';
    };
    perState("magnetization", p.magnetization);
    perState("polarization", p.polarization);
    const WallCounts& w = p.wallCounts;
    out += "  strain states    " + std::to_string(p.tensor(MagneticTensor::Strain).states) + " (pairs " +
           std::to_string(w.pairs) + ": W walls " + std::to_string(w.w) + ", S walls " + std::to_string(w.s) +
           ", no wall " + std::to_string(w.none) + ")\n";

    // The heading is the first row. The rows are gathered before anything is written because
    // appendAligned takes the table as a whole.
    std::vector<std::vector<std::string>> rows{{"S(j)", "size", "differs", "walls"}};
    // The same x indexes p.pairs and d.classes, so both must list the classes in the same order,
    // without the trivial one.
    for (std::size_t x = 0; x < p.pairs.size(); ++x) {
        const MagneticFerroicPair& pair = p.pairs[x];
        const std::string differs = differsText(pair, " ", magneticTensorSymbol);
        // A dash stands for an empty list of tensors, so the cell is not blank in the aligned
        // table.
        rows.push_back({"S(" + std::to_string(pair.j.value()) + ")", std::to_string(d.classes[x].size()),
                        differs.empty() ? "-" : differs, wallsOf(f, pair, ", ")});
    }
    const bool right[] = {false, true};  // the size
    appendAligned(out, rows, right);
    out += '\n';
}

// Builds six columns for the descent, four for each tensor, four wall counts and nine for the
// class. Tensor columns join the two names, the tensor's name followed by "States" for instance.
std::string delimitedMagneticFerroicHeader(Format f) {
    std::vector<std::string> cells{"G", "F", "type", "species", "speciesNumber", "aizu"};
    for (MagneticTensor x : kMagneticTensors) {
        const std::string name(magneticTensorName(x));
        for (std::string_view column : {"Dimension", "States", "Kind", "Stabiliser"})
            cells.push_back(name + std::string(column));
    }
    for (std::string_view c : {"wallPairs", "wallsW", "wallsS", "noWall", "class", "j", "size", "differs",
                               "ferroelectric", "ferromagnetic", "ferrotoroidic", "ferroelastic", "walls"})
        cells.emplace_back(c);
    // The views point into the strings of cells, so they are made after the last insertion; a
    // vector that grows moves its strings and would leave earlier views dangling.
    const std::vector<std::string_view> views(cells.begin(), cells.end());
    std::string h;
    appendRecord(f, views, h);
    return h;
}

// Writes one record for each class, in the columns of delimitedMagneticFerroicHeader. The header
// loops over kMagneticTensors and this function over p.tensors, so the two agree only while
// p.tensors has one entry for each tensor in that order.
void appendDelimitedMagneticFerroic(const Tables& t, const MagneticDescentAnalysis& a, Notation n, Format f,
                                    std::string& out) {
    const MagneticDescent& d = a.descent;
    const MagneticFerroicProperties& p = a.ferroic;
    std::vector<std::string> descent{
        greySymbol(t, d.g, n), magneticSymbol(t, d.g, d.f, n),   typeOf(t, d, n),
        p.species.symbol,      std::to_string(p.species.number), p.species.aizu ? "true" : "false"};
    for (const MagneticFerroicTensor& x : p.tensors) {
        descent.push_back(std::to_string(x.dimension));
        descent.push_back(std::to_string(x.states));
        descent.emplace_back(distinctionName(x.kind));
        descent.push_back(magneticSymbol(t, d.g, x.stabiliser, n));
    }
    const WallCounts& w = p.wallCounts;
    for (int v : {w.pairs, w.w, w.s, w.none}) descent.push_back(std::to_string(v));
    for (std::size_t x = 0; x < p.pairs.size(); ++x) {
        const MagneticFerroicPair& pair = p.pairs[x];
        // Each record starts as a copy of the descent's cells, so the cells added for one class
        // don't reach the next.
        std::vector<std::string> cells = descent;
        for (const std::string& c :
             {std::to_string(x + 2), std::to_string(pair.j.value()), std::to_string(d.classes[x].size()),
              differsText(pair, " ", magneticTensorName), std::string(pair.ferroelectric ? "true" : "false"),
              std::string(pair.ferromagnetic ? "true" : "false"), std::string(pair.ferrotoroidic ? "true" : "false"),
              std::string(pair.ferroelastic ? "true" : "false"), wallsOf(d.family, pair, "; ")})
            cells.push_back(c);
        const std::vector<std::string_view> views(cells.begin(), cells.end());
        appendRecord(f, views, out);
    }
}

// Writes the summary from the descents alone, or makes the full analysis of each pair for JSON and
// the ferroic table. Pairs that the selection refuses leave no output.
void writeMagneticCatalogue(const Tables& t, const Options& o, const std::vector<frontend::MagneticPair>& pairs,
                            OutputBuffer& out) {
    const frontend::Selection selection{o.classes, o.species};
    // G1''s subgroups, made once for each G.
    PointGroupNo listed;
    std::vector<MagneticSubgroup> list;
    // Keeps the list of one G at a time, so pairs should come grouped by G: the order A, A, B
    // makes two lists, A, B, A makes three. The reference returned holds the new list after a call
    // with another G. The default value of listed must equal no real G, or the first call would
    // return the empty list.
    auto subgroupsOf = [&](PointGroupNo g) -> const std::vector<MagneticSubgroup>& {
        if (g != listed) {
            list = magneticSubgroups(t, g);
            listed = g;
        }
        return list;
    };
    std::string text;
    text.reserve(4096);
    if (o.mode == Mode::Summary) {
        // The descents alone: no species table unless --species selects by it.
        const MagneticSpeciesTable species = o.species ? magneticSpeciesTable(t) : MagneticSpeciesTable{};
        out.write(o.format == Format::Text ? magneticSummaryHeader(o.notation)
                                           : delimitedMagneticSummaryHeader(o.format));
        for (const frontend::MagneticPair& pair : pairs) {
            const std::optional<MagneticDescent> d =
                frontend::selectedMagneticDescent(t, species, selection, pair, subgroupsOf(pair.g));
            if (!d) continue;
            // One string serves all the lines: it is emptied before each descent and written out
            // after it, so the text of the whole catalogue is not held here.
            text.clear();
            if (o.format == Format::Text) {
                appendMagneticSummaryRow(t, *d, o.notation, text);
            } else {
                appendDelimitedMagneticSummary(t, *d, o.notation, o.format, text);
            }
            out.write(text);
        }
        // The summary returns before the MagneticContext below is built, since only the full
        // analyses use it.
        return;
    }
    const MagneticContext c(t);
    // JSON Lines have no header, and the text blocks carry their own labels.
    if (o.mode == Mode::Ferroic && o.format != Format::Text) out.write(delimitedMagneticFerroicHeader(o.format));
    for (const frontend::MagneticPair& pair : pairs) {
        const std::optional<MagneticDescentAnalysis> a =
            frontend::selectedMagneticAnalysis(c, selection, pair, subgroupsOf(pair.g));
        if (!a) continue;
        text.clear();
        // The mode is tested before the format, so the format has no effect on JSON.
        if (o.mode == Mode::Json) {
            frontend::appendMagneticJsonLine(t, *a, text);
        } else if (o.format == Format::Text) {
            appendMagneticFerroicBlock(t, *a, o.notation, text);
        } else {
            appendDelimitedMagneticFerroic(t, *a, o.notation, o.format, text);
        }
        out.write(text);
    }
}

// Each of the three forms is collected in one string and written by a single call.
void writeMagneticGroups(const Tables& t, const Options& o, OutputBuffer& out) {
    const std::vector<MagneticPointGroup> groups = magneticPointGroups(t);
    std::string text;
    if (o.mode == Mode::Json) {
        for (const MagneticPointGroup& g : groups) frontend::appendMagneticGroupJsonLine(t, g, text);
        out.write(text);
        return;
    }
    // The order of these tensors fixes the order of the last four columns. Both headings below,
    // the long names and P, M, T, alpha, are written by hand and must follow it.
    const std::array<MagneticTensor, 4> shown = {MagneticTensor::Polarization, MagneticTensor::Magnetization,
                                                 MagneticTensor::ToroidalMoment, MagneticTensor::Magnetoelectric};
    if (o.format != Format::Text) {
        appendRecord(o.format,
                     {"number", "symbol", "kind", "schoenflies", "order", "polarization", "magnetization",
                      "toroidalMoment", "magnetoelectric"},
                     text);
        for (const MagneticPointGroup& g : groups) {
            const std::string number = magneticTypeNumber(*g.type),
                              symbol = magneticTypeSymbol(t, *g.type, Notation::International),
                              schoenflies = magneticTypeSymbol(t, *g.type, Notation::Schoenflies),
                              order = std::to_string(g.order), p = std::to_string(g.dimension(shown[0])),
                              m = std::to_string(g.dimension(shown[1])), tt = std::to_string(g.dimension(shown[2])),
                              a = std::to_string(g.dimension(shown[3]));
            appendRecord(o.format, {number, symbol, magneticKindName(g.type->kind), schoenflies, order, p, m, tt, a},
                         text);
        }
        out.write(text);
        return;
    }
    // The widths 10, 10, 13, 12, 5 and 7 are repeated in the loop over the groups, and the columns
    // stay aligned only while both places agree.
    appendPadded(text, "number", 10);
    appendPadded(text, "symbol", 10);
    appendPadded(text, "kind", 13);
    appendPadded(text, "Schoenflies", 12);
    appendRight(text, "order", 5);
    for (std::string_view s : {"P", "M", "T", "alpha"}) appendRight(text, s, 7);
    text += '\n';
    for (const MagneticPointGroup& g : groups) {
        appendPadded(text, magneticTypeNumber(*g.type), 10);
        appendPadded(text, magneticTypeSymbol(t, *g.type, Notation::International), 10);
        appendPadded(text, magneticKindName(g.type->kind), 13);
        appendPadded(text, magneticTypeSymbol(t, *g.type, Notation::Schoenflies), 12);
        appendRight(text, std::to_string(g.order), 5);
        for (MagneticTensor x : shown) appendRight(text, std::to_string(g.dimension(x)), 7);
        text += '\n';
    }
    out.write(text);
}

}  // namespace orv::catalogue
