/*
 * Enumerates the listed descents and analyses those a selection keeps, going no further than
 * needed to reject one.
 */
#include "frontend/selection.hpp"

namespace orv::frontend {

std::vector<Pair> listedPairs(const Tables& t) {
    std::vector<Pair> pairs;
    for (int g = 1; g <= kPointGroups; ++g) {
        for (int k = 1; k <= t.listCount(PointGroupNo{g}); ++k) pairs.push_back({PointGroupNo{g}, ListPosition{k}});
    }
    return pairs;
}

std::optional<Descent> selectedDescent(const Tables& t, const SpeciesTable& species, Selection s, Pair p,
                                       Stage upTo) {
    // The species test needs no analysis, so it comes first.
    if (s.species && !species.firstOfSpecies(p.g, p.f)) return std::nullopt;
    // The domain states tell whether F is the first of its class.
    Descent d = analyseUpTo(t, p.g, p.f, s.classes ? Stage::DomainStates : upTo);
    if (s.classes && !firstOfItsClass(t, d)) return std::nullopt;
    // Only a descent that is kept goes on to `upTo`.
    advance(t, d, upTo);
    return d;
}

std::optional<DescentAnalysis> selectedAnalysis(const AnalysisContext& c, Selection s, Pair p) {
    std::optional<Descent> d = selectedDescent(c.tables(), c.species(), s, p, Stage::Cosets);
    if (!d) return std::nullopt;
    // The descent is moved into the full analysis, which continues from it.
    return analyse(c, std::move(*d));
}

}  // namespace orv::frontend
