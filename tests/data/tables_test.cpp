// The shipped data files, read by the program's own loader, describe the 32 point groups
// correctly: group axioms, subgroup lists, capacities and symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tables/loader.hpp"
#include "tables/tables.hpp"

namespace {

using Mask = std::uint64_t;

// Indexed by family number, 1 or 2; slot 0 is a filler because the tables count from 1. The
// subgroup counts leave out the family's full group, which is why m-3m lists exactly 97 proper
// subgroups and 6/mmm exactly 53.
constexpr int kFamilyElements[3] = {0, 48, 24};
constexpr int kFamilySubgroups[3] = {0, 97, 53};

// Element e sits at bit e - 1, so the identity, element 1, is mask 1, and element 48 takes bit 47
// of the 64. Zero is not a valid element: the shift count would be negative.
Mask bit(int e) { return Mask{1} << (e - 1); }

std::string trimmedString(std::string_view s) {
    return std::string(orv::trimmed(s));
}

// The tables are loaded once and only read by the tests. The helpers turn element lists into bit
// masks, so that equality, inclusion and use as a set key are single operations, whatever order a
// list has.
class LoadedTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        t_ = std::make_unique<orv::Tables>();
        orv::loadTablesFrom(std::string(ORVANTIS_SOURCE_DIR) + "/data/", *t_);
    }
    static void TearDownTestSuite() { t_.reset(); }

    static const orv::Tables& t() { return *t_; }

    static Mask pointGroupMask(int g) {
        Mask m = 0;
        for (int i = 1; i <= t().pgSize[g]; ++i) m |= bit(t().pgNum[g][i]);
        return m;
    }
    static Mask subgroupMask(int f, int k) {
        Mask m = 0;
        for (int i = 1; i <= t().subSize[f][k]; ++i) m |= bit(t().elSub[f][k][i]);
        return m;
    }
    // Elements come out in increasing number; bits above the family's size are ignored.
    static std::vector<int> elementsOf(int f, Mask m) {
        std::vector<int> out;
        for (int e = 1; e <= kFamilyElements[f]; ++e)
            if (m & bit(e)) out.push_back(e);
        return out;
    }
    // Inverses need no check of their own: in a finite group, a set that holds the identity and
    // all its products also holds the inverse of each member.
    static bool closed(int f, Mask m) {
        for (int a : elementsOf(f, m))
            for (int b : elementsOf(f, m))
                if (!(m & bit(t().mulTable[f][a][b]))) return false;
        return (m & bit(1)) != 0;
    }
    // Adds all pairwise products, round after round, until a round adds nothing. Each round reads
    // the snapshot prev while m grows. Bits are only ever added, so the loop ends. An empty mask
    // gives the trivial group, mask 1.
    static Mask closure(int f, Mask m) {
        m |= bit(1);
        for (Mask prev = 0; prev != m;) {
            prev = m;
            for (int a : elementsOf(f, prev))
                for (int b : elementsOf(f, prev)) m |= bit(t().mulTable[f][a][b]);
        }
        return m;
    }
    // Every subgroup of the group with element set `g`, found by adding one element at a time.
    static std::set<Mask> allSubgroups(int f, Mask g) {
        // The search starts from the trivial group and extends each subgroup found by every
        // element of g outside it. Any subgroup can be built up by adding its own elements one by
        // one, so none is missed. The result includes both the trivial group and g itself.
        std::set<Mask> found{closure(f, 0)};
        std::vector<Mask> work(found.begin(), found.end());
        while (!work.empty()) {
            Mask h = work.back();
            work.pop_back();
            for (int e : elementsOf(f, g & ~h)) {
                Mask k = closure(f, h | bit(e));
                // Different generators often lead to the same subgroup; only a mask not met before
                // is queued, which keeps the search finite.
                if (found.insert(k).second) work.push_back(k);
            }
        }
        return found;
    }
    // Row 1 of pgSymbol is searched for the International symbol. Returns 0, which is no valid
    // group number, when nothing matches.
    static int pointGroupNamed(const std::string& hm) {
        for (int g = 1; g <= 32; ++g)
            if (trimmedString(t().pgSymbol[1][g]) == hm) return g;
        return 0;
    }
    // Family subgroup number of the subgroup of G listed with this International symbol.
    static int listedSubgroupNamed(int g, const std::string& symbol) {
        const int f = t().pgType[g];
        for (int k = 1; k <= t().numSub[g]; ++k) {
            int s = t().subGroup[g][k];
            // Each family has two rows of symbols, International then Schoenflies: family 1 uses
            // rows 1 and 2, family 2 rows 3 and 4. The expression gives 1 for f = 1 and 3 for f =
            // 2.
            if (trimmedString(t().subSymbol[(f - 1) * 2 + 1][s]) == symbol) return s;
        }
        return 0;
    }

    static inline std::unique_ptr<orv::Tables> t_;
};

