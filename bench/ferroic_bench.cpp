// The ferroic properties: the species table, the largest case m-3m > 1 whole and by part, all
// 433 descents (the catalogue's ferroic outputs are in catalogue_bench.cpp).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/aizu_classification.hpp"
#include "analysis/descent_analysis.hpp"
#include "analysis/domain_walls.hpp"
#include "analysis/ferroic_properties.hpp"
#include "analysis/tensor_distinction.hpp"
#include "bench/bench_data.hpp"
#include "tables/tables.hpp"

namespace orv {
namespace {

const Tables& shipped() { return bench::shippedTables(); }

const SpeciesTable& species() {
    static const SpeciesTable s = speciesTable(shipped());
    return s;
}

// m-3m > 1: 48 states, 47 classes of pairs, 24 ferroelastic states.
const Descent& m3mOverOne() {
    static const Descent d = analyseUpTo(shipped(), bench::kM3m, bench::trivialOfM3m(), Stage::TwinLaws);
    return d;
}

ferroic::GroupPair groupsOf(const Descent& d) {
    return {d.family, shipped().elements(d.g), shipped().elements(d.family, d.famF)};
}

void BM_Ferroic_SpeciesTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(speciesTable(shipped()));
}
BENCHMARK(BM_Ferroic_SpeciesTable)->Unit(benchmark::kMicrosecond);

void BM_Ferroic_m3m_1_Properties(benchmark::State& state) {
    const Descent& d = m3mOverOne();
    for (auto _ : state) benchmark::DoNotOptimize(ferroicProperties(shipped(), species(), d));
}
BENCHMARK(BM_Ferroic_m3m_1_Properties)->Unit(benchmark::kMicrosecond);

void BM_Ferroic_m3m_1_Tensors(benchmark::State& state) {
    const ferroic::GroupPair groups = groupsOf(m3mOverOne());
    for (auto _ : state) benchmark::DoNotOptimize(ferroic::distinguishAll(groups));
}
BENCHMARK(BM_Ferroic_m3m_1_Tensors)->Unit(benchmark::kMicrosecond);

void BM_Ferroic_m3m_1_WallCounts(benchmark::State& state) {
    const ferroic::GroupPair groups = groupsOf(m3mOverOne());
    const ferroic::TensorDistinction e = ferroic::distinguish(groups, ferroic::Tensor::Strain);
    for (auto _ : state) benchmark::DoNotOptimize(ferroic::wallCounts(groups, e));
}
BENCHMARK(BM_Ferroic_m3m_1_WallCounts)->Unit(benchmark::kMicrosecond);

// The ferroic properties of all 433 descents, once they are analysed.
void BM_Ferroic_AllDescents(benchmark::State& state) {
    const Tables& t = shipped();
    std::vector<Descent> all;
    for (int g = 1; g <= kPointGroups; ++g)
        for (int k = 1; k <= t.listCount(PointGroupNo{g}); ++k)
            all.push_back(analyseUpTo(t, PointGroupNo{g}, ListPosition{k}, Stage::TwinLaws));
    for (auto _ : state)
        for (const Descent& d : all) benchmark::DoNotOptimize(ferroicProperties(t, species(), d));
    state.counters["descents"] = static_cast<double>(all.size());
}
BENCHMARK(BM_Ferroic_AllDescents)->Unit(benchmark::kMillisecond);

// The whole analysis of all 433 descents, options 1 to 5 with the ferroic properties, each from
// one call, in a context made once.
void BM_AllDescents_WholeAnalysis(benchmark::State& state) {
    const Tables& t = shipped();
    const AnalysisContext c(t);
    for (auto _ : state)
        for (int g = 1; g <= kPointGroups; ++g)
            for (int k = 1; k <= t.listCount(PointGroupNo{g}); ++k)
                benchmark::DoNotOptimize(analyse(c, PointGroupNo{g}, ListPosition{k}));
}
BENCHMARK(BM_AllDescents_WholeAnalysis)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
