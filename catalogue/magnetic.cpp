// The magnetic catalogue: selection, the summary, JSON Lines, the ferroic table and the table
// of the 122 magnetic point groups, all written from the analyses' values.
#include "catalogue/magnetic.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "analysis/crystal_directions.hpp"
#include "analysis/magnetic_lookup.hpp"
#include "catalogue/columns.hpp"
#include "catalogue/ferroic_text.hpp"
#include "catalogue/json.hpp"

namespace orv::catalogue {

namespace {

using namespace ferroic;

// A whole decimal number, or -1.
int wholeNumber(std::string_view s) {
    int value = 0;
    if (s.empty() || s.size() > 4) return -1;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < 0) return -1;
    return value;
}

std::string groupName(const Tables& t, PointGroupNo g) { return std::string(trimmed(t.symbol(Notation::International, g))); }

// A subgroup of G1' given by its elements (G1' itself included), by its symbol.
std::string symbolOf(const Tables& t, PointGroupNo g, MagneticSet s, Notation n) {
    return magneticSymbol(t, g, magneticSubgroup(t, g, s), n);
}

std::string typeOf(const Tables& t, const MagneticDescent& d, Notation n) {
    return magneticTypeSymbol(t, magneticTypeOf(t, d.g, d.f), n);
}

std::string differsText(const MagneticFerroicPair& p, std::string_view separator,
                        std::string_view (*name)(MagneticTensor)) {
    std::string s;
    for (std::size_t k = 0; k < kMagneticTensors.size(); ++k) {
        if (!p.differs[k]) continue;
        if (!s.empty()) s += separator;
        s += name(kMagneticTensors[k]);
    }
    return s;
}

// The walls of a pair as the point-group tables write them.
std::string wallsOf(Family f, const MagneticFerroicPair& p, std::string_view separator) {
    FerroicPair walls;
    walls.walls = p.walls;
    return wallsText(walls, separator, [f](const Vec3& h) { return displayPlane(f, h); });
}

// An integer, without a string of its own: the JSON holds some hundred thousand.
void appendInt(std::string& out, long v) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out.append(digits, end);
}

void appendVector(std::string& out, const Vec3& v) {
    out += '[';
    for (std::size_t k = 0; k < v.size(); ++k) {
        if (k > 0) out += ',';
        appendInt(out, v[k]);
    }
    out += ']';
}

void appendBool(std::string& out, std::string_view key, bool value) {
    out += ",\"";
    out += key;
    out += "\":";
    out += value ? "true" : "false";
}

void appendElement(std::string& out, MagneticElement x) {
    out += '[';
    appendInt(out, x.e.value());
    out += x.timeReversed() ? ",-1]" : ",1]";
}

void appendWalls(std::string& out, const MagneticFerroicPair& p) {
    out += ",\"walls\":";
    if (!p.walls.ferroelastic) {
        out += "\"any\"";
        return;
    }
    out += '[';
    for (std::size_t k = 0; k < p.walls.walls.size(); ++k) {
        const Wall& w = p.walls.walls[k];
        if (k > 0) out += ',';
        if (w.kind == WallKind::S) {
            out += "{\"kind\":\"S\"}";
            continue;
        }
        out += "{\"kind\":\"W\",\"normal\":";
        appendVector(out, w.normal);
        out += ",\"neutral\":";
        out += !w.neutral ? "null" : *w.neutral ? "true" : "false";
        out += '}';
    }
    out += ']';
}

constexpr std::size_t kGWidth = 9, kFWidth = 18, kKindWidth = 13, kTypeWidth = 10, kNumberWidth = 9;

}  // namespace

std::vector<MagneticPair> namedMagneticPairs(const Tables& t, const Options& o) {
    int firstG = 1, lastG = kPointGroups;
    if (const PointGroupNo g = namedGroup(t, o); g.valid()) firstG = lastG = g.value();
    std::vector<MagneticPair> pairs;
    for (int gi = firstG; gi <= lastG; ++gi) {
        const PointGroupNo g{gi};
        const int n = static_cast<int>(magneticSubgroups(t, g).size());
        if (o.subgroup.empty()) {
            for (int k = 1; k <= n; ++k) pairs.push_back({g, MagneticListPosition{k}});
            continue;
        }
        if (const int k = wholeNumber(o.subgroup); k >= 1 && k <= n) {
            pairs.push_back({g, MagneticListPosition{k}});
            continue;
        }
        const MagneticChoice choice = magneticSubgroupsNamed(t, g, o.subgroup);
        if (choice.by == MagneticChoice::By::Nothing) {
            throw UsageError("--subgroup: " + groupName(t, g) + "1' has no subgroup '" + o.subgroup +
                             "' (a position 1 to " + std::to_string(n) +
                             ", an oriented symbol such as 4z/mz m'x m'xy or a type such as 4/mm'm' or 15.6.58)");
        }
        if (choice.positions.empty()) {
            throw UsageError("--subgroup: " + groupName(t, g) + "1' has no subgroup of type " + o.subgroup);
        }
        for (MagneticListPosition k : choice.positions) pairs.push_back({g, k});
    }
    return pairs;
}

