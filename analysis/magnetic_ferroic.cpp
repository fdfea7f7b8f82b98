#include "analysis/magnetic_ferroic.hpp"

#include <stdexcept>

#include "analysis/aizu_classification.hpp"
#include "analysis/analysis_error.hpp"
#include "analysis/crystal_directions.hpp"
#include "analysis/magnetic_types.hpp"
#include "analysis/oriented_symbol.hpp"

namespace orv {

using namespace ferroic;

std::string_view magneticTensorName(MagneticTensor t) {
    switch (t) {
        case MagneticTensor::Polarization: return "polarization";
        case MagneticTensor::Magnetization: return "magnetization";
        case MagneticTensor::ToroidalMoment: return "toroidalMoment";
        case MagneticTensor::Strain: return "strain";
        case MagneticTensor::Magnetoelectric: return "magnetoelectric";
        case MagneticTensor::Piezomagnetic: return "piezomagnetic";
    }
    return "";
}

std::string_view magneticTensorSymbol(MagneticTensor t) {
    switch (t) {
        case MagneticTensor::Polarization: return "P";
        case MagneticTensor::Magnetization: return "M";
        case MagneticTensor::ToroidalMoment: return "T";
        case MagneticTensor::Strain: return "e";
        case MagneticTensor::Magnetoelectric: return "alpha";
        case MagneticTensor::Piezomagnetic: return "Q";
    }
    return "";
}

TensorAction spatialAction(MagneticTensor t) {
    switch (t) {
        case MagneticTensor::Polarization: return actionOf(Tensor::Polarization);
        case MagneticTensor::Magnetization: return {TensorForm::Vector, true};
        case MagneticTensor::ToroidalMoment: return {TensorForm::Vector, false};
        case MagneticTensor::Strain: return actionOf(Tensor::Strain);
        case MagneticTensor::Magnetoelectric: return {TensorForm::VectorVector, true};
        case MagneticTensor::Piezomagnetic: return {TensorForm::VectorSymmetric, true};
    }
    return {};
}

bool timeOdd(MagneticTensor t) { return t != MagneticTensor::Polarization && t != MagneticTensor::Strain; }

std::vector<Components> magneticInvariantBasis(MagneticTensor t, Family f, MagneticSet group) {
    // A time-even tensor sees only the operations; a time-odd one is reversed by those with 1'.
    if (!timeOdd(t)) return invariantBasis(spatialAction(t), f, group.operations(), {});
    return invariantBasis(spatialAction(t), f, group.plain(), group.primed());
}

int magneticInvariantDimension(MagneticTensor t, Family f, MagneticSet group) {
    if (!timeOdd(t)) return invariantDimension(spatialAction(t), f, group.operations(), {});
    return invariantDimension(spatialAction(t), f, group.plain(), group.primed());
}

namespace {

// n_T = [G1':G_T] and whether that is every state, once G_T is known.
void countStates(MagneticTensorDistinction& x, const MagneticDescent& d) {
    x.states = d.stateCount * d.f.elements.size() / x.stabiliser.size();
    x.kind = distinctionOf(x.states, d.stateCount);
}

}  // namespace

MagneticTensorDistinction distinguishMagnetic(const MagneticDescent& d, MagneticTensor t) {
    MagneticTensorDistinction out;
    out.tensor = t;
    // A forbidden tensor (every time-odd one under a grey F) has no basis to make: every
    // element keeps its only value, zero.
    if (magneticInvariantDimension(t, d.family, d.f.elements) == 0) {
        for (const MagneticSet& c : d.cosets) out.stabiliser |= c;
        return out;
    }
    out.basis = magneticInvariantBasis(t, d.family, d.f.elements);
    out.dimension = static_cast<int>(out.basis.size());
    // G_T is a union of left cosets g·F (F fixes V^F(T)): g(i) decides for its coset.
    const TensorAction action = spatialAction(t);
    for (int i = 1; i <= d.stateCount; ++i) {
        const MagneticElement g = d.rep(StateNo{i});
        if (fixesAll(action, d.family, g.e, timeSign(t, g), out.basis)) out.stabiliser |= d.coset(StateNo{i});
    }
    countStates(out, d);
    return out;
}

MagneticTensorDistinction distinguishMagneticByClasses(const MagneticDescent& d, MagneticTensor t) {
    MagneticTensorDistinction out;
    out.tensor = t;
    out.dimension = magneticInvariantDimension(t, d.family, d.f.elements);
    out.stabiliser = d.f.elements;
    for (std::size_t c = 0; c < d.classes.size(); ++c) {
        if (out.dimension > 0 && magneticInvariantDimension(t, d.family, d.twinLaws[c].K) != out.dimension) continue;
        for (StateNo k : d.classes[c].members) out.stabiliser |= d.coset(k);
    }
    countStates(out, d);
    return out;
}

MagneticSpeciesTable magneticSpeciesTable(const Tables& t) {
    MagneticSpeciesTable table;
    for (int gi = 1; gi <= kPointGroups; ++gi) {
        const PointGroupNo g{gi};
        const Family f = t.family(g);
        const std::vector<MagneticSubgroup> list = magneticSubgroups(t, g);
        std::vector<MagneticSet> sets;
        for (const MagneticSubgroup& s : list) sets.push_back(s.elements);
        // The normaliser acts on the operations; 1' commutes with it.
        auto imageOf = [](const ElementMap& map, MagneticSet s) -> std::optional<MagneticSet> {
            const std::optional<ElementSet> plain = image(map, s.plain());
            const std::optional<ElementSet> primed = image(map, s.primed());
            if (!plain || !primed) return std::nullopt;
            return MagneticSet{*plain, *primed};
        };
        const std::vector<int> first =
            classesUnder(std::span<const MagneticSet>(sets), normaliserGenerators(f, t.elements(g)), imageOf);
        std::vector<std::int16_t>& numbers = table.numbers[gi];
        std::vector<MagneticListPosition>& firsts = table.firsts[gi];
        const std::size_t firstOfG = table.species.size();
        std::vector<std::size_t> firstDescent;  // of each species of G
        for (std::size_t k = 0; k < list.size(); ++k) {
            firsts.push_back(MagneticListPosition{first[k] + 1});
            if (first[k] < static_cast<int>(k)) {
                numbers.push_back(numbers[static_cast<std::size_t>(first[k])]);
                continue;
            }
            const MagneticType& type = magneticTypeOf(t, g, list[k]);
            table.species.push_back(
                {static_cast<int>(table.species.size()) + 1,
                 greySymbol(t, g, Notation::International) + "F" + magneticTypeSymbol(t, type, Notation::International),
                 gi != 1});
            firstDescent.push_back(k);
            numbers.push_back(static_cast<std::int16_t>(table.species.size()));
        }
        // Species of one G with one symbol differ in F's orientation: each is named with its
        // first F written in G's symmetry directions, as the point-group species are.
        nameApartByOrientation(std::span(table.species).subspan(firstOfG), [&](std::size_t a) {
            return greySymbol(t, g, Notation::International) + "F" +
                   ferroic::orientedSymbol(f, g, list[firstDescent[a]].elements);
        });
    }
    return table;
}

namespace {

MagneticFerroicProperties compute(const Tables& t, const MagneticSpecies& species, const MagneticDescent& d) {
    const Family f = d.family;
    MagneticFerroicProperties out;
    out.species = species;
    // A basis where its values are used: P and e for the walls, M for the magnetization of the
    // states; the characters decide the rest.
    std::array<MagneticTensorDistinction, 6> x;
    for (std::size_t k = 0; k < kMagneticTensors.size(); ++k) {
        const MagneticTensor tensor = kMagneticTensors[k];
        const int dimension = magneticInvariantDimension(tensor, f, d.f.elements);
        const bool values = tensor == MagneticTensor::Strain ||
                            (tensor == MagneticTensor::Polarization && dimension > 0) ||
                            (tensor == MagneticTensor::Magnetization && dimension == 1);
        x[k] = values ? distinguishMagnetic(d, tensor) : distinguishMagneticByClasses(d, tensor);
        out.tensors[k] = {x[k].tensor, x[k].dimension, magneticSubgroup(t, d.g, x[k].stabiliser), x[k].states,
                          x[k].kind};
    }
    auto perState = [&](MagneticTensor tensor) {
        std::vector<Vec3> v;
        const MagneticTensorDistinction& m = x[static_cast<std::size_t>(tensor)];
        if (m.dimension != 1) return v;
        const Vec3 v1 = conventionalDirection(asVector(m.basis.front()));
        const Components first{v1[0], v1[1], v1[2]};
        for (MagneticElement g : d.stateRep)
            v.push_back(asVector(actOn(spatialAction(tensor), f, g.e, timeSign(tensor, g), first)));
        return v;
    };
    out.magnetization = perState(MagneticTensor::Magnetization);
    out.polarization = perState(MagneticTensor::Polarization);

    // The time-even tensors are those of the point-group descent G > K, with G_T the point
    // group's times {1, 1'}.
    auto spatialOf = [&](MagneticTensor m, Tensor p) {
        const MagneticTensorDistinction& y = x[static_cast<std::size_t>(m)];
        return TensorDistinction{p, y.dimension, y.stabiliser.plain(), y.states, y.kind, y.basis};
    };
    const TensorDistinction strain = spatialOf(MagneticTensor::Strain, Tensor::Strain);
    const TensorDistinction polarization = spatialOf(MagneticTensor::Polarization, Tensor::Polarization);
    const StrainStates strainStatesOfG = strainStates(GroupPair{f, t.elements(d.g), d.f.elements.operations()}, strain);
    out.wallCounts = strainStatesOfG.counts;
    for (const MagneticPairClass& c : d.classes) {
        MagneticFerroicPair p;
        p.j = c.j;
        const MagneticElement g = d.rep(c.j);
        for (std::size_t k = 0; k < x.size(); ++k) p.differs[k] = x[k].differs(g);
        p.ferroelectric = p.differs[static_cast<std::size_t>(MagneticTensor::Polarization)];
        p.ferromagnetic = p.differs[static_cast<std::size_t>(MagneticTensor::Magnetization)];
        p.ferrotoroidic = p.differs[static_cast<std::size_t>(MagneticTensor::ToroidalMoment)];
        p.ferroelastic = p.differs[static_cast<std::size_t>(MagneticTensor::Strain)];
        p.walls = pairWalls(f, strainStatesOfG.walls(g.e), polarization, g.e);
        out.pairs.push_back(std::move(p));
    }
    return out;
}

}  // namespace

MagneticFerroicProperties magneticFerroicProperties(const Tables& t, const MagneticSpecies& species,
                                                    const MagneticDescent& d) {
    // As for the point groups: what the exact arithmetic cannot meet with the operations of a
    // point group is data whose groups are not the ones they claim.
    try {
        return compute(t, species, d);
    } catch (const std::logic_error& e) {
        fail(ErrorKind::Data, "the ferroic analysis of ", greySymbol(t, d.g, Notation::International), " > ",
             magneticSymbol(t, d.g, d.f, Notation::International), " failed: ", e.what());
    } catch (const std::overflow_error& e) {
        fail(ErrorKind::Data, "the ferroic analysis of ", greySymbol(t, d.g, Notation::International), " > ",
             magneticSymbol(t, d.g, d.f, Notation::International), " failed: ", e.what());
    }
}

}  // namespace orv
