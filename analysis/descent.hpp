// The analysis of one descent G > F as a value: the coset and double coset decomposition,
// the domain states with their stabilisers, the permutations of the states, the classes of
// domain pairs and the twin laws of their representative pairs (menu options 1 to 5). The
// twin law of any other pair (options 6 and 7) is a function of this value and the pair.
//
// Every analysis is a pure function of the loaded tables and its inputs; an inconsistency of
// the data that an analysis meets is an AnalysisError of kind Data (analysis_error.hpp).
#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "tables/element_set.hpp"
#include "tables/indices.hpp"
#include "tables/tables.hpp"

namespace orv {

// What follows a left coset in the listing of the decomposition.
enum class CosetSeparator : std::int8_t {
    SameDoubleCoset = 0,  // the next left coset belongs to the same double coset
    EndOfDoubleCoset = 1,
    InverseFollows = 2,   // the double coset ends and its (different) inverse follows at once
};

// A subgroup of G named as the reports name it: G itself, or a subgroup in G's list.
struct GroupOfG {
    bool isG = false;
    FamilySubgroupNo sub;  // when !isG
    bool named() const { return isG || sub.valid(); }
    friend bool operator==(const GroupOfG&, const GroupOfG&) = default;
};
// G itself or the first group of G's list with these elements; neither (not named()) when
// G lists none.
GroupOfG groupOfG(const Tables& t, PointGroupNo g, ElementSet s);

// The twin law of a domain pair {S(i),S(j)}, i != j.
struct TwinLaw {
    StateNo i, j;
    FamilySubgroupNo fi;        // F(i)
    FamilySubgroupNo fij;       // F(i,j) = F(i) ∩ F(j)
    PositionInG exchanging;     // the first element of G exchanging S(i) and S(j); invalid: none
    GroupOfG J;                 // F(i,j) + g(i,j)* F(i,j); meaningful when exchanging is valid
    PositionInG carrying;       // the first element of G carrying S(i) to S(j)
    GroupOfG K;                 // < F(i), g(i,j) >
    friend bool operator==(const TwinLaw&, const TwinLaw&) = default;
};

using StatePair = std::pair<StateNo, StateNo>;

// A class of domain pairs: the orbit of G on ordered pairs that holds (S(1),S(j)); its pairs
// are Descent::classPairs[first, first + count), in the order in which the elements of G,
// in G's order, carry (S(1),S(j)) to them.
struct PairClass {
    StateNo j;  // the representative pair {S(1),S(j)}
    int first = 0;
    int count = 0;
    friend bool operator==(const PairClass&, const PairClass&) = default;
};

// How far an analysis goes; each stage needs the ones before it.
enum class Stage : std::int8_t { Cosets = 1, DomainStates = 2, Permutations = 3, TwinLaws = 4 };

struct Descent {
    PointGroupNo g;
    ListPosition f;              // F's position in G's subgroup list
    Family family = Family::Cubic;
    FamilySubgroupNo famF;       // F's family subgroup number
    Stage stage = Stage::Cosets;  // what has been computed

    // The decomposition: [G:F] left cosets of orderF elements each, in the order of the
    // listing; row c holds g(c)·F_1 ... g(c)·F_orderF.
    int orderF = 0;
    int stateCount = 0;
    std::vector<ElementNo> cosetElements;   // row by row
    std::vector<CosetSeparator> separators;  // after each coset

    // The domain states: g(i) and F(i) = g(i) F g(i)^-1 (Stage::DomainStates).
    std::vector<ElementNo> stateRep;
    std::vector<FamilySubgroupNo> stabiliser;

    // g_e S(i) = S(perm[e][i]) for every position e in G (Stage::Permutations).
    std::vector<StateNo> permutation;  // row by row, stateCount entries a row

    // The classes of domain pairs other than the trivial one, and the twin law of the
    // representative pair of each (Stage::TwinLaws).
    std::vector<PairClass> classes;
    std::vector<StatePair> classPairs;
    std::vector<TwinLaw> twinLaws;

    ElementNo coset(StateNo c, int k) const { return cosetElements[(c.value() - 1) * orderF + k - 1]; }
    CosetSeparator separatorAfter(StateNo c) const { return separators[c.value() - 1]; }
    ElementNo rep(StateNo i) const { return stateRep[i.value() - 1]; }
    FamilySubgroupNo stabiliserOf(StateNo i) const { return stabiliser[i.value() - 1]; }
    StateNo image(PositionInG e, StateNo i) const {
        return permutation[(e.value() - 1) * stateCount + i.value() - 1];
    }
    int classCount() const { return static_cast<int>(classes.size()) + 1; }  // with the trivial one
    std::span<const StatePair> pairsOf(const PairClass& c) const {
        return std::span<const StatePair>(classPairs).subspan(static_cast<std::size_t>(c.first),
                                                              static_cast<std::size_t>(c.count));
    }
};

// The analysis of G > F (F by its position in G's list) up to `upTo`: the staged analysis of the
// interactive program, which computes a descent only as far as the option asked for. The whole
// analysis with the ferroic properties is analyse() of descent_analysis.hpp.
Descent analyseUpTo(const Tables& t, PointGroupNo g, ListPosition f, Stage upTo);
// Computes the stages of `d` after the ones it holds, up to `upTo`.
void advance(const Tables& t, Descent& d, Stage upTo);

// True when no subgroup listed before F in G's list is conjugate to F in G; the conjugates of
// F are the stabilisers of its domain states (Stage::DomainStates).
bool firstOfItsClass(const Tables& t, const Descent& d);
// The double cosets F g F, each as the left cosets it is made of (by their numbers in the
// listing), in the order of the listing: a double coset ends at a coset followed by a rule.
std::vector<std::vector<StateNo>> doubleCosets(const Descent& d);
// The number of domain states whose stabiliser is F itself, [N_G(F):F] (Stage::DomainStates).
int statesWithSymmetryOfF(const Descent& d);

// The twin law of {S(i),S(j)}; needs the permutations.
TwinLaw twinLaw(const Tables& t, const Descent& d, StateNo i, StateNo j);

}  // namespace orv
