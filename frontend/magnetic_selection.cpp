/*
 * Enumerates the magnetic descents and analyses those a selection keeps. Each filter can end the
 * work early with nullopt, and the full analysis continues from the descent already made.
 */
#include "frontend/magnetic_selection.hpp"

namespace orv::frontend {

std::vector<MagneticPair> listedMagneticPairs(const Tables& t) {
    std::vector<MagneticPair> pairs;
    for (int g = 1; g <= kPointGroups; ++g) {
        // The list is built here only for its size; the pairs hold positions from 1 to n.
        const int n = static_cast<int>(magneticSubgroups(t, PointGroupNo{g}).size());
        for (int k = 1; k <= n; ++k) pairs.push_back({PointGroupNo{g}, MagneticListPosition{k}});
    }
    return pairs;
}

std::optional<MagneticDescent> selectedMagneticDescent(const Tables& t, const MagneticSpeciesTable& species,
                                                       Selection s, MagneticPair p,
                                                       std::span<const MagneticSubgroup> list) {
    // This test needs only the pair, so it comes before the costly descent.
    if (s.species && !species.firstOfSpecies(p.g, p.f)) return std::nullopt;
    MagneticDescent d = analyseMagnetic(t, p.g, list[static_cast<std::size_t>(p.f.value() - 1)]);
    // Whether F comes first in its class can be told only from the finished descent, together with
    // G's list.
    if (s.classes && !firstOfItsClass(d, list, p.f)) return std::nullopt;
    return d;
}

std::optional<MagneticDescentAnalysis> selectedMagneticAnalysis(const MagneticContext& c, Selection s, MagneticPair p,
                                                                std::span<const MagneticSubgroup> list) {
    std::optional<MagneticDescent> d = selectedMagneticDescent(c.tables(), c.species(), s, p, list);
    if (!d) return std::nullopt;
    return analyseMagnetic(c, p.f, std::move(*d));
}

}  // namespace orv::frontend