MagneticList magneticList(const Tables& t, PointGroupNo g, bool classes) {
    MagneticList list{g, magneticSubgroups(t, g), {}};
    if (classes) list.firstConjugates = firstConjugates(t, g, list.subgroups);
    return list;
}

std::optional<MagneticDescent> selectedMagneticDescent(const Tables& t, const MagneticSpeciesTable& species,
                                                       const MagneticList& list, bool classes, bool speciesOnly,
                                                       MagneticPair p) {
    if (speciesOnly && !species.firstOfSpecies(p.g, p.f)) return std::nullopt;
    const std::size_t k = static_cast<std::size_t>(p.f.value() - 1);
    if (classes && list.firstConjugates[k] != static_cast<int>(k)) return std::nullopt;
    return analyseMagnetic(t, p.g, list.subgroups[k]);
}

std::string magneticSummaryHeader() {
    std::string h;
    appendPadded(h, "G", kGWidth);
    appendPadded(h, "F", kFWidth);
    appendPadded(h, "kind", kKindWidth);
    appendPadded(h, "type", kTypeWidth);
    appendPadded(h, "number", kNumberWidth);
    appendRight(h, "order", 5);
    appendRight(h, "index", 6);
    appendRight(h, "classes", 8);
    h += "  twin laws S(j): F(1,j); J(1,j); K(1,j) | ...\n";
    return h;
}

void appendMagneticSummaryRow(const Tables& t, const MagneticDescent& d, Notation n, std::string& out) {
    appendPadded(out, greySymbol(t, d.g, n), kGWidth);
    appendPadded(out, magneticSymbol(t, d.g, d.f, n), kFWidth);
    appendPadded(out, magneticKindName(d.f.kind), kKindWidth);
    appendPadded(out, typeOf(t, d, n), kTypeWidth);
    appendPadded(out, magneticTypeNumber(magneticTypeOf(t, d.g, d.f)), kNumberWidth);
    appendRight(out, std::to_string(d.f.elements.size()), 5);
    appendRight(out, std::to_string(d.stateCount), 6);
    appendRight(out, std::to_string(d.classes.size() + 1), 8);
    for (std::size_t x = 0; x < d.twinLaws.size(); ++x) {
        const MagneticTwinLaw& law = d.twinLaws[x];
        out += x == 0 ? "  " : " | ";
        out += "S(" + std::to_string(law.j.value()) + "): " + symbolOf(t, d.g, law.fij, n) + "; ";
        out += law.exchanging.e.valid() ? symbolOf(t, d.g, law.J, n) : "None";
        out += "; " + symbolOf(t, d.g, law.K, n);
    }
    out += '\n';
}

std::string delimitedMagneticSummaryHeader(Format f) {
    std::string h;
    appendRecord(f, {"G", "F", "kind", "type", "number", "order", "index", "classCount", "class", "j", "size", "F1j",
                     "J", "K"},
                 h);
    return h;
}

void appendDelimitedMagneticSummary(const Tables& t, const MagneticDescent& d, Notation n, Format f, std::string& out) {
    const std::string g = greySymbol(t, d.g, n), fs = magneticSymbol(t, d.g, d.f, n), type = typeOf(t, d, n),
                      number = magneticTypeNumber(magneticTypeOf(t, d.g, d.f)),
                      order = std::to_string(d.f.elements.size()), index = std::to_string(d.stateCount),
                      classes = std::to_string(d.classes.size() + 1);
    for (std::size_t x = 0; x < d.twinLaws.size(); ++x) {
        const MagneticTwinLaw& law = d.twinLaws[x];
        const std::string fij = symbolOf(t, d.g, law.fij, n), k = symbolOf(t, d.g, law.K, n),
                          j = law.exchanging.e.valid() ? symbolOf(t, d.g, law.J, n) : std::string();
        appendRecord(f,
                     {g, fs, magneticKindName(d.f.kind), type, number, order, index, classes, std::to_string(x + 2),
                      std::to_string(law.j.value()), std::to_string(d.classes[x].size), fij, j, k},
                     out);
    }
}

