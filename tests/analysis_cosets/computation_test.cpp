// The decomposition, the domain states and the permutations, checked as group theory: over
// every G and every listed F of the shipped data, and on a small group built here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "analysis/cosets.hpp"
#include "analysis/domain_states.hpp"
#include "analysis/permutations.hpp"
#include "platform/fatal.hpp"
#include "small_group.hpp"
#include "tests/support/scripted.hpp"

namespace orv {
namespace {

using testing::installSymmetricGroup;

bool haveShippedData() { return std::filesystem::exists(testing::shippedDataDir() + "PGSIZE.DAT"); }

int mul(int x, int y) { return tables.mulTable[fam()][x][y]; }
int inv(int x) { return tables.invTable[fam()][x]; }

std::set<int> rowSet(const StateTable& t, int row, int width) {
    std::set<int> s;
    for (int k = 1; k <= width; ++k) s.insert(t[row][k]);
    return s;
}

std::set<int> familySubgroup(int sub) {
    std::set<int> s;
    for (int k = 1; k <= tables.subSize[fam()][sub]; ++k) s.insert(tables.elSub[fam()][sub][k]);
    return s;
}

// Checks the decomposition, the states and the permutations of the current G and F.
void checkCurrentPair() {
    const int g = selection.groupG;
    const int order = tables.pgSize[g];
    const int fOrder = tables.subSize[fam()][famF()];
    std::vector<int> fElements;
    for (int k = 1; k <= fOrder; ++k) fElements.push_back(tables.elSub[fam()][famF()][k]);
    std::set<int> gElements;
    for (int e = 1; e <= order; ++e) gElements.insert(tables.pgNum[g][e]);

    computeCosets();
    ASSERT_EQ(orderF, fOrder);
    ASSERT_EQ(order % fOrder, 0);
    ASSERT_EQ(indexGF, order / fOrder);
    ASSERT_EQ(stateCount, indexGF);
    const int n = stateCount;

    // The rows are left cosets g(c)·F in F's order and partition G; row 1 is F; the rest is 0.
    std::multiset<int> covered;
    for (int c = 1; c <= n; ++c) {
        for (int k = 1; k <= fOrder; ++k) {
            EXPECT_EQ(cosetTable[c][k], mul(cosetTable[c][1], fElements[k - 1])) << "row " << c;
            covered.insert(cosetTable[c][k]);
        }
    }
    EXPECT_EQ(covered, std::multiset<int>(gElements.begin(), gElements.end()));
    for (int k = 1; k <= fOrder; ++k) EXPECT_EQ(cosetTable[1][k], fElements[k - 1]);
    for (int c = 1; c <= kMaxStates; ++c) {
        for (int k = 1; k <= kMaxStates; ++k) {
            if (c > n || k > fOrder) ASSERT_EQ(cosetTable[c][k], 0) << c << "," << k;
        }
        if (c > n) ASSERT_EQ(cosetMarker[c], 0) << c;
    }

    // Double cosets: consecutive rows, marker 0 on all rows but the last.
    EXPECT_EQ(cosetMarker[1], 1);
    ASSERT_NE(cosetMarker[n], 0);
    struct Block {
        int first, last;
        std::set<int> elements;
    };
    std::vector<Block> blocks;
    for (int c = 1; c <= n; ++c) {
        if (c == 1 || cosetMarker[c - 1] != 0) blocks.push_back({c, c, {}});
        blocks.back().last = c;
        for (int k = 1; k <= fOrder; ++k) blocks.back().elements.insert(cosetTable[c][k]);
    }
    std::set<int> before;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const Block& block = blocks[b];
        const int rep = cosetTable[block.first][1];
        // The block is the double coset F·rep·F ...
        std::set<int> fgf;
        for (int p : fElements)
            for (int k : fElements) fgf.insert(mul(mul(p, rep), k));
        EXPECT_EQ(block.elements, fgf) << "block at row " << block.first;
        // ... whose left cosets come in the order of the elements F_p that first reach them.
        std::vector<int> reps;
        std::set<int> reached;
        for (int p : fElements) {
            int x = mul(p, rep);
            if (reached.count(x)) continue;
            reps.push_back(x);
            for (int k : fElements) reached.insert(mul(x, k));
        }
        std::vector<int> listed;
        for (int c = block.first; c <= block.last; ++c) listed.push_back(cosetTable[c][1]);
        EXPECT_EQ(listed, reps) << "block at row " << block.first;

        std::set<int> inverse;
        for (int x : block.elements) inverse.insert(inv(x));
        const bool opensInverse = b > 0 && cosetMarker[blocks[b - 1].last] == 2;
        if (opensInverse) {
            // The inverse of the block before, opened by the inverse of the representative of
            // that block's last-but-one coset (of its only coset).
            const Block& prior = blocks[b - 1];
            int h = prior.last > prior.first ? cosetTable[prior.last - 1][1] : cosetTable[prior.first][1];
            EXPECT_EQ(rep, inv(h)) << "block at row " << block.first;
            EXPECT_EQ(inverse, blocks[b - 1].elements);
            EXPECT_EQ(cosetMarker[block.last], 1);
        } else {
            // Opened by the first element of G not covered before.
            int firstFree = 0;
            for (int e = 1; e <= order && !firstFree; ++e)
                if (!before.count(tables.pgNum[g][e])) firstFree = tables.pgNum[g][e];
            EXPECT_EQ(rep, firstFree) << "block at row " << block.first;
            if (cosetMarker[block.last] == 2) {
                EXPECT_NE(inverse, block.elements);
                ASSERT_LT(b + 1, blocks.size());
            } else {
                EXPECT_EQ(cosetMarker[block.last], 1);
                EXPECT_EQ(inverse, block.elements) << "block at row " << block.first << " is not its own inverse";
            }
        }
        before.insert(block.elements.begin(), block.elements.end());
    }

    // Domain states: F(i) = g(i)·F·g(i)⁻¹, named by the first listed subgroup with its elements.
    computeDomainStates();
    EXPECT_EQ(stabCount, n);
    EXPECT_EQ(stabSub[1], famF());
    for (int i = 1; i <= n; ++i) {
        ASSERT_EQ(stateRep[i], cosetTable[i][1]);
        std::set<int> conj;
        for (int x : fElements) conj.insert(mul(mul(stateRep[i], x), inv(stateRep[i])));
        EXPECT_EQ(rowSet(stabTable, i, fOrder), conj) << "state " << i;
        int named = 0;
        for (int k = 1; k <= tables.numSub[g] && !named; ++k)
            if (familySubgroup(tables.subGroup[g][k]) == conj) named = tables.subGroup[g][k];
        if (i > 1) EXPECT_EQ(stabSub[i], named) << "state " << i;
        EXPECT_EQ(familySubgroup(stabSub[i]), conj) << "state " << i;
    }
    for (int i = n + 1; i <= kMaxStates; ++i) EXPECT_EQ(stabSub[i], 0);

    // Permutations: each row a permutation; the identity fixes every state; g·h acts as g after h.
    computePermutations();
    auto rowOf = [&](int element) {
        for (int e = 1; e <= order; ++e)
            if (tables.pgNum[g][e] == element) return e;
        return 0;
    };
    for (int e = 1; e <= order; ++e) {
        std::set<int> images;
        for (int i = 1; i <= n; ++i) images.insert(permTable[e][i]);
        EXPECT_EQ(images.size(), static_cast<std::size_t>(n)) << "element " << e;
        EXPECT_EQ(*images.begin(), 1);
        EXPECT_EQ(*images.rbegin(), n);
        for (int i = 1; i <= n; ++i) {
            // g_e·g(i) lies in the coset of the image state.
            std::set<int> target = rowSet(cosetTable, permTable[e][i], fOrder);
            EXPECT_TRUE(target.count(mul(tables.pgNum[g][e], stateRep[i])));
        }
    }
    const int identity = rowOf(1);
    ASSERT_NE(identity, 0);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(permTable[identity][i], i);
    for (int a = 1; a <= order; a += 3) {
        for (int b = 1; b <= order; b += 5) {
            int ab = rowOf(mul(tables.pgNum[g][a], tables.pgNum[g][b]));
            for (int i = 1; i <= n; ++i) ASSERT_EQ(permTable[ab][i], permTable[a][permTable[b][i]]);
        }
    }
}

TEST(CosetsOfShippedData, EveryGroupAndEveryListedSubgroup) {
    if (!haveShippedData()) GTEST_SKIP() << "no shipped data yet";
    testing::loadShippedTables();
    int pairs = 0;
    for (int g = 2; g <= kPointGroups; ++g) {
        for (int f = 1; f <= tables.numSub[g]; ++f) {
            testing::select(g, f);
            SCOPED_TRACE("G " + std::to_string(g) + ", F at " + std::to_string(f));
            checkCurrentPair();
            ++pairs;
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    EXPECT_EQ(pairs, 433);
}

// 4/mmm > 2x my mz: the four cosets and the action of 4z.
TEST(CosetsOfShippedData, FourOverMmmWithTwoMyMz) {
    if (!haveShippedData()) GTEST_SKIP() << "no shipped data yet";
    testing::loadShippedTables();
    int f = testing::subgroupPosition(15, "2x my mz");
    ASSERT_NE(f, 0);
    testing::select(15, f);
    computeCosets();
    computeDomainStates();
    computePermutations();
    auto row = [](int c) {
        std::vector<std::string> s;
        for (int k = 1; k <= orderF; ++k) {
            std::string sym(elementSymbol(cosetTable[c][k]));
            sym.erase(sym.find_last_not_of(' ') + 1);
            s.push_back(sym);
        }
        std::sort(s.begin(), s.end());
        return s;
    };
    using V = std::vector<std::string>;  // sorted: the cosets as sets
    ASSERT_EQ(stateCount, 4);
    EXPECT_EQ(row(1), (V{"1", "2x", "my", "mz"}));
    EXPECT_EQ(row(2), (V{"-1", "2y", "2z", "mx"}));
    EXPECT_EQ(row(3), (V{"-4z^3", "2xy", "4z", "mx-y"}));
    EXPECT_EQ(row(4), (V{"-4z", "2x-y", "4z^3", "mxy"}));
    int e4z = 0;
    for (int e = 1; e <= tables.pgSize[15]; ++e)
        if (tables.pgNum[15][e] == 16) e4z = e;  // 4z
    ASSERT_NE(e4z, 0);
    // S1 -> S3 -> S2 -> S4 -> S1
    EXPECT_EQ(permTable[e4z][1], 3);
    EXPECT_EQ(permTable[e4z][3], 2);
    EXPECT_EQ(permTable[e4z][2], 4);
    EXPECT_EQ(permTable[e4z][4], 1);
}

// 3m with F = {1, m1}: the double coset of 3z holds two left cosets and is its own inverse.
TEST(CosetsOfSmallGroup, DoubleCosetOfTwoLeftCosets) {
    installSymmetricGroup({{1, 4}, {1, 5}, {1, 6}, {1, 2, 3}}, 1);
    computeCosets();
    ASSERT_EQ(stateCount, 3);
    EXPECT_EQ(rowSet(cosetTable, 1, 2), (std::set<int>{1, 4}));
    EXPECT_EQ(cosetTable[2][1], 2);  // 3z·F
    EXPECT_EQ(cosetTable[2][2], 6);
    EXPECT_EQ(cosetTable[3][1], 5);  // m1·3z·F
    EXPECT_EQ(cosetTable[3][2], 3);
    EXPECT_EQ(cosetMarker[1], 1);
    EXPECT_EQ(cosetMarker[2], 0);
    EXPECT_EQ(cosetMarker[3], 1);
    checkCurrentPair();

    computeDomainStates();
    EXPECT_EQ(stabSub[2], 2);  // {1, m2}
    EXPECT_EQ(stabSub[3], 3);  // {1, m3}
}

TEST(CosetsOfSmallGroup, FirstListedSubgroupNamesAStabiliser) {
    // {1, m2} is listed twice: the earlier entry names F(2).
    installSymmetricGroup({{1, 4}, {1, 6}, {1, 5}, {1, 5}, {1, 2, 3}}, 1);
    computeCosets();
    computeDomainStates();
    EXPECT_EQ(stabSub[2], 3);
    EXPECT_EQ(stabSub[3], 2);
    EXPECT_EQ(stabCount, 3);
}

TEST(CosetsOfSmallGroup, UnlistedStabiliserEndsTheProgram) {
    // {1, m2} = F(2) is missing from the list of subgroups.
    installSymmetricGroup({{1, 4}, {1, 6}, {1, 2, 3}}, 1);
    computeCosets();
    try {
        computeDomainStates();
        FAIL() << "no error for an unlisted stabiliser";
    } catch (const platform::FatalExit& e) {
        EXPECT_EQ(e.code(), 201);
        std::string message = e.what();
        EXPECT_EQ(message.rfind("error 201: ", 0), 0u) << message;
        EXPECT_NE(message.find("S(2)"), std::string::npos) << message;
        EXPECT_NE(message.find("{1, m2}"), std::string::npos) << message;
        EXPECT_NE(message.find("no subgroup of G"), std::string::npos) << message;
    }
}

TEST(CosetsOfSmallGroup, TheTrivialSubgroup) {
    // F = 1 in 3m: every element its own coset; 3z and 3z^2 form an inverse pair.
    installSymmetricGroup({{1}, {1, 4}, {1, 5}, {1, 6}, {1, 2, 3}}, 1);
    computeCosets();
    ASSERT_EQ(stateCount, 6);
    std::vector<int> rows, markers;
    for (int c = 1; c <= 6; ++c) {
        rows.push_back(cosetTable[c][1]);
        markers.push_back(cosetMarker[c]);
    }
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(markers, (std::vector<int>{1, 2, 1, 1, 1, 1}));
    checkCurrentPair();
}

}  // namespace
}  // namespace orv
