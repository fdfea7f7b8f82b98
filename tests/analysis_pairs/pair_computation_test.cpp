// The twin law of a chosen domain pair, checked against the group theory worked out here
// independently: the domain states as left cosets g(i)·F, the stabilisers as conjugates, the
// action of G on the cosets, and K(i,j) generated element by element.
#include <gtest/gtest.h>

#include "analysis/pair_twin_law.hpp"
#include "analysis/rep_twin_laws.hpp"
#include "platform/fatal.hpp"
#include "tests/analysis_pairs/pairs_fixture.hpp"

namespace {

using namespace orv;
using orv::testing::IntSet;
using orv::testing::familySubgroupSet;
using orv::testing::prepare;
using orv::testing::trim;

// The group theory of the current G and F, from the multiplication table alone.
struct Theory {
    int f = fam();
    int order = tables.pgSize[selection.groupG];
    IntSet F = familySubgroupSet(famF());
    int n = stateCount;

    std::int16_t mul(std::int16_t a, std::int16_t b) const { return tables.mulTable[f][a][b]; }
    std::int16_t inv(std::int16_t a) const { return tables.invTable[f][a]; }
    std::int16_t at(int e) const { return tables.pgNum[selection.groupG][e]; }

    // The index k of the state g·S(i): g·g(i)·F = g(k)·F, that is g(k)⁻¹·g·g(i) in F.
    int image(std::int16_t g, int i) const {
        int found = 0;
        for (int k = 1; k <= n; ++k) {
            if (F.count(mul(inv(stateRep[k]), mul(g, stateRep[i])))) {
                EXPECT_EQ(found, 0) << "two cosets hold g·g(i)";
                found = k;
            }
        }
        return found;
    }
    IntSet stabiliser(int i) const {
        IntSet s;
        for (auto x : F) s.insert(mul(mul(stateRep[i], x), inv(stateRep[i])));
        return s;
    }
    IntSet generated(IntSet s) const {
        for (bool grown = true; grown;) {
            grown = false;
            IntSet next = s;
            for (auto a : s)
                for (auto b : s) next.insert(mul(a, b));
            grown = next.size() != s.size();
            s = next;
        }
        return s;
    }
    bool listed(int familySub) const {
        for (int k = 1; k <= tables.numSub[selection.groupG]; ++k)
            if (tables.subGroup[selection.groupG][k] == familySub) return true;
        return false;
    }
};

// Every (G, F) pair and every ordered pair of different domain states.
TEST(PairTwinLaw, AgreesWithTheGroupTheoryForEveryPair) {
    orv::testing::loadShippedTables();
    int groupPairs = 0;
    for (int g = 2; g <= kPointGroups; ++g) {
        for (int k = 1; k <= tables.numSub[g]; ++k) {
            prepare(g, k);
            ++groupPairs;
            const Theory th;
            ASSERT_EQ(th.n * static_cast<int>(th.F.size()), th.order);
            std::vector<IntSet> stab(th.n + 1);
            for (int i = 1; i <= th.n; ++i) stab[i] = th.stabiliser(i);
            for (int i = 1; i <= th.n; ++i) {
                for (int j = 1; j <= th.n; ++j) {
                    if (i == j) continue;
                    const std::string where = "G=" + std::to_string(g) + " F=" +
                                              trim(fSymbol()) + " pair " + std::to_string(i) +
                                              "," + std::to_string(j);
                    computePairTwinLaw(static_cast<std::int16_t>(i), static_cast<std::int16_t>(j));

                    IntSet fij;
                    std::set_intersection(stab[i].begin(), stab[i].end(), stab[j].begin(),
                                          stab[j].end(), std::inserter(fij, fij.end()));
                    ASSERT_EQ(familySubgroupSet(fijSub), fij) << where;
                    ASSERT_TRUE(th.listed(fijSub)) << where;

                    int exch = 0, carry = 0;
                    for (int e = th.order; e >= 1; --e) {
                        if (th.image(th.at(e), i) == j) {
                            carry = e;
                            if (th.image(th.at(e), j) == i) exch = e;
                        }
                    }
                    ASSERT_EQ(transPos, exch) << where;
                    ASSERT_EQ(carryPos, carry) << where;
                    ASSERT_NE(carryPos, 0) << where;

                    if (transPos != 0) {
                        IntSet jij = fij;
                        for (auto x : fij) jij.insert(th.mul(th.at(transPos), x));
                        ASSERT_EQ(jij.size(), 2 * fij.size()) << where;
                        if (static_cast<int>(jij.size()) == th.order) {
                            ASSERT_TRUE(jIsG) << where;
                        } else {
                            ASSERT_FALSE(jIsG) << where;
                            ASSERT_GE(jSub, 1) << where;
                            ASSERT_LE(jSub, tables.numSub[g]) << where;
                            ASSERT_EQ(familySubgroupSet(tables.subGroup[g][jSub]), jij) << where;
                        }
                    } else {
                        ASSERT_FALSE(jIsG) << where;
                    }

                    IntSet kgen = stab[i];
                    kgen.insert(th.at(carryPos));
                    kgen = th.generated(kgen);
                    if (static_cast<int>(kgen.size()) == th.order) {
                        ASSERT_TRUE(kIsG) << where;
                    } else {
                        ASSERT_FALSE(kIsG) << where;
                        ASSERT_EQ(familySubgroupSet(kSub), kgen) << where;
                        ASSERT_TRUE(th.listed(kSub)) << where;
                    }
                }
            }
        }
    }
    EXPECT_EQ(groupPairs, 433);
}

// With i = 1 the groups are those of the representative pairs of option 5; only the element
// of the K row may differ, and it is not compared.
TEST(PairTwinLaw, WithFirstStateMatchesTheRepresentativePairs) {
    orv::testing::loadShippedTables();
    for (int g = 2; g <= kPointGroups; ++g) {
        for (int k = 1; k <= tables.numSub[g]; ++k) {
            prepare(g, k);
            computeRepTwinLaws();
            ASSERT_GE(repCount, 1);
            for (int x = 1; x <= repCount; ++x) {
                const std::int16_t j = repState[x];
                const std::string where = "G=" + std::to_string(g) + " F=" + trim(fSymbol()) +
                                          " j=" + std::to_string(j);
                computePairTwinLaw(1, j);
                ASSERT_EQ(fijSub, repFijSub[x]) << where;
                ASSERT_EQ(transPos, repTransPos[x]) << where;
                if (transPos != 0) {
                    ASSERT_EQ(jIsG, repJIsG[x]) << where;
                    if (!jIsG) {
                        ASSERT_EQ(jSub, repJSub[x]) << where;
                    }
                }
                ASSERT_EQ(kIsG, repKIsG[x]) << where;
                if (!kIsG) {
                    ASSERT_EQ(kSub, repKSub[x]) << where;
                }
            }
        }
    }
}

// Tables that do not list a group of the pair: the program stops with error 201 and says
// which group of which pair it could not find, instead of printing a wrong symbol.
TEST(PairTwinLaw, UnlistedGroupOfThePairEndsWithError201) {
    const char kind[] = {'F', 'J', 'K'};
    for (char which : kind) {
        for (bool reversed : {false, true}) {
            prepare(15, "mx");  // 4/mmm > mx: eight states, four different stabilisers
            const int g = 15;
            // The first pair {S(1),S(j)} (or {S(j),S(1)}) that looks this group up in G's list.
            std::int16_t i = 0, j = 0;
            int target = 0;
            for (std::int16_t s = 2; s <= stateCount && !target; ++s) {
                i = reversed ? s : 1;
                j = reversed ? 1 : s;
                computePairTwinLaw(i, j);
                if (which == 'F' && stabSub[i] != stabSub[j]) target = fijSub;
                if (which == 'J' && transPos != 0 && !jIsG) target = tables.subGroup[g][jSub];
                // K must differ from J, or the missing J would be reported first.
                if (which == 'K' && !kIsG &&
                    (transPos == 0 || jIsG || tables.subGroup[g][jSub] != kSub))
                    target = kSub;
            }
            ASSERT_NE(target, 0) << which;
            // Replace the group in G's list by a listed subgroup of another order.
            int replacement = 0;
            for (int k = 1; k <= tables.numSub[g] && !replacement; ++k) {
                int s = tables.subGroup[g][k];
                if (tables.subSize[fam()][s] != tables.subSize[fam()][target]) replacement = s;
            }
            ASSERT_NE(replacement, 0);
            for (int k = 1; k <= tables.numSub[g]; ++k)
                if (tables.subGroup[g][k] == target)
                    tables.subGroup[g][k] = static_cast<std::int16_t>(replacement);
            const std::string ij = std::to_string(i) + "," + std::to_string(j);
            const std::string expected = std::string(1, which) + "(" + ij +
                                         ") of the domain pair {S(" + std::to_string(i) +
                                         "),S(" + std::to_string(j) + ")}";
            try {
                computePairTwinLaw(i, j);
                ADD_FAILURE() << which << ": no error";
            } catch (const platform::FatalExit& e) {
                EXPECT_EQ(e.code(), 201) << which;
                const std::string msg = e.what();
                EXPECT_EQ(msg.rfind("error 201: ", 0), 0u) << msg;
                EXPECT_NE(msg.find(expected), std::string::npos) << msg;
                EXPECT_NE(msg.find("G = 4/mmm"), std::string::npos) << msg;
            }
        }
    }
}

}  // namespace
