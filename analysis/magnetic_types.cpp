/*
 * Builds the list of magnetic types once and translates between a type, a concrete subgroup of G1'
 * and their symbols. A subgroup is classified by the point-group types of its operations (K) and
 * of its unprimed elements (H); K, H and the kind together select one entry of the list. The way
 * back searches the magnetic subgroups of G for one of the wanted type, preferring one whose
 * symbol reads like the type symbol. Oriented symbols start from the symbol of K, and each
 * component is looked up as an element to decide whether it gets a prime.
 */
#include "analysis/magnetic_types.hpp"

#include <array>
#include <optional>
#include <vector>

#include "analysis/aizu_classification.hpp"
#include "analysis/analysis_error.hpp"

namespace orv {

namespace {

// Both groups are given by their numbers from 1 to 32. The symbol views a string literal, so the
// copy of the view in MagneticType never dangles.
struct BlackWhite {
    int pointGroup;
    int unprimed;  // the type of H
    std::string_view symbol;
};

// The black-white types of each point group in the order of their numbers (Litvin's tables,
// as magCIF's point-group numbers follow them), each with the type of its H.
// clang-format off
constexpr std::array<BlackWhite, 58> kBlackWhite = {{
    {2, 1, "-1'"},
    {3, 1, "2'"},
    {4, 1, "m'"},
    {5, 4, "2'/m"}, {5, 3, "2/m'"}, {5, 2, "2'/m'"},
    {6, 3, "2'2'2"},
    {7, 4, "m'm2'"}, {7, 3, "m'm'2"},
    {8, 7, "m'mm"}, {8, 5, "m'm'm"}, {8, 6, "m'm'm'"},
    {9, 3, "4'"},
    {10, 3, "-4'"},
    {11, 5, "4'/m"}, {11, 9, "4/m'"}, {11, 10, "4'/m'"},
    {12, 6, "4'22'"}, {12, 9, "42'2'"},
    {13, 7, "4'm'm"}, {13, 9, "4m'm'"},
    {14, 7, "-4'2'm"}, {14, 6, "-4'2m'"}, {14, 10, "-42'm'"},
    {15, 13, "4/m'mm"}, {15, 8, "4'/mm'm"}, {15, 14, "4'/m'm'm"}, {15, 11, "4/mm'm'"}, {15, 12, "4/m'm'm'"},
    {17, 16, "-3'"},
    {18, 16, "32'"},
    {19, 16, "3m'"},
    {20, 19, "-3'm"}, {20, 17, "-3m'"}, {20, 18, "-3'm'"},
    {21, 16, "6'"},
    {22, 16, "-6'"},
    {23, 22, "6'/m"}, {23, 21, "6/m'"}, {23, 17, "6'/m'"},
    {24, 18, "6'22'"}, {24, 21, "62'2'"},
    {25, 19, "6'mm'"}, {25, 21, "6m'm'"},
    {26, 18, "-6'm'2"}, {26, 19, "-6'm2'"}, {26, 22, "-6m'2'"},
    {27, 25, "6/m'mm"}, {27, 26, "6'/mmm'"}, {27, 20, "6'/m'mm'"}, {27, 23, "6/mm'm'"}, {27, 24, "6/m'm'm'"},
    {29, 28, "m'-3'"},
    {30, 28, "4'32'"},
    {31, 28, "-4'3m'"},
    {32, 31, "m'-3'm"}, {32, 29, "m-3m'"}, {32, 30, "m'-3'm'"},
}};
// clang-format on

std::vector<MagneticType> makeTypes() {
    std::vector<MagneticType> out;
    for (int n1 = 1; n1 <= kPointGroups; ++n1) {
        const PointGroupNo g{n1};
        out.push_back({g, 1, 0, MagneticKind::Ordinary, g, {}});
        out.push_back({g, 2, 0, MagneticKind::Grey, g, {}});
        // N2 is incremented before use, so the first black-white type gets 3, after ordinary 1 and
        // grey 2. The scan keeps the table's order within a point group, so reordering those rows
        // would change N2 and N3.
        int n2 = 2;
        for (const BlackWhite& b : kBlackWhite)
            if (b.pointGroup == n1)
                out.push_back({g, ++n2, 0, MagneticKind::BlackWhite, PointGroupNo{b.unprimed}, b.symbol});
    }
    // N3 is the position in the finished list: point group 1 takes 1 and 2, point group 2 takes 3
    // to 5, the last being "-1'".
    for (std::size_t k = 0; k < out.size(); ++k) out[k].number = static_cast<int>(k) + 1;
    return out;
}

std::string typeName(const Tables& t, PointGroupNo g, Notation n) { return std::string(trimmed(t.symbol(n, g))); }

// The family subgroup with these elements; invalid for the family's whole group.
FamilySubgroupNo familySubgroupWith(const Tables& t, Family f, ElementSet s) {
    for (int k = 1; k <= familySubgroupCount(f); ++k)
        if (t.elements(f, FamilySubgroupNo{k}) == s) return FamilySubgroupNo{k};
    return FamilySubgroupNo{};
}

// The positions of the cubic groups, which the tables write without directions.
struct Position {
    // The kind is the text that gets written; the element is the table symbol of the operation
    // whose prime state decides whether a prime follows it.
    std::string_view kind;
    std::string_view element;
};
struct CubicPositions {
    std::string_view symbol;
    std::array<Position, 3> positions;
};
constexpr std::array<CubicPositions, 5> kCubic = {{
    {"23", {{{"2", "2z"}, {"3", "3p"}, {}}}},
    {"m-3", {{{"m", "mx"}, {"-3", "-3p"}, {}}}},
    {"432", {{{"4", "4z"}, {"3", "3p"}, {"2", "2xy"}}}},
    {"-43m", {{{"-4", "-4z"}, {"3", "3p"}, {"m", "mxy"}}}},
    {"m-3m", {{{"m", "mx"}, {"-3", "-3p"}, {"m", "mxy"}}}},
}};

// The symbol must match exactly, direction included. Without a match the result is invalid, which
// primedSymbol treats as a component without a prime.
ElementNo elementNamed(const Tables& t, Family f, std::string_view symbol) {
    for (int e = 1; e <= elementCount(f); ++e)
        if (trimmed(t.symbol(f, Notation::International, ElementNo{e})) == symbol) return ElementNo{e};
    return ElementNo{};
}

// The kind of a component: "-3" of "-3z", "m" of "mxy", "2" of "2x'".
std::size_t kindLength(std::string_view token) {
    if (token.empty()) return 0;
    if (token[0] == '-') return token.size() >= 2 ? 2 : 1;
    return 1;
}

// The International oriented symbol of K with a prime after the kind of each component whose
// operation occurs in F only combined with 1'.
std::string primedSymbol(const Tables& t, Family f, std::string_view oriented, MagneticSet elements) {
    // An operation present both with and without 1' gets no prime, so the symbol of a grey group
    // would come out unmarked here; magneticSymbol handles that kind before calling.
    auto primed = [&](ElementNo e) {
        return e.valid() && elements.primed().contains(e) && !elements.plain().contains(e);
    };
    for (const CubicPositions& c : kCubic) {
        if (oriented != c.symbol) continue;
        std::string out;
        for (const Position& p : c.positions) {
            // 23 and m-3 fill only two of the three positions; an empty kind ends the symbol.
            if (p.kind.empty()) break;
            out += p.kind;
            if (primed(elementNamed(t, f, p.element))) out += '\'';
        }
        return out;
    }
    std::string out;
    std::size_t start = 0;
    // Splits at blanks and slashes and copies each separator back. With mx and mxy occurring only
    // with 1', "4z/mz mx mxy" gives the tokens 4z, mz, mx, mxy and the result "4z/mz m'x m'xy".
    // After the last token start is size + 1, which ends the loop.
    while (start <= oriented.size()) {
        std::size_t end = oriented.find_first_of(" /", start);
        if (end == std::string_view::npos) end = oriented.size();
        const std::string_view token = oriented.substr(start, end - start);
        const std::size_t kind = kindLength(token);
        out += token.substr(0, kind);
        if (primed(elementNamed(t, f, token))) out += '\'';
        out += token.substr(kind);
        if (end < oriented.size()) out += oriented[end];
        start = end + 1;
    }
    return out;
}

}  // namespace

std::span<const MagneticType> magneticTypes() {
    // Built on the first call and never changed, so spans, references and pointers to its entries
    // stay valid while the program runs.
    static const std::vector<MagneticType> types = makeTypes();
    return types;
}

std::string magneticTypeNumber(const MagneticType& m) {
    return std::to_string(m.pointGroup.value()) + "." + std::to_string(m.inPointGroup) + "." + std::to_string(m.number);
}

std::string magneticTypeSymbol(const Tables& t, const MagneticType& m, Notation n) {
    switch (m.kind) {
        case MagneticKind::Ordinary: return typeName(t, m.pointGroup, n);
        case MagneticKind::Grey: return typeName(t, m.pointGroup, n) + "1'";
        case MagneticKind::BlackWhite:
            // Only the International symbol is stored with its primes; the other notation is
            // composed as K(H).
            if (n == Notation::International) return std::string(m.blackWhiteSymbol);
            return typeName(t, m.pointGroup, n) + "(" + typeName(t, m.unprimed, n) + ")";
    }
    return {};
}

// Here g supplies only the family and the error text; K may be a smaller group than G. Ordinary
// and grey types both have H equal to K, so the kind must be compared as well to tell them apart.
const MagneticType& magneticTypeOf(const Tables& t, PointGroupNo g, const MagneticSubgroup& s) {
    const Family f = t.family(g);
    const PointGroupNo k = ferroic::pointGroupType(f, s.elements.operations());
    const PointGroupNo h = ferroic::pointGroupType(f, s.elements.plain());
    if (!k.valid() || !h.valid()) {
        fail(ErrorKind::Data, "a subgroup of ", typeName(t, g, Notation::International),
             "1' whose operations are none of the 32 point-group types");
    }
    for (const MagneticType& m : magneticTypes())
        if (m.pointGroup == k && m.kind == s.kind && m.unprimed == h) return m;
    fail(ErrorKind::Data, "no black-white type ", typeName(t, k, Notation::International), "(",
         typeName(t, h, Notation::International), ")");
}

MagneticSubgroup representativeOf(const Tables& t, const MagneticType& m) {
    const PointGroupNo g = m.pointGroup;
    const ElementSet all = t.elements(g);
    if (m.kind == MagneticKind::Ordinary) return magneticSubgroup(t, g, MagneticSet{all, {}});
    if (m.kind == MagneticKind::Grey) return magneticSubgroup(t, g, greyOf(all));
    const std::string typeSymbol = magneticTypeSymbol(t, m, Notation::International);
    std::optional<MagneticSubgroup> first;
    for (const MagneticSubgroup& s : magneticSubgroups(t, g)) {
        // Several subgroups can share a type: in mmm the prime may fall on mx, my or mz, and all
        // three are m'mm. Only "m'x my mz" also reads as "m'mm" once its directions are removed.
        if (!s.k.isG || s.kind != MagneticKind::BlackWhite || magneticTypeOf(t, g, s).number != m.number) continue;
        if (withoutDirections(magneticSymbol(t, g, s, Notation::International)) == typeSymbol) return s;
        // Kept as the fallback when no subgroup of the type reads as the type symbol; the result
        // then depends on the order of the subgroup list.
        if (!first) first = s;
    }
    if (first) return *first;
    fail(ErrorKind::Data, "G = ", typeName(t, g, Notation::International), " has no subgroup of index 2 of the type ",
         typeName(t, m.unprimed, Notation::International));
}

// A prime after a kind stays and one after a direction letter goes: in "2'x'/mx'" the first prime
// follows 2 and is kept, the other two follow x and are dropped, leaving "2'/m".
std::string withoutDirections(std::string_view oriented) {
    std::string out;
    bool inDirection = false;
    for (char c : oriented) {
        // A prime right after a direction letter is part of it (x', y'').
        if (std::string_view("xyzpqrs").find(c) != std::string_view::npos || (c == '\'' && inDirection)) {
            inDirection = true;
            continue;
        }
        // Any other character ends the direction, so the prime of an appended "1'" survives:
        // "4z/mz mx mxy1'" becomes "4/mmm1'".
        inDirection = false;
        if (c != ' ') out += c;
    }
    return out;
}

std::string orientedSymbol(const Tables& t, PointGroupNo g, const GroupOfG& k, Notation n) {
    const Family f = t.family(g);
    // G itself is looked up by its elements, because a group smaller than its whole family has an
    // oriented symbol in the table of family subgroups.
    const FamilySubgroupNo s = k.isG ? familySubgroupWith(t, f, t.elements(g)) : k.sub;
    if (s.valid()) return std::string(trimmed(t.symbol(f, n, s)));
    // The whole family: m-3m, or 6/mmm in the orientation of its subgroups' symbols.
    if (f == Family::Cubic) return typeName(t, g, n);
    // primedSymbol splits this text and looks up 6z, mz, mx and my by name, so they must agree
    // with the tables' element symbols or their primes would be lost.
    return n == Notation::International ? "6z/mz mx my" : "D6h(z,x)";
}

std::string magneticSymbol(const Tables& t, PointGroupNo g, const MagneticSubgroup& s, Notation n) {
    const std::string k = orientedSymbol(t, g, s.k, n);
    if (s.kind == MagneticKind::Grey) return k + "1'";
    // Serves ordinary groups too: with no element combined with 1', the symbol of K comes back
    // without primes.
    if (n == Notation::International) return primedSymbol(t, t.family(g), k, s.elements);
    if (s.kind == MagneticKind::Ordinary) return k;
    return k + "(" + orientedSymbol(t, g, s.h, n) + ")";
}

std::string magneticElementSymbol(const Tables& t, Family f, MagneticElement x) {
    const std::string_view plain = trimmed(t.symbol(f, Notation::International, x.e));
    if (!x.timeReversed()) return std::string(plain);
    // Built by appending: GCC 12 at -O3 misreads an insert into the string as an overlapping copy.
    const std::size_t kind = kindLength(plain);
    // The prime goes between kind and direction: "4z" becomes "4'z". Where the kind is the whole
    // symbol, as in "-1", the rest is empty and the result is "-1'".
    std::string s(plain.substr(0, kind));
    s += '\'';
    s += plain.substr(kind);
    return s;
}

// Uses the type symbol of G, without directions, unlike magneticSymbol, which appends "1'" to the
// oriented one.
std::string greySymbol(const Tables& t, PointGroupNo g, Notation n) { return typeName(t, g, n) + "1'"; }

}  // namespace orv