void appendMagneticJsonLine(const Tables& t, const MagneticDescent& d, const MagneticFerroicProperties& p,
                            std::string& out) {
    const MagneticType& type = magneticTypeOf(t, d.g, d.f);
    out += "{\"group\":{\"number\":" + std::to_string(d.g.value());
    json::appendSymbols(out, greySymbol(t, d.g, Notation::International), greySymbol(t, d.g, Notation::Schoenflies));
    out += "},\"subgroup\":{";
    // appendSymbols writes a leading comma.
    std::string symbols;
    json::appendSymbols(symbols, magneticSymbol(t, d.g, d.f, Notation::International),
                        magneticSymbol(t, d.g, d.f, Notation::Schoenflies));
    out.append(symbols, 1);
    out += ",\"type\":";
    json::appendString(out, magneticTypeSymbol(t, type, Notation::International));
    out += ",\"number\":";
    json::appendString(out, magneticTypeNumber(type));
    out += ",\"kind\":";
    json::appendString(out, magneticKindName(d.f.kind));
    out += ",\"elements\":[";
    bool first = true;
    for (MagneticElement x : d.f.elements) {
        if (!first) out += ',';
        first = false;
        appendElement(out, x);
    }
    out += "]},\"index\":" + std::to_string(d.stateCount) + ",\"states\":[";
    for (int i = 1; i <= d.stateCount; ++i) {
        if (i > 1) out += ',';
        out += "{\"number\":";
        appendInt(out, i);
        out += ",\"representative\":";
        appendElement(out, d.rep(StateNo{i}));
        out += '}';
    }
    out += "],\"classes\":[";
    for (std::size_t x = 0; x < d.classes.size(); ++x) {
        const MagneticFerroicPair& pair = p.pairs[x];
        if (x > 0) out += ',';
        out += "{\"representative\":" + std::to_string(d.classes[x].j.value()) +
               ",\"size\":" + std::to_string(d.classes[x].size) + ",\"differs\":[";
        bool firstTensor = true;
        for (std::size_t k = 0; k < kMagneticTensors.size(); ++k) {
            if (!pair.differs[k]) continue;
            if (!firstTensor) out += ',';
            firstTensor = false;
            json::appendString(out, magneticTensorName(kMagneticTensors[k]));
        }
        out += ']';
        appendBool(out, "ferroelectric", pair.ferroelectric);
        appendBool(out, "ferromagnetic", pair.ferromagnetic);
        appendBool(out, "ferroelastic", pair.ferroelastic);
        appendWalls(out, pair);
        out += '}';
    }
    out += "],\"ferroic\":{\"species\":{\"symbol\":";
    json::appendString(out, p.species.symbol);
    out += ",\"number\":" + std::to_string(p.species.number);
    appendBool(out, "aizu", p.species.aizu);
    out += "},\"tensors\":[";
    for (std::size_t k = 0; k < p.tensors.size(); ++k) {
        const MagneticFerroicTensor& x = p.tensors[k];
        if (k > 0) out += ',';
        out += "{\"tensor\":";
        json::appendString(out, magneticTensorName(x.tensor));
        out += ",\"dimension\":" + std::to_string(x.dimension) + ",\"states\":" + std::to_string(x.states) +
               ",\"kind\":";
        json::appendString(out, distinctionName(x.kind));
        out += '}';
    }
    out += "],\"magnetization\":[";
    for (int i = 1; i <= d.stateCount; ++i) {
        if (i > 1) out += ',';
        if (p.magnetization.empty()) {
            out += "null";
        } else {
            appendVector(out, p.magnetization[static_cast<std::size_t>(i - 1)]);
        }
    }
    out += "]}}\n";
}

