// The whole analysis of a descent from one call, and the descents that --classes and
// --species keep.
#include <gtest/gtest.h>

#include <string>

#include "analysis/descent_analysis.hpp"
#include "frontend/json.hpp"
#include "frontend/selection.hpp"
#include "tests/support/scripted.hpp"

namespace orv::testing {
namespace {

std::string jsonOf(const Tables& t, const DescentAnalysis& a) {
    std::string line;
    frontend::appendJsonLine(t, a, line);
    return line;
}

// A descent that the selection or the interactive program analysed part of the way is
// completed without computing a stage twice: every field of its JSON object is the same as that
// of the descent analysed in one call.
TEST(WholeAnalysis, IsTheSameFromEveryStageOfAPartialOne) {
    const Tables& t = shippedTables();
    const AnalysisContext c(t);
    struct Case {
        int g;
        const char* f;
    };
    // m-3m > 1 (48 states, 47 classes), BaTiO3's m-3m > 4mm, 6/mmm > mm2 and -1 > 1.
    for (const Case& k : {Case{32, "1"}, Case{32, "4z mx mxy"}, Case{27, "mx my 2z"}, Case{2, "1"}}) {
        const ListPosition f = subgroupPosition(t, k.g, k.f);
        ASSERT_TRUE(f.valid()) << k.f;
        const std::string whole = jsonOf(t, analyse(c, PointGroupNo{k.g}, f));
        for (Stage s : {Stage::Cosets, Stage::DomainStates, Stage::Permutations, Stage::TwinLaws}) {
            const DescentAnalysis completed = analyse(c, analyseUpTo(t, PointGroupNo{k.g}, f, s));
            EXPECT_EQ(completed.descent.stage, Stage::TwinLaws);
            EXPECT_EQ(jsonOf(t, completed), whole) << k.f << " from stage " << static_cast<int>(s);
        }
    }
}

// --classes keeps the first F of each class of subgroups conjugate in G (247 of the 433),
// --species the first of each Aizu species (212), the same for the descents alone and for the
// whole analyses.
TEST(Selection, ClassesAndSpeciesKeepTheFirstOfEachWithOrWithoutTheFerroicProperties) {
    const Tables& t = shippedTables();
    const AnalysisContext c(t);
    struct Case {
        bool classes, species;
        int kept;
    };
    for (const Case& k : {Case{false, false, 433}, Case{true, false, 247}, Case{false, true, 212}}) {
        int kept = 0;
        for (int g = 1; g <= kPointGroups; ++g) {
            for (int f = 1; f <= t.listCount(PointGroupNo{g}); ++f) {
                const frontend::Pair p{PointGroupNo{g}, ListPosition{f}};
                const frontend::Selection s{k.classes, k.species};
                const auto d = frontend::selectedDescent(t, c.species(), s, p);
                const auto a = frontend::selectedAnalysis(c, s, p);
                ASSERT_EQ(d.has_value(), a.has_value()) << g << " " << f;
                if (!d) continue;
                ++kept;
                EXPECT_EQ(d->stage, Stage::TwinLaws);
                EXPECT_EQ(a->descent.cosetElements, d->cosetElements);
                EXPECT_EQ(a->ferroic.species.number, c.species().of(p.g, p.f).number);
                // The first of its species has the next number.
                if (k.species) {
                    EXPECT_EQ(a->ferroic.species.number, kept);
                }
            }
        }
        EXPECT_EQ(kept, k.kept) << k.classes << k.species;
    }
}

}  // namespace
}  // namespace orv::testing
