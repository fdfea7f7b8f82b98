// The twin-law core on a small hand-made group: the symmetric group of three letters, the
// point group 32 as G in the hexagonal family, with F one of its three order-2 subgroups.
// The fixture also builds the descent of G > {1, 4} by hand, so that the core is tested on
// its own, apart from the stages that compute the states.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "analysis/analysis_error.hpp"
#include "analysis/descent.hpp"
#include "tests/support/scripted.hpp"

namespace orv {
namespace {

constexpr int kG = 18;  // 32
constexpr int kFam = 2;
constexpr PointGroupNo kGroup{kG};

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

int inverse(int a) {
    for (int b = 1; b <= 6; ++b)
        if (product(a, b) == 1) return b;
    return 0;
}

std::set<int> asInts(ElementSet s) {
    std::set<int> r;
    for (ElementNo e : s) r.insert(e.value());
    return r;
}

ElementSet asSet(const std::vector<int>& elements) {
    ElementSet s;
    for (int e : elements) s.insert(ElementNo{e});
    return s;
}

class CoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        t.pgType[kG] = kFam;
        t.pgSize[kG] = 6;
        t.pgSymbol[1][kG].assign("32     ");
        for (int e = 1; e <= 6; ++e) {
            t.pgNum[kG][e] = static_cast<std::int16_t>(e);
            for (int f = 1; f <= 6; ++f) t.mulTable[kFam][e][f] = static_cast<std::int16_t>(product(e, f));
            t.invTable[kFam][e] = static_cast<std::int16_t>(inverse(e));
            std::string symbol = "e";
            symbol += std::to_string(e);
            t.elSymbol[3][e].assign(symbol);
        }
        // Family subgroups: 1 the 3-cycles, 2..4 the transpositions, 5 the trivial group.
        setSub(1, {1, 2, 3}, "3z");
        setSub(2, {1, 4}, "2a");
        setSub(3, {1, 5}, "2b");
        setSub(4, {1, 6}, "2c");
        setSub(5, {1}, "1");
        t.numSub[kG] = 5;
        for (int k = 1; k <= 5; ++k) t.subGroup[kG][k] = static_cast<std::int16_t>(k);
        t.index();
        fillStates();
    }

    void setSub(int s, std::initializer_list<int> elems, std::string_view symbol) {
        t.subSize[kFam][s] = static_cast<std::int16_t>(elems.size());
        int a = 0;
        for (int e : elems) t.elSub[kFam][s][++a] = static_cast<std::int16_t>(e);
        t.subSymbol[3][s].assign(symbol);
    }

    // G > F = {1, 4} (position 2): the three states g·F with g = 1, 2, 3, their stabilisers
    // and the permutation table.
    void fillStates() {
        d = Descent{};
        d.g = kGroup;
        d.f = ListPosition{2};
        d.family = Family::Hexagonal;
        d.famF = FamilySubgroupNo{2};
        d.stage = Stage::Permutations;
        d.orderF = 2;
        d.stateCount = 3;
        for (int i = 1; i <= 3; ++i) {
            d.cosetElements.push_back(ElementNo{i});
            d.cosetElements.push_back(ElementNo{product(i, 4)});
            d.stateRep.push_back(ElementNo{i});
            const int conj = product(product(i, 4), inverse(i));
            d.stabiliser.push_back(FamilySubgroupNo{conj - 2});  // element 4, 5, 6 -> sub 2, 3, 4
        }
        // Two double cosets: F, and the four elements outside it.
        d.separators = {CosetSeparator::EndOfDoubleCoset, CosetSeparator::SameDoubleCoset,
                        CosetSeparator::EndOfDoubleCoset};
        for (int e = 1; e <= 6; ++e)
            for (int i = 1; i <= 3; ++i) d.permutation.push_back(StateNo{stateOf(product(e, i))});
    }

    static int stateOf(int h) {
        for (int i = 1; i <= 3; ++i)
            if (h == i || h == product(i, 4)) return i;
        return 0;
    }

    void removeFromList(int familySub) {
        auto& list = t.subGroup[kG];
        int n = t.numSub[kG];
        auto end = std::remove(list.begin() + 1, list.begin() + 1 + n, familySub);
        *end = 0;
        t.numSub[kG] = static_cast<std::int16_t>(n - 1);
        t.index();
    }

    std::set<int> elementsOfSub(FamilySubgroupNo s) const { return asInts(t.elements(Family::Hexagonal, s)); }

    Tables t{};
    Descent d;  // G > {1, 4}, built by hand
};

