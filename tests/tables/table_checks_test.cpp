// Data that read well but do not describe groups: multiplication tables that are no group,
// element lists that are not closed, subgroup lists that leave G, orders that do not fit
// their lists. Each ends loading with error 201, naming the file that holds the fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tables/loader.hpp"
#include "tables/table_checks.hpp"
#include "tests/support/scripted.hpp"
#include "tests/tables/data_copy.hpp"

namespace {

using orv::testing::DataCopy;
using orv::testing::loadError;

struct Fault {
    const char* what;
    const char* file;
    std::function<std::string(std::string)> change;
    const char* message;  // after "error 201: "
};

void expectFaults(const std::vector<Fault>& faults) {
    for (const Fault& f : faults) {
        SCOPED_TRACE(std::string(f.file) + ": " + f.what);
        DataCopy copy;
        copy.rewrite(f.file, f.change);
        auto [code, message] = loadError(copy.dir());
        EXPECT_EQ(code, orv::platform::kExitRangeError);
        EXPECT_EQ(message, std::string("error 201: ") + f.message);
    }
}

// The value at 1-based row r and column c of a multiplication table file, whose values are
// three characters wide, `perRow` to a line ending in CR LF.
std::string setProduct(std::string s, int perRow, int r, int c, int value) {
    std::string v = std::to_string(value);
    v.insert(0, 3 - v.size(), ' ');
    return s.replace(static_cast<std::size_t>((r - 1) * (perRow * 3 + 2) + (c - 1) * 3), 3, v);
}

// Hand-checked against the shipped tables: the cubic elements follow the general position
// of Pm-3m (16 = 4z, 2 = 2z, 5 = 3p, 9 = 3p^2), the hexagonal ones that of P6/mmm
// (2 = 3z, 3 = 3z^2); rows and columns of DOUHEXM.DAT as the file shows them.
TEST(TableChecks, MultiplicationTablesMustFormAGroupWithTheInversesOfTheirFile) {
    expectFaults({
        {"1*1 = 24", "DOUCUBM.DAT", [](std::string s) { return setProduct(s, 24, 1, 1, 24); },
         "data file DOUCUBM.DAT makes 1*1 = 24, but element 1 must be the identity"},
        {"5*1 = 12", "DOUCUBM.DAT", [](std::string s) { return setProduct(s, 24, 5, 1, 12); },
         "data file DOUCUBM.DAT makes 5*1 = 12, but element 1 must be the identity"},
        // Row 12, column 12 made 2 instead of 1: 2*10 = 12 and 10*12 = 3, 2*3 = 1.
        {"12*12 = 2", "DOUHEXM.DAT", [](std::string s) { return setProduct(s, 12, 12, 12, 2); },
         "data file DOUHEXM.DAT makes products that are not associative: (2*10)*12 = 2 but "
         "2*(10*12) = 1"},
        {"inverse of 3p given as 1", "CUBINV.DAT", [](std::string s) { return s.replace(12, 3, "  1"); },
         "data file CUBINV.DAT gives 1 as the inverse of element 5, but 5*1 = 5"},
        {"3z given as its own inverse", "HEXINV.DAT", [](std::string s) { return s.replace(3, 3, "  2"); },
         "data file HEXINV.DAT gives 2 as the inverse of element 2, but 2*2 = 3"},
    });
}

TEST(TableChecks, FamilySubgroupListsMustBeGroupsIdentityFirst) {
    expectFaults({
        // Subgroup 79 is {1, 2z}; with 4z in place of 2z its square 2z is missing.
        {"4z without its square", "ELSUBCU.DAT",
         [](std::string s) { return s.replace(s.find("  1 25\r\n  1  2\r\n") + 8, 6, "  1 16"); },
         "data file ELSUBCU.DAT lists elements for cubic subgroup 79 that are not closed: "
         "16*16 = 2 is not among them"},
        // Subgroup 74 is {1, 3p, 3p^2}.
        {"an element twice", "ELSUBCU.DAT",
         [](std::string s) { return s.replace(s.find("  1  5  9\r\n"), 9, "  1  5  5"); },
         "data file ELSUBCU.DAT lists element 5 twice for cubic subgroup 74"},
        {"the trivial group without the identity", "ELSUBCU.DAT",
         [](std::string s) { return s.replace(s.rfind("  1"), 3, "  2"); },
         "data file ELSUBCU.DAT begins cubic subgroup 97 with element 2, not with the identity "
         "(element 1)"},
        {"the trivial group without the identity", "ELSUBHE.DAT",
         [](std::string s) { return s.replace(s.rfind("  1"), 3, "  3"); },
         "data file ELSUBHE.DAT begins hexagonal subgroup 53 with element 3, not with the "
         "identity (element 1)"},
    });
}

TEST(TableChecks, PointGroupListsMustBeGroupsAndHoldTheirSubgroups) {
    expectFaults({
        // Point group 3 is 2 = {1, 2z} (line 3 of PGNUM.DAT).
        {"4z without its square", "PGNUM.DAT",
         [](std::string s) { return s.replace(s.find("  1  2\r\n"), 6, "  1 16"); },
         "data file PGNUM.DAT lists elements for point group 3 that are not closed: 16*16 = 2 "
         "is not among them"},
        // Point group 5 is 2/m = {1, 2z, -1, mz}.
        {"an element twice", "PGNUM.DAT",
         [](std::string s) { return s.replace(s.find("  1  2 25 26"), 12, "  1  2 25 25"); },
         "data file PGNUM.DAT lists element 25 twice for point group 5"},
        // Point group 16 is 3 = {1, 3z, 3z^2}.
        {"a list that does not begin with the identity", "PGNUM.DAT",
         [](std::string s) { return s.replace(s.find("\r\n  1  2  3\r\n") + 2, 9, "  2  1  3"); },
         "data file PGNUM.DAT begins the list of point group 16 with element 2, not with the "
         "identity (element 1)"},
        // Point group 2 is -1 = {1, -1}; subgroup 79 is {1, 2z}.
        {"a subgroup that is not inside G", "SUBGROUP.DAT",
         [](std::string s) { return s.replace(s.find(" 97"), 3, " 79"); },
         "data file SUBGROUP.DAT lists cubic subgroup 79 for point group 2, at position 1, but "
         "its element 2 is not in point group 2"},
    });
}

// PGSIZE.DAT gives each point group its order on a line of its own; PGNUM.DAT lists the
// elements free-format, so its lists are found only through those orders. Every list begins
// with the identity and holds it once, so the identities show where PGNUM.DAT's own lists
// begin. An order that no group of its family can have, or one that differs from its list
// while every list is a group with that one order changed, is PGSIZE.DAT's fault; anything
// else is PGNUM.DAT's.
TEST(TableChecks, AnOrderThatDoesNotFitItsListIsBlamedOnTheFileThatHoldsIt) {
    auto setOrder = [](int g, const char* order) {
        return [=](std::string s) { return s.replace(static_cast<std::size_t>((g - 1) * 5), 3, order); };
    };
    expectFaults({
        {"the first order 2", "PGSIZE.DAT", setOrder(1, "  2"),
         "order 2 of point group 1 in data file PGSIZE.DAT does not match data file PGNUM.DAT, "
         "whose list for it holds 1 element before the identity begins the next list"},
        {"the first order 5", "PGSIZE.DAT", setOrder(1, "  5"),
         "order 5 of point group 1 in data file PGSIZE.DAT does not divide 48, the order of the "
         "cubic family"},
        {"mmm of order 4", "PGSIZE.DAT", setOrder(8, "  4"),
         "order 4 of point group 8 in data file PGSIZE.DAT does not match data file PGNUM.DAT, "
         "whose list for it holds 8 elements before the identity begins the next list"},
        {"mmm of order 16", "PGSIZE.DAT", setOrder(8, " 16"),
         "order 16 of point group 8 in data file PGSIZE.DAT does not match data file PGNUM.DAT, "
         "whose list for it holds 8 elements before the identity begins the next list"},
        {"6/mmm of order 16", "PGSIZE.DAT", setOrder(27, " 16"),
         "order 16 of point group 27 in data file PGSIZE.DAT does not divide 24, the order of "
         "the hexagonal family"},
        // 2/m = {1, 2z, -1, mz} without mz: {1, 2z, -1} would fit the order 3 but is no group.
        {"an element missing", "PGNUM.DAT",
         [](std::string s) { return s.replace(s.find("  1  2 25 26"), 12, "  1  2 25"); },
         "data file PGNUM.DAT holds the identity (element 1) again at position 4 of the list of "
         "point group 5"},
        {"an identity too many", "PGNUM.DAT",
         [](std::string s) { return s.replace(s.find("  1  2 25 26"), 12, "  1  2  1 26"); },
         "data file PGNUM.DAT holds the identity (element 1) again at position 3 of the list of "
         "point group 5"},
    });
}

// A table with an identity whose products are associative is a group only when every
// element has an inverse: here 1 and a zero, every other product being element 24.
TEST(TableChecks, AnAssociativeTableWithoutInversesIsNoGroup) {
    auto t = std::make_unique<orv::Tables>();
    for (int a = 1; a <= 24; ++a) {
        for (int b = 1; b <= 24; ++b) {
            t->mulTable[2][a][b] = static_cast<std::int16_t>(a == 1 ? b : b == 1 ? a : 24);
        }
        t->invTable[2][a] = static_cast<std::int16_t>(a);
    }
    EXPECT_EQ(orv::groupTableFault(*t, orv::Family::Hexagonal).value_or(""),
              "data file DOUHEXM.DAT gives element 2 no inverse: no product 2*b is "
              "the identity");
}

// Associativity is checked on a generating set of the table, found from the table itself. The
// verdict must be that of checking every triple: for every single product of the hexagonal
// group table changed to every other element (the identity's row and column kept), and for a
// table that needs every element as a generator (x*y = x for x, y other than 1, associative)
// with one product changed at the end of its rows.
bool associativeByEveryTriple(const orv::Tables& t, int f, int n) {
    const auto& mul = t.mulTable[f];
    for (int a = 1; a <= n; ++a) {
        for (int b = 1; b <= n; ++b) {
            for (int c = 1; c <= n; ++c) {
                if (mul[mul[a][b]][c] != mul[a][mul[b][c]]) return false;
            }
        }
    }
    return true;
}

bool reportedNotAssociative(const orv::Tables& t, orv::Family f) {
    return orv::groupTableFault(t, f).value_or("").find("not associative") != std::string::npos;
}

TEST(TableChecks, AssociativityOnGeneratorsGivesTheVerdictOfEveryTriple) {
    const orv::Tables& shipped = orv::testing::shippedTables();
    auto t = std::make_unique<orv::Tables>(shipped);
    int changed = 0, notAssociative = 0;
    for (int a = 2; a <= 24; ++a) {
        for (int b = 2; b <= 24; ++b) {
            const std::int16_t kept = t->mulTable[2][a][b];
            for (int v = 1; v <= 24; ++v) {
                if (v == kept) continue;
                t->mulTable[2][a][b] = static_cast<std::int16_t>(v);
                const bool expected = !associativeByEveryTriple(*t, 2, 24);
                ASSERT_EQ(reportedNotAssociative(*t, orv::Family::Hexagonal), expected) << a << "*" << b << "=" << v;
                ++changed;
                notAssociative += expected;
            }
            t->mulTable[2][a][b] = kept;
        }
    }
    EXPECT_EQ(changed, 23 * 23 * 23);
    EXPECT_GT(notAssociative, 0);

    // Elements 1 to 12 the cyclic group (i*j = i + j - 1 mod 12), 13 to 24 left zeros (x*y = x)
    // on which 1 to 12 act as the identity (m*y = y): associative, the first 12 generated by
    // element 2, and every one of 13 to 24 a generator of its own. One product of two left
    // zeros changed breaks associativity where only those generators show it.
    auto mixed = std::make_unique<orv::Tables>();
    for (int a = 1; a <= 24; ++a) {
        for (int b = 1; b <= 24; ++b) {
            const int product = a > 12 ? a : b > 12 ? b : (a + b - 2) % 12 + 1;
            mixed->mulTable[2][a][b] = static_cast<std::int16_t>(product);
        }
    }
    ASSERT_TRUE(associativeByEveryTriple(*mixed, 2, 24));
    EXPECT_EQ(orv::groupTableFault(*mixed, orv::Family::Hexagonal).value_or(""),
              "data file DOUHEXM.DAT gives element 13 no inverse: no product 13*b is the identity");
    mixed->mulTable[2][24][13] = 23;
    ASSERT_FALSE(associativeByEveryTriple(*mixed, 2, 24));
    EXPECT_EQ(orv::groupTableFault(*mixed, orv::Family::Hexagonal).value_or(""),
              "data file DOUHEXM.DAT makes products that are not associative: (24*14)*13 = 23 but 24*(14*13) = 24");
}

// A list is checked through the subgroup its elements generate; the verdict must be that of
// every product of two listed elements: for each point group's list with one element (not the
// identity) replaced by each element it lacks, or left out.
TEST(TableChecks, ClosureThroughGeneratorsGivesTheVerdictOfEveryProduct) {
    const orv::Tables& t = orv::testing::shippedTables();
    auto closedByEveryProduct = [&](orv::Family f, const std::vector<std::int16_t>& list) {
        const auto& mul = t.mulTable[static_cast<int>(f)];
        for (std::int16_t a : list) {
            for (std::int16_t b : list) {
                if (std::find(list.begin(), list.end(), mul[a][b]) == list.end()) return false;
            }
        }
        return true;
    };
    int lists = 0, closed = 0;
    for (int g = 1; g <= orv::kPointGroups; ++g) {
        const orv::Family f = t.family(orv::PointGroupNo{g});
        const int n = t.pgSize[g];
        const std::vector<std::int16_t> shipped(&t.pgNum[g][1], &t.pgNum[g][1] + n);
        ASSERT_TRUE(orv::isGroupList(t, f, shipped.data(), n));
        for (int i = 1; i < n; ++i) {
            std::vector<std::int16_t> fewer = shipped;
            fewer.erase(fewer.begin() + i);
            std::vector<std::vector<std::int16_t>> variants = {fewer};
            for (int e = 2; e <= orv::elementCount(f); ++e) {
                if (std::find(shipped.begin(), shipped.end(), e) != shipped.end()) continue;
                std::vector<std::int16_t> other = shipped;
                other[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(e);
                variants.push_back(other);
            }
            for (const auto& list : variants) {
                const bool expected = closedByEveryProduct(f, list);
                ASSERT_EQ(orv::isGroupList(t, f, list.data(), static_cast<int>(list.size())), expected) << g << " " << i;
                ++lists;
                closed += expected;
            }
        }
    }
    EXPECT_GT(lists, 1000);
    EXPECT_GT(closed, 0);  // leaving out an element of order 2 of a group of order 2 leaves {1}
}

}  // namespace
