// The decomposition, the domain states and the permutations, checked as group theory: over
// every G and every listed F of the shipped data, and on a small group built here.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis_error.hpp"
#include "analysis/descent.hpp"
#include "small_group.hpp"
#include "tests/support/scripted.hpp"

namespace orv {
namespace {

using testing::kSymmetricG;
using testing::symmetricGroup;

// Group arithmetic read straight from the raw tables, apart from the units under test.
struct Arithmetic {
    const Tables& t;
    int family;
    int mul(int x, int y) const { return t.mulTable[family][x][y]; }
    int inv(int x) const { return t.invTable[family][x]; }
    std::set<int> subgroup(int sub) const {
        std::set<int> s;
        for (int k = 1; k <= t.subSize[family][sub]; ++k) s.insert(t.elSub[family][sub][k]);
        return s;
    }
};

std::set<int> cosetSet(const Descent& d, int c) {
    std::set<int> s;
    for (int k = 1; k <= d.orderF; ++k) s.insert(d.coset(StateNo{c}, k).value());
    return s;
}

int marker(const Descent& d, int c) { return static_cast<int>(d.separatorAfter(StateNo{c})); }

// Checks the decomposition, the states and the permutations of G > F.
void checkPair(const Tables& t, int g, int f) {
    const Descent d = analyseUpTo(t, PointGroupNo{g}, ListPosition{f}, Stage::Permutations);
    const Arithmetic a{t, t.pgType[g]};
    const int famF = t.subGroup[g][f];
    const int order = t.pgSize[g];
    const int fOrder = t.subSize[a.family][famF];
    std::vector<int> fElements;
    for (int k = 1; k <= fOrder; ++k) fElements.push_back(t.elSub[a.family][famF][k]);
    std::set<int> gElements;
    for (int e = 1; e <= order; ++e) gElements.insert(t.pgNum[g][e]);

    ASSERT_EQ(d.orderF, fOrder);
    ASSERT_EQ(order % fOrder, 0);
    ASSERT_EQ(d.stateCount, order / fOrder);
    const int n = d.stateCount;
    ASSERT_EQ(d.cosetElements.size(), static_cast<std::size_t>(order));
    ASSERT_EQ(d.separators.size(), static_cast<std::size_t>(n));

    // The rows are left cosets g(c)·F in F's order and partition G; row 1 is F.
    std::multiset<int> covered;
    for (int c = 1; c <= n; ++c) {
        for (int k = 1; k <= fOrder; ++k) {
            EXPECT_EQ(d.coset(StateNo{c}, k).value(), a.mul(d.coset(StateNo{c}, 1).value(), fElements[k - 1]))
                << "row " << c;
            covered.insert(d.coset(StateNo{c}, k).value());
        }
    }
    EXPECT_EQ(covered, std::multiset<int>(gElements.begin(), gElements.end()));
    for (int k = 1; k <= fOrder; ++k) EXPECT_EQ(d.coset(StateNo{1}, k).value(), fElements[k - 1]);

    // Double cosets: consecutive rows, the separator "same double coset" on all rows but the last.
    EXPECT_EQ(marker(d, 1), 1);
    ASSERT_NE(marker(d, n), 0);
    struct Block {
        int first, last;
        std::set<int> elements;
    };
    std::vector<Block> blocks;
    for (int c = 1; c <= n; ++c) {
        if (c == 1 || marker(d, c - 1) != 0) blocks.push_back({c, c, {}});
        blocks.back().last = c;
        for (int x : cosetSet(d, c)) blocks.back().elements.insert(x);
    }
    std::set<int> before;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const Block& block = blocks[b];
        const int rep = d.coset(StateNo{block.first}, 1).value();
        // The block is the double coset F·rep·F ...
        std::set<int> fgf;
        for (int p : fElements)
            for (int k : fElements) fgf.insert(a.mul(a.mul(p, rep), k));
        EXPECT_EQ(block.elements, fgf) << "block at row " << block.first;
        // ... whose left cosets come in the order of the elements F_p that first reach them.
        std::vector<int> reps;
        std::set<int> reached;
        for (int p : fElements) {
            int x = a.mul(p, rep);
            if (reached.count(x)) continue;
            reps.push_back(x);
            for (int k : fElements) reached.insert(a.mul(x, k));
        }
        std::vector<int> listed;
        for (int c = block.first; c <= block.last; ++c) listed.push_back(d.coset(StateNo{c}, 1).value());
        EXPECT_EQ(listed, reps) << "block at row " << block.first;

        std::set<int> inverse;
        for (int x : block.elements) inverse.insert(a.inv(x));
        const bool opensInverse = b > 0 && marker(d, blocks[b - 1].last) == 2;
        if (opensInverse) {
            // The inverse of the block before, opened by the inverse of the representative of
            // that block's last-but-one coset (of its only coset).
            const Block& prior = blocks[b - 1];
            int h = d.coset(StateNo{prior.last > prior.first ? prior.last - 1 : prior.first}, 1).value();
            EXPECT_EQ(rep, a.inv(h)) << "block at row " << block.first;
            EXPECT_EQ(inverse, blocks[b - 1].elements);
            EXPECT_EQ(marker(d, block.last), 1);
        } else {
            // Opened by the first element of G not covered before.
            int firstFree = 0;
            for (int e = 1; e <= order && !firstFree; ++e)
                if (!before.count(t.pgNum[g][e])) firstFree = t.pgNum[g][e];
            EXPECT_EQ(rep, firstFree) << "block at row " << block.first;
            if (marker(d, block.last) == 2) {
                EXPECT_NE(inverse, block.elements);
                ASSERT_LT(b + 1, blocks.size());
            } else {
                EXPECT_EQ(marker(d, block.last), 1);
                EXPECT_EQ(inverse, block.elements) << "block at row " << block.first << " is not its own inverse";
            }
        }
        before.insert(block.elements.begin(), block.elements.end());
    }

