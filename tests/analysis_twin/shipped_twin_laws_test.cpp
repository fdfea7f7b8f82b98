// The twin laws of the representative domain pairs and the classes of domain pairs, for every
// (G, F) of the shipped data, checked against group arithmetic done here from the tables.

#include <map>
#include <utility>

#include "platform/fatal.hpp"
#include "tests/analysis_twin/twin_support.hpp"

namespace orv {
namespace {

using namespace twintest;

struct Chain {
    IntSet g, f;
    std::vector<IntSet> cosets;  // [1..n], the left coset of each state

    int stateOf(int h) const {
        for (std::size_t i = 1; i < cosets.size(); ++i)
            if (cosets[i].count(h)) return static_cast<int>(i);
        return 0;
    }
    IntSet doubleCoset(int c) const {
        IntSet s;
        for (int a : f)
            for (int b : f) s.insert(mul(mul(a, c), b));
        return s;
    }
};

Chain independentChain() {
    Chain ch;
    ch.g = elementsOfG();
    ch.f = subgroupElements(famF());
    ch.cosets.resize(stateCount + 1);
    for (int i = 1; i <= stateCount; ++i) ch.cosets[i] = leftCoset(stateRep[i], ch.f);
    return ch;
}

void checkRepresentatives(const Chain& ch, const std::string& where) {
    // One representative per double coset other than F, the first state of its double coset.
    std::set<IntSet> all;
    for (int i = 1; i <= stateCount; ++i) all.insert(ch.doubleCoset(stateRep[i]));
    ASSERT_EQ(repCount + 1, static_cast<int>(all.size())) << where;
    std::set<IntSet> seen{ch.f};
    for (int x = 1; x <= repCount; ++x) {
        const int j = repState[x];
        IntSet d = ch.doubleCoset(stateRep[j]);
        EXPECT_TRUE(seen.insert(d).second) << where << " x=" << x;
        for (int i = 1; i < j; ++i) EXPECT_NE(ch.doubleCoset(stateRep[i]), d) << where << " j=" << j;
        if (x > 1) EXPECT_LT(repState[x - 1], j) << where;
    }
}

void checkTwinLaws(const Chain& ch, const std::string& where) {
    const int groupOrder = static_cast<int>(ch.g.size());
    for (int x = 1; x <= repCount; ++x) {
        const int j = repState[x];
        const int c = stateRep[j];
        const std::string at = where + " j=" + std::to_string(j);

        IntSet fj;
        for (int a : ch.f) fj.insert(mul(mul(c, a), inv(c)));
        IntSet fij;
        for (int a : ch.f)
            if (fj.count(a)) fij.insert(a);
        EXPECT_EQ(subgroupElements(repFijSub[x]), fij) << at;

        int firstExchanging = 0;
        for (int e = 1; e <= groupOrder && firstExchanging == 0; ++e) {
            int t = tables.pgNum[selection.groupG][e];
            if (ch.stateOf(t) == j && ch.stateOf(mul(t, c)) == 1) firstExchanging = e;
        }
        EXPECT_EQ(repTransPos[x], firstExchanging) << at;

        if (repTransPos[x] != 0) {
            const int t = tables.pgNum[selection.groupG][repTransPos[x]];
            IntSet jj = fij;
            for (int a : fij) jj.insert(mul(t, a));
            EXPECT_EQ(jj.size(), 2 * fij.size()) << at;
            EXPECT_EQ(generated(jj), jj) << at << ": J is not a group";
            EXPECT_EQ(static_cast<bool>(repJIsG[x]), static_cast<int>(jj.size()) == groupOrder) << at;
            if (!repJIsG[x]) EXPECT_EQ(subgroupElements(tables.subGroup[selection.groupG][repJSub[x]]), jj) << at;
        }

        IntSet gen = ch.f;
        gen.insert(c);
        IntSet k = generated(gen);
        EXPECT_EQ(static_cast<bool>(repKIsG[x]), k == ch.g) << at;
        if (repKIsG[x]) {
            EXPECT_EQ(repKSub[x], 0) << at;
        } else {
            EXPECT_EQ(subgroupElements(repKSub[x]), k) << at;
        }
    }
}

void checkClasses(const Chain& ch, const std::string& where) {
    static DomainPairClasses classes;
    computeClassMembers(classes);
    const int n = stateCount;
    EXPECT_EQ(classes.classSize[0], n) << where;
    std::set<std::pair<int, int>> every;
    for (int i = 1; i <= n; ++i) every.insert({i, i});
    int total = n;
    for (int x = 1; x <= repCount; ++x) {
        const int j = repState[x];
        EXPECT_EQ(classes.classPairs[x][1], (ClassPair{1, static_cast<std::int16_t>(j)})) << where;
        std::set<std::pair<int, int>> orbit;
        for (int g : ch.g) orbit.insert({ch.stateOf(g), ch.stateOf(mul(g, stateRep[j]))});
        std::set<std::pair<int, int>> listed;
        for (int p = 1; p <= classes.classSize[x]; ++p) {
            listed.insert({classes.classPairs[x][p].first, classes.classPairs[x][p].second});
            every.insert({classes.classPairs[x][p].first, classes.classPairs[x][p].second});
        }
        EXPECT_EQ(static_cast<int>(listed.size()), classes.classSize[x]) << where << ": a pair listed twice";
        EXPECT_EQ(listed, orbit) << where << " x=" << x;
        // Both orderings of the representative pair exactly when an element exchanges them.
        EXPECT_EQ(listed.count({j, 1}) == 1, repTransPos[x] != 0) << where << " j=" << j;
        total += classes.classSize[x];
    }
    EXPECT_EQ(total, n * n) << where;
    EXPECT_EQ(static_cast<int>(every.size()), n * n) << where << ": classes overlap";
}

TEST(ShippedTwinLaws, EveryGroupAndSubgroup) {
    testing::loadShippedTables();
    int pairs = 0;
    for (int g = 2; g <= 32; ++g) {
        for (int k = 1; k <= tables.numSub[g]; ++k) {
            ++pairs;
            runChain(g, k);
            const std::string where = trimmed(tables.pgSymbol[1][g].view()) + " > " + intlSubSymbol(famF());
            Chain ch = independentChain();
            checkRepresentatives(ch, where);
            checkTwinLaws(ch, where);
            checkClasses(ch, where);
        }
    }
    EXPECT_EQ(pairs, 433);
}

// The expected twin law of one class, by International symbols; "G" stands for G itself, and
// an empty symbol for a group given by its order only.
struct ExpectedClass {
    std::string fij;
    int fijOrder;
    std::string j;  // "None" when no element exchanges the two states
    int jOrder;
    std::string k;
};

struct KnownCase {
    int groupG;
    std::string f;
    int states;
    std::vector<ExpectedClass> classes;
};

bool matches(int x, const ExpectedClass& e) {
    const int g = selection.groupG;
    if (!e.fij.empty() && repFijSub[x] != familyNumber(g, e.fij)) return false;
    if (static_cast<int>(subgroupElements(repFijSub[x]).size()) != e.fijOrder) return false;
    if (e.j == "None") {
        if (repTransPos[x] != 0) return false;
    } else {
        if (repTransPos[x] == 0) return false;
        if (e.j == "G") {
            if (!repJIsG[x]) return false;
        } else {
            if (repJIsG[x]) return false;
            if (!e.j.empty() && repJSub[x] != testing::subgroupPosition(g, e.j)) return false;
            if (tables.subSize[fam()][tables.subGroup[g][repJSub[x]]] != e.jOrder) return false;
        }
    }
    if (e.k == "G") return repKIsG[x] && repKSub[x] == 0;
    return !repKIsG[x] && repKSub[x] == familyNumber(g, e.k);
}

TEST(ShippedTwinLaws, KnownTwinLaws) {
    testing::loadShippedTables();
    const KnownCase cases[] = {
        {32, "4z mx mxy", 6,
         {{"4z mx mxy", 8, "4z/mz mx mxy", 16, "4z/mz mx mxy"}, {"", 2, "", 4, "G"}}},
        {15, "2x my mz", 4,
         {{"", 4, "mx my mz", 8, "mx my mz"}, {"mz", 2, "2xy mx-y mz", 4, "G"}}},
        {23, "2z/mz", 3, {{"2z/mz", 4, "None", 0, "G"}, {"2z/mz", 4, "None", 0, "G"}}},
    };
    for (const KnownCase& c : cases) {
        const int k = testing::subgroupPosition(c.groupG, c.f);
        ASSERT_NE(k, 0) << c.f << " is not listed for G = " << c.groupG;
        runChain(c.groupG, k);
        EXPECT_EQ(stateCount, c.states) << c.f;
        ASSERT_EQ(repCount, static_cast<int>(c.classes.size())) << c.f;
        // Each expected class is met by exactly one representative.
        for (const ExpectedClass& e : c.classes) {
            int found = 0;
            for (int x = 1; x <= repCount; ++x) found += matches(x, e) ? 1 : 0;
            EXPECT_EQ(found, c.groupG == 23 ? 2 : 1) << c.f << ": class with J = " << e.j;
        }
        for (int x = 1; x <= repCount; ++x) {
            bool any = false;
            for (const ExpectedClass& e : c.classes) any = any || matches(x, e);
            EXPECT_TRUE(any) << c.f << ": unexpected twin law for j = " << repState[x];
        }
    }
}

// Tables that do not list the twinning group of a representative pair: the program stops
// with error 201 instead of printing G's symbol for a group smaller than G.
TEST(ShippedTwinLaws, UnlistedTwinningGroupEndsWithError201) {
    testing::loadShippedTables();
    const int g = 15;  // 4/mmm > -1
    runChain(g, testing::subgroupPosition(g, "-1"));
    // A twinning group smaller than G that is neither F(1,j) nor J(1,j) of any pair, so that
    // its lookup is the first to fail.
    auto foundBefore = [g](int sub) {
        for (int x = 1; x <= repCount; ++x) {
            if (repFijSub[x] == sub) return true;
            if (repTransPos[x] != 0 && !repJIsG[x] && tables.subGroup[g][repJSub[x]] == sub) return true;
        }
        return false;
    };
    int target = 0;
    for (int x = 1; x <= repCount && !target; ++x)
        if (!repKIsG[x] && !foundBefore(repKSub[x])) target = repKSub[x];
    ASSERT_NE(target, 0);
    // Replace the group in G's list by a listed subgroup of another order.
    int replacement = 0;
    for (int k = 1; k <= tables.numSub[g] && !replacement; ++k) {
        const int s = tables.subGroup[g][k];
        if (tables.subSize[fam()][s] != tables.subSize[fam()][target]) replacement = s;
    }
    ASSERT_NE(replacement, 0);
    for (int k = 1; k <= tables.numSub[g]; ++k)
        if (tables.subGroup[g][k] == target) tables.subGroup[g][k] = static_cast<std::int16_t>(replacement);
    try {
        computeRepTwinLaws();
        ADD_FAILURE() << "K(1,j) was not found and no error was reported";
    } catch (const platform::FatalExit& e) {
        EXPECT_EQ(e.code(), 201);
        const std::string msg = e.what();
        EXPECT_EQ(msg.rfind("error 201: ", 0), 0u) << msg;
        EXPECT_NE(msg.find("K(1,j)"), std::string::npos) << msg;
    }
    testing::loadShippedTables();
}

}  // namespace
}  // namespace orv
