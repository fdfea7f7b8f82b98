// What the atlas shows of the ferroic physics of one descent, gathered from the ferroic
// analyses (tensor_distinction, polarization, domain_walls, twin_operations, aizu_species):
// the pages only read this value.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/descent.hpp"
#include "analysis/domain_walls.hpp"
#include "analysis/exact_arithmetic.hpp"
#include "analysis/tensor_distinction.hpp"
#include "analysis/twin_operations.hpp"

namespace orv::catalogue {

// The representative pair {S(1),S(j)} of one class of domain pairs other than the trivial one.
struct AtlasPair {
    StateNo j;
    std::array<bool, 4> differs{};  // in each tensor of ferroic::kTensors
    std::optional<ferroic::Rational> cosine;  // between P(1) and P(j), when dim V^F(P) = 1
    ferroic::PairWalls walls;
    std::vector<ferroic::TwinOperation> twinOperations;  // the elements exchanging S(1) and S(j)
};

struct AtlasFerroic {
    std::string species;       // "m-3mF4mm"
    ListPosition speciesFirst;  // the first F in G's list of the same species
    std::array<ferroic::TensorDistinction, 4> tensors;
    std::array<GroupOfG, 4> stabilisers;  // G_T of each tensor as a group of G
    std::vector<ferroic::Vec3> polarization;  // P(i) of every state, when dim V^F(P) = 1
    ferroic::WallCounts wallCounts;
    std::vector<AtlasPair> pairs;  // one for each of Descent::classes
};

// The species classes of G's subgroups (ferroic::speciesClasses), computed once per G.
std::vector<ListPosition> speciesOfSubgroups(const Tables& t, PointGroupNo g);

// The ferroic physics of a descent analysed up to its twin laws.
AtlasFerroic atlasFerroic(const Tables& t, const Descent& d, const std::vector<ListPosition>& species);

}  // namespace orv::catalogue
