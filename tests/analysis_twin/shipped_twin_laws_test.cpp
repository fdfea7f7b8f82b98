// The twin laws of the representative domain pairs and the classes of domain pairs, for every
// (G, F) of the shipped data, checked against group arithmetic done here from the tables.

#include <map>
#include <memory>
#include <utility>

#include "analysis/analysis_error.hpp"
#include "tests/analysis_twin/twin_support.hpp"

namespace orv {
namespace {

using namespace twintest;

// The group theory of one descent, from the raw tables and the representatives g(i).
struct Chain {
    // Elements are plain numbers here, those that pgNum holds for G, so the sets can be compared
    // directly whatever order they were built in.
    Arithmetic a;
    IntSet g, f;
    std::vector<IntSet> cosets;  // [1..n], the left coset of each state

    // Returns the state that h carries S(1) to. Left cosets of F are disjoint, so the first hit is
    // the one hit. An element in no coset gives 0, which equals no state number because states
    // count from 1.
    int stateOf(int h) const {
        for (std::size_t i = 1; i < cosets.size(); ++i)
            if (cosets[i].count(h)) return static_cast<int>(i);
        return 0;
    }
    // Builds F c F, the set that collects all states F can move the state of c to. Repeated
    // products collapse in the set, and for c inside F the result is F itself.
    IntSet doubleCoset(int c) const {
        IntSet s;
        for (int x : f)
            for (int y : f) s.insert(a.mul(a.mul(x, c), y));
        return s;
    }
};

// From the descent this takes G, F, the number of states and the representatives g(i); the cosets
// are multiplied out afresh. F has to be filled in before the loop, since each coset is g(i) times
// F.
Chain independentChain(const Tables& t, const Descent& d) {
    Chain ch{Arithmetic(t, d.g.value()), elementsOfG(t, d.g.value()), {}, {}};
    ch.f = ch.a.subgroupElements(d.famF);
    // One slot more than there are states: slot 0 stays empty so that the index is the state
    // number.
    ch.cosets.resize(static_cast<std::size_t>(d.stateCount) + 1);
    for (int i = 1; i <= d.stateCount; ++i) ch.cosets[i] = ch.a.leftCoset(d.rep(StateNo{i}).value(), ch.f);
    return ch;
}

int repOf(const Descent& d, int i) { return d.rep(StateNo{i}).value(); }

void checkRepresentatives(const Descent& d, const Chain& ch, const std::string& where) {
    // One representative per double coset other than F, the first state of its double coset.
    const int repCount = static_cast<int>(d.twinLaws.size());
    // The loop below indexes both vectors with the same x, so unequal sizes have to stop the check
    // here.
    ASSERT_EQ(d.classes.size(), d.twinLaws.size()) << where;
    std::set<IntSet> all;
    // States in one double coset give the same set and collapse to one entry. For 4z mx mxy in
    // m-3m the six states fall into 1 + 1 + 4, so three sets remain: F's own and those of two
    // representatives.
    for (int i = 1; i <= d.stateCount; ++i) all.insert(ch.doubleCoset(repOf(d, i)));
    ASSERT_EQ(repCount + 1, static_cast<int>(all.size())) << where;
    EXPECT_EQ(d.classCount(), repCount + 1) << where;
    // Starting with F makes the insertion below fail for a representative that lies in F, as well
    // as for two representatives of the same double coset.
    std::set<IntSet> seen{ch.f};
    for (int x = 1; x <= repCount; ++x) {
        const TwinLaw& law = d.twinLaws[static_cast<std::size_t>(x - 1)];
        const int j = law.j.value();
        EXPECT_EQ(law.i, StateNo{1}) << where;
        EXPECT_EQ(d.classes[static_cast<std::size_t>(x - 1)].j, law.j) << where;
        IntSet dc = ch.doubleCoset(repOf(d, j));
        EXPECT_TRUE(seen.insert(dc).second) << where << " x=" << x;
        // No lower state shares the double coset, so j is the smallest state number in it.
        for (int i = 1; i < j; ++i) EXPECT_NE(ch.doubleCoset(repOf(d, i)), dc) << where << " j=" << j;
        if (x > 1) {
            EXPECT_LT(d.twinLaws[static_cast<std::size_t>(x - 2)].j.value(), j) << where;
        }
    }
}

// Recomputes F(1,j), the two elements, J(1,j) and K(1,j) as element sets and compares these with
// the subgroup numbers in the result. The order matters: J is built from the F(1,j) and the
// exchanging element that were checked before it.
void checkTwinLaws(const Tables& t, const Descent& d, const Chain& ch, const std::string& where) {
    const int groupOrder = static_cast<int>(ch.g.size());
    const int g = d.g.value();
    for (const TwinLaw& law : d.twinLaws) {
        const int j = law.j.value();
        const int c = repOf(d, j);
        const std::string at = where + " j=" + std::to_string(j);
        EXPECT_EQ(law.fi, d.famF) << at;

        // Conjugating F by g(j) gives the group that fixes S(j). What it shares with F fixes both
        // states, which is F(1,j).
        IntSet fj;
        for (int x : ch.f) fj.insert(ch.a.mul(ch.a.mul(c, x), ch.a.inv(c)));
        IntSet fij;
        for (int x : ch.f)
            if (fj.count(x)) fij.insert(x);
        EXPECT_EQ(ch.a.subgroupElements(law.fij), fij) << at;

        // The search runs over positions in G's own list, not element numbers, and the result
        // stores positions too; pgNum translates. Both stay 0 if nothing is found. An exchanging
        // element also carries S(1) to S(j), so stopping at the first one cannot miss the first
        // carrying element.
        int firstExchanging = 0, firstCarrying = 0;
        for (int e = 1; e <= groupOrder && firstExchanging == 0; ++e) {
            int x = t.pgNum[g][e];
            if (ch.stateOf(x) != j) continue;
            if (firstCarrying == 0) firstCarrying = e;
            // x already takes S(1) to S(j); if x times g(j) lies in coset 1, x also takes S(j)
            // back to S(1).
            if (ch.stateOf(ch.a.mul(x, c)) == 1) firstExchanging = e;
        }
        EXPECT_EQ(law.exchanging.value(), firstExchanging) << at;
        EXPECT_EQ(law.carrying.value(), firstCarrying) << at;

        if (law.exchanging.valid()) {
            const int x = t.pgNum[g][law.exchanging.value()];
            // J is F(1,j) together with its coset by the exchanging element. That element moves
            // S(1), so it is outside F(1,j) and the size must double, for example from 8 to 16.
            // Generating from the set must add nothing, or it is not a group.
            IntSet jj = fij;
            for (int y : fij) jj.insert(ch.a.mul(x, y));
            EXPECT_EQ(jj.size(), 2 * fij.size()) << at;
            EXPECT_EQ(ch.a.generated(jj), jj) << at << ": J is not a group";
            EXPECT_EQ(law.J.isG, static_cast<int>(jj.size()) == groupOrder) << at;
            if (!law.J.isG) {
                EXPECT_EQ(ch.a.subgroupElements(law.J.sub), jj) << at;
                EXPECT_TRUE(t.listPosition(d.g, law.J.sub).valid()) << at << ": J is not listed for G";
            }
        }

        // F and g(j) generate K. When K is all of G the result must carry no subgroup number, so
        // readers have to test isG before using sub.
        IntSet gen = ch.f;
        gen.insert(c);
        IntSet k = ch.a.generated(gen);
        EXPECT_EQ(law.K.isG, k == ch.g) << at;
        if (law.K.isG) {
            EXPECT_FALSE(law.K.sub.valid()) << at;
        } else {
            EXPECT_EQ(ch.a.subgroupElements(law.K.sub), k) << at;
            EXPECT_TRUE(t.listPosition(d.g, law.K.sub).valid()) << at << ": K is not listed for G";
        }
    }
}

// Shows that the classes split all n * n ordered pairs without gap or overlap. For 4z mx mxy in
// m-3m, n is 6: the trivial class has 6 pairs, the others 48/8 = 6 and 48/2 = 24, together 36.
void checkClasses(const Descent& d, const Chain& ch, const std::string& where) {
    const int n = d.stateCount;
    std::set<std::pair<int, int>> every;
    for (int i = 1; i <= n; ++i) every.insert({i, i});
    int total = n;  // the trivial class
    int next = 0;   // the classes hold consecutive stretches of classPairs
    for (std::size_t x = 0; x < d.classes.size(); ++x) {
        const PairClass& c = d.classes[x];
        const int j = c.j.value();
        EXPECT_EQ(c.first, next) << where;
        next = c.first + c.count;
        const auto pairs = d.pairsOf(c);
        ASSERT_FALSE(pairs.empty()) << where;
        EXPECT_EQ(pairs[0], (StatePair{StateNo{1}, c.j})) << where;
        std::set<std::pair<int, int>> orbit;
        // An element g sends S(1) to the coset of g and S(j) to the coset of g times g(j). Running
        // g through G gives the whole orbit, with repeats dropped by the set.
        for (int g : ch.g) orbit.insert({ch.stateOf(g), ch.stateOf(ch.a.mul(g, repOf(d, j)))});
        std::set<std::pair<int, int>> listed;
        for (const StatePair& p : pairs) {
            listed.insert({p.first.value(), p.second.value()});
            every.insert({p.first.value(), p.second.value()});
        }
        EXPECT_EQ(static_cast<int>(listed.size()), c.count) << where << ": a pair listed twice";
        EXPECT_EQ(listed, orbit) << where << " x=" << x + 1;
        // Both orderings of the representative pair exactly when an element exchanges them.
        EXPECT_EQ(listed.count({j, 1}) == 1, d.twinLaws[x].exchanging.valid()) << where << " j=" << j;
        total += c.count;
    }
    EXPECT_EQ(static_cast<std::size_t>(next), d.classPairs.size()) << where;
    // The sum counts a shared pair twice while the set counts it once, so both reach n * n only if
    // the classes are disjoint and complete.
    EXPECT_EQ(total, n * n) << where;
    EXPECT_EQ(static_cast<int>(every.size()), n * n) << where << ": classes overlap";
}

TEST(ShippedTwinLaws, EveryGroupAndSubgroup) {
    const Tables& t = testing::shippedTables();
    int pairs = 0;
    for (int g = 2; g <= 32; ++g) {
        for (int k = 1; k <= t.numSub[g]; ++k) {
            ++pairs;
            const Descent d = analyseUpTo(t, PointGroupNo{g}, ListPosition{k}, Stage::TwinLaws);
            ASSERT_EQ(d.stage, Stage::TwinLaws);
            const std::string where = trimmedString(t.pgSymbol[1][g].view()) + " > " + intlSubSymbol(t, d.family, d.famF);
            const Chain ch = independentChain(t, d);
            checkRepresentatives(d, ch, where);
            checkTwinLaws(t, d, ch, where);
            checkClasses(d, ch, where);
        }
    }
    // The fixed total keeps the test from passing on tables that list fewer subgroups and so run
    // fewer cases.
    EXPECT_EQ(pairs, 433);
}

// The expected twin law of one class, by International symbols; "G" stands for G itself, and
// an empty symbol for a group given by its order only.
struct ExpectedClass {
    std::string fij;
    int fijOrder;
    std::string j;  // "None" when no element exchanges the two states
    // Compared only when J is a proper subgroup of G; for "None" and "G" the number is not looked
    // at.
    int jOrder;
    std::string k;
};

struct KnownCase {
    int groupG;
    std::string f;
    // The order of G divided by that of F, such as 48 / 8 = 6 for the first case.
    int states;
    std::vector<ExpectedClass> classes;
};

// An empty symbol skips the comparison by name but not the one by order. J.sub is read only after
// exchanging is valid and isG is false, since it means nothing otherwise.
bool matches(const Tables& t, const Descent& d, const TwinLaw& law, const ExpectedClass& e) {
    const int g = d.g.value();
    if (!e.fij.empty() && law.fij != familyNumber(t, g, e.fij)) return false;
    if (t.order(d.family, law.fij) != e.fijOrder) return false;
    if (e.j == "None") {
        if (law.exchanging.valid()) return false;
    } else {
        if (!law.exchanging.valid()) return false;
        if (e.j == "G") {
            if (!law.J.isG) return false;
        } else {
            if (law.J.isG) return false;
            if (!e.j.empty() && law.J.sub != familyNumber(t, g, e.j)) return false;
            if (t.order(d.family, law.J.sub) != e.jOrder) return false;
        }
    }
    if (e.k == "G") return law.K.isG && !law.K.sub.valid();
    return !law.K.isG && law.K.sub == familyNumber(t, g, e.k);
}

TEST(ShippedTwinLaws, KnownTwinLaws) {
    const Tables& t = testing::shippedTables();
    const KnownCase cases[] = {
        {32, "4z mx mxy", 6,
         {{"4z mx mxy", 8, "4z/mz mx mxy", 16, "4z/mz mx mxy"}, {"", 2, "", 4, "G"}}},
        {15, "2x my mz", 4,
         {{"", 4, "mx my mz", 8, "mx my mz"}, {"mz", 2, "2xy mx-y mz", 4, "G"}}},
        {23, "2z/mz", 3, {{"2z/mz", 4, "None", 0, "G"}, {"2z/mz", 4, "None", 0, "G"}}},
    };
    for (const KnownCase& c : cases) {
        const ListPosition k = testing::subgroupPosition(t, c.groupG, c.f);
        ASSERT_TRUE(k.valid()) << c.f << " is not listed for G = " << c.groupG;
        const Descent d = analyseUpTo(t, PointGroupNo{c.groupG}, k, Stage::TwinLaws);
        EXPECT_EQ(d.stateCount, c.states) << c.f;
        ASSERT_EQ(d.twinLaws.size(), c.classes.size()) << c.f;
        // Each expected class is met by exactly one representative.
        for (const ExpectedClass& e : c.classes) {
            int found = 0;
            for (const TwinLaw& law : d.twinLaws) found += matches(t, d, law, e) ? 1 : 0;
            // The two expected rows for group 23 are identical, so each matches both
            // representatives and the count is 2.
            EXPECT_EQ(found, c.groupG == 23 ? 2 : 1) << c.f << ": class with J = " << e.j;
        }
        // The converse check: every computed law must fit some expected row.
        for (const TwinLaw& law : d.twinLaws) {
            bool any = false;
            for (const ExpectedClass& e : c.classes) any = any || matches(t, d, law, e);
            EXPECT_TRUE(any) << c.f << ": unexpected twin law for j = " << law.j.value();
        }
    }
}

// Tables that do not list the twinning group of a representative pair: the program stops
// with error 201 instead of printing G's symbol for a group smaller than G.
TEST(ShippedTwinLaws, UnlistedTwinningGroupEndsWithError201) {
    const int g = 15;  // 4/mmm > -1
    const Descent d = analysed(g, "-1");
    ASSERT_FALSE(d.twinLaws.empty());
    // A twinning group smaller than G that is neither F(1,j) nor J(1,j) of any pair, so that
    // its lookup is the first to fail.
    auto foundBefore = [&d](FamilySubgroupNo sub) {
        for (const TwinLaw& law : d.twinLaws) {
            if (law.fij == sub) return true;
            if (law.exchanging.valid() && !law.J.isG && law.J.sub == sub) return true;
        }
        return false;
    };
    // Starts out invalid and keeps the first K that qualifies. K contains g(j), which is not in F,
    // so the target is never F and its replacement leaves F's own entry in the list alone.
    FamilySubgroupNo target;
    for (const TwinLaw& law : d.twinLaws) {
        if (!target.valid() && !law.K.isG && !foundBefore(law.K.sub)) target = law.K.sub;
    }
    ASSERT_TRUE(target.valid());
    // The tables with the group replaced in G's list by a listed subgroup of another order.
    auto t = std::make_unique<Tables>(testing::shippedTables());
    const int fam = t->pgType[g];
    int replacement = 0;
    for (int k = 1; k <= t->numSub[g] && !replacement; ++k) {
        const int s = t->subGroup[g][k];
        // A different order ensures that the replacement cannot pass for the group that was taken
        // out.
        if (t->subSize[fam][s] != t->subSize[fam][target.value()]) replacement = s;
    }
    ASSERT_NE(replacement, 0);
    for (int k = 1; k <= t->numSub[g]; ++k) {
        if (t->subGroup[g][k] == target.value()) t->subGroup[g][k] = static_cast<std::int16_t>(replacement);
    }
    // Called after the edit, so that whatever it derives from the lists reflects the changed one.
    t->index();
    try {
        (void)analyseUpTo(*t, d.g, d.f, Stage::TwinLaws);
        ADD_FAILURE() << "K(1,j) was not found and no error was reported";
    } catch (const AnalysisError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Data);
        const std::string msg = e.what();
        // The prefix shows that the lookup of K failed, and not an earlier one for F(1,j) or
        // J(1,j).
        EXPECT_EQ(msg.rfind("K(1,", 0), 0u) << msg;
        EXPECT_NE(msg.find("of the domain pair {S(1),S("), std::string::npos) << msg;
    }
}

}  // namespace
}  // namespace orv
