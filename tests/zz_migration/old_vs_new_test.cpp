/*
 * Checks the value-returning analysis against the older routines, which pass their results through
 * globals, over every pair of a point group and a listed subgroup. For each pair the old routines
 * run in sequence, then analyse() computes the same data and the two are compared entry by entry.
 * A second test times analyse() alone and sets no time limit.
 */
#include <gtest/gtest.h>

#include "analysis/cosets.hpp"
#include "analysis/descent.hpp"
#include "analysis/domain_states.hpp"
#include "analysis/pair_classes.hpp"
#include "analysis/pair_twin_law.hpp"
#include "analysis/permutations.hpp"
#include "analysis/rep_twin_laws.hpp"
#include "tests/support/scripted.hpp"

namespace orv {
namespace {

TEST(Migration, NewCoreEqualsOldGlobals) {
    testing::loadShippedTables();
    int pairs = 0;
    // Group 1 is left out because it has no proper subgroups.
    for (int g = 2; g <= 32; ++g) {
        for (int k = 1; k <= tables.numSub[g]; ++k) {
            ++pairs;
            testing::select(g, k);
            computeCosets();
            computeDomainStates();
            computePermutations();
            computeRepTwinLaws();
            DomainPairClasses classes;
            computeClassMembers(classes);
            const Descent d = analyse(tables, PointGroupNo{g}, ListPosition{k});
            SCOPED_TRACE(std::to_string(g) + " " + std::to_string(k));
            // The counts come first because the old ones bound the loops that index into the new
            // result.
            ASSERT_EQ(d.stateCount, stateCount);
            ASSERT_EQ(d.orderF, orderF);
            for (int c = 1; c <= stateCount; ++c) {
                for (int x = 1; x <= orderF; ++x) ASSERT_EQ(d.coset(StateNo{c}, x).value(), cosetTable[c][x]);
                // Compares numeric codes, so the separator enumerators must keep the old marker
                // values.
                ASSERT_EQ(static_cast<int>(d.separatorAfter(StateNo{c})), cosetMarker[c]) << c;
                ASSERT_EQ(d.rep(StateNo{c}).value(), stateRep[c]);
                ASSERT_EQ(d.stabiliserOf(StateNo{c}).value(), stabSub[c]);
            }
            for (int e = 1; e <= tables.pgSize[g]; ++e)
                for (int i = 1; i <= stateCount; ++i)
                    ASSERT_EQ(d.image(PositionInG{e}, StateNo{i}).value(), permTable[e][i]);
            ASSERT_EQ(static_cast<int>(d.classes.size()), repCount);
            for (int x = 1; x <= repCount; ++x) {
                // The old arrays count classes and pairs from 1, the new containers from 0. Order
                // matters too: class x must be element x - 1.
                const PairClass& c = d.classes[x - 1];
                ASSERT_EQ(c.j.value(), repState[x]);
                ASSERT_EQ(static_cast<int>(d.pairsOf(c).size()), classes.classSize[x]);
                for (int p = 1; p <= classes.classSize[x]; ++p) {
                    ASSERT_EQ(d.pairsOf(c)[p - 1].first.value(), classes.classPairs[x][p].first);
                    ASSERT_EQ(d.pairsOf(c)[p - 1].second.value(), classes.classPairs[x][p].second);
                }
                const TwinLaw& law = d.twinLaws[x - 1];
                ASSERT_EQ(law.fij.value(), repFijSub[x]);
                ASSERT_EQ(law.exchanging.value(), repTransPos[x]);
                // Position 0 means no exchanging element, and J is then not compared.
                if (repTransPos[x] != 0) {
                    ASSERT_EQ(law.J.isG, repJIsG[x]);
                    // The old J is a position in the subgroup list of G, the new one a family
                    // subgroup number, so subGroup translates it. K needs no such step.
                    if (!repJIsG[x]) ASSERT_EQ(law.J.sub.value(), tables.subGroup[g][repJSub[x]]);
                }
                ASSERT_EQ(law.K.isG, repKIsG[x]);
                ASSERT_EQ(law.K.sub.value(), repKSub[x]);
            }
            // every pair (i, j)
            for (int i = 1; i <= stateCount; ++i)
                for (int j = 1; j <= stateCount; ++j) {
                    if (i == j) continue;
                    // Leaves its answer in globals such as fijSub and transPos, which the next
                    // call overwrites, so compare before moving on.
                    computePairTwinLaw(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));
                    const TwinLaw law = twinLaw(tables, d, StateNo{i}, StateNo{j});
                    ASSERT_EQ(law.fij.value(), fijSub);
                    ASSERT_EQ(law.exchanging.value(), transPos);
                    ASSERT_EQ(law.carrying.value(), carryPos);
                    if (transPos != 0) {
                        ASSERT_EQ(law.J.isG, jIsG);
                        if (!jIsG) ASSERT_EQ(law.J.sub.value(), tables.subGroup[g][jSub]);
                    }
                    ASSERT_EQ(law.K.isG, kIsG);
                    if (!kIsG) ASSERT_EQ(law.K.sub.value(), kSub);
                }
        }
    }
    // Guards against tables that load empty or short, where the loops would pass without comparing
    // anything.
    EXPECT_EQ(pairs, 433);
}

}  // namespace
}  // namespace orv
#include <chrono>
namespace orv { namespace {
TEST(Migration, Speed) {
    testing::loadShippedTables();
    long states = 0;
    auto t0 = std::chrono::steady_clock::now();
    // REPS must be a positive number; at 0 no state is counted and the final check fails.
    const int reps = getenv("REPS") ? atoi(getenv("REPS")) : 200;
    for (int r = 0; r < reps; ++r)
    for (int g = 2; g <= 32; ++g)
        for (int k = 1; k <= tables.numSub[g]; ++k) {
            Descent d = analyse(tables, PointGroupNo{g}, ListPosition{k});
            states += d.stateCount;
        }
    auto t1 = std::chrono::steady_clock::now();
    // Mean time of one pass over all pairs, not of one pair.
    std::printf("all 433: %.1f us\n", std::chrono::duration<double, std::micro>(t1 - t0).count() / reps);
    EXPECT_GT(states, 0);
}
}}
