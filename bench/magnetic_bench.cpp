// The magnetic analyses: the subgroups of G1' and the species table, the largest case
// m-3m1' > 1 (96 states) whole, and all 1690 descents with their ferroic properties.
#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/magnetic_analysis.hpp"
#include "bench/bench_data.hpp"

namespace orv {
namespace {

const Tables& shipped() { return bench::shippedTables(); }

const MagneticContext& context() {
    static const MagneticContext c(shipped());
    return c;
}

void BM_Magnetic_Subgroups(benchmark::State& state) {
    for (auto _ : state)
        for (int g = 1; g <= kPointGroups; ++g) benchmark::DoNotOptimize(magneticSubgroups(shipped(), PointGroupNo{g}));
}
BENCHMARK(BM_Magnetic_Subgroups)->Unit(benchmark::kMicrosecond);

void BM_Magnetic_SpeciesTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(magneticSpeciesTable(shipped()));
}
BENCHMARK(BM_Magnetic_SpeciesTable)->Unit(benchmark::kMicrosecond);

// m-3m1' > 1, the last of m-3m's magnetic list: 96 states, 95 classes.
void BM_Magnetic_m3m_1(benchmark::State& state) {
    const MagneticListPosition last{static_cast<int>(magneticSubgroups(shipped(), bench::kM3m).size())};
    for (auto _ : state) benchmark::DoNotOptimize(analyseMagnetic(context(), bench::kM3m, last));
}
BENCHMARK(BM_Magnetic_m3m_1)->Unit(benchmark::kMicrosecond);

void BM_Magnetic_All1690(benchmark::State& state) {
    for (auto _ : state)
        for (int gi = 1; gi <= kPointGroups; ++gi) {
            const PointGroupNo g{gi};
            const int n = static_cast<int>(magneticSubgroups(shipped(), g).size());
            for (int k = 1; k <= n; ++k)
                benchmark::DoNotOptimize(analyseMagnetic(context(), g, MagneticListPosition{k}));
        }
}
BENCHMARK(BM_Magnetic_All1690)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