    // Domain states: F(i) = g(i)·F·g(i)⁻¹, named by the first listed subgroup with its elements.
    ASSERT_EQ(d.stabiliser.size(), static_cast<std::size_t>(n));
    EXPECT_EQ(d.stabiliserOf(StateNo{1}).value(), famF);
    for (int i = 1; i <= n; ++i) {
        const int gi = d.rep(StateNo{i}).value();
        ASSERT_EQ(gi, d.coset(StateNo{i}, 1).value());
        std::set<int> conj;
        for (int x : fElements) conj.insert(a.mul(a.mul(gi, x), a.inv(gi)));
        int named = 0;
        for (int k = 1; k <= t.numSub[g] && !named; ++k)
            if (a.subgroup(t.subGroup[g][k]) == conj) named = t.subGroup[g][k];
        if (i > 1) {
            EXPECT_EQ(d.stabiliserOf(StateNo{i}).value(), named) << "state " << i;
        }
        EXPECT_EQ(a.subgroup(d.stabiliserOf(StateNo{i}).value()), conj) << "state " << i;
    }

    // Permutations: each row a permutation; the identity fixes every state; g·h acts as g after h.
    auto rowOf = [&](int element) {
        for (int e = 1; e <= order; ++e)
            if (t.pgNum[g][e] == element) return e;
        return 0;
    };
    auto image = [&](int e, int i) { return d.image(PositionInG{e}, StateNo{i}).value(); };
    for (int e = 1; e <= order; ++e) {
        std::set<int> images;
        for (int i = 1; i <= n; ++i) images.insert(image(e, i));
        EXPECT_EQ(images.size(), static_cast<std::size_t>(n)) << "element " << e;
        EXPECT_EQ(*images.begin(), 1);
        EXPECT_EQ(*images.rbegin(), n);
        for (int i = 1; i <= n; ++i) {
            // g_e·g(i) lies in the coset of the image state.
            EXPECT_TRUE(cosetSet(d, image(e, i)).count(a.mul(t.pgNum[g][e], d.rep(StateNo{i}).value())));
        }
    }
    const int identity = rowOf(1);
    ASSERT_NE(identity, 0);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(image(identity, i), i);
    for (int x = 1; x <= order; x += 3) {
        for (int y = 1; y <= order; y += 5) {
            int xy = rowOf(a.mul(t.pgNum[g][x], t.pgNum[g][y]));
            for (int i = 1; i <= n; ++i) ASSERT_EQ(image(xy, i), image(x, image(y, i)));
        }
    }
}

TEST(CosetsOfShippedData, EveryGroupAndEveryListedSubgroup) {
    const Tables& t = testing::shippedTables();
    int pairs = 0;
    for (int g = 2; g <= kPointGroups; ++g) {
        for (int f = 1; f <= t.numSub[g]; ++f) {
            SCOPED_TRACE("G " + std::to_string(g) + ", F at " + std::to_string(f));
            checkPair(t, g, f);
            ++pairs;
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    EXPECT_EQ(pairs, 433);
}

// The stages: a descent computed up to a stage holds what that stage computes, and the same
// as the whole analysis does.
TEST(CosetsOfShippedData, EachStageHoldsWhatTheWholeAnalysisHolds) {
    const Tables& t = testing::shippedTables();
    const PointGroupNo g{32};
    const ListPosition f = testing::subgroupPosition(t, 32, "4z mx mxy");
    const Descent whole = analyseUpTo(t, g, f, Stage::TwinLaws);
    const Descent cosets = analyseUpTo(t, g, f, Stage::Cosets);
    const Descent states = analyseUpTo(t, g, f, Stage::DomainStates);
    const Descent perms = analyseUpTo(t, g, f, Stage::Permutations);
    EXPECT_EQ(cosets.stage, Stage::Cosets);
    EXPECT_EQ(cosets.cosetElements, whole.cosetElements);
    EXPECT_EQ(cosets.separators, whole.separators);
    EXPECT_TRUE(cosets.stabiliser.empty());
    EXPECT_EQ(states.stabiliser, whole.stabiliser);
    EXPECT_TRUE(states.permutation.empty());
    EXPECT_EQ(perms.permutation, whole.permutation);
    EXPECT_TRUE(perms.classes.empty());
    EXPECT_EQ(whole.stage, Stage::TwinLaws);
    EXPECT_EQ(whole.classes.size(), 2u);
}

// 4/mmm > 2x my mz: the four cosets and the action of 4z.
TEST(CosetsOfShippedData, FourOverMmmWithTwoMyMz) {
    const Tables& t = testing::shippedTables();
    const ListPosition f = testing::subgroupPosition(t, 15, "2x my mz");
    ASSERT_TRUE(f.valid());
    const Descent d = analyseUpTo(t, PointGroupNo{15}, f, Stage::TwinLaws);
    auto row = [&](int c) {
        std::vector<std::string> s;
        for (int k = 1; k <= d.orderF; ++k) {
            std::string sym(t.symbol(d.family, Notation::International, d.coset(StateNo{c}, k)));
            sym.erase(sym.find_last_not_of(' ') + 1);
            s.push_back(sym);
        }
        std::sort(s.begin(), s.end());
        return s;
    };
    using V = std::vector<std::string>;  // sorted: the cosets as sets
    ASSERT_EQ(d.stateCount, 4);
    EXPECT_EQ(row(1), (V{"1", "2x", "my", "mz"}));
    EXPECT_EQ(row(2), (V{"-1", "2y", "2z", "mx"}));
    EXPECT_EQ(row(3), (V{"-4z^3", "2xy", "4z", "mx-y"}));
    EXPECT_EQ(row(4), (V{"-4z", "2x-y", "4z^3", "mxy"}));
    const PositionInG e4z = t.position(PointGroupNo{15}, ElementNo{16});  // 4z
    ASSERT_TRUE(e4z.valid());
    auto image = [&](int i) { return d.image(e4z, StateNo{i}).value(); };
    // S1 -> S3 -> S2 -> S4 -> S1
    EXPECT_EQ(image(1), 3);
    EXPECT_EQ(image(3), 2);
    EXPECT_EQ(image(2), 4);
    EXPECT_EQ(image(4), 1);
}

// 3m with F = {1, m1}: the double coset of 3z holds two left cosets and is its own inverse.
TEST(CosetsOfSmallGroup, DoubleCosetOfTwoLeftCosets) {
    const Tables t = symmetricGroup({{1, 4}, {1, 5}, {1, 6}, {1, 2, 3}});
    const Descent d = analyseUpTo(t, kSymmetricG, ListPosition{1}, Stage::Permutations);
    ASSERT_EQ(d.stateCount, 3);
    EXPECT_EQ(cosetSet(d, 1), (std::set<int>{1, 4}));
    EXPECT_EQ(d.coset(StateNo{2}, 1).value(), 2);  // 3z·F
    EXPECT_EQ(d.coset(StateNo{2}, 2).value(), 6);
    EXPECT_EQ(d.coset(StateNo{3}, 1).value(), 5);  // m1·3z·F
    EXPECT_EQ(d.coset(StateNo{3}, 2).value(), 3);
    EXPECT_EQ(marker(d, 1), 1);
    EXPECT_EQ(marker(d, 2), 0);
    EXPECT_EQ(marker(d, 3), 1);
    checkPair(t, kSymmetricG.value(), 1);
    EXPECT_EQ(d.stabiliserOf(StateNo{2}).value(), 2);  // {1, m2}
    EXPECT_EQ(d.stabiliserOf(StateNo{3}).value(), 3);  // {1, m3}
}

TEST(CosetsOfSmallGroup, FirstListedSubgroupNamesAStabiliser) {
    // {1, m2} is listed twice: the earlier entry names F(2).
    const Tables t = symmetricGroup({{1, 4}, {1, 6}, {1, 5}, {1, 5}, {1, 2, 3}});
    const Descent d = analyseUpTo(t, kSymmetricG, ListPosition{1}, Stage::DomainStates);
    EXPECT_EQ(d.stabiliserOf(StateNo{2}).value(), 3);
    EXPECT_EQ(d.stabiliserOf(StateNo{3}).value(), 2);
}

TEST(CosetsOfSmallGroup, UnlistedStabiliserEndsTheProgram) {
    // {1, m2} = F(2) is missing from the list of subgroups.
    const Tables t = symmetricGroup({{1, 4}, {1, 6}, {1, 2, 3}});
    EXPECT_NO_THROW(analyseUpTo(t, kSymmetricG, ListPosition{1}, Stage::Cosets));
    try {
        (void)analyseUpTo(t, kSymmetricG, ListPosition{1}, Stage::DomainStates);
        FAIL() << "no error for an unlisted stabiliser";
    } catch (const AnalysisError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Data);
        std::string message = e.what();
        EXPECT_EQ(message.rfind("the point group F(2)", 0), 0u) << message;
        EXPECT_NE(message.find("S(2)"), std::string::npos) << message;
        EXPECT_NE(message.find("{1, m2}"), std::string::npos) << message;
        EXPECT_NE(message.find("no subgroup of G"), std::string::npos) << message;
    }
}

TEST(CosetsOfSmallGroup, TheTrivialSubgroup) {
    // F = 1 in 3m: every element its own coset; 3z and 3z^2 form an inverse pair.
    const Tables t = symmetricGroup({{1}, {1, 4}, {1, 5}, {1, 6}, {1, 2, 3}});
    const Descent d = analyseUpTo(t, kSymmetricG, ListPosition{1}, Stage::Permutations);
    ASSERT_EQ(d.stateCount, 6);
    std::vector<int> rows, markers;
    for (int c = 1; c <= 6; ++c) {
        rows.push_back(d.coset(StateNo{c}, 1).value());
        markers.push_back(marker(d, c));
    }
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(markers, (std::vector<int>{1, 2, 1, 1, 1, 1}));
    checkPair(t, kSymmetricG.value(), 1);
}

}  // namespace
}  // namespace orv
