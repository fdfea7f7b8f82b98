// The twin-law core on a small hand-made group: the symmetric group of three letters, the
// point group 32 as G in the hexagonal family, with F one of its three order-2 subgroups.
// The fixture fills the domain states by hand, so the core is tested on its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "analysis/rep_twin_laws.hpp"
#include "platform/fatal.hpp"
#include "tests/support/scripted.hpp"

namespace orv {
namespace {

constexpr int kG = 18;  // 32
constexpr int kFam = 2;

using Perm = std::array<int, 3>;
// Element numbers 1..6: identity, the two 3-cycles, the three transpositions.
const Perm kPerms[7] = {{0, 0, 0}, {0, 1, 2}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {2, 1, 0}, {1, 0, 2}};

int elementOf(const Perm& p) {
    for (int e = 1; e <= 6; ++e)
        if (kPerms[e] == p) return e;
    return 0;
}

// a·b: first b, then a.
int product(int a, int b) {
    Perm p{};
    for (int i = 0; i < 3; ++i) p[i] = kPerms[a][kPerms[b][i]];
    return elementOf(p);
}

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        tables = Tables{};
        selection = Selection{};
        tables.pgType[kG] = kFam;
        tables.pgSize[kG] = 6;
        tables.pgSymbol[1][kG].assign("32     ");
        for (int e = 1; e <= 6; ++e) {
            tables.pgNum[kG][e] = static_cast<std::int16_t>(e);
            for (int f = 1; f <= 6; ++f)
                tables.mulTable[kFam][e][f] = static_cast<std::int16_t>(product(e, f));
            tables.elSymbol[3][e].assign("e" + std::to_string(e));
        }
        // Family subgroups: 1 the 3-cycles, 2..4 the transpositions, 5 the trivial group.
        setSub(1, {1, 2, 3}, "3z");
        setSub(2, {1, 4}, "2a");
        setSub(3, {1, 5}, "2b");
        setSub(4, {1, 6}, "2c");
        setSub(5, {1}, "1");
        tables.numSub[kG] = 5;
        for (int k = 1; k <= 5; ++k) tables.subGroup[kG][k] = static_cast<std::int16_t>(k);
        selection.groupG = kG;
        selection.subF = 2;  // F = {1, 4}
        selection.notation = 1;
        fillStates();
    }

    static void setSub(int s, std::initializer_list<int> elems, std::string_view symbol) {
        tables.subSize[kFam][s] = static_cast<std::int16_t>(elems.size());
        int a = 0;
        for (int e : elems) tables.elSub[kFam][s][++a] = static_cast<std::int16_t>(e);
        tables.subSymbol[3][s].assign(symbol);
    }

    // The three states g·F with g = 1, 2, 3, their stabilisers and the permutation table.
    static void fillStates() {
        orderF = 2;
        stateCount = 3;
        indexGF = 3;
        for (int i = 1; i <= 3; ++i) {
            stateRep[i] = static_cast<std::int16_t>(i);
            int c = i;
            int conj = product(product(c, 4), elementOf(inverse(kPerms[c])));
            stabSub[i] = static_cast<std::int16_t>(conj - 2);  // element 4, 5, 6 -> sub 2, 3, 4
        }
        for (int e = 1; e <= 6; ++e)
            for (int i = 1; i <= 3; ++i) permTable[e][i] = static_cast<std::int16_t>(stateOf(product(e, i)));
        // Two double cosets: F, and the four elements outside it.
        cosetMarker.fill(0);
        cosetMarker[1] = 1;
        cosetMarker[3] = 1;
    }

    static Perm inverse(const Perm& p) {
        Perm q{};
        for (int i = 0; i < 3; ++i) q[p[i]] = i;
        return q;
    }

    static int stateOf(int h) {
        for (int i = 1; i <= 3; ++i)
            if (h == i || h == product(i, 4)) return i;
        return 0;
    }

    static void removeFromList(int familySub) {
        auto& list = tables.subGroup[kG];
        int n = tables.numSub[kG];
        auto end = std::remove(list.begin() + 1, list.begin() + 1 + n, familySub);
        *end = 0;
        tables.numSub[kG] = static_cast<std::int16_t>(n - 1);
    }

    static std::set<int> elementsOfSub(int s) {
        std::set<int> r;
        for (int a = 1; a <= tables.subSize[kFam][s]; ++a) r.insert(tables.elSub[kFam][s][a]);
        return r;
    }
};

TEST_F(CoreFixture, RepresentativeTwinLawOfTheFixture) {
    testing::ScriptedSession session;
    computeRepTwinLaws();
    ASSERT_EQ(repCount, 1);
    EXPECT_EQ(repState[1], 2);
    EXPECT_EQ(repFijSub[1], 5);  // F(1,2) is trivial
    // The exchanging element is the transposition that swaps S(1) and S(2).
    ASSERT_NE(repTransPos[1], 0);
    int t = tables.pgNum[kG][repTransPos[1]];
    EXPECT_EQ(permTable[repTransPos[1]][1], 2);
    EXPECT_EQ(permTable[repTransPos[1]][2], 1);
    EXPECT_FALSE(repJIsG[1]);
    EXPECT_EQ(elementsOfSub(tables.subGroup[kG][repJSub[1]]), (std::set<int>{1, t}));
    EXPECT_TRUE(repKIsG[1]);
    EXPECT_EQ(repKSub[1], 0);
    EXPECT_EQ(kijCount, 6);
}

