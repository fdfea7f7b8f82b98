// Start-up, each analysis for the largest case m-3m > 1, all 433 analyses, and the whole
// catalogue.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "analysis/descent.hpp"
#include "bench/bench_data.hpp"
#include "catalogue/atlas.hpp"
#include "catalogue/catalogue.hpp"
#include "catalogue/sinks.hpp"
#include "output/reports.hpp"
#include "drawing/stereogram.hpp"
#include "tables/loader.hpp"
#include "tables/tables.hpp"

namespace orv::catalogue {
namespace {

const std::string kDataDir = ORVANTIS_SOURCE_DIR "/data/";

// The catalogue's console and a printer whose pages go to /dev/null, for every benchmark.
struct Sinks {
    OutputBuffer out{::open("/dev/null", O_WRONLY)};
    SilentConsole console;
    StreamPrinter printer{out};
    InstalledSinks installed{console, printer};
};

Sinks& sinks() {
    static Sinks s;
    return s;
}

const Tables& shipped() {
    (void)sinks();
    return bench::shippedTables();
}

using bench::kM3m;
using bench::trivialOfM3m;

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

void BM_StartUp_FindDataFolder(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(findDataFolder());
}
BENCHMARK(BM_StartUp_FindDataFolder)->Unit(benchmark::kMicrosecond);

// The analyses of m-3m > 1, each stage with the ones it needs.
void BM_m3m_1_UpTo(benchmark::State& state) {
    const Tables& t = shipped();
    const ListPosition f = trivialOfM3m();
    const Stage stage = static_cast<Stage>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(analyseUpTo(t, kM3m, f, stage));
}
BENCHMARK(BM_m3m_1_UpTo)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// All 433 analyses of options 1 to 5 after the data are loaded.
void BM_AllDescents_Analyse(benchmark::State& state) {
    const Tables& t = shipped();
    for (auto _ : state) {
        for (int g = 2; g <= kPointGroups; ++g) {
            for (int k = 1; k <= t.listCount(PointGroupNo{g}); ++k) {
                benchmark::DoNotOptimize(analyseUpTo(t, PointGroupNo{g}, ListPosition{k}, Stage::TwinLaws));
            }
        }
    }
}
BENCHMARK(BM_AllDescents_Analyse)->Unit(benchmark::kMicrosecond);

// The printer forms of m-3m > 1, one by one, to /dev/null.
void BM_m3m_1_PrinterForm(benchmark::State& state) {
    using Form = void (*)(const output::Report&);
    constexpr Form forms[6] = {nullptr, output::cosetReportPrinter, output::stateReportPrinter,
                               output::permReportPrinter, output::classReportPrinter, output::repTwinReportPrinter};
    const Tables& t = shipped();
    const Descent d = analyseUpTo(t, kM3m, trivialOfM3m(), Stage::TwinLaws);
    const output::Report r{t, d, Notation::International};
    const Form form = forms[state.range(0)];
    for (auto _ : state) form(r);
    sinks().out.flush();
}
BENCHMARK(BM_m3m_1_PrinterForm)->DenseRange(1, 5)->Unit(benchmark::kMicrosecond);

// The whole catalogue, as orvantis-catalogue runs it after loading the tables.
void runCatalogue(benchmark::State& state, Options options) {
    const Tables& t = shipped();
    const std::vector<frontend::Pair> pairs = namedPairs(t, options);
    for (auto _ : state) writeCatalogue(t, options, pairs, sinks().out);
    sinks().out.flush();
    state.counters["listed_pairs"] = static_cast<double>(pairs.size());
}

void BM_Catalogue_Summary(benchmark::State& state) { runCatalogue(state, Options{}); }
BENCHMARK(BM_Catalogue_Summary)->Unit(benchmark::kMillisecond);

void BM_Catalogue_FerroicTable(benchmark::State& state) {
    Options o;
    o.mode = Mode::Ferroic;
    runCatalogue(state, o);
}
BENCHMARK(BM_Catalogue_FerroicTable)->Unit(benchmark::kMillisecond);

void BM_Catalogue_SummarySpecies(benchmark::State& state) {
    Options o;
    o.species = true;
    runCatalogue(state, o);
}
BENCHMARK(BM_Catalogue_SummarySpecies)->Unit(benchmark::kMillisecond);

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
    o.forms[static_cast<std::size_t>(state.range(0))] = true;
    runCatalogue(state, o);
}
BENCHMARK(BM_Catalogue_PrinterForm)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

void BM_Catalogue_AllPrinterForms(benchmark::State& state) {
    Options o;
    o.mode = Mode::Forms;
    runCatalogue(state, o);
}
BENCHMARK(BM_Catalogue_AllPrinterForms)->Unit(benchmark::kMillisecond);

// The stereograms of the largest descent, and the whole atlas written to a temporary folder.
void BM_Stereograms_M3m_1(benchmark::State& state) {
    const Tables& t = shipped();
    const Descent d = analyseUpTo(t, PointGroupNo{32}, ListPosition{t.listCount(PointGroupNo{32})}, Stage::TwinLaws);
    for (auto _ : state) {
        benchmark::DoNotOptimize(stereogram(t, d, StereogramKind::SymmetryElements));
        benchmark::DoNotOptimize(stereogram(t, d, StereogramKind::GeneralPositions));
    }
}
BENCHMARK(BM_Stereograms_M3m_1)->Unit(benchmark::kMicrosecond);

// The most crowded poles: m-3m > 2xy mx-y mz (orthorhombic BaTiO3), twelve polar states on
// nine points, with the W walls of each class that has them, as the atlas draws its page.
void BM_StateStereograms_M3m_Mm2(benchmark::State& state) {
    const Tables& t = shipped();
    const AnalysisContext context(t);
    const PointGroupNo g{32};
    ListPosition f;
    for (int k = 1; k <= t.listCount(g) && !f.valid(); ++k)
        if (trimmed(t.symbol(Family::Cubic, Notation::International, t.listed(g, ListPosition{k}))) == "2xy mx-y mz")
            f = ListPosition{k};
    const DescentAnalysis x = analyse(context, g, f);
    for (auto _ : state) {
        for (const FerroicPair& p : x.ferroic.pairs) {
            const StereogramOptions o = stereogramOptions(x.ferroic, Notation::International, p.j);
            if (!o.walls.empty()) benchmark::DoNotOptimize(stereogram(t, x.descent, StereogramKind::DomainStates, o));
        }
    }
}
BENCHMARK(BM_StateStereograms_M3m_Mm2)->Unit(benchmark::kMicrosecond);

void BM_Atlas(benchmark::State& state) {
    const Tables& t = shipped();
    char folder[] = "/tmp/orvantis-atlas-bench-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(writeAtlas(t, folder));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_Atlas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv::catalogue

BENCHMARK_MAIN();