TEST_F(CoreFixture, RepresentativeTwinLawOfTheFixture) {
    const TwinLaw law = twinLaw(t, d, StateNo{1}, StateNo{2});
    EXPECT_EQ(law.i, StateNo{1});
    EXPECT_EQ(law.j, StateNo{2});
    EXPECT_EQ(law.fi, FamilySubgroupNo{2});
    EXPECT_EQ(law.fij, FamilySubgroupNo{5});  // F(1,2) is trivial
    // The exchanging element is the transposition that swaps S(1) and S(2).
    ASSERT_TRUE(law.exchanging.valid());
    const int x = t.pgNum[kG][law.exchanging.value()];
    EXPECT_EQ(x, 6);
    EXPECT_EQ(d.image(law.exchanging, StateNo{1}), StateNo{2});
    EXPECT_EQ(d.image(law.exchanging, StateNo{2}), StateNo{1});
    EXPECT_FALSE(law.J.isG);
    EXPECT_EQ(elementsOfSub(law.J.sub), (std::set<int>{1, x}));
    // The carrying element is the first of G that takes S(1) to S(2): the 3-cycle 2.
    EXPECT_EQ(law.carrying, PositionInG{2});
    EXPECT_TRUE(law.K.isG);
    EXPECT_FALSE(law.K.sub.valid());

    // The whole analysis finds the states built by hand, one class of all six pairs of
    // different states, and the same twin law for its representative.
    const Descent whole = analyseUpTo(t, kGroup, ListPosition{2}, Stage::TwinLaws);
    EXPECT_EQ(whole.stateCount, 3);
    EXPECT_EQ(whole.separators, d.separators);
    EXPECT_EQ(whole.stabiliser, d.stabiliser);
    EXPECT_EQ(whole.permutation, d.permutation);
    ASSERT_EQ(whole.classes.size(), 1u);
    EXPECT_EQ(whole.classes[0], (PairClass{StateNo{2}, 0, 6}));
    ASSERT_EQ(whole.twinLaws.size(), 1u);
    EXPECT_EQ(whole.twinLaws[0], law);
}

// The twin laws of pairs of G > 1 and G > F of order 2, worked by hand from the products: the
// exchanging element x with x·S(i) = S(j) and x·S(j) = S(i), J(i,j) = F(i,j) + x·F(i,j), and
// K(i,j) generated by F(i) and the first element carrying S(i) to S(j).
TEST_F(CoreFixture, TwinLawsOfPairsWorkedByHand) {
    struct Case {
        int f;  // F's position in G's list
        int i, j;
        int exchanging;  // element number; 0: none
        std::set<int> J, K;
    };
    const std::set<int> G{1, 2, 3, 4, 5, 6};
    const Case cases[] = {
        // G > 1: S(k) = {k}, the pair is carried by j·i^-1 alone.
        {5, 1, 4, 4, {1, 4}, {1, 4}},  // a transposition generates itself and 1
        {5, 1, 2, 0, {}, {1, 2, 3}},   // a 3-cycle: its square joins; 2·2 = 3 does not exchange
        {5, 4, 5, 0, {}, {1, 2, 3}},   // carried by 5·4 = 3
        {5, 4, 2, 6, {1, 6}, {1, 6}},  // carried and exchanged by 2·4 = 6
        // G > {1, 4}: S(2) = {2, 6}; F(2) = {1, 5}.
        {2, 1, 2, 6, {1, 6}, G},  // < 4, 2 > is G
        // G > {1, 5}: S(3) = {6, 3}; F(3) = {1, 4}.
        {3, 1, 3, 6, {1, 6}, G},  // < 5, 3 > is G
    };
    for (const Case& c : cases) {
        const std::string where =
            "F at " + std::to_string(c.f) + ", pair " + std::to_string(c.i) + "," + std::to_string(c.j);
        const Descent e = analyseUpTo(t, kGroup, ListPosition{c.f}, Stage::Permutations);
        const TwinLaw law = twinLaw(t, e, StateNo{c.i}, StateNo{c.j});
        EXPECT_EQ(elementsOfSub(law.fij), (std::set<int>{1})) << where;
        EXPECT_EQ(law.exchanging.valid() ? t.pgNum[kG][law.exchanging.value()] : 0, c.exchanging) << where;
        if (c.exchanging != 0) {
            EXPECT_FALSE(law.J.isG) << where;
            EXPECT_EQ(elementsOfSub(law.J.sub), c.J) << where;
        }
        EXPECT_EQ(law.K.isG, c.K == G) << where;
        if (c.K != G) {
            EXPECT_EQ(elementsOfSub(law.K.sub), c.K) << where;
        }
    }
}

// A subgroup is found by its elements, whatever the order they come in; G itself is not in
// its own list.
TEST_F(CoreFixture, LookupFindsTheSubgroupByItsElements) {
    struct Case {
        std::vector<int> elements;
        int expected;  // position in G's list; 0: none
    };
    const Case cases[] = {
        {{3, 1, 2}, 1},
        {{2, 3, 1}, 1},
        {{6, 1}, 4},
        {{1, 5}, 3},
        {{1}, 5},
        {{1, 4, 5}, 0},           // three elements, not a subgroup
        {{1, 2, 3, 4}, 0},        // no listed subgroup of order 4
        {{1, 2, 3, 4, 5, 6}, 0},  // G itself is not in its own list
    };
    for (const Case& c : cases) {
        EXPECT_EQ(t.findListed(kGroup, asSet(c.elements)), ListPosition{c.expected}) << "list of " << c.elements.size();
    }
}

