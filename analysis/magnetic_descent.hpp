// The descent G1' > F to a proper subgroup F of the grey group G1' as a value: the domain
// states and their stabilisers, the permutation of the states by every element of G1', the
// classes of domain pairs and the twin law of the representative pair of each, all on the
// elements (R, θ).
//
// Order. G1' is enumerated by increasing operation number, (R, +1) before (R, -1). The
// domain states are the left cosets g·F, each opened by the first element of G1' that no
// earlier one covers, which is its representative g(i); so S(1) = F and, for F = G, S(2) is
// 1'·S(1). A grey F = H1' has the states of the point-group descent G > H, with its
// representatives in its order, so that the two catalogues number them alike. The representative pair of a class is
// {S(1), S(j)} with j the smallest state of the orbit of F on the other states.
#pragma once

#include <span>
#include <vector>

#include "analysis/magnetic_group.hpp"

namespace orv {

// The class of domain pairs that holds (S(1), S(j)): the orbit of G1' on ordered pairs of
// distinct states. The states S(k) with (S(1), S(k)) in it are its members (the left cosets of
// F in the double coset F·g(j)·F), so the sizes of the classes add up to [G1':F] - 1.
struct MagneticPairClass {
    StateNo j;
    std::vector<StateNo> members;  // those S(k), j first
    int size() const { return static_cast<int>(members.size()); }
    friend bool operator==(const MagneticPairClass&, const MagneticPairClass&) = default;
};

// The twin law of {S(1), S(j)}: F(1,j) = F ∩ F(j); the first element of G1' exchanging the
// two states and J = F(1,j) + g*·F(1,j) (both empty when none does); the first element
// carrying S(1) to S(j) and K = < F, g(1,j) >.
struct MagneticTwinLaw {
    StateNo j;
    MagneticSet fij;
    MagneticElement exchanging;  // invalid (e = 0) when no element exchanges them
    MagneticSet J;
    MagneticElement carrying;
    MagneticSet K;
    friend bool operator==(const MagneticTwinLaw&, const MagneticTwinLaw&) = default;
};

struct MagneticDescent {
    PointGroupNo g;
    Family family = Family::Cubic;
    MagneticSubgroup f;
    std::vector<MagneticElement> elements;  // G1' in its order
    int stateCount = 0;
    std::vector<MagneticElement> stateRep;  // g(i)
    std::vector<MagneticSet> cosets;        // g(i)·F
    std::vector<MagneticSet> stabiliser;    // F(i) = g(i) F g(i)^-1
    // elements[e]·S(i) = S(permutation[e * stateCount + i - 1]).
    std::vector<StateNo> permutation;
    std::vector<MagneticPairClass> classes;  // the non-trivial ones, by increasing j
    std::vector<MagneticTwinLaw> twinLaws;   // one for each class

    int index() const { return stateCount; }
    MagneticElement rep(StateNo i) const { return stateRep[static_cast<std::size_t>(i.value() - 1)]; }
    const MagneticSet& stabiliserOf(StateNo i) const { return stabiliser[static_cast<std::size_t>(i.value() - 1)]; }
    const MagneticSet& coset(StateNo i) const { return cosets[static_cast<std::size_t>(i.value() - 1)]; }
    StateNo image(std::size_t element, StateNo i) const {
        return permutation[element * static_cast<std::size_t>(stateCount) + static_cast<std::size_t>(i.value() - 1)];
    }
};

// The analysis of G1' > F. Throws AnalysisError (Data) when F is no proper subgroup of G1'.
MagneticDescent analyseMagnetic(const Tables& t, PointGroupNo g, const MagneticSubgroup& f);

// True when no subgroup before F (at position f of `list`, magneticSubgroups' list) is
// conjugate to F in G: the conjugates of F are the stabilisers of its domain states.
bool firstOfItsClass(const MagneticDescent& d, std::span<const MagneticSubgroup> list, MagneticListPosition f);

// For each subgroup of a list of subgroups of G1' (magneticSubgroups' list), the position in
// the list of the first one conjugate to it in G (conjugation by the elements of G, which is
// conjugation in G1': 1' commutes with everything).
std::vector<int> firstConjugates(const Tables& t, PointGroupNo g, std::span<const MagneticSubgroup> subgroups);

}  // namespace orv
