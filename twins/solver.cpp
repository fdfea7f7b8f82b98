// The twin laws of many crystals: the symmetry of each name and the tables their lattices
// share, made once.
#include "twins/solver.hpp"

#include <algorithm>

#include "analysis/analysis_error.hpp"

namespace orv::twins {

// The reference points into the cache. It survives later insertions, since unordered_map does not
// move its elements, but not the clearing below, so use it before asking for another name.
const twin::CrystalSymmetry& CrystalCache::get(const std::string& name) {
    if (auto it = known_.find(name); it != known_.end()) return it->second;
    if (auto it = unknown_.find(name); it != unknown_.end()) throw AnalysisError(ErrorKind::Input, it->second);
    // A batch of ever new names keeps a bounded memory.
    if (known_.size() + unknown_.size() >= kMaxNames) {
        known_.clear();
        unknown_.clear();
    }
    try {
        return known_.emplace(name, twin::crystalSymmetry(db_, name)).first->second;
    } catch (const AnalysisError& e) {
        // Only Input errors are remembered. An error of another kind is passed on and the name is
        // tried afresh next time.
        if (e.kind() == ErrorKind::Input) unknown_.emplace(name, e.what());
        throw;
    }
}

namespace {

// Depends on the order of the entries. Negative ones wrap to large unsigned values, which is well
// defined.
std::size_t mixed(std::size_t h, const twin::Mat3& m) {
    for (const auto& row : m)
        for (ferroic::Int x : row) h = h * 0x9E3779B97F4A7C15ull + static_cast<std::size_t>(x);
    return h;
}

}  // namespace

// The hashes look at a few of the matrices only: an equal hash is confirmed by comparing all.
std::size_t TwinLawSolver::MatricesHash::operator()(const std::vector<twin::Mat3>& m) const {
    // The size is the starting value, and it alone is the hash of an empty list, which has no
    // front or back.
    std::size_t h = m.size();
    if (!m.empty()) h = mixed(mixed(h, m.front()), m.back());
    return h;
}

std::size_t TwinLawSolver::KeyHash::operator()(const Key& k) const {
    std::size_t h = static_cast<std::size_t>(k.hall);
    h = mixed(mixed(h, k.scaledBasis), k.toReduced);
    return h * 31 + MatricesHash{}(k.twofolds);
}

// Works on twofolds in the cell basis, so lattices reduced differently can still meet under one
// key.
std::size_t TwinLawSolver::CellKeyHash::operator()(const CellKey& k) const {
    return static_cast<std::size_t>(k.hall) * 31 + MatricesHash{}(k.twofolds);
}

twin::TwinLaws TwinLawSolver::solve(const std::string& spaceGroup, const twin::UnitCell& cell, double maxObliquity) {
    return twin::withinExactRange([&] {
        const twin::CrystalSymmetry& crystal = crystals_.get(spaceGroup);
        const twin::Metric metric = twin::metricOf(cell);
        twin::LatticeSymmetry lattice = twin::latticeTwofolds(metric, crystal.primitiveBasis, maxObliquity);
        std::vector<twin::Mat3> generators;
        for (const twin::LatticeTwofold& t : lattice.twofolds) generators.push_back(t.rotation);
        // Sorted so that the same rotations found in another order give the same key.
        std::sort(generators.begin(), generators.end());
        auto known = groups_.find(generators);
        if (known == groups_.end()) {
            std::vector<twin::Mat3> group = twin::generatedGroup(lattice.twofolds);
            if (groups_.size() == kMaxTables) groups_.clear();
            // The generators are copied here because they are moved into the key further down.
            known = groups_.emplace(generators, std::move(group)).first;
        }
        lattice.group = known->second;
        Key key{crystal.hall, lattice.scaledBasis, lattice.toReduced, std::move(generators)};
        auto it = tables_.find(key);
        if (it == tables_.end()) {
            // A second, coarser lookup: when the reduction is new but the setting and the
            // cell-basis twofolds are known, the existing coset table is shared instead of
            // computed again.
            CellKey cellKey{crystal.hall, twin::cellBasisTwofolds(lattice)};
            auto same = cellTables_.find(cellKey);
            if (same == cellTables_.end()) {
                if (cellTables_.size() == kMaxTables) cellTables_.clear();
                same = cellTables_
                           .emplace(std::move(cellKey), std::make_shared<const twin::CosetTable>(
                                                            twin::cosetTable(crystal, lattice, maxObliquity)))
                           .first;
            }
            // Clearing either map leaves tables held by the other alive, through the shared
            // pointers. `same` belongs to cellTables_ and stays valid here.
            if (tables_.size() == kMaxTables) tables_.clear();
            it = tables_.emplace(std::move(key), same->second).first;
        }
        // The lattice is given away only now, after both keys have taken what they need from it.
        return twin::twinLaws(crystal, cell, maxObliquity, metric, std::move(lattice), *it->second);
    });
}

}  // namespace orv::twins
