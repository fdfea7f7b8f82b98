#include "frontend/lookup.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "analysis/aizu_classification.hpp"
#include "analysis/descent.hpp"

namespace orv::frontend {

namespace {

constexpr std::array<Notation, 2> kNotations = {Notation::International, Notation::Schoenflies};

// Other Hermann-Mauguin spellings of six point groups: the bar-less cubic symbols of older
// texts and the full symbols of International Tables (the 32 short ones are those of the data).
// A full symbol may be written with its blanks or without them.
struct Alias {
    std::string_view spelling;
    std::string_view shortSymbol;
};
constexpr std::array<Alias, 8> kAliases = {{
    {"m3m", "m-3m"},
    {"m3", "m-3"},
    {"2/m 2/m 2/m", "mmm"},
    {"4/m 2/m 2/m", "4/mmm"},
    {"-3 2/m", "-3m"},
    {"6/m 2/m 2/m", "6/mmm"},
    {"2/m -3", "m-3"},
    {"4/m -3 2/m", "m-3m"},
}};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string withoutBlanks(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (!isBlank(c)) out += c;
    }
    return out;
}

// Each run of blanks as one space.
std::string singleBlanks(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (!isBlank(c)) {
            out += c;
        } else if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
    }
    return out;
}

std::string symbolOf(const Tables& t, PointGroupNo g, Notation n) { return std::string(trimmed(t.symbol(n, g))); }

// The point group whose own symbol in either notation, or one of its other spellings, is
// `symbol` (already without surrounding blanks).
PointGroupNo pointGroupNamed(const Tables& t, std::string_view symbol) {
    for (int g = 1; g <= kPointGroups; ++g) {
        for (Notation n : kNotations) {
            if (trimmed(t.symbol(n, PointGroupNo{g})) == symbol) return PointGroupNo{g};
        }
    }
    const std::string joined = withoutBlanks(symbol);
    for (const Alias& a : kAliases) {
        const bool full = a.spelling.find(' ') != std::string_view::npos;
        if (singleBlanks(symbol) != a.spelling && !(full && joined == withoutBlanks(a.spelling))) continue;
        for (int g = 1; g <= kPointGroups; ++g) {
            if (trimmed(t.symbol(Notation::International, PointGroupNo{g})) == a.shortSymbol) return PointGroupNo{g};
        }
    }
    return PointGroupNo{};
}

bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits as a number, capped far beyond every range so that no run of them can wrap.
long digitsValue(std::string_view s) {
    constexpr long kCap = 1'000'000'000;
    long v = 0;
    for (char c : s) v = std::min(kCap, v * 10 + (c - '0'));
    return v;
}

char folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The optimal string alignment distance (insertions, deletions, substitutions and swaps of
// neighbours) between a and b, letter case not counted.
std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t cost = folded(a[i - 1]) == folded(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
            if (i > 1 && j > 1 && folded(a[i - 1]) == folded(b[j - 2]) && folded(a[i - 2]) == folded(b[j - 1])) {
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    return d[a.size()][b.size()];
}

// The closest candidate, when it is close enough to be what was meant: of those equally close,
// the one nearest in length (m-3n is m-3m rather than m-3), then the first.
std::string closest(std::string_view text, const std::vector<std::string>& candidates) {
    const std::string_view typed = withoutSurroundingBlanks(text);
    auto lengthGap = [&](const std::string& c) {
        return c.size() > typed.size() ? c.size() - typed.size() : typed.size() - c.size();
    };
    std::string best;
    std::size_t bestDistance = 3, bestGap = 0;
    for (const std::string& c : candidates) {
        const std::size_t d = editDistance(typed, c);
        if (d != 0 && 2 * d >= typed.size()) continue;
        if (d < bestDistance || (d == bestDistance && lengthGap(c) < bestGap)) {
            best = c;
            bestDistance = d;
            bestGap = lengthGap(c);
        }
    }
    return best;
}

void addPointGroupSymbols(const Tables& t, std::vector<std::string>& out) {
    for (Notation n : kNotations) {
        for (int g = 1; g <= kPointGroups; ++g) out.push_back(symbolOf(t, PointGroupNo{g}, n));
    }
}

std::string subSymbol(const Tables& t, PointGroupNo g, ListPosition k, Notation n) {
    return std::string(trimmed(t.symbol(t.family(g), n, t.listed(g, k))));
}

}  // namespace

std::string_view withoutSurroundingBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

PointGroupNo typeOf(const Tables& t, Family f, FamilySubgroupNo s) {
    return ferroic::pointGroupType(f, t.elements(f, s));
}

PointGroupNo pointGroupBySymbol(const Tables& t, std::string_view text) {
    const std::string_view symbol = withoutSurroundingBlanks(text);
    if (PointGroupNo g = pointGroupNamed(t, symbol); g.valid()) return g;
    for (Family f : {Family::Cubic, Family::Hexagonal}) {
        for (int s = 1; s <= familySubgroupCount(f); ++s) {
            for (Notation n : kNotations) {
                if (trimmed(t.symbol(f, n, FamilySubgroupNo{s})) == symbol) return typeOf(t, f, FamilySubgroupNo{s});
            }
        }
    }
    return PointGroupNo{};
}

SubgroupChoice subgroupsBySymbol(const Tables& t, PointGroupNo g, std::string_view text) {
    const std::string_view symbol = withoutSurroundingBlanks(text);
    SubgroupChoice choice;
    const Family f = t.family(g);
    const int n = t.listCount(g);
    for (int k = 1; k <= n; ++k) {
        const FamilySubgroupNo s = t.listed(g, ListPosition{k});
        for (Notation notation : kNotations) {
            if (trimmed(t.symbol(f, notation, s)) == symbol) {
                choice.by = SubgroupChoice::By::Oriented;
                choice.positions = {ListPosition{k}};
                return choice;
            }
        }
    }
    const PointGroupNo type = pointGroupNamed(t, symbol);
    if (!type.valid()) return choice;
    choice.by = SubgroupChoice::By::Type;
    choice.type = type;
    for (int k = 1; k <= n; ++k) {
        if (typeOf(t, f, t.listed(g, ListPosition{k})) == type) choice.positions.push_back(ListPosition{k});
    }
    return choice;
}

NumberText numberText(std::string_view text) {
    std::string_view s = withoutSurroundingBlanks(text);
    NumberText n;
    if (s.size() > 3 && folded(s[0]) == 'n' && folded(s[1]) == 'o' && s[2] == '.') {
        s = withoutSurroundingBlanks(s.substr(3));
        n.marked = true;
    }
    if (!allDigits(s)) return NumberText{};
    n.present = true;
    n.value = digitsValue(s);
    return n;
}

PointGroupReading readPointGroup(const Tables& t, std::string_view text) {
    PointGroupReading r;
    r.number = numberText(text);
    const bool inRange = r.number.present && r.number.value >= 1 && r.number.value <= kPointGroups;
    if (r.number.marked) {
        if (inRange) r.g = PointGroupNo{static_cast<int>(r.number.value)};
        return r;
    }
    if (!inRange) {
        r.number = NumberText{};
        r.g = pointGroupBySymbol(t, text);
        return r;
    }
    r.g = PointGroupNo{static_cast<int>(r.number.value)};
    if (const PointGroupNo other = pointGroupBySymbol(t, text); other != r.g) r.asSymbol = other;
    return r;
}

SubgroupReading readSubgroups(const Tables& t, PointGroupNo g, std::string_view text) {
    SubgroupReading r;
    r.number = numberText(text);
    const bool inRange = r.number.present && r.number.value >= 1 && r.number.value <= t.listCount(g);
    if (inRange) {
        r.choice.by = SubgroupChoice::By::Position;
        r.choice.positions = {ListPosition{static_cast<int>(r.number.value)}};
    }
    if (r.number.marked) return r;
    if (!inRange) {
        r.number = NumberText{};
        r.choice = subgroupsBySymbol(t, g, text);
        return r;
    }
    SubgroupChoice other = subgroupsBySymbol(t, g, text);
    if (!other.positions.empty() && other.positions != r.choice.positions) r.asSymbol = std::move(other);
    return r;
}

ReadingNote readingNote(const Tables& t, const PointGroupReading& r) {
    ReadingNote note;
    if (!r.asSymbol.valid()) return note;
    const std::string n = std::to_string(r.number.value);
    note.readAs = "point group No. " + n + " (" + symbolOf(t, r.g, Notation::International) + ")";
    note.numberSpelling = "No." + n;
    note.symbolSpelling = symbolOf(t, r.asSymbol, Notation::Schoenflies);
    note.otherReading = "the point group " + n + " (" + note.symbolSpelling + ")";
    return note;
}

ReadingNote readingNote(const Tables& t, PointGroupNo g, const SubgroupReading& r) {
    ReadingNote note;
    if (r.asSymbol.positions.empty()) return note;
    const std::string n = std::to_string(r.number.value);
    note.readAs = "position " + n + " of the subgroup list of G = " + symbolOf(t, g, Notation::International) + " (" +
                  subSymbol(t, g, r.choice.positions.front(), Notation::International) + ")";
    note.numberSpelling = "No." + n;
    const std::size_t count = r.asSymbol.positions.size();
    if (r.asSymbol.by == SubgroupChoice::By::Oriented) {
        note.symbolSpelling = subSymbol(t, g, r.asSymbol.positions.front(), Notation::Schoenflies);
        note.otherReading = "the subgroup " + n + " (" + note.symbolSpelling + ")";
    } else {
        note.symbolSpelling = symbolOf(t, r.asSymbol.type, Notation::Schoenflies);
        note.otherReading = count == 1 ? "the subgroup of type " + n + " (" + note.symbolSpelling + ")"
                                       : "the " + std::to_string(count) + " subgroups of type " + n + " (" +
                                             note.symbolSpelling + ")";
    }
    return note;
}

std::string closestPointGroupSymbol(const Tables& t, std::string_view text) {
    std::vector<std::string> candidates;
    addPointGroupSymbols(t, candidates);
    for (Family f : {Family::Cubic, Family::Hexagonal}) {
        for (Notation n : kNotations) {
            for (int s = 1; s <= familySubgroupCount(f); ++s) {
                candidates.emplace_back(trimmed(t.symbol(f, n, FamilySubgroupNo{s})));
            }
        }
    }
    return closest(text, candidates);
}

std::string closestSubgroupSymbol(const Tables& t, PointGroupNo g, std::string_view text) {
    std::vector<std::string> candidates;
    for (Notation n : kNotations) {
        for (int k = 1; k <= t.listCount(g); ++k) candidates.push_back(subSymbol(t, g, ListPosition{k}, n));
    }
    addPointGroupSymbols(t, candidates);
    return closest(text, candidates);
}

std::vector<std::vector<ListPosition>> conjugacyClasses(const Tables& t, PointGroupNo g,
                                                        std::span<const ListPosition> positions) {
    std::vector<std::vector<ListPosition>> classes;
    std::vector<ListPosition> left(positions.begin(), positions.end());
    while (!left.empty()) {
        // The conjugates of the first are the stabilisers of its domain states.
        const Descent d = analyseUpTo(t, g, left.front(), Stage::DomainStates);
        auto& members = classes.emplace_back();
        std::erase_if(left, [&](ListPosition k) {
            const bool conjugate =
                std::find(d.stabiliser.begin(), d.stabiliser.end(), t.listed(g, k)) != d.stabiliser.end();
            if (conjugate) members.push_back(k);
            return conjugate;
        });
    }
    return classes;
}

bool allConjugate(const Tables& t, PointGroupNo g, std::span<const ListPosition> positions) {
    return conjugacyClasses(t, g, positions).size() <= 1;
}

std::string knownExample(const Tables& t, PointGroupNo g, PointGroupNo type) {
    struct Example {
        std::string_view g, type, oriented, what;
    };
    static constexpr std::array<Example, 3> kExamples = {{
        {"m-3m", "mm2", "2xy mx-y mz", "orthorhombic BaTiO3 and KNbO3 (P along [1 1 0]) are"},
        {"m-3m", "m", "mx-y", "the monoclinic MA and MB phases of perovskites (P along [u u w]) are"},
        {"m-3m", "m", "my", "the monoclinic MC phase (P along [u 0 w]) is"},
    }};
    std::string out;
    for (const Example& e : kExamples) {
        if (!type.valid() || symbolOf(t, g, Notation::International) != e.g ||
            symbolOf(t, type, Notation::International) != e.type) {
            continue;
        }
        const SubgroupChoice c = subgroupsBySymbol(t, g, e.oriented);
        if (c.by != SubgroupChoice::By::Oriented || typeOf(t, t.family(g), t.listed(g, c.positions.front())) != type) {
            continue;
        }
        if (!out.empty()) out += "; ";
        out += std::string(e.what) + " " + std::string(e.oriented);
    }
    return out;
}

std::string orientedSymbols(const Tables& t, PointGroupNo g, std::span<const ListPosition> positions, Notation n) {
    std::string out;
    for (ListPosition k : positions) {
        if (!out.empty()) out += ", ";
        out += subSymbol(t, g, k, n);
    }
    return out;
}

std::string typesListed(const Tables& t, PointGroupNo g, Notation n) {
    std::array<bool, kPointGroups + 1> listed{};
    for (int k = 1; k <= t.listCount(g); ++k) {
        const PointGroupNo type = typeOf(t, t.family(g), t.listed(g, ListPosition{k}));
        if (type.valid()) listed[type.value()] = true;
    }
    std::string out;
    for (int p = 1; p <= kPointGroups; ++p) {
        if (!listed[p]) continue;
        if (!out.empty()) out += ", ";
        out += trimmed(t.symbol(n, PointGroupNo{p}));
    }
    return out;
}

}  // namespace orv::frontend
