// Start-up, each analysis for the largest case m-3m > 1, and the whole catalogue.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <string>

#include "analysis/cosets.hpp"
#include "analysis/domain_states.hpp"
#include "analysis/pair_classes.hpp"
#include "analysis/permutations.hpp"
#include "analysis/rep_twin_laws.hpp"
#include "catalogue/catalogue.hpp"
#include "catalogue/sinks.hpp"
#include "tables/loader.hpp"
#include "tables/tables.hpp"

namespace orv::catalogue {
namespace {

const std::string kDataDir = ORVANTIS_SOURCE_DIR "/data/";

// The catalogue's console and a printer whose pages go to /dev/null, for every benchmark.
struct Sinks {
    int devNull = ::open("/dev/null", O_WRONLY);
    OutputBuffer out{devNull};
    SilentConsole console;
    StreamPrinter printer{out};
    InstalledSinks installed{console, printer};
};

Sinks& sinks() {
    static Sinks s;
    return s;
}

void loadOnce() {
    static bool loaded = [] {
        tables = Tables{};
        loadTablesFrom(kDataDir, tables);
        return true;
    }();
    (void)loaded;
    (void)sinks();
}

// G = m-3m, F = 1: 48 domain states, 48 classes of domain pairs.
void selectLargest() {
    loadOnce();
    selection.groupG = 32;
    selection.notation = 1;
    for (std::int16_t k = 1; k <= tables.numSub[32]; ++k) {
        if (trimmed(tables.subSymbol[1][tables.subGroup[32][k]]) == "1") selection.subF = k;
    }
}

// Start-up: finding the data directory and reading the 20 files.
void BM_StartUp_LoadTables(benchmark::State& state) {
    static Tables t;
    for (auto _ : state) {
        t = Tables{};  // the loader needs zero tables
        loadTablesFrom(kDataDir, t);
        benchmark::DoNotOptimize(t.pgSize[32]);
    }
}
BENCHMARK(BM_StartUp_LoadTables)->Unit(benchmark::kMicrosecond);

void BM_StartUp_FindDataDirectory(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(findDataFolder());
}
BENCHMARK(BM_StartUp_FindDataDirectory)->Unit(benchmark::kMicrosecond);

// The analyses of m-3m > 1, each after the ones it needs.
void BM_m3m_1_Cosets(benchmark::State& state) {
    selectLargest();
    for (auto _ : state) computeCosets();
}
BENCHMARK(BM_m3m_1_Cosets)->Unit(benchmark::kMicrosecond);

void BM_m3m_1_DomainStates(benchmark::State& state) {
    selectLargest();
    computeCosets();
    for (auto _ : state) computeDomainStates();
}
BENCHMARK(BM_m3m_1_DomainStates)->Unit(benchmark::kMicrosecond);

void BM_m3m_1_Permutations(benchmark::State& state) {
    selectLargest();
    computeCosets();
    computeDomainStates();
    for (auto _ : state) computePermutations();
}
BENCHMARK(BM_m3m_1_Permutations)->Unit(benchmark::kMicrosecond);

void BM_m3m_1_RepTwinLaws(benchmark::State& state) {
    selectLargest();
    computeCosets();
    computeDomainStates();
    computePermutations();
    for (auto _ : state) computeRepTwinLaws();
}
BENCHMARK(BM_m3m_1_RepTwinLaws)->Unit(benchmark::kMicrosecond);

void BM_m3m_1_PairClasses(benchmark::State& state) {
    static DomainPairClasses classes;
    selectLargest();
    computeAnalyses();
    for (auto _ : state) computeClassMembers(classes);
}
BENCHMARK(BM_m3m_1_PairClasses)->Unit(benchmark::kMicrosecond);

void BM_m3m_1_AllFive(benchmark::State& state) {
    static DomainPairClasses classes;
    selectLargest();
    for (auto _ : state) {
        computeAnalyses();
        computeClassMembers(classes);
    }
}
BENCHMARK(BM_m3m_1_AllFive)->Unit(benchmark::kMicrosecond);

// The printer forms of m-3m > 1, one by one, to /dev/null.
void BM_m3m_1_PrinterForm(benchmark::State& state) {
    using Form = void (*)();
    constexpr Form forms[6] = {nullptr, cosetReportPrinter, stateReportPrinter, permReportPrinter,
                               classReportPrinter, repTwinReportPrinter};
    selectLargest();
    computeAnalyses();
    const Form form = forms[state.range(0)];
    for (auto _ : state) form();
    sinks().out.flush();
}
BENCHMARK(BM_m3m_1_PrinterForm)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

// The whole catalogue, as orvantis-catalogue runs it after loading the tables.
void runCatalogue(benchmark::State& state, Options options) {
    loadOnce();
    const std::vector<Pair> pairs = namedPairs(options);
    for (auto _ : state) writeCatalogue(options, pairs, sinks().out);
    sinks().out.flush();
    state.counters["listed_pairs"] = static_cast<double>(pairs.size());
}

void BM_Catalogue_Summary(benchmark::State& state) { runCatalogue(state, Options{}); }
BENCHMARK(BM_Catalogue_Summary)->Unit(benchmark::kMillisecond);

void BM_Catalogue_SummaryClasses(benchmark::State& state) {
    Options o;
    o.classes = true;
    runCatalogue(state, o);
}
BENCHMARK(BM_Catalogue_SummaryClasses)->Unit(benchmark::kMillisecond);

void BM_Catalogue_Json(benchmark::State& state) {
    Options o;
    o.mode = Mode::Json;
    runCatalogue(state, o);
}
BENCHMARK(BM_Catalogue_Json)->Unit(benchmark::kMillisecond);

// Every printer form of one menu option for all 433 pairs.
void BM_Catalogue_PrinterForm(benchmark::State& state) {
    Options o;
    o.mode = Mode::Forms;
    o.forms.fill(false);
    o.forms[state.range(0)] = true;
    runCatalogue(state, o);
}
BENCHMARK(BM_Catalogue_PrinterForm)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

void BM_Catalogue_AllPrinterForms(benchmark::State& state) {
    Options o;
    o.mode = Mode::Forms;
    runCatalogue(state, o);
}
BENCHMARK(BM_Catalogue_AllPrinterForms)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv::catalogue

BENCHMARK_MAIN();
