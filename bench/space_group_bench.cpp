// The space-group analyses: the t-subgroups of all 230 standard settings identified in one
// process (target: at most 1 s), the identification of every setting, Fm-3m > P1 (2a, 2b, 2c)
// with its 1536 states, and reading the database.
#include <benchmark/benchmark.h>

#include "analysis/affine_text.hpp"
#include "analysis/space_descent.hpp"
#include "analysis/space_group_identification.hpp"
#include "analysis/t_subgroups.hpp"
#include "bench/bench_data.hpp"
#include "tables/space_group_source.hpp"

namespace orv::space {
namespace {

const SpaceGroupSource& database() {
    static const SpaceGroupSource s = loadSpaceGroupSource();
    return s;
}

void BM_SpaceGroups_LoadDatabase(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadSpaceGroupSource());
}
BENCHMARK(BM_SpaceGroups_LoadDatabase)->Unit(benchmark::kMillisecond);

// Every t-subgroup of every standard setting, each identified: 4072 groups.
void BM_SpaceGroups_TSubgroupsOfAll230Types(benchmark::State& state) {
    const Tables& t = bench::shippedTables();
    for (auto _ : state) {
        std::size_t n = 0;
        for (int number = 1; number <= kSpaceGroupTypes; ++number)
            n += tSubgroups(t, database(), database().standardHall(number)).subgroups.size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_SpaceGroups_TSubgroupsOfAll230Types)->Unit(benchmark::kMillisecond);

void BM_SpaceGroups_IdentifyAll530Settings(benchmark::State& state) {
    std::vector<SpaceGroup> groups;
    for (int hall = 1; hall <= kHallNumbers; ++hall) groups.push_back(spaceGroupOf(database().setting(hall)));
    for (auto _ : state)
        for (const SpaceGroup& g : groups) benchmark::DoNotOptimize(identifySpaceGroup(database(), g));
}
BENCHMARK(BM_SpaceGroups_IdentifyAll530Settings)->Unit(benchmark::kMillisecond);

// spglib's own guess at the type, for the comparison: the same 530 groups.
void BM_SpaceGroups_SpglibGuessAll530Settings(benchmark::State& state) {
    std::vector<SpaceGroup> groups;
    for (int hall = 1; hall <= kHallNumbers; ++hall) groups.push_back(spaceGroupOf(database().setting(hall)));
    for (auto _ : state)
        for (const SpaceGroup& g : groups) benchmark::DoNotOptimize(spglibCandidate(g));
}
BENCHMARK(BM_SpaceGroups_SpglibGuessAll530Settings)->Unit(benchmark::kMillisecond);

void BM_SpaceGroups_Fm3mToP1Supercell(benchmark::State& state) {
    const Tables& t = bench::shippedTables();
    static const AnalysisContext context(t);
    const Transformation tr = checkedTransformation("2a,2b,2c");
    for (auto _ : state) benchmark::DoNotOptimize(spaceDescent(context, database(), 523, 1, tr));
}
BENCHMARK(BM_SpaceGroups_Fm3mToP1Supercell)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv::space