void appendMagneticFerroicBlock(const Tables& t, const MagneticDescent& d, const MagneticFerroicProperties& p,
                                Notation n, std::string& out) {
    const Family f = d.family;
    const MagneticType& type = magneticTypeOf(t, d.g, d.f);
    out += greySymbol(t, d.g, n) + " > " + magneticSymbol(t, d.g, d.f, n);
    out += "\n  species          " + p.species.symbol + " (number " + std::to_string(p.species.number) +
           (p.species.aizu ? "" : ", not among Aizu's") + ")";
    out += "\n  type             " + magneticTypeSymbol(t, type, n) + " (" + magneticTypeNumber(type) + ", " +
           std::string(magneticKindName(d.f.kind)) + ")";
    out += "\n  domain states    " + std::to_string(d.stateCount);
    out += "\n  tensor           dim  states  kind     G_T\n";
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
    auto perState = [&](std::string_view name, const std::vector<Vec3>& v) {
        if (v.empty()) return;
        out += "  ";
        appendPadded(out, name, 15);
        for (std::size_t i = 0; i < v.size(); ++i) out += "  S(" + std::to_string(i + 1) + ") " + displayDirection(f, v[i]);
        out += '\n';
    };
    perState("magnetization", p.magnetization);
    perState("polarization", p.polarization);
    const WallCounts& w = p.wallCounts;
    out += "  strain states    " + std::to_string(p.tensor(MagneticTensor::Strain).states) + " (pairs " +
           std::to_string(w.pairs) + ": W walls " + std::to_string(w.w) + ", S walls " + std::to_string(w.s) +
           ", no wall " + std::to_string(w.none) + ")\n";

    struct Row {
        std::string j, size, differs, walls;
    };
    Row header{"S(j)", "size", "differs", "walls"};
    std::vector<Row> rows;
    std::array<std::size_t, 3> width{header.j.size(), header.size.size(), header.differs.size()};
    for (std::size_t x = 0; x < p.pairs.size(); ++x) {
        const MagneticFerroicPair& pair = p.pairs[x];
        const std::string differs = differsText(pair, " ", magneticTensorSymbol);
        Row r{"S(" + std::to_string(pair.j.value()) + ")", std::to_string(d.classes[x].size),
              differs.empty() ? "-" : differs, wallsOf(f, pair, ", ")};
        width = {std::max(width[0], r.j.size()), std::max(width[1], r.size.size()), std::max(width[2], r.differs.size())};
        rows.push_back(std::move(r));
    }
    auto appendRow = [&](const Row& r) {
        out += "  ";
        appendPadded(out, r.j, width[0]);
        out += "  ";
        appendRight(out, r.size, width[1]);
        out += "  ";
        appendPadded(out, r.differs, width[2]);
        out += "  ";
        out += r.walls;
        out += '\n';
    };
    appendRow(header);
    for (const Row& r : rows) appendRow(r);
    out += '\n';
}

std::string delimitedMagneticFerroicHeader(Format f) {
    std::vector<std::string> cells{"G", "F", "type", "species", "speciesNumber", "aizu"};
    for (MagneticTensor x : kMagneticTensors) {
        const std::string name(magneticTensorName(x));
        for (std::string_view column : {"Dimension", "States", "Kind", "Stabiliser"}) cells.push_back(name + std::string(column));
    }
    for (std::string_view c : {"wallPairs", "wallsW", "wallsS", "noWall", "class", "j", "size", "differs",
                               "ferroelectric", "ferromagnetic", "ferrotoroidic", "ferroelastic", "walls"})
        cells.emplace_back(c);
    const std::vector<std::string_view> views(cells.begin(), cells.end());
    std::string h;
    appendRecord(f, views, h);
    return h;
}

void appendDelimitedMagneticFerroic(const Tables& t, const MagneticDescent& d, const MagneticFerroicProperties& p,
                                    Notation n, Format f, std::string& out) {
    std::vector<std::string> descent{greySymbol(t, d.g, n), magneticSymbol(t, d.g, d.f, n), typeOf(t, d, n),
                                     p.species.symbol, std::to_string(p.species.number),
                                     p.species.aizu ? "true" : "false"};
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
        std::vector<std::string> cells = descent;
        for (const std::string& c :
             {std::to_string(x + 2), std::to_string(pair.j.value()), std::to_string(d.classes[x].size),
              differsText(pair, " ", magneticTensorName), std::string(pair.ferroelectric ? "true" : "false"),
              std::string(pair.ferromagnetic ? "true" : "false"), std::string(pair.ferrotoroidic ? "true" : "false"),
              std::string(pair.ferroelastic ? "true" : "false"), wallsOf(d.family, pair, "; ")})
            cells.push_back(c);
        const std::vector<std::string_view> views(cells.begin(), cells.end());
        appendRecord(f, views, out);
    }
}