TEST_F(LoadedTables, PointGroupsListDistinctElementsOfTheirFamilyIdentityFirst) {
    for (int g = 1; g <= 32; ++g) {
        SCOPED_TRACE("point group " + std::to_string(g));
        const int f = t().pgType[g];
        // This must stop the test on failure, because f indexes kFamilyElements just below.
        ASSERT_TRUE(f == 1 || f == 2);
        ASSERT_GE(t().pgSize[g], 1);
        ASSERT_LE(t().pgSize[g], kFamilyElements[f]);
        EXPECT_EQ(t().pgNum[g][1], 1);
        for (int i = 1; i <= t().pgSize[g]; ++i) {
            EXPECT_GE(t().pgNum[g][i], 1);
            EXPECT_LE(t().pgNum[g][i], kFamilyElements[f]);
            // Strictly increasing numbers also prove that no element is listed twice.
            if (i > 1) {
                EXPECT_LT(t().pgNum[g][i - 1], t().pgNum[g][i]) << "not increasing";
            }
        }
    }
    // The families as the point-group numbers of International Tables assign them.
    for (int g = 1; g <= 32; ++g) EXPECT_EQ(t().pgType[g], g >= 16 && g <= 27 ? 2 : 1) << g;
}

TEST_F(LoadedTables, FamilySubgroupsFitTheirRowsAndListTheIdentityFirst) {
    for (int f = 1; f <= 2; ++f) {
        std::set<Mask> seen;
        for (int k = 1; k <= kFamilySubgroups[f]; ++k) {
            SCOPED_TRACE("family " + std::to_string(f) + " subgroup " + std::to_string(k));
            ASSERT_GE(t().subSize[f][k], 1);
            ASSERT_LE(t().subSize[f][k], orv::kMaxSubgroupOrder);
            EXPECT_EQ(t().elSub[f][k][1], 1);
            for (int i = 2; i <= t().subSize[f][k]; ++i) {
                EXPECT_LT(t().elSub[f][k][i - 1], t().elSub[f][k][i]) << "not increasing";
                EXPECT_LE(t().elSub[f][k][i], kFamilyElements[f]);
            }
            // Comparing masks finds two subgroup numbers that describe the same set of elements.
            EXPECT_TRUE(seen.insert(subgroupMask(f, k)).second) << "listed twice";
            // The family list runs by decreasing order and ends with the trivial group.
            if (k > 1) {
                EXPECT_LE(t().subSize[f][k], t().subSize[f][k - 1]);
            }
        }
        EXPECT_EQ(t().subSize[f][kFamilySubgroups[f]], 1);
    }
    // Family 2 fills only 53 of the slots; the rest must keep size 0.
    for (int k = kFamilySubgroups[2] + 1; k <= orv::kMaxFamilySubgroups; ++k) EXPECT_EQ(t().subSize[2][k], 0);
}

