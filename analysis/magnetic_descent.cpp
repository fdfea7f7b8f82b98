#include "analysis/magnetic_descent.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "analysis/analysis_error.hpp"
#include "analysis/magnetic_types.hpp"

namespace orv {

namespace {

// A slot for every magnetic element of a family: (R, +1) at 2(R - 1), (R, -1) after it.
std::size_t slot(MagneticElement x) {
    return static_cast<std::size_t>(2 * (x.e.value() - 1) + (x.timeReversed() ? 1 : 0));
}
using PerElement = std::array<std::int16_t, 2 * kMaxElements>;

}  // namespace

MagneticDescent analyseMagnetic(const Tables& t, PointGroupNo g, const MagneticSubgroup& f) {
    MagneticDescent d;
    d.g = g;
    d.family = t.family(g);
    d.f = f;
    const Family fam = d.family;
    const MagneticSet all = greyGroup(t, g);
    if (!f.elements.isSubsetOf(all) || f.elements == all || f.elements.empty() || all.size() % f.elements.size() != 0) {
        fail(ErrorKind::Data, "a set of ", f.elements.size(), " elements that is no proper subgroup of ",
             greySymbol(t, g, Notation::International));
    }
    for (MagneticElement x : all) d.elements.push_back(x);

    // The left cosets. A grey F = H1' has the states of G > H (1' fixes every one), in the
    // order of that decomposition; any other F opens each coset with the first element not
    // yet covered.
    std::vector<MagneticElement> reps;
    if (f.kind == MagneticKind::Grey && !f.k.isG) {
        const Descent point = analyseUpTo(t, g, t.listPosition(g, f.k.sub), Stage::DomainStates);
        for (ElementNo r : point.stateRep) reps.push_back({r, 1});
    }
    PerElement stateOf{};
    MagneticSet rest = all;
    for (std::size_t k = 0; !rest.empty(); ++k) {
        const MagneticElement r = k < reps.size() ? reps[k] : rest.first();
        const MagneticSet coset = leftCoset(t, fam, r, f.elements);
        if (!coset.isSubsetOf(rest)) break;
        rest = rest - coset;
        d.stateRep.push_back(r);
        d.cosets.push_back(coset);
        d.stabiliser.push_back(conjugate(t, fam, r, f.elements));
        ++d.stateCount;
        for (MagneticElement x : coset) stateOf[slot(x)] = static_cast<std::int16_t>(d.stateCount);
    }
    if (d.stateCount * f.elements.size() != all.size()) {
        fail(ErrorKind::Data, "the left cosets of F in ", greySymbol(t, g, Notation::International),
             " overlap: F is not a group");
    }

    const std::size_t n = static_cast<std::size_t>(d.stateCount);
    d.permutation.reserve(d.elements.size() * n);
    for (MagneticElement x : d.elements)
        for (MagneticElement r : d.stateRep) d.permutation.push_back(StateNo{stateOf[slot(product(t, fam, x, r))]});

    // The orbits of F on the states other than S(1), and the twin law of each representative.
    std::vector<std::size_t> fPositions;
    for (std::size_t e = 0; e < d.elements.size(); ++e)
        if (f.elements.contains(d.elements[e])) fPositions.push_back(e);
    // The orbit of F that holds each state: {S(1)} for S(1), a class for the others.
    std::vector<int> orbitOf(n + 1, -1);
    std::vector<std::vector<StateNo>> orbits{{StateNo{1}}};
    orbitOf[1] = 0;
    const StateNo one{1};
    for (int j = 2; j <= d.stateCount; ++j) {
        if (orbitOf[static_cast<std::size_t>(j)] >= 0) continue;
        std::vector<StateNo> orbit;
        for (std::size_t e : fPositions) {
            const StateNo k = d.image(e, StateNo{j});
            if (orbitOf[static_cast<std::size_t>(k.value())] >= 0) continue;
            orbitOf[static_cast<std::size_t>(k.value())] = static_cast<int>(orbits.size());
            orbit.push_back(k);
        }
        d.classes.push_back(MagneticPairClass{StateNo{j}, orbit});
        orbits.push_back(std::move(orbit));
    }
    for (const MagneticPairClass& c : d.classes) {
        MagneticTwinLaw law;
        law.j = c.j;
        law.fij = f.elements & d.stabiliserOf(c.j);
        std::size_t carrying = 0;
        for (std::size_t e = 0; e < d.elements.size(); ++e) {
            if (d.image(e, one) != c.j) continue;
            if (!law.carrying.e.valid()) {
                law.carrying = d.elements[e];
                carrying = e;
            }
            if (d.image(e, c.j) == one) {
                law.exchanging = d.elements[e];
                break;
            }
        }
        if (law.exchanging.e.valid()) law.J = law.fij | leftCoset(t, fam, law.exchanging, law.fij);
        // K contains F, so it is the union of the cosets of the states it reaches from S(1):
        // F takes a state through its whole orbit, g(1,j) from one orbit to another.
        std::vector<bool> reached(orbits.size(), false);
        std::vector<int> todo{0};
        reached[0] = true;
        for (std::size_t k = 0; k < todo.size(); ++k)
            for (StateNo s : orbits[static_cast<std::size_t>(todo[k])]) {
                const int next = orbitOf[static_cast<std::size_t>(d.image(carrying, s).value())];
                if (reached[static_cast<std::size_t>(next)]) continue;
                reached[static_cast<std::size_t>(next)] = true;
                todo.push_back(next);
            }
        for (int k : todo)
            for (StateNo s : orbits[static_cast<std::size_t>(k)]) law.K |= d.coset(s);
        d.twinLaws.push_back(law);
    }
    return d;
}

bool firstOfItsClass(const MagneticDescent& d, std::span<const MagneticSubgroup> list, MagneticListPosition f) {
    for (std::size_t k = 0; k + 1 < static_cast<std::size_t>(f.value()) && k < list.size(); ++k)
        if (std::find(d.stabiliser.begin(), d.stabiliser.end(), list[k].elements) != d.stabiliser.end()) return false;
    return true;
}

std::vector<int> firstConjugates(const Tables& t, PointGroupNo g, std::span<const MagneticSubgroup> subgroups) {
    const Family f = t.family(g);
    std::vector<std::pair<MagneticSet, int>> bySet;
    for (std::size_t i = 0; i < subgroups.size(); ++i) bySet.emplace_back(subgroups[i].elements, static_cast<int>(i));
    std::sort(bySet.begin(), bySet.end());
    std::vector<int> out(subgroups.size());
    for (std::size_t i = 0; i < subgroups.size(); ++i) {
        int first = static_cast<int>(i);
        for (ElementNo x : t.elements(g)) {
            const MagneticSet c = conjugate(t, f, MagneticElement{x, 1}, subgroups[i].elements);
            const auto it = std::lower_bound(bySet.begin(), bySet.end(), std::pair{c, -1});
            if (it != bySet.end() && it->first == c) first = std::min(first, it->second);
        }
        out[i] = first;
    }
    return out;
}

}  // namespace orv