TEST_F(CoreFixture, LookupFindsTheSubgroupWhateverTheOrderOfTheList) {
    struct Case {
        std::vector<std::int16_t> list;
        CandidateList which;
        int expected;  // position in G's list
    };
    const Case cases[] = {
        {{3, 1, 2}, CandidateList::Fij, 1},
        {{2, 3, 1}, CandidateList::Kij, 1},
        {{6, 1}, CandidateList::Jij, 4},
        {{1, 5}, CandidateList::Fij, 3},
        {{1}, CandidateList::Kij, 5},
        {{1, 4, 5}, CandidateList::Fij, 0},      // three elements, not a subgroup
        {{1, 2, 3, 4}, CandidateList::Jij, 0},   // no listed subgroup of order 4
        {{1, 2, 3, 4, 5, 6}, CandidateList::Kij, 0},  // G itself is not in its own list
    };
    for (const Case& c : cases) {
        std::vector<std::int16_t> list1{0};
        list1.insert(list1.end(), c.list.begin(), c.list.end());
        EXPECT_EQ(lookupListedSubgroup(list1.data(), static_cast<std::int16_t>(c.list.size()), c.which),
                  c.expected)
            << "list of " << c.list.size();
    }
    // The candidate lists: positions for F and J, family numbers for K.
    std::int16_t order2[] = {0, 1, 6};
    lookupListedSubgroup(order2, 2, CandidateList::Jij);
    EXPECT_EQ(jijCandCount, 3);
    EXPECT_EQ((std::array<int, 3>{jijCands[1], jijCands[2], jijCands[3]}), (std::array<int, 3>{2, 3, 4}));
    // With G's list in another order than the family's, the K list holds family numbers.
    tables.subGroup[kG] = {0, 5, 4, 3, 2, 1};
    kijCands.fill(0);
    EXPECT_EQ(lookupListedSubgroup(order2, 2, CandidateList::Kij), 2);
    EXPECT_EQ((std::array<int, 4>{kijCands[1], kijCands[2], kijCands[3], kijCands[4]}),
              (std::array<int, 4>{4, 3, 2, 0}));
    EXPECT_EQ(lookupListedSubgroup(order2, 2, CandidateList::Fij), 2);
    EXPECT_EQ(fijCands[1], 2);
}

TEST_F(CoreFixture, ClosureGrowsTheListToTheGeneratedGroup) {
    struct Case {
        std::vector<std::int16_t> start;
        std::set<int> expected;
    };
    const Case cases[] = {
        {{1, 4}, {1, 4}},
        {{4, 2}, {1, 2, 3, 4, 5, 6}},
        {{2}, {1, 2, 3}},
        {{5, 6}, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        kijCount = static_cast<std::int16_t>(c.start.size());
        for (std::size_t a = 0; a < c.start.size(); ++a) kijElems[a + 1] = c.start[a];
        closeUnderProducts();
        std::set<int> got(kijElems.begin() + 1, kijElems.begin() + 1 + kijCount);
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(static_cast<std::size_t>(kijCount), c.expected.size()) << "an element appended twice";
        // The list given is kept in front.
        for (std::size_t a = 0; a < c.start.size(); ++a) EXPECT_EQ(kijElems[a + 1], c.start[a]);
    }
}

// Runs the computation and returns the fatal exit it ends with.
platform::FatalExit fatalOf(void (*run)()) {
    try {
        run();
    } catch (const platform::FatalExit& e) {
        return e;
    }
    return platform::FatalExit(0, "no fatal error");
}

TEST_F(CoreFixture, MissingIntersectionIsReportedAsError201) {
    testing::ScriptedSession session;
    removeFromList(5);  // the trivial group, which F(1,2) is
    platform::FatalExit e = fatalOf(computeRepTwinLaws);
    EXPECT_EQ(e.code(), 201);
    std::string what = e.what();
    EXPECT_NE(what.find("error 201"), std::string::npos) << what;
    EXPECT_NE(what.find("F(1,j)"), std::string::npos) << what;
    EXPECT_NE(what.find("{S(1),S(2)}"), std::string::npos) << what;
    EXPECT_NE(what.find("subgroup list of G"), std::string::npos) << what;
}

TEST_F(CoreFixture, MissingSymmetryGroupIsReportedAsError201) {
    testing::ScriptedSession session;
    computeRepTwinLaws();
    const int jFamily = tables.subGroup[kG][repJSub[1]];
    removeFromList(jFamily);
    platform::FatalExit e = fatalOf(computeRepTwinLaws);
    EXPECT_EQ(e.code(), 201);
    std::string what = e.what();
    EXPECT_NE(what.find("J(1,j)"), std::string::npos) << what;
    EXPECT_NE(what.find("{S(1),S(2)}"), std::string::npos) << what;
}

TEST_F(CoreFixture, TooManyCandidatesAreADataFaultNotAnOverflow) {
    // G's list names the same order-2 subgroup again and again.
    struct Case {
        int listed;
        CandidateList which;
        bool fails;
    };
    const Case cases[] = {
        {32, CandidateList::Kij, false},
        {33, CandidateList::Kij, true},
        {50, CandidateList::Jij, false},
        {51, CandidateList::Jij, true},
        {97, CandidateList::Fij, false},
    };
    for (const Case& c : cases) {
        tables.numSub[kG] = static_cast<std::int16_t>(c.listed);
        for (int k = 1; k <= c.listed; ++k) tables.subGroup[kG][k] = 2;
        std::int16_t list[] = {0, 1, 4};
        try {
            EXPECT_EQ(lookupListedSubgroup(list, 2, c.which), 1);
            EXPECT_FALSE(c.fails) << c.listed;
        } catch (const platform::FatalExit& e) {
            EXPECT_TRUE(c.fails) << c.listed;
            EXPECT_EQ(e.code(), 201);
            EXPECT_NE(std::string(e.what()).find("candidate list"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace orv