TEST_F(LoadedTables, ProductsAndInversesFormAGroupWithTheInversionStructure) {
    for (int f = 1; f <= 2; ++f) {
        SCOPED_TRACE("family " + std::to_string(f));
        // Family 1 has half = 24 and the inversion as element 25; family 2 has 12 and 13.
        const int n = kFamilyElements[f], half = n / 2, inversion = half + 1;
        const auto& mul = t().mulTable[f];
        const auto& inv = t().invTable[f];
        for (int a = 1; a <= n; ++a) {
            ASSERT_EQ(mul[1][a], a);
            ASSERT_EQ(mul[a][1], a);
            ASSERT_GE(inv[a], 1);
            ASSERT_LE(inv[a], n);
            EXPECT_EQ(mul[a][inv[a]], 1) << a;
            EXPECT_EQ(mul[inv[a]][a], 1) << a;
            // The inversion commutes with everything; element k + half is -1 times element k.
            EXPECT_EQ(mul[inversion][a], mul[a][inversion]) << a;
            // Only the first half can be shifted up: for a = 30 in family 1, a + half would be 54,
            // beyond the 48 elements. The product there is 6 instead, as the inversion undoes
            // itself.
            if (a <= half) {
                EXPECT_EQ(mul[inversion][a], a + half) << a;
            }
            // Products all lie in 1 to n, so n distinct values mean that each element occurs
            // exactly once in the row.
            std::set<int> row;
            for (int b = 1; b <= n; ++b) {
                ASSERT_GE(mul[a][b], 1);
                ASSERT_LE(mul[a][b], n);
                row.insert(mul[a][b]);
            }
            EXPECT_EQ(static_cast<int>(row.size()), n) << "row " << a << " is not a permutation";
        }
        EXPECT_EQ(mul[inversion][inversion], 1);
        // Associativity is tried on every triple, 48 * 48 * 48 = 110592 for family 1. The range
        // checks above must come first, since products are used here as indices, and ASSERT ends
        // the test at the first bad triple rather than reporting thousands.
        for (int a = 1; a <= n; ++a)
            for (int b = 1; b <= n; ++b)
                for (int c = 1; c <= n; ++c)
                    ASSERT_EQ(mul[mul[a][b]][c], mul[a][mul[b][c]]) << a << " " << b << " " << c;
    }
    // Hexagonal cells outside the family stay empty.
    for (int a = 1; a <= 48; ++a) {
        // The bitwise or is 0 only if both cells are, so one check covers the columns and the rows
        // beyond 24.
        for (int b = 25; b <= 48; ++b) EXPECT_EQ(t().mulTable[2][a][b] | t().mulTable[2][b][a], 0);
        if (a > 24) {
            EXPECT_EQ(t().invTable[2][a], 0);
        }
    }
}

TEST_F(LoadedTables, EveryElementListIsASubgroup) {
    for (int g = 1; g <= 32; ++g) EXPECT_TRUE(closed(t().pgType[g], pointGroupMask(g))) << "point group " << g;
    for (int f = 1; f <= 2; ++f)
        for (int k = 1; k <= kFamilySubgroups[f]; ++k)
            EXPECT_TRUE(closed(f, subgroupMask(f, k))) << "family " << f << " subgroup " << k;
}

