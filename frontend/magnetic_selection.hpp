// Which magnetic descents G1' > F a front end lists: every proper subgroup F of each G1', in the
// catalogue's order (the point-group numbers of G, then magneticSubgroups' order), or one F of
// each class of subgroups conjugate in G, or one of each magnetic Aizu species.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "analysis/magnetic_analysis.hpp"
#include "frontend/selection.hpp"

namespace orv::frontend {

// One magnetic descent: G by its number, F by its place in G's magnetic list.
struct MagneticPair {
    PointGroupNo g;
    MagneticListPosition f;
    friend bool operator==(const MagneticPair&, const MagneticPair&) = default;
};

// Every magnetic descent of the tables, in the catalogue's order (1690 with the shipped data).
std::vector<MagneticPair> listedMagneticPairs(const Tables& t);

// The descent of `p` when the selection keeps it (the first F of its class in G's magnetic
// list; the first descent of its species); nothing otherwise. `list` is magneticSubgroups of
// p's G, which a caller makes once for each G; `species` is read only when the selection is
// by species.
std::optional<MagneticDescent> selectedMagneticDescent(const Tables& t, const MagneticSpeciesTable& species,
                                                       Selection s, MagneticPair p,
                                                       std::span<const MagneticSubgroup> list);
// The whole analysis of `p` when the selection keeps it; nothing otherwise.
std::optional<MagneticDescentAnalysis> selectedMagneticAnalysis(const MagneticContext& c, Selection s, MagneticPair p,
                                                                std::span<const MagneticSubgroup> list);

}  // namespace orv::frontend
