// The twin law of a chosen domain pair, checked against the group theory worked out here
// independently: the domain states as left cosets g(i)·F, the stabilisers as conjugates, the
// action of G on the cosets, and K(i,j) generated element by element.
#include <gtest/gtest.h>

#include <memory>

#include "analysis/analysis_error.hpp"
#include "tests/analysis_pairs/pairs_fixture.hpp"

namespace {

using namespace orv;
using orv::testing::familySubgroupSet;
using orv::testing::IntSet;
using orv::testing::prepare;
using orv::testing::Prepared;
using orv::testing::trim;

// The group theory of one G and F, from the multiplication table and the representatives g(i).
struct Theory {
    const Prepared& p;
    int f = p.fam();
    int order = p.t.pgSize[p.g()];
    IntSet F = familySubgroupSet(p, p.d.famF);
    int n = p.d.stateCount;

    std::int16_t mul(std::int16_t a, std::int16_t b) const { return p.t.mulTable[f][a][b]; }
    std::int16_t inv(std::int16_t a) const { return p.t.invTable[f][a]; }
    std::int16_t at(int e) const { return p.t.pgNum[p.g()][e]; }
    std::int16_t rep(int i) const { return static_cast<std::int16_t>(p.d.rep(StateNo{i}).value()); }

    // The index k of the state g·S(i): g·g(i)·F = g(k)·F, that is g(k)⁻¹·g·g(i) in F.
    int image(std::int16_t g, int i) const {
        int found = 0;
        for (int k = 1; k <= n; ++k) {
            if (F.count(mul(inv(rep(k)), mul(g, rep(i))))) {
                EXPECT_EQ(found, 0) << "two cosets hold g·g(i)";
                found = k;
            }
        }
        return found;
    }
    IntSet stabiliser(int i) const {
        IntSet s;
        for (auto x : F) s.insert(mul(mul(rep(i), x), inv(rep(i))));
        return s;
    }
    IntSet generated(IntSet s) const {
        for (bool grown = true; grown;) {
            IntSet next = s;
            for (auto a : s)
                for (auto b : s) next.insert(mul(a, b));
            grown = next.size() != s.size();
            s = next;
        }
        return s;
    }
    bool listed(FamilySubgroupNo familySub) const {
        for (int k = 1; k <= p.t.numSub[p.g()]; ++k)
            if (p.t.subGroup[p.g()][k] == familySub.value()) return true;
        return false;
    }
};

// Every (G, F) pair and every ordered pair of different domain states.
TEST(PairTwinLaw, AgreesWithTheGroupTheoryForEveryPair) {
    const Tables& t = orv::testing::shippedTables();
    int groupPairs = 0;
    for (int g = 2; g <= kPointGroups; ++g) {
        for (int k = 1; k <= t.numSub[g]; ++k) {
            const Prepared p = prepare(g, k);
            ++groupPairs;
            const Theory th{p};
            ASSERT_EQ(th.n * static_cast<int>(th.F.size()), th.order);
            std::vector<IntSet> stab(th.n + 1);
            for (int i = 1; i <= th.n; ++i) stab[i] = th.stabiliser(i);
            for (int i = 1; i <= th.n; ++i) {
                for (int j = 1; j <= th.n; ++j) {
                    if (i == j) continue;
                    const std::string where = "G=" + std::to_string(g) + " F=" + trim(p.report().fSymbol()) + " pair " +
                                              std::to_string(i) + "," + std::to_string(j);
                    const TwinLaw law = p.law(i, j);
                    ASSERT_EQ(law.i, StateNo{i}) << where;
                    ASSERT_EQ(law.j, StateNo{j}) << where;
                    ASSERT_EQ(familySubgroupSet(p, law.fi), stab[i]) << where;

                    IntSet fij;
                    std::set_intersection(stab[i].begin(), stab[i].end(), stab[j].begin(), stab[j].end(),
                                          std::inserter(fij, fij.end()));
                    ASSERT_EQ(familySubgroupSet(p, law.fij), fij) << where;
                    ASSERT_TRUE(th.listed(law.fij)) << where;

                    int exch = 0, carry = 0;
                    for (int e = th.order; e >= 1; --e) {
                        if (th.image(th.at(e), i) == j) {
                            carry = e;
                            if (th.image(th.at(e), j) == i) exch = e;
                        }
                    }
                    ASSERT_EQ(law.exchanging.value(), exch) << where;
                    ASSERT_EQ(law.carrying.value(), carry) << where;
                    ASSERT_TRUE(law.carrying.valid()) << where;

                    if (law.exchanging.valid()) {
                        IntSet jij = fij;
                        for (auto x : fij) jij.insert(th.mul(th.at(law.exchanging.value()), x));
                        ASSERT_EQ(jij.size(), 2 * fij.size()) << where;
                        if (static_cast<int>(jij.size()) == th.order) {
                            ASSERT_TRUE(law.J.isG) << where;
                        } else {
                            ASSERT_FALSE(law.J.isG) << where;
                            ASSERT_TRUE(th.listed(law.J.sub)) << where;
                            ASSERT_EQ(familySubgroupSet(p, law.J.sub), jij) << where;
                        }
                    } else {
                        ASSERT_FALSE(law.J.isG) << where;
                    }

                    IntSet kgen = stab[i];
                    kgen.insert(th.at(law.carrying.value()));
                    kgen = th.generated(kgen);
                    if (static_cast<int>(kgen.size()) == th.order) {
                        ASSERT_TRUE(law.K.isG) << where;
                    } else {
                        ASSERT_FALSE(law.K.isG) << where;
                        ASSERT_EQ(familySubgroupSet(p, law.K.sub), kgen) << where;
                        ASSERT_TRUE(th.listed(law.K.sub)) << where;
                    }
                }
            }
        }
    }
    EXPECT_EQ(groupPairs, 433);
}

// With i = 1 the twin laws are those that the analysis holds for the representative pairs of
// option 5 (whose K row shows g(j) where option 7 shows the carrying element; both are in the
// coset of S(j) and generate the same K).
TEST(PairTwinLaw, WithFirstStateMatchesTheRepresentativePairs) {
    const Tables& t = orv::testing::shippedTables();
    for (int g = 2; g <= kPointGroups; ++g) {
        for (int k = 1; k <= t.numSub[g]; ++k) {
            const Prepared p = prepare(g, k, 1, Stage::TwinLaws);
            ASSERT_GE(p.d.twinLaws.size(), 1u);
            for (const TwinLaw& rep : p.d.twinLaws) {
                const int j = rep.j.value();
                const std::string where =
                    "G=" + std::to_string(g) + " F=" + trim(p.report().fSymbol()) + " j=" + std::to_string(j);
                const TwinLaw law = p.law(1, j);
                ASSERT_EQ(law.fij, rep.fij) << where;
                ASSERT_EQ(law.exchanging, rep.exchanging) << where;
                if (law.exchanging.valid()) {
                    ASSERT_EQ(law.J.isG, rep.J.isG) << where;
                    if (!law.J.isG) {
                        ASSERT_EQ(law.J.sub, rep.J.sub) << where;
                    }
                }
                ASSERT_EQ(law.K.isG, rep.K.isG) << where;
                if (!law.K.isG) {
                    ASSERT_EQ(law.K.sub, rep.K.sub) << where;
                }
                ASSERT_TRUE(p.t.elements(p.d.family, p.d.famF)
                                .contains(p.t.product(p.d.family, p.t.inverse(p.d.family, p.d.rep(rep.j)),
                                                      p.t.element(p.d.g, law.carrying))))
                    << where << ": the carrying element is not in the coset of S(j)";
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
            const Prepared p = prepare(15, "mx");  // 4/mmm > mx: eight states, four different stabilisers
            const int g = 15;
            // The first pair {S(1),S(j)} (or {S(j),S(1)}) that looks this group up in G's list.
            int i = 0, j = 0;
            FamilySubgroupNo target;
            for (int s = 2; s <= p.d.stateCount && !target.valid(); ++s) {
                i = reversed ? s : 1;
                j = reversed ? 1 : s;
                const TwinLaw law = p.law(i, j);
                if (which == 'F' && p.d.stabiliserOf(StateNo{i}) != p.d.stabiliserOf(StateNo{j})) target = law.fij;
                if (which == 'J' && law.exchanging.valid() && !law.J.isG) target = law.J.sub;
                // K must differ from J, or the missing J would be reported first.
                if (which == 'K' && !law.K.isG && (!law.exchanging.valid() || law.J.isG || law.J.sub != law.K.sub))
                    target = law.K.sub;
            }
            ASSERT_TRUE(target.valid()) << which;
            // The tables with the group replaced in G's list by a listed subgroup of another order;
            // the states, computed before, stay as they are.
            auto t = std::make_unique<Tables>(p.t);
            const int fam = p.fam();
            int replacement = 0;
            for (int k = 1; k <= t->numSub[g] && !replacement; ++k) {
                int s = t->subGroup[g][k];
                if (t->subSize[fam][s] != t->subSize[fam][target.value()]) replacement = s;
            }
            ASSERT_NE(replacement, 0);
            for (int k = 1; k <= t->numSub[g]; ++k) {
                if (t->subGroup[g][k] == target.value()) t->subGroup[g][k] = static_cast<std::int16_t>(replacement);
            }
            t->index();
            const std::string ij = std::to_string(i) + "," + std::to_string(j);
            const std::string expected = std::string(1, which) + "(" + ij + ") of the domain pair {S(" +
                                         std::to_string(i) + "),S(" + std::to_string(j) + ")}";
            try {
                (void)twinLaw(*t, p.d, StateNo{i}, StateNo{j});
                ADD_FAILURE() << which << ": no error";
            } catch (const AnalysisError& e) {
                EXPECT_EQ(e.kind(), ErrorKind::Data) << which;
                const std::string msg = e.what();
                EXPECT_EQ(msg.rfind(expected, 0), 0u) << msg;
                EXPECT_NE(msg.find(expected), std::string::npos) << msg;
                EXPECT_NE(msg.find("G = 4/mmm"), std::string::npos) << msg;
            }
        }
    }
}

}  // namespace