TEST_F(LoadedTables, EachSubgroupListHoldsEveryProperSubgroupOnceInFamilyOrder) {
    EXPECT_EQ(t().numSub[1], 0);
    for (int g = 1; g <= 32; ++g) {
        SCOPED_TRACE("point group " + std::to_string(g));
        const int f = t().pgType[g];
        const Mask whole = pointGroupMask(g);
        ASSERT_LE(t().numSub[g], orv::kMaxFamilySubgroups);
        if (g > 1) {
            EXPECT_GE(t().numSub[g], 1);
        }
        // Keyed by element mask, so the list can be compared with subgroups found without using
        // their numbers.
        std::map<Mask, int> listed;
        for (int k = 1; k <= t().numSub[g]; ++k) {
            const int s = t().subGroup[g][k];
            ASSERT_GE(s, 1);
            ASSERT_LE(s, kFamilySubgroups[f]);
            if (k > 1) {
                EXPECT_LT(t().subGroup[g][k - 1], s) << "not in family order";
            }
            const Mask m = subgroupMask(f, s);
            // No bit may remain once the elements of G are masked out.
            EXPECT_EQ(m & ~whole, 0u) << "subgroup " << s << " is not inside G";
            EXPECT_NE(m, whole) << "G lists itself";
            EXPECT_TRUE(listed.emplace(m, s).second) << "subgroup " << s << " listed twice";
        }
        // The reference set is computed from the multiplication table alone. G is removed because
        // the lists hold proper subgroups only. Equal sizes, together with every computed subgroup
        // being listed, make the two sets identical.
        std::set<Mask> proper = allSubgroups(f, whole);
        proper.erase(whole);
        EXPECT_EQ(listed.size(), proper.size());
        for (Mask m : proper) {
            EXPECT_TRUE(listed.count(m)) << "a subgroup of order "
                                         << elementsOf(f, m).size() << " is missing";
        }
    }
    EXPECT_EQ(t().numSub[pointGroupNamed("m-3m")], 97);
    EXPECT_EQ(t().numSub[pointGroupNamed("6/mmm")], 53);
}

TEST_F(LoadedTables, SubgroupListsAreClosedUnderConjugationInG) {
    for (int g = 2; g <= 32; ++g) {
        const int f = t().pgType[g];
        std::set<Mask> listed;
        for (int k = 1; k <= t().numSub[g]; ++k) listed.insert(subgroupMask(f, t().subGroup[g][k]));
        for (Mask h : listed) {
            for (int i = 1; i <= t().pgSize[g]; ++i) {
                const int x = t().pgNum[g][i];
                // Collects x e x^-1 for every e in the subgroup h: the inner lookup gives x e, the
                // outer one multiplies by the inverse of x on the right. The conjugate is itself a
                // proper subgroup of G, so a complete list must contain it.
                Mask c = 0;
                for (int e : elementsOf(f, h))
                    c |= bit(t().mulTable[f][t().mulTable[f][x][e]][t().invTable[f][x]]);
                EXPECT_TRUE(listed.count(c)) << "point group " << g << ": a conjugate by element "
                                             << x << " is not listed";
            }
        }
    }
}

// The fixed capacities of the coset, domain-state and twin-law tables.
TEST_F(LoadedTables, IndicesAndSubgroupCountsFitTheCapacitiesOfTheAnalyses) {
    int mostOfOneOrderInMm3m = 0;
    for (int g = 2; g <= 32; ++g) {
        const int f = t().pgType[g];
        std::map<int, int> perOrder;
        for (int k = 1; k <= t().numSub[g]; ++k) {
            const int order = t().subSize[f][t().subGroup[g][k]];
            EXPECT_EQ(t().pgSize[g] % order, 0);
            // The order divides that of G, so this is the exact index. The largest comes from the
            // trivial subgroup of m-3m: 48 / 1 = 48.
            EXPECT_LE(t().pgSize[g] / order, 50);
            ++perOrder[order];
        }
        for (auto [order, count] : perOrder) {
            EXPECT_LE(count, 32) << "point group " << g << ", order " << order;
            if (g == pointGroupNamed("m-3m")) mostOfOneOrderInMm3m = std::max(mostOfOneOrderInMm3m, count);
        }
    }
    // Pins the largest count exactly, one below the limit of 32 checked above, so a change in the
    // data shows even while it still fits.
    EXPECT_EQ(mostOfOneOrderInMm3m, 31);
}