void writeMagneticCatalogue(const Tables& t, const Options& o, const std::vector<MagneticPair>& pairs,
                            OutputBuffer& out) {
    const bool ferroic = o.mode == Mode::Json || o.mode == Mode::Ferroic;
    const MagneticSpeciesTable species = ferroic || o.species ? magneticSpeciesTable(t) : MagneticSpeciesTable{};
    std::string text;
    text.reserve(4096);
    if (o.mode == Mode::Summary)
        out.write(o.format == Format::Text ? magneticSummaryHeader() : delimitedMagneticSummaryHeader(o.format));
    if (o.mode == Mode::Ferroic && o.format != Format::Text) out.write(delimitedMagneticFerroicHeader(o.format));
    MagneticList list;
    for (const MagneticPair& pair : pairs) {
        if (list.g != pair.g) list = magneticList(t, pair.g, o.classes);
        const std::optional<MagneticDescent> selected =
            selectedMagneticDescent(t, species, list, o.classes, o.species, pair);
        if (!selected) continue;
        const MagneticDescent& d = *selected;
        text.clear();
        if (o.mode == Mode::Summary) {
            if (o.format == Format::Text) {
                appendMagneticSummaryRow(t, d, o.notation, text);
            } else {
                appendDelimitedMagneticSummary(t, d, o.notation, o.format, text);
            }
        } else {
            const MagneticFerroicProperties p = magneticFerroicProperties(t, species.of(pair.g, pair.f), d);
            if (o.mode == Mode::Json) {
                appendMagneticJsonLine(t, d, p, text);
            } else if (o.format == Format::Text) {
                appendMagneticFerroicBlock(t, d, p, o.notation, text);
            } else {
                appendDelimitedMagneticFerroic(t, d, p, o.notation, o.format, text);
            }
        }
        out.write(text);
    }
}

void appendMagneticGroupJsonLine(const Tables& t, const MagneticPointGroup& g, std::string& out) {
    out += "{\"number\":";
    json::appendString(out, magneticTypeNumber(*g.type));
    out += ",\"symbol\":";
    json::appendString(out, magneticTypeSymbol(t, *g.type, Notation::International));
    out += ",\"kind\":";
    json::appendString(out, magneticKindName(g.type->kind));
    out += ",\"schoenflies\":";
    json::appendString(out, magneticTypeSymbol(t, *g.type, Notation::Schoenflies));
    out += ",\"order\":" + std::to_string(g.order);
    for (MagneticTensor x : {MagneticTensor::Polarization, MagneticTensor::Magnetization, MagneticTensor::ToroidalMoment,
                             MagneticTensor::Magnetoelectric}) {
        out += ",\"";
        out += magneticTensorName(x);
        out += "\":" + std::to_string(g.dimension(x));
    }
    out += "}\n";
}

void writeMagneticGroups(const Tables& t, const Options& o, OutputBuffer& out) {
    const std::vector<MagneticPointGroup> groups = magneticPointGroups(t);
    std::string text;
    if (o.mode == Mode::Json) {
        for (const MagneticPointGroup& g : groups) appendMagneticGroupJsonLine(t, g, text);
        out.write(text);
        return;
    }
    const std::array<MagneticTensor, 4> shown = {MagneticTensor::Polarization, MagneticTensor::Magnetization,
                                                 MagneticTensor::ToroidalMoment, MagneticTensor::Magnetoelectric};
    if (o.format != Format::Text) {
        appendRecord(o.format, {"number", "symbol", "kind", "schoenflies", "order", "polarization", "magnetization",
                                "toroidalMoment", "magnetoelectric"},
                     text);
        for (const MagneticPointGroup& g : groups) {
            const std::string number = magneticTypeNumber(*g.type), symbol = magneticTypeSymbol(t, *g.type, Notation::International),
                              schoenflies = magneticTypeSymbol(t, *g.type, Notation::Schoenflies),
                              order = std::to_string(g.order), p = std::to_string(g.dimension(shown[0])),
                              m = std::to_string(g.dimension(shown[1])), tt = std::to_string(g.dimension(shown[2])),
                              a = std::to_string(g.dimension(shown[3]));
            appendRecord(o.format, {number, symbol, magneticKindName(g.type->kind), schoenflies, order, p, m, tt, a}, text);
        }
        out.write(text);
        return;
    }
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
