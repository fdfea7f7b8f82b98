// Which descents G > F a front end lists: every one the tables list, in the catalogue's order
// (the point-group numbers of G, then G's subgroup list), or one F of each class of conjugate
// subgroups of G, or one of each Aizu species. orvantis-catalogue's --classes and --species and
// the Python module's catalogue() select with these.
#pragma once

#include <optional>
#include <vector>

#include "analysis/descent_analysis.hpp"
#include "tables/tables.hpp"

namespace orv::frontend {

// One (G, F): G by its point-group number, F by its position in G's subgroup list.
struct Pair {
    PointGroupNo g;
    ListPosition f;
    friend bool operator==(const Pair&, const Pair&) = default;
};

// Every descent the tables list, in the catalogue's order.
std::vector<Pair> listedPairs(const Tables& t);

// What the selection keeps of the listed descents; neither: every one.
struct Selection {
    bool classes = false;  // the first F in G's list of each class of subgroups conjugate in G
    bool species = false;  // the first descent in the catalogue of each Aizu species
};

// The analysis of `p` up to `upTo` when the selection keeps it; nothing otherwise. `species` is
// read only when the selection is by species.
std::optional<Descent> selectedDescent(const Tables& t, const SpeciesTable& species, Selection s, Pair p,
                                       Stage upTo = Stage::TwinLaws);
// The whole analysis of `p` when the selection keeps it; nothing otherwise.
std::optional<DescentAnalysis> selectedAnalysis(const AnalysisContext& c, Selection s, Pair p);

}  // namespace orv::frontend