TEST_F(LoadedTables, SymbolsFillTheirFieldsAndNoTwoSubgroupsShareOne) {
    // Left-aligned and padded with blanks to the full width of the field.
    auto wellFormed = [](std::string_view s, std::size_t width) {
        // The width is compared first, so front() is not reached on an empty view.
        return s.size() == width && s.front() != ' ';
    };
    for (int n = 1; n <= 2; ++n)
        for (int g = 1; g <= 32; ++g) EXPECT_TRUE(wellFormed(t().pgSymbol[n][g].view(), 7)) << g;
    for (int row = 1; row <= 4; ++row) {
        // Rows 1 and 2 give family 1, rows 3 and 4 give family 2; the integer division drops the
        // half, as in (4 + 1) / 2 = 2.
        const int f = (row + 1) / 2;
        // Names must be unique within a row only; each row starts with fresh sets. Finding an
        // element or subgroup by its symbol, as other tests do, relies on this.
        std::set<std::string> ops, subs;
        for (int e = 1; e <= kFamilyElements[f]; ++e) {
            EXPECT_TRUE(wellFormed(t().elSymbol[row][e].view(), 12)) << row << " " << e;
            EXPECT_TRUE(ops.insert(trimmedString(t().elSymbol[row][e])).second) << row << " " << e;
        }
        for (int k = 1; k <= kFamilySubgroups[f]; ++k) {
            EXPECT_TRUE(wellFormed(t().subSymbol[row][k].view(), 16)) << row << " " << k;
            EXPECT_TRUE(subs.insert(trimmedString(t().subSymbol[row][k])).second)
                << "row " << row << ": " << trimmedString(t().subSymbol[row][k]) << " used twice";
        }
    }
    // Family 2 ends at element 24 and subgroup 53, so the later cells of its two rows must be
    // blank.
    for (int row = 3; row <= 4; ++row) {
        for (int e = 25; e <= 48; ++e) EXPECT_TRUE(t().elSymbol[row][e].empty());
        for (int k = 54; k <= 97; ++k) EXPECT_TRUE(t().subSymbol[row][k].empty());
    }
}

// The symbols of a subgroup agree with its elements: each written part of the International
// symbol (2x, mxy, -4z, 4z/mz) names operations of the subgroup, and the Schoenflies name
// is that of a point group of the same order.
TEST_F(LoadedTables, SubgroupSymbolsNameTheirElements) {
    std::map<std::string, int> orderOfName;
    for (int g = 1; g <= 32; ++g) orderOfName[trimmedString(t().pgSymbol[2][g])] = t().pgSize[g];
    const std::set<std::string> unoriented = {"1", "-1", "23", "m-3", "432", "-43m"};
    for (int f = 1; f <= 2; ++f) {
        const int intlRow = (f - 1) * 2 + 1;
        std::map<std::string, int> element;
        for (int e = 1; e <= kFamilyElements[f]; ++e) element[trimmedString(t().elSymbol[intlRow][e])] = e;
        for (int k = 1; k <= kFamilySubgroups[f]; ++k) {
            const std::string intl = trimmedString(t().subSymbol[intlRow][k]);
            const std::string schoen = trimmedString(t().subSymbol[intlRow + 1][k]);
            SCOPED_TRACE(intl + " / " + schoen);
            const Mask m = subgroupMask(f, k);
            // Cuts off a parenthesised suffix to leave the plain point-group name. Without a
            // parenthesis find returns npos, and substr then takes the whole string.
            const std::string name = schoen.substr(0, schoen.find('('));
            // Checked before the lookup, because operator[] on the map would insert a missing name
            // with order 0.
            ASSERT_TRUE(orderOfName.count(name));
            EXPECT_EQ(orderOfName[name], t().subSize[f][k]);
            // These symbols do not spell out oriented operations, so they are checked only by
            // order and by the lack of a parenthesis in the Schoenflies name.
            if (unoriented.count(intl)) {
                EXPECT_EQ(schoen.find('('), std::string::npos);
                continue;
            }
            std::size_t from = 0;
            while (from < intl.size()) {
                // Blanks and slashes both separate parts: "4z/mz mx mxy" is cut at 2, 5 and 8 into
                // 4z, mz, mx and mxy. The last part ends at size 12, so from becomes 13 and the
                // loop stops.
                std::size_t to = intl.find_first_of(" /", from);
                if (to == std::string::npos) to = intl.size();
                const std::string part = intl.substr(from, to - from);
                ASSERT_TRUE(element.count(part)) << part << " is no operation";
                EXPECT_TRUE(m & bit(element[part])) << part << " is not in the subgroup";
                from = to + 1;
            }
        }
    }
}

