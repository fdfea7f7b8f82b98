// The ferroic physics of a descent: the largest case m-3m > 1 part by part, and all of it for
// the 433 descents of the catalogue as the catalogue's outputs would ask for it.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "analysis/aizu_species.hpp"
#include "analysis/domain_walls.hpp"
#include "analysis/element_products.hpp"
#include "analysis/polarization.hpp"
#include "analysis/tensor_distinction.hpp"
#include "analysis/twin_operations.hpp"
#include "tables/loader.hpp"
#include "tables/tables.hpp"

namespace orv::ferroic {
namespace {

struct Catalogue {
    struct Group {
        Family family;
        ElementSet g;
        std::vector<ElementSet> subgroups;
    };
    std::vector<Group> groups;
};

const Catalogue& catalogue() {
    static const Catalogue c = [] {
        static Tables t;
        loadTablesFrom(ORVANTIS_SOURCE_DIR "/data/", t);
        Catalogue out;
        for (int g = 1; g <= kPointGroups; ++g) {
            Catalogue::Group group{static_cast<Family>(t.pgType[g]), {}, {}};
            for (int i = 1; i <= t.pgSize[g]; ++i) group.g.insert(ElementNo{t.pgNum[g][i]});
            for (int k = 1; k <= t.numSub[g]; ++k) {
                const int f = t.pgType[g], sub = t.subGroup[g][k];
                ElementSet s;
                for (int i = 1; i <= t.subSize[f][sub]; ++i) s.insert(ElementNo{t.elSub[f][sub][i]});
                group.subgroups.push_back(s);
            }
            out.groups.push_back(std::move(group));
        }
        return out;
    }();
    return c;
}

// m-3m > 1.
GroupPair largest() {
    const Catalogue::Group& m3m = catalogue().groups.back();
    return GroupPair{m3m.family, m3m.g, m3m.subgroups.back()};
}

// One representative of each class of pairs {S(1), g S(1)} (the double cosets F g F), and
// the elements that exchange the two states, as the group-theory core will provide them.
struct PairClass {
    ElementNo g;
    ElementSet exchanging;
};

std::vector<PairClass> pairClasses(const GroupPair& d) {
    std::vector<PairClass> out;
    ElementSet rest = d.g - d.f;
    while (!rest.empty()) {
        const ElementNo g = rest.first();
        PairClass c{g, {}};
        for (ElementNo x : leftCoset(d.family, g, d.f))
            if (d.f.contains(product(d.family, x, g))) c.exchanging.insert(x);
        out.push_back(c);
        for (ElementNo a : d.f) rest = rest - leftCoset(d.family, product(d.family, a, g), d.f);
    }
    return out;
}

// Everything of one descent: the four tensors, the polarization of every state, the walls and
// twin operations of every class of pairs, the wall counts.
int analyseDescent(const GroupPair& d) {
    int work = 0;
    const auto t = distinguishAll(d);
    if (const auto p1 = firstStatePolarization(t[0])) {
        const std::vector<ElementNo> reps = leftCosetRepresentatives(d.family, d.g, d.f);
        const std::vector<Vec3> p = statePolarizations(d.family, *p1, reps);
        for (const Vec3& v : p) work += static_cast<int>(angleText(cosineBetween(d.family, p[0], v)).size());
    }
    for (const PairClass& c : pairClasses(d)) {
        work += static_cast<int>(pairWalls(d.family, t[1], t[0], c.g).walls.size());
        work += static_cast<int>(twinOperations(d.family, c.exchanging).size());
    }
    work += wallCounts(d, t[1]).w;
    return work;
}

void BM_Ferroic_m3m_1_Tensors(benchmark::State& state) {
    const GroupPair d = largest();
    for (auto _ : state) benchmark::DoNotOptimize(distinguishAll(d));
}
BENCHMARK(BM_Ferroic_m3m_1_Tensors)->Unit(benchmark::kMicrosecond);

void BM_Ferroic_m3m_1_WallCounts(benchmark::State& state) {
    const GroupPair d = largest();
    const TensorDistinction e = distinguish(d, Tensor::Strain);
    for (auto _ : state) benchmark::DoNotOptimize(wallCounts(d, e));
}
BENCHMARK(BM_Ferroic_m3m_1_WallCounts)->Unit(benchmark::kMicrosecond);

void BM_Ferroic_m3m_1_PairWallsAndTwinOperations(benchmark::State& state) {
    const GroupPair d = largest();
    const auto t = distinguishAll(d);
    const std::vector<PairClass> classes = pairClasses(d);
    for (auto _ : state) {
        for (const PairClass& c : classes) {
            benchmark::DoNotOptimize(pairWalls(d.family, t[1], t[0], c.g));
            benchmark::DoNotOptimize(twinOperations(d.family, c.exchanging));
        }
    }
}
BENCHMARK(BM_Ferroic_m3m_1_PairWallsAndTwinOperations)->Unit(benchmark::kMicrosecond);

void BM_Ferroic_m3m_AizuSpecies(benchmark::State& state) {
    const Catalogue::Group& m3m = catalogue().groups.back();
    for (auto _ : state) benchmark::DoNotOptimize(speciesClasses(m3m.family, m3m.g, m3m.subgroups));
}
BENCHMARK(BM_Ferroic_m3m_AizuSpecies)->Unit(benchmark::kMicrosecond);

// The 433 descents, and the species of the 32 groups (once per G).
void BM_Ferroic_WholeCatalogue(benchmark::State& state) {
    const Catalogue& c = catalogue();
    for (auto _ : state) {
        int work = 0;
        for (const Catalogue::Group& g : c.groups) {
            work += static_cast<int>(speciesClasses(g.family, g.g, g.subgroups).size());
            for (ElementSet f : g.subgroups) work += analyseDescent(GroupPair{g.family, g.g, f});
        }
        benchmark::DoNotOptimize(work);
    }
}
BENCHMARK(BM_Ferroic_WholeCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orv::ferroic
namespace orv::ferroic {
namespace {
void BM_Part(benchmark::State& state) {
    const Catalogue& c = catalogue();
    const int part = static_cast<int>(state.range(0));
    for (auto _ : state) {
        int work = 0;
        for (const Catalogue::Group& g : c.groups) {
            if (part == 0) work += static_cast<int>(speciesClasses(g.family, g.g, g.subgroups).size());
            for (ElementSet f : g.subgroups) {
                const GroupPair d{g.family, g.g, f};
                if (part == 1) work += distinguishAll(d)[0].dimension;
                if (part == 2) { auto e = distinguish(d, Tensor::Strain); auto p = distinguish(d, Tensor::Polarization); for (auto& cl : pairClasses(d)) work += pairWalls(d.family, e, p, cl.g).walls.size(); }
                if (part == 3) { auto e = distinguish(d, Tensor::Strain); work += wallCounts(d, e).w; }
                if (part == 4) { for (auto& cl : pairClasses(d)) work += twinOperations(d.family, cl.exchanging).size(); }
                if (part == 5) { work += pairClasses(d).size(); }
                if (part == 6) { auto e = distinguish(d, Tensor::Strain); work += e.dimension; }
            }
        }
        benchmark::DoNotOptimize(work);
    }
}
BENCHMARK(BM_Part)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);
}
}