// With G's list in another order than the family's, every group of a twin law is still named
// by its family subgroup number, not by its position in G's list.
TEST_F(CoreFixture, TwinLawNamesFamilySubgroupsWhateverTheOrderOfTheList) {
    t.subGroup[kG] = {0, 5, 4, 3, 2, 1};
    t.index();
    EXPECT_EQ(t.findListed(kGroup, asSet({1, 6})), ListPosition{2});
    EXPECT_EQ(t.listed(kGroup, ListPosition{2}), FamilySubgroupNo{4});
    EXPECT_EQ(t.findListed(kGroup, asSet({1})), ListPosition{1});

    // G > 1, F now first in the list: the pair {S(4),S(2)} has F(4,2) = 1 (family 5),
    // J(4,2) = K(4,2) = {1, 6} (family 4, at position 2).
    const Descent e = analyseUpTo(t, kGroup, ListPosition{1}, Stage::Permutations);
    EXPECT_EQ(e.famF, FamilySubgroupNo{5});
    const TwinLaw law = twinLaw(t, e, StateNo{4}, StateNo{2});
    EXPECT_EQ(law.fi, FamilySubgroupNo{5});
    EXPECT_EQ(law.fij, FamilySubgroupNo{5});
    ASSERT_TRUE(law.exchanging.valid());
    EXPECT_EQ(law.J.sub, FamilySubgroupNo{4});
    EXPECT_EQ(law.K.sub, FamilySubgroupNo{4});

    // The hand-made descent of G > {1, 4}: J(1,2) = {1, 6}, F(1,2) = 1.
    const TwinLaw rep = twinLaw(t, d, StateNo{1}, StateNo{2});
    EXPECT_EQ(rep.fij, FamilySubgroupNo{5});
    EXPECT_EQ(rep.J.sub, FamilySubgroupNo{4});
}

// Runs the computation and returns the analysis error it ends with.
template <typename Run>
AnalysisError errorOf(Run run) {
    try {
        run();
    } catch (const AnalysisError& e) {
        return e;
    }
    return AnalysisError(ErrorKind::Input, "no analysis error");
}

TEST_F(CoreFixture, MissingIntersectionIsReportedAsError201) {
    testing::ScriptedSession session;
    removeFromList(5);  // the trivial group, which F(1,2) is
    AnalysisError e = errorOf([&] { (void)analyseUpTo(t, kGroup, ListPosition{2}, Stage::TwinLaws); });
    EXPECT_EQ(e.kind(), ErrorKind::Data);
    std::string what = e.what();
    EXPECT_EQ(what.rfind("F(1,2)", 0), 0u) << what;  // the front end adds the error number
    EXPECT_NE(what.find("F(1,2)"), std::string::npos) << what;
    EXPECT_NE(what.find("{S(1),S(2)}"), std::string::npos) << what;
    EXPECT_NE(what.find("not among the subgroups listed for G"), std::string::npos) << what;
    EXPECT_EQ(session.console.output, "");
}

TEST_F(CoreFixture, MissingSymmetryGroupIsReportedAsError201) {
    testing::ScriptedSession session;
    const TwinLaw law = twinLaw(t, d, StateNo{1}, StateNo{2});
    ASSERT_TRUE(law.exchanging.valid());
    ASSERT_FALSE(law.J.isG);
    removeFromList(law.J.sub.value());
    AnalysisError e = errorOf([&] { (void)twinLaw(t, d, StateNo{1}, StateNo{2}); });
    EXPECT_EQ(e.kind(), ErrorKind::Data);
    std::string what = e.what();
    EXPECT_NE(what.find("J(1,2)"), std::string::npos) << what;
    EXPECT_NE(what.find("{S(1),S(2)}"), std::string::npos) << what;
}

// G's list names the same order-2 subgroup again and again, up to the capacity of the list:
// the lookup finds its first entry and nothing overflows.
TEST_F(CoreFixture, ManySubgroupsOfOneOrderAreNoFault) {
    for (int listed : {32, 33, 50, 51, 97}) {
        t.numSub[kG] = static_cast<std::int16_t>(listed);
        for (int k = 1; k <= listed; ++k) t.subGroup[kG][k] = 2;
        t.index();
        EXPECT_EQ(t.findListed(kGroup, asSet({1, 4})), ListPosition{1}) << listed;
        EXPECT_FALSE(t.findListed(kGroup, asSet({1, 5})).valid()) << listed;
        EXPECT_EQ(t.listPosition(kGroup, FamilySubgroupNo{2}), ListPosition{1}) << listed;
    }
}

}  // namespace
}  // namespace orv
