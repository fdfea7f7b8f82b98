/*
 * Gathers for one descent G > F its species, the distinction of each tensor, the polarization of
 * the states, and the walls and twin operations of each class of pairs. atlasFerroic expects the
 * list that speciesOfSubgroups gives for the same G, indexed by list position less 1. The tensor
 * distinctions are worked out first, because the polarization and the walls are derived from them.
 */
#include "catalogue/atlas_ferroic.hpp"

#include "analysis/aizu_species.hpp"
#include "analysis/polarization.hpp"

namespace orv::catalogue {

namespace {

// The whole of G is tested first, before the search in its list of subgroups.
GroupOfG groupOfG(const Tables& t, PointGroupNo g, ElementSet s) {
    if (s == t.elements(g)) return GroupOfG{true, {}};
    const ListPosition k = t.findListed(g, s);
    return GroupOfG{false, k.valid() ? t.listed(g, k) : FamilySubgroupNo{}};
}

}  // namespace

std::vector<ListPosition> speciesOfSubgroups(const Tables& t, PointGroupNo g) {
    const Family f = t.family(g);
    std::vector<ElementSet> subgroups;
    for (int k = 1; k <= t.listCount(g); ++k) subgroups.push_back(t.elements(f, t.listed(g, ListPosition{k})));
    return ferroic::speciesClasses(f, t.elements(g), subgroups);
}

AtlasFerroic atlasFerroic(const Tables& t, const Descent& d, const std::vector<ListPosition>& species) {
    const Family f = d.family;
    const ferroic::GroupPair pair{f, t.elements(d.g), t.elements(f, d.famF)};
    AtlasFerroic a;
    const PointGroupNo type = ferroic::pointGroupType(f, pair.f);
    a.species = ferroic::speciesSymbol(t.symbol(Notation::International, d.g),
                                       type.valid() ? t.symbol(Notation::International, type) : "?");
    a.speciesFirst = species[static_cast<std::size_t>(d.f.value() - 1)];
    a.tensors = ferroic::distinguishAll(pair);
    for (std::size_t i = 0; i < a.tensors.size(); ++i) a.stabilisers[i] = groupOfG(t, d.g, a.tensors[i].stabiliser);
    const ferroic::TensorDistinction& p = a.tensors[0];
    const ferroic::TensorDistinction& e = a.tensors[1];
    if (const auto first = ferroic::firstStatePolarization(p))
        a.polarization = ferroic::statePolarizations(f, *first, d.stateRep);
    a.wallCounts = ferroic::wallCounts(pair, e);
    for (const PairClass& c : d.classes) {
        AtlasPair ap;
        ap.j = c.j;
        // The representative of coset j carries S(1) to S(j), so the tensors and walls of the pair
        // can be judged from this one element.
        const ElementNo g = d.rep(c.j);
        for (std::size_t i = 0; i < a.tensors.size(); ++i) ap.differs[i] = a.tensors[i].differs(g);
        if (!a.polarization.empty())
            ap.cosine = ferroic::cosineBetween(f, a.polarization.front(), a.polarization[c.j.value() - 1]);
        ap.walls = ferroic::pairWalls(f, e, p, g);
        ElementSet exchanging;
        for (int x = 1; x <= t.order(d.g); ++x) {
            const PositionInG pos{x};
            // Both directions are tested: an element that takes S(1) to S(2) but S(2) to S(3) does
            // not exchange the pair {S(1),S(2)} and is left out.
            if (d.image(pos, StateNo{1}) == c.j && d.image(pos, c.j) == StateNo{1})
                exchanging.insert(t.element(d.g, pos));
        }
        ap.twinOperations = ferroic::twinOperations(f, exchanging);
        a.pairs.push_back(std::move(ap));
    }
    return a;
}

}  // namespace orv::catalogue