// Each point group, as G, is one of the family subgroups of its type (or the whole family).
TEST_F(LoadedTables, PointGroupsStandAsFamilySubgroupsOfTheirType) {
    for (int g = 1; g <= 32; ++g) {
        const int f = t().pgType[g];
        // The full group of a family is not in its own subgroup list, so there is nothing to
        // match.
        if (t().pgSize[g] == kFamilyElements[f]) continue;
        const Mask whole = pointGroupMask(g);
        // Subgroup numbers start at 1, so 0 stands for no match.
        int match = 0;
        for (int k = 1; k <= kFamilySubgroups[f]; ++k)
            if (subgroupMask(f, k) == whole) match = k;
        ASSERT_NE(match, 0) << "point group " << g;
        // Takes the Schoenflies row of the family, 2 or 4, and compares the name without its
        // parenthesised suffix.
        const std::string schoen = trimmedString(t().subSymbol[(f - 1) * 2 + 2][match]);
        EXPECT_EQ(schoen.substr(0, schoen.find('(')), trimmedString(t().pgSymbol[2][g])) << g;
    }
}

TEST_F(LoadedTables, LeftCosetsOf2xMyMzIn4mmm) {
    const int g = pointGroupNamed("4/mmm");
    ASSERT_NE(g, 0);
    const int f = t().pgType[g];
    ASSERT_EQ(f, 1);
    const int fsub = listedSubgroupNamed(g, "2x my mz");
    ASSERT_NE(fsub, 0);
    std::vector<std::set<std::string>> cosets;
    Mask covered = 0;
    for (int i = 1; i <= t().pgSize[g]; ++i) {
        const int x = t().pgNum[g][i];
        // An element already covered belongs to an earlier coset. Each coset is therefore built
        // once, from its lowest-numbered element, and the 16 elements of 4/mmm fall into 4 cosets
        // of 4.
        if (covered & bit(x)) continue;
        std::set<std::string> coset;
        for (int j = 1; j <= t().subSize[f][fsub]; ++j) {
            // The representative x stands on the left of the product, which makes these left
            // cosets xF; the other order would give right cosets.
            const int y = t().mulTable[f][x][t().elSub[f][fsub][j]];
            covered |= bit(y);
            coset.insert(trimmedString(t().elSymbol[1][y]));
        }
        cosets.push_back(coset);
    }
    // The order of the cosets matters and follows their first elements in the group's list; the
    // order inside a coset does not, as each is a set.
    const std::vector<std::set<std::string>> expected = {
        {"1", "2x", "my", "mz"},
        {"-1", "mx", "2y", "2z"},
        {"2xy", "4z", "-4z^3", "mx-y"},
        {"2x-y", "4z^3", "-4z", "mxy"},
    };
    EXPECT_EQ(cosets, expected);
}

TEST_F(LoadedTables, CubicListStartsWithTheCubicGroupsAndThe4mmmAndEndsWith1) {
    const std::vector<std::string> head = {"m-3", "432", "-43m", "4z/mz mx mxy", "4x/mx my myz",
                                           "4y/my mz mzx"};
    // The vector counts from 0 and the family list from 1, so head[0] is compared with subgroup 1.
    for (std::size_t k = 0; k < head.size(); ++k)
        EXPECT_EQ(trimmedString(t().subSymbol[1][k + 1]), head[k]);
    EXPECT_EQ(trimmedString(t().subSymbol[1][97]), "1");
    EXPECT_EQ(trimmedString(t().subSymbol[3][53]), "1");
    EXPECT_EQ(t().numSub[pointGroupNamed("4/mmm")], 34);
}

}  // namespace
