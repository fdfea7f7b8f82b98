#include "analysis/ferroic_properties.hpp"

#include <stdexcept>
#include <string>

#include "analysis/analysis_error.hpp"
#include "analysis/element_products.hpp"
#include "analysis/polarization.hpp"

namespace orv {

namespace {

std::string descentName(const Tables& t, const Descent& d) {
    return "G = " + std::string(trimmed(t.symbol(Notation::International, d.g))) +
           " > F = " + std::string(trimmed(t.symbol(d.family, Notation::International, d.famF)));
}

// G_T named as the reports name a group of G.
GroupOfG stabiliserOf(const Tables& t, const Descent& d, ElementSet s, ferroic::Tensor tensor) {
    const GroupOfG group = groupOfG(t, d.g, s);
    if (!group.named()) {
        fail(ErrorKind::Data, "the stabiliser of the " + std::string(ferroic::tensorName(tensor)) + " tensor of " +
                                  descentName(t, d) + " is not among the subgroups listed for G");
    }
    return group;
}

// How the states differ in each tensor, found from the classes of domain pairs: g(j) lies in
// G_T exactly when K(1,j) = < F, g(j) > leaves as many components of T free as F does
// (V^K(T) lies in V^F(T), so they are then equal and g(j) fixes V^F(T)), and with g(j) its
// whole double coset F g(j) F. The dimensions come from the characters; a basis of V^F(T) is
// made only for P and e, whose values are used further.
std::array<ferroic::TensorDistinction, 4> distinguishByClasses(const Tables& t, const Descent& d) {
    using namespace ferroic;
    const Family f = d.family;
    const ElementSet fSet = t.elements(f, d.famF);
    // The class of the pair {S(1),S(k)} for every state k; -1 for k = 1.
    std::vector<int> classOf(static_cast<std::size_t>(d.stateCount) + 1, -1);
    for (std::size_t x = 0; x < d.classes.size(); ++x)
        for (const StatePair& p : d.pairsOf(d.classes[x]))
            if (p.first.value() == 1) classOf[static_cast<std::size_t>(p.second.value())] = static_cast<int>(x);
    std::vector<ElementSet> kSets;
    kSets.reserve(d.twinLaws.size());
    for (const TwinLaw& law : d.twinLaws) kSets.push_back(law.K.isG ? t.elements(d.g) : t.elements(f, law.K.sub));

    std::array<TensorDistinction, 4> out;
    std::vector<bool> inStabiliser(d.classes.size());
    for (std::size_t k = 0; k < kTensors.size(); ++k) {
        TensorDistinction& x = out[k];
        x.tensor = kTensors[k];
        x.dimension = invariantDimension(x.tensor, f, fSet);
        if (x.tensor == Tensor::Polarization || x.tensor == Tensor::Strain) {
            x.basis = invariantBasis(x.tensor, f, fSet);
            if (static_cast<int>(x.basis.size()) != x.dimension)
                throw std::logic_error("ferroic: a basis of the wrong dimension");
        }
        for (std::size_t c = 0; c < kSets.size(); ++c)
            inStabiliser[c] = invariantDimension(x.tensor, f, kSets[c]) == x.dimension;
        for (int e = 1; e <= t.order(d.g); ++e) {
            const int c = classOf[static_cast<std::size_t>(d.image(PositionInG{e}, StateNo{1}).value())];
            if (c < 0 || inStabiliser[static_cast<std::size_t>(c)]) x.stabiliser.insert(t.element(d.g, PositionInG{e}));
        }
        x.states = t.order(d.g) / x.stabiliser.size();
        x.kind = distinctionOf(x.states, d.stateCount);
    }
    return out;
}

FerroicProperties compute(const Tables& t, const SpeciesTable& species, const Descent& d) {
    using namespace ferroic;
    const Family f = d.family;
    const GroupPair groups{f, t.elements(d.g), t.elements(f, d.famF)};
    const std::array<TensorDistinction, 4> distinctions = distinguishByClasses(t, d);
    const TensorDistinction& polarization = distinctions[static_cast<std::size_t>(Tensor::Polarization)];
    const TensorDistinction& strain = distinctions[static_cast<std::size_t>(Tensor::Strain)];

    FerroicProperties out;
    out.species = species.of(d.g, d.f);
    for (std::size_t k = 0; k < distinctions.size(); ++k) {
        const TensorDistinction& x = distinctions[k];
        out.tensors[k] = {x.tensor, x.dimension, stabiliserOf(t, d, x.stabiliser, x.tensor), x.states, x.kind};
    }
    if (const std::optional<Vec3> first = firstStatePolarization(polarization)) {
        out.polarization = statePolarizations(f, *first, d.stateRep);
    }
    // The walls of S_e(1) with every other strain state; a pair {S(1),S(j)} has those of its
    // strain states.
    const StrainStates strainStatesOfG = strainStates(groups, strain);
    out.wallCounts = strainStatesOfG.counts;

    const int order = t.order(d.g);
    out.pairs.reserve(d.classes.size());
    for (std::size_t x = 0; x < d.classes.size(); ++x) {
        FerroicPair p;
        p.j = d.classes[x].j;
        const ElementNo g = d.rep(p.j);
        for (std::size_t k = 0; k < distinctions.size(); ++k) p.differs[k] = distinctions[k].differs(g);
        p.ferroelectric = polarization.differs(g);
        p.ferroelastic = strain.differs(g);
        if (d.twinLaws[x].exchanging.valid())
            p.twin = p.ferroelastic ? TwinKind::PseudoMerohedral : TwinKind::Merohedral;
        if (!out.polarization.empty()) {
            p.cosine =
                cosineBetween(f, out.polarization.front(), out.polarization[static_cast<std::size_t>(p.j.value() - 1)]);
        }
        p.walls = pairWalls(f, strainStatesOfG.walls(g), polarization, g);
        if (d.twinLaws[x].exchanging.valid()) {
            const StateNo one{1};
            for (int e = 1; e <= order; ++e) {
                const PositionInG pos{e};
                if (d.image(pos, one) == p.j && d.image(pos, p.j) == one)
                    p.twinOperations.push_back(t.element(d.g, pos));
            }
        }
        out.pairs.push_back(std::move(p));
    }
    return out;
}

}  // namespace

FerroicProperties ferroicProperties(const Tables& t, const SpeciesTable& species, const Descent& d) {
    if (d.stage < Stage::TwinLaws)
        throw std::logic_error("ferroicProperties needs a descent analysed to its twin laws");
    // The exact arithmetic reports what cannot happen with the operations of a point group (an
    // overflow, a strain difference of the wrong rank, a direction off the hexagonal axes):
    // data whose groups are not the ones they claim.
    try {
        return compute(t, species, d);
    } catch (const std::logic_error& e) {
        fail(ErrorKind::Data, "the ferroic analysis of " + descentName(t, d) + " failed: " + e.what());
    } catch (const std::overflow_error& e) {
        fail(ErrorKind::Data, "the ferroic analysis of " + descentName(t, d) + " failed: " + e.what());
    }
}

}  // namespace orv
