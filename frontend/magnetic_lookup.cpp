/*
 * Finds magnetic types and subgroups by name, trimming the name before it is compared. A
 * subgroup's oriented symbol is tried first; failing that, the name is taken as a type, by number
 * or symbol, and the subgroups of that type are collected. The positions index the list that
 * magneticSubgroups makes for the same G, counted from 1.
 */
#include "frontend/magnetic_lookup.hpp"

#include <algorithm>
#include <array>

namespace orv::frontend {

namespace {

constexpr std::array<Notation, 2> kNotations = {Notation::International, Notation::Schoenflies};

}  // namespace

const MagneticType* magneticTypeNamed(const Tables& t, std::string_view name) {
    name = trimmed(name);
    for (const MagneticType& m : magneticTypes()) {
        // The number is compared before the two symbols, and the first type that matches ends the
        // search. The pointer refers to the entry in magneticTypes' own sequence.
        if (magneticTypeNumber(m) == name) return &m;
        for (Notation n : kNotations)
            if (magneticTypeSymbol(t, m, n) == name) return &m;
    }
    return nullptr;
}

MagneticChoice magneticSubgroupsNamed(const Tables& t, PointGroupNo g, std::string_view name) {
    name = trimmed(name);
    MagneticChoice choice;
    const std::vector<MagneticSubgroup> list = magneticSubgroups(t, g);
    for (std::size_t k = 0; k < list.size(); ++k)
        for (Notation n : kNotations)
            if (magneticSymbol(t, g, list[k], n) == name) {
                choice.by = MagneticChoice::By::Oriented;
                // List index k becomes position k + 1, so the first subgroup has position 1.
                choice.positions = {MagneticListPosition{static_cast<int>(k) + 1}};
                return choice;
            }
    choice.type = magneticTypeNamed(t, name);
    if (choice.type == nullptr) return choice;
    // Reached only for a known type; positions may still end up empty when G has none of it.
    choice.by = MagneticChoice::By::Type;
    for (std::size_t k = 0; k < list.size(); ++k)
        if (magneticTypeOf(t, g, list[k]).number == choice.type->number)
            choice.positions.push_back(MagneticListPosition{static_cast<int>(k) + 1});
    return choice;
}

bool allConjugate(const Tables& t, PointGroupNo g, std::span<const MagneticSubgroup> list,
                  std::span<const MagneticListPosition> positions) {
    // None or one is conjugate trivially, and returning here also keeps positions[0] from being
    // read in an empty span.
    if (positions.size() <= 1) return true;
    // The conjugates of the first are the stabilisers of its domain states.
    const MagneticDescent first = analyseMagnetic(t, g, list[static_cast<std::size_t>(positions[0].value() - 1)]);
    return std::all_of(positions.begin(), positions.end(), [&](MagneticListPosition k) {
        const MagneticSet s = list[static_cast<std::size_t>(k.value() - 1)].elements;
        return std::find(first.stabiliser.begin(), first.stabiliser.end(), s) != first.stabiliser.end();
    });
}

}  // namespace orv::frontend
