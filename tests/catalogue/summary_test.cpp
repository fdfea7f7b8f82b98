// The summary table of orvantis-catalogue, the --classes selection, and their invariants,
// checked against the shipped data by computations of the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/catalogue/catalogue_run.hpp"
#include "tests/support/scripted.hpp"
#include "tables/tables.hpp"

namespace orv::testing {
namespace {

const std::string kHeader =
    "G      F                order index  N:F classes  twin laws S(j): F(1,j); J(1,j); K(1,j) | ...";

// Each summary table is computed once per test program.
const SummaryTable& table(const std::vector<std::string>& args) {
    static std::map<std::vector<std::string>, SummaryTable> cache;
    auto it = cache.find(args);
    if (it == cache.end()) {
        CatalogueRun run = runCatalogue(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        it = cache.emplace(args, parseSummary(run.out)).first;
    }
    return it->second;
}

const SummaryRow* findRow(const SummaryTable& t, const std::string& g, const std::string& f) {
    for (const SummaryRow& r : t.rows) {
        if (r.g == g && r.f == f) return &r;
    }
    return nullptr;
}

std::string trimmedSymbol(std::string_view s) { return trimmedCopy(std::string(s)); }

// Computations on the shipped tables, independent of the analysis code.
const Tables& data() { return shippedTables(); }

struct Group {
    int g = 0, fam = 0;
    std::vector<int> elements;
};

Group groupOf(int g) {
    Group G{g, data().pgType[g], {}};
    for (int e = 1; e <= data().pgSize[g]; ++e) G.elements.push_back(data().pgNum[g][e]);
    return G;
}

std::set<int> subgroupElements(int fam, int s) {
    std::set<int> set;
    for (int a = 1; a <= data().subSize[fam][s]; ++a) set.insert(data().elSub[fam][s][a]);
    return set;
}

int mul(int fam, int a, int b) { return data().mulTable[fam][a][b]; }

std::set<int> conjugate(int fam, int x, const std::set<int>& h) {
    std::set<int> c;
    for (int e : h) c.insert(mul(fam, mul(fam, x, e), data().invTable[fam][x]));
    return c;
}

// The number of double cosets F x F in G.
int doubleCosetCount(const Group& G, const std::set<int>& f) {
    std::set<int> covered;
    int count = 0;
    for (int x : G.elements) {
        if (covered.count(x)) continue;
        ++count;
        for (int a : f) {
            for (int b : f) covered.insert(mul(G.fam, mul(G.fam, a, x), b));
        }
    }
    return count;
}

// [N_G(F):F], from the elements of G that normalise F.
int normaliserIndex(const Group& G, const std::set<int>& f) {
    int n = 0;
    for (int x : G.elements) {
        if (conjugate(G.fam, x, f) == f) ++n;
    }
    return n / static_cast<int>(f.size());
}

TEST(CatalogueSummary, HeaderIsTheDocumentedOneAndEveryListedPairHasARow) {
    const SummaryTable& t = table({});
    EXPECT_EQ(t.header, kHeader);
    EXPECT_EQ(table({"--summary"}).rows.size(), t.rows.size()) << "--summary is the default";

    CatalogueRun help = runCatalogue({"--help"});
    EXPECT_NE(help.out.find("Its first line is the column header"), std::string::npos);

    // One row for every G and every F listed for it, in the order of the lists.
    std::size_t r = 0;
    int listed = 0;
    for (int g = 1; g <= kPointGroups; ++g) {
        const int fam = data().pgType[g];
        for (int k = 1; k <= data().numSub[g]; ++k, ++r) {
            ++listed;
            ASSERT_LT(r, t.rows.size());
            EXPECT_EQ(t.rows[r].g, trimmedSymbol(data().pgSymbol[1][g].view()));
            EXPECT_EQ(t.rows[r].f, trimmedSymbol(data().subSymbol[(fam - 1) * 2 + 1][data().subGroup[g][k]].view()));
        }
    }
    EXPECT_EQ(listed, 433);
    EXPECT_EQ(t.rows.size(), 433u);
}

// Rows worked out by hand from the geometry of the operations.
TEST(CatalogueSummary, KnownRows) {
    struct Case {
        std::vector<std::string> args;
        std::string row;
    };
    const Case cases[] = {
        // Polar 4mm along z in m-3m: the states are the six directions +-x, +-y, +-z. S(2) is
        // -z (same stabiliser, exchanged by mz: J = K = 4/mmm); S(3) is +x, whose stabiliser
        // meets F in my, exchanged with +z by the mirror mz-x; 3p joins them into m-3m.
        {{"--group", "m-3m", "--subgroup", "4z mx mxy"},
         "m-3m   4z mx mxy            8     6    2       3  S(2): 4z mx mxy; 4z/mz mx mxy; 4z/mz mx mxy"
         " | S(3): my; 2zx mz-x my; m-3m"},
        {{"--group", "Oh", "--subgroup", "C4v(z,x)", "--notation", "schoenflies"},
         "Oh     C4v(z,x)             8     6    2       3  S(2): C4v(z,x); D4h(z,x); D4h(z,x)"
         " | S(3): Cs(y); C2v(zx,z-x); Oh"},
        // -1 > 1: the inversion exchanges the two states, and J and K are G itself.
        {{"--group", "2", "--subgroup", "1"}, "-1     1                    1     2    2       2  S(2): 1; -1; -1"},
        // A normal subgroup of index 2 in 6/mmm.
        {{"--group", "6/mmm", "--subgroup", "6z mx my"},
         "6/mmm  6z mx my            12     2    2       2  S(2): 6z mx my; 6/mmm; 6/mmm"},
        // mmm in 6/mmm: three orientations, none with the symmetry of another.
        {{"--group", "27", "--subgroup", "mx my mz"},
         "6/mmm  mx my mz             8     3    1       2  S(2): 2z/mz; mx'' my'' mz; 6/mmm"},
    };
    for (const Case& c : cases) {
        CatalogueRun run = runCatalogue(c.args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::vector<std::string> lines = splitLines(run.out);
        ASSERT_EQ(lines.size(), 2u) << run.out;
        EXPECT_EQ(lines[0], kHeader);
        EXPECT_EQ(lines[1], c.row);
    }
}

TEST(CatalogueSummary, TrivialFInCubicG) {
    // m-3m > 1: a state for each element; {S(1),S(j)} is exchanged exactly when g(j) is an
    // involution (9 two-fold rotations, 9 mirrors, the inversion), and K is the cyclic group
    // generated by g(j).
    CatalogueRun run = runCatalogue({"--group", "32", "--subgroup", "C1"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    SummaryTable t = parseSummary(run.out);
    ASSERT_EQ(t.rows.size(), 1u);
    const SummaryRow& r = t.rows[0];
    EXPECT_EQ(r.f, "1");
    EXPECT_EQ(r.order, 1);
    EXPECT_EQ(r.index, 48);
    EXPECT_EQ(r.sameSymmetry, 48);
    EXPECT_EQ(r.classes, 48);
    ASSERT_EQ(r.laws.size(), 47u);
    int exchanged = 0;
    for (const TwinLawEntry& e : r.laws) {
        EXPECT_EQ(e.fij, "1");
        if (e.j1j != "None") {
            ++exchanged;
            EXPECT_EQ(e.j1j, e.k1j) << "J = K = {1, g} for an involution g";
        }
    }
    EXPECT_EQ(exchanged, 19);
}

TEST(CatalogueSummary, InvariantsOfEveryRow) {
    const SummaryTable& t = table({});
    ASSERT_EQ(t.rows.size(), 433u);
    std::size_t r = 0;
    for (int g = 1; g <= kPointGroups; ++g) {
        const Group G = groupOf(g);
        const std::string gSymbol = trimmedSymbol(data().pgSymbol[1][g].view());
        for (int k = 1; k <= data().numSub[g]; ++k, ++r) {
            const SummaryRow& row = t.rows[r];
            SCOPED_TRACE(row.line);
            const int s = data().subGroup[g][k];
            const std::set<int> f = subgroupElements(G.fam, s);
            EXPECT_EQ(row.order, static_cast<int>(f.size()));
            EXPECT_EQ(row.index * row.order, data().pgSize[g]);
            EXPECT_EQ(row.sameSymmetry, normaliserIndex(G, f));
            EXPECT_EQ(row.index % row.sameSymmetry, 0);
            EXPECT_EQ(row.classes, doubleCosetCount(G, f)) << "classes of domain pairs = double cosets";
            ASSERT_EQ(static_cast<int>(row.laws.size()), row.classes - 1) << "the trivial class has no entry";
            int previous = 1;
            for (const TwinLawEntry& e : row.laws) {
                EXPECT_GT(e.j, previous) << "representatives in increasing order of j";
                EXPECT_LE(e.j, row.index);
                previous = e.j;
                EXPECT_NE(e.k1j, row.f) << "K(1,j) holds F and g(j) outside F";
                if (row.sameSymmetry == row.index) {
                    EXPECT_EQ(e.fij, row.f) << "F normal: F(j) = F";
                }
                if (e.j1j == gSymbol) {
                    EXPECT_EQ(e.k1j, gSymbol) << "J(1,j) lies in K(1,j)";
                }
            }
        }
    }
}

// The --classes selection: one F per class of conjugate subgroups, computed here from the
// tables by conjugating the elements of each listed subgroup.
TEST(CatalogueClasses, OneRowPerConjugacyClassAgreeingWithTheFullTable) {
    for (const std::vector<std::string>& notation :
         {std::vector<std::string>{}, std::vector<std::string>{"--notation", "schoenflies"}}) {
        std::vector<std::string> classesArgs = notation;
        classesArgs.push_back("--classes");
        const SummaryTable& classes = table(classesArgs);
        const SummaryTable& full = table(notation);
        const int n = notation.empty() ? 1 : 2;
        SCOPED_TRACE(n == 1 ? "international" : "schoenflies");

        EXPECT_EQ(classes.header, full.header);
        EXPECT_EQ(classes.rows.size(), 247u);

        // The expected rows, in the order of the full table.
        std::vector<std::string> expected;
        std::size_t r = 0;
        for (int g = 1; g <= kPointGroups; ++g) {
            const Group G = groupOf(g);
            for (int k = 1; k <= data().numSub[g]; ++k, ++r) {
                const std::set<int> f = subgroupElements(G.fam, data().subGroup[g][k]);
                bool first = true;
                for (int earlier = 1; earlier < k && first; ++earlier) {
                    const std::set<int> h = subgroupElements(G.fam, data().subGroup[g][earlier]);
                    for (int x : G.elements) {
                        if (conjugate(G.fam, x, h) == f) {
                            first = false;
                            break;
                        }
                    }
                }
                ASSERT_LT(r, full.rows.size());
                if (first) expected.push_back(full.rows[r].line);
            }
        }
        EXPECT_EQ(expected.size(), 247u);
        std::vector<std::string> got;
        for (const SummaryRow& row : classes.rows) got.push_back(row.line);
        EXPECT_EQ(got, expected) << "every --classes row is the row of its F in the full table";
    }
}

TEST(CatalogueClasses, KnownClassRepresentatives) {
    // In m-3m the three orientations of 4mm are conjugate: only the first listed stays.
    const SummaryTable& classes = table({"--classes"});
    EXPECT_NE(findRow(classes, "m-3m", "4z mx mxy"), nullptr);
    EXPECT_EQ(findRow(classes, "m-3m", "4x my myz"), nullptr);
    EXPECT_EQ(findRow(classes, "m-3m", "4y mz mzx"), nullptr);
    const SummaryRow* row = findRow(classes, "m-3m", "4z mx mxy");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->index, 6);
    EXPECT_EQ(row->sameSymmetry, 2);
    EXPECT_EQ(row->classes, 3);
    // In 6/mmm the subgroups mx my mz, mx' my' mz and mx'' my'' mz are conjugate too.
    EXPECT_NE(findRow(classes, "6/mmm", "mx my mz"), nullptr);
    EXPECT_EQ(findRow(classes, "6/mmm", "mx' my' mz"), nullptr);
    // A class restricted to one G.
    CatalogueRun run = runCatalogue({"--classes", "--group", "m-3m"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    SummaryTable oneG = parseSummary(run.out);
    std::size_t inFull = 0;
    for (const SummaryRow& r : classes.rows) inFull += r.g == "m-3m";
    EXPECT_EQ(oneG.rows.size(), inFull);
    EXPECT_EQ(inFull, 32u);  // the 98 subgroups of m-3m form 33 classes, one of them m-3m itself
}

}  // namespace
}  // namespace orv::testing
