// The ferroic properties: the species table, the largest case m-3m > 1 whole and by part, all
// 433 descents, and the catalogue's ferroic outputs.
#include <benchmark/benchmark.h>

#include <fcntl.h>

#include <string>
#include <vector>

#include "analysis/aizu_classification.hpp"
#include "analysis/descent.hpp"
#include "analysis/domain_walls.hpp"
#include "analysis/ferroic_properties.hpp"
#include "analysis/tensor_distinction.hpp"
#include "catalogue/catalogue.hpp"
#include "catalogue/sinks.hpp"
#include "tables/loader.hpp"
#include "tables/tables.hpp"

namespace orv {
namespace {

const Tables& shipped() {
    static const Tables t = [] {
        Tables loaded;
        loadTablesFrom(ORVANTIS_SOURCE_DIR "/data/", loaded);
        return loaded;
    }();
    return t;
}

const SpeciesTable& species() {
    static const SpeciesTable s = speciesTable(shipped());
    return s;
}

constexpr PointGroupNo kM3m{32};

// m-3m > 1: 48 states, 47 classes of pairs, 24 ferroelastic states.
const Descent& m3mOverOne() {
    static const Descent d = [] {
        const Tables& t = shipped();
        for (int k = 1; k <= t.listCount(kM3m); ++k)
            if (t.order(Family::Cubic, t.listed(kM3m, ListPosition{k})) == 1) return analyse(t, kM3m, ListPosition{k});
        return analyse(t, kM3m, ListPosition{1});
    }();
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
            all.push_back(analyse(t, PointGroupNo{g}, ListPosition{k}));
    for (auto _ : state)
        for (const Descent& d : all) benchmark::DoNotOptimize(ferroicProperties(t, species(), d));
    state.counters["descents"] = static_cast<double>(all.size());
}
BENCHMARK(BM_Ferroic_AllDescents)->Unit(benchmark::kMillisecond);

// The catalogue's outputs with the ferroic properties, as orvantis-catalogue runs them after
// loading the tables (the species table included), written to /dev/null.
void runCatalogue(benchmark::State& state, catalogue::Options o) {
    catalogue::OutputBuffer out{::open("/dev/null", O_WRONLY)};
    const Tables& t = shipped();
    const std::vector<catalogue::Pair> pairs = catalogue::namedPairs(t, o);
    for (auto _ : state) catalogue::writeCatalogue(t, o, pairs, out);
    out.flush();
}

void BM_Catalogue_FerroicTable(benchmark::State& state) {
    catalogue::Options o;
    o.mode = catalogue::Mode::Ferroic;
    runCatalogue(state, o);
}
BENCHMARK(BM_Catalogue_FerroicTable)->Unit(benchmark::kMillisecond);

void BM_Catalogue_SummarySpecies(benchmark::State& state) {
    catalogue::Options o;
    o.species = true;
    runCatalogue(state, o);
}
BENCHMARK(BM_Catalogue_SummarySpecies)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv
