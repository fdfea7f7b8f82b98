/*
 * Resolves a symbol by comparing it exactly with the tables' trimmed symbols in both notations.
 * For a group, the point groups' own symbols are tried before the oriented ones; for a subgroup of
 * G, the oriented symbols in G's list are tried before the types. typeOf joins the two kinds,
 * since it computes a type from a subgroup's elements. Positions found this way can then be tested
 * for conjugacy or turned back into text.
 */
#include "frontend/lookup.hpp"

#include <array>

#include "analysis/aizu_classification.hpp"
#include "analysis/descent.hpp"

namespace orv::frontend {

namespace {

constexpr std::array<Notation, 2> kNotations = {Notation::International, Notation::Schoenflies};

// The point group whose own symbol, in either notation, is `symbol`.
PointGroupNo pointGroupNamed(const Tables& t, std::string_view symbol) {
    // Numbers start at 1, so the default PointGroupNo returned after the loops can stand for no
    // match; callers test it with valid().
    for (int g = 1; g <= kPointGroups; ++g) {
        for (Notation n : kNotations) {
            if (trimmed(t.symbol(n, PointGroupNo{g})) == symbol) return PointGroupNo{g};
        }
    }
    return PointGroupNo{};
}

}  // namespace

PointGroupNo typeOf(const Tables& t, Family f, FamilySubgroupNo s) {
    return ferroic::pointGroupType(f, t.elements(f, s));
}

PointGroupNo pointGroupBySymbol(const Tables& t, std::string_view symbol) {
    if (PointGroupNo g = pointGroupNamed(t, symbol); g.valid()) return g;
    // An oriented symbol is looked up among all subgroups of the cubic family first, then of the
    // hexagonal one, and the first match gives the type.
    for (Family f : {Family::Cubic, Family::Hexagonal}) {
        for (int s = 1; s <= familySubgroupCount(f); ++s) {
            for (Notation n : kNotations) {
                if (trimmed(t.symbol(f, n, FamilySubgroupNo{s})) == symbol) return typeOf(t, f, FamilySubgroupNo{s});
            }
        }
    }
    return PointGroupNo{};
}

SubgroupChoice subgroupsBySymbol(const Tables& t, PointGroupNo g, std::string_view symbol) {
    SubgroupChoice choice;
    const Family f = t.family(g);
    const int n = t.listCount(g);
    for (int k = 1; k <= n; ++k) {
        const FamilySubgroupNo s = t.listed(g, ListPosition{k});
        for (Notation notation : kNotations) {
            if (trimmed(t.symbol(f, notation, s)) == symbol) {
                // An oriented match leaves exactly one position and skips the search by type;
                // choice.type stays unset.
                choice.by = SubgroupChoice::By::Oriented;
                choice.positions = {ListPosition{k}};
                return choice;
            }
        }
    }
    const PointGroupNo type = pointGroupNamed(t, symbol);
    if (!type.valid()) return choice;
    // Set before the list is searched, so a known type that G does not list gives By::Type with no
    // positions, while an unknown symbol gives By::Nothing.
    choice.by = SubgroupChoice::By::Type;
    choice.type = type;
    for (int k = 1; k <= n; ++k) {
        if (typeOf(t, f, t.listed(g, ListPosition{k})) == type) choice.positions.push_back(ListPosition{k});
    }
    return choice;
}

bool allConjugate(const Tables& t, PointGroupNo g, std::span<const ListPosition> positions) {
    if (positions.empty()) return true;
    // The conjugates of the first are the stabilisers of its domain states.
    const Descent d = analyseUpTo(t, g, positions.front(), Stage::DomainStates);
    for (ListPosition k : positions) {
        // One subgroup missing from the stabilisers settles the answer.
        bool found = false;
        for (FamilySubgroupNo s : d.stabiliser) found = found || s == t.listed(g, k);
        if (!found) return false;
    }
    return true;
}

std::string orientedSymbols(const Tables& t, PointGroupNo g, std::span<const ListPosition> positions, Notation n) {
    std::string out;
    for (ListPosition k : positions) {
        if (!out.empty()) out += ", ";
        out += trimmed(t.symbol(t.family(g), n, t.listed(g, k)));
    }
    return out;
}

std::string typesListed(const Tables& t, PointGroupNo g, Notation n) {
    // Indexed directly by point-group number, so slot 0 stays unused. Marking types here and
    // reading them back in number order removes duplicates and sorts at once.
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
