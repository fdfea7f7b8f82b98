// The ferroic properties of a descent G > F as one value: the Aizu species, which domain
// states differ in polarization, strain, piezoelectric and optical-activity tensors, the
// direction of the polarization in every state, the walls between ferroelastic states, and for
// the representative pair {S(1),S(j)} of every class of domain pairs of the descent what
// distinguishes the two states, how they can meet and which operations exchange them.
//
// The physics is decided in exact arithmetic (analysis/exact_arithmetic.hpp); docs/physics.md
// defines every quantity and its conventions.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/aizu_classification.hpp"
#include "analysis/descent.hpp"
#include "analysis/domain_walls.hpp"
#include "analysis/exact_arithmetic.hpp"
#include "analysis/tensor_distinction.hpp"

namespace orv {

// How the domain states differ in one tensor T.
struct FerroicTensor {
    ferroic::Tensor tensor = ferroic::Tensor::Polarization;
    int dimension = 0;    // dim V^F(T)
    GroupOfG stabiliser;  // G_T, between F and G
    int states = 1;       // n_T = [G:G_T]
    ferroic::Distinction kind = ferroic::Distinction::Non;

    // The states as International Tables count them (n_e for P): 0 when F forbids T
    // (dimension 0), where every state has the value zero and n_T = 1; else n_T.
    int spontaneousStates() const { return dimension == 0 ? 0 : states; }
};

// The twin that two states of a transposable pair form: they share their lattice (merohedral)
// unless they differ in strain.
enum class TwinKind : std::int8_t { Merohedral, PseudoMerohedral };
// "merohedral", "pseudo-merohedral".
constexpr std::string_view twinKindName(TwinKind k) {
    return k == TwinKind::Merohedral ? "merohedral" : "pseudo-merohedral";
}

// The representative pair {S(1),S(j)} of one class of domain pairs other than the trivial one.
struct FerroicPair {
    StateNo j;
    std::array<bool, 4> differs{};  // for each tensor of ferroic::kTensors: g(j) is not in G_T
    bool ferroelectric = false;     // differs in P
    bool ferroelastic = false;      // differs in e
    // The exact cosine of the angle between P(1) and P(j) when dim V^F(P) = 1.
    std::optional<ferroic::Rational> cosine;
    // Empty for a pair that no element of G exchanges (no J(1,j)): non-transposable, no twin
    // law.
    std::optional<TwinKind> twin;
    // The compatible walls; a pair that is not ferroelastic meets along any plane.
    ferroic::PairWalls walls;
    // The twin operations: the elements of J(1,j) - F(1,j), the ones that exchange S(1) and
    // S(j), in G's order; empty when no element exchanges them.
    std::vector<ElementNo> twinOperations;
};

struct FerroicProperties {
    AizuSpecies species;
    std::array<FerroicTensor, 4> tensors;  // in the order of ferroic::kTensors
    // The direction of the polarization of every state S(i), g(i) applied to S(1)'s, in the
    // family's axes; empty when dim V^F(P) is not 1.
    std::vector<ferroic::Vec3> polarization;
    // Over the pairs of distinct ferroelastic states (the cosets of G_e, not the domain states).
    ferroic::WallCounts wallCounts;
    std::vector<FerroicPair> pairs;  // one for each of Descent::classes, in their order

    const FerroicTensor& tensor(ferroic::Tensor t) const { return tensors[static_cast<std::size_t>(t)]; }
};

// The ferroic properties of a descent analysed up to its twin laws, with its species from the
// species table of the same tables. A group of the descent that G's list misses, or data that
// are no group of operations, are an AnalysisError of the data.
FerroicProperties ferroicProperties(const Tables& t, const SpeciesTable& species, const Descent& d);

}  // namespace orv
