// The magnetic analyses: the subgroups of G1' and the species table, the largest case
// m-3m1' > 1 (96 states) whole, and all 1690 descents with their ferroic properties.
#include <benchmark/benchmark.h>

#include <vector>

#include "analysis/magnetic_descent.hpp"
#include "analysis/magnetic_ferroic.hpp"
#include "bench/bench_data.hpp"

namespace orv {
namespace {

const Tables& shipped() { return bench::shippedTables(); }

const MagneticSpeciesTable& species() {
    static const MagneticSpeciesTable s = magneticSpeciesTable(shipped());
    return s;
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
    const std::vector<MagneticSubgroup> list = magneticSubgroups(shipped(), bench::kM3m);
    const MagneticSpecies& s = species().of(bench::kM3m, MagneticListPosition{static_cast<int>(list.size())});
    for (auto _ : state) {
        const MagneticDescent d = analyseMagnetic(shipped(), bench::kM3m, list.back());
        benchmark::DoNotOptimize(magneticFerroicProperties(shipped(), s, d));
    }
}
BENCHMARK(BM_Magnetic_m3m_1)->Unit(benchmark::kMicrosecond);

void BM_Magnetic_All1690(benchmark::State& state) {
    for (auto _ : state)
        for (int gi = 1; gi <= kPointGroups; ++gi) {
            const PointGroupNo g{gi};
            const std::vector<MagneticSubgroup> list = magneticSubgroups(shipped(), g);
            for (std::size_t k = 0; k < list.size(); ++k) {
                const MagneticDescent d = analyseMagnetic(shipped(), g, list[k]);
                benchmark::DoNotOptimize(
                    magneticFerroicProperties(shipped(), species().of(g, MagneticListPosition{static_cast<int>(k) + 1}), d));
            }
        }
}
BENCHMARK(BM_Magnetic_All1690)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
