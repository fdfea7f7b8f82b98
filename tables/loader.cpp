// The loader follows the reading rules of the data files to the letter: integers are runs of
// at most 32 printable characters after skipping every code up to 32; symbol fields never
// consume the line end; Ctrl-Z ends a file; lines end in CR LF, or in LF alone. What it reads
// must then describe groups: each value in its range as it is read, and the group axioms and
// the closure of every list once the values they need are all known (tables/table_checks).
#include "tables/loader.hpp"

#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/fatal.hpp"
#include "platform/text_file.hpp"
#include "tables/data_reader.hpp"
#include "tables/table_checks.hpp"

namespace orv {

using platform::fatal;
using platform::TextFile;

namespace {

// Element numbers of each family, and sizes of its subgroup list.
constexpr int famElements[3] = {0, kMaxElements, kHexElements};
constexpr int famSubgroups[3] = {0, kMaxFamilySubgroups, kHexFamilySubgroups};
constexpr const char* notationNames[3] = {"", "International", "Schoenflies"};

// PGSYMBOL.DAT holds the symbols of one notation on three lines of 11, 11 and 10; the element
// symbol files hold 6 a line, the subgroup symbol files 4.
constexpr int kPointGroupSymbolsPerLine = 11;
constexpr int kElementSymbolsPerLine = 6;
constexpr int kSubgroupSymbolsPerLine = 4;

std::string num(int v) { return std::to_string(v); }

void require(const std::optional<std::string>& fault) {
    if (fault) fatal(platform::kExitRangeError, *fault);
}

// Orders and families of the point groups, one value a line.
void readPointGroupOrders(DataReader& sizes, DataReader& types, Tables& t) {
    for (int g = 1; g <= kPointGroups; ++g) {
        t.pgSize[g] = sizes.readIntIn(1, kMaxElements, "order of a point group");
        sizes.skipLine();
        t.pgType[g] = types.readIntIn(1, 2, "family");
        types.skipLine();
        const int f = t.pgType[g];
        if (t.pgSize[g] > famElements[f]) {
            sizes.rangeError(t.pgSize[g], 1, famElements[f], "order of a point group");
        }
        // The order of a subgroup divides the order of the group: no list can fit another.
        if (famElements[f] % t.pgSize[g] != 0) {
            fatal(platform::kExitRangeError,
                  "order " + num(t.pgSize[g]) + " of point group " + num(g) + " in data file " +
                      sizes.name() + " does not divide " + num(famElements[f]) + ", the order of the " +
                      std::string(familyName(static_cast<Family>(f))) + " family");
        }
    }
}

// A list of PGNUM.DAT that does not begin, or does not end, where an identity stands. Every
// list begins with the identity and holds it once, so the identities show where the file's
// own lists begin; PGSIZE.DAT, one order a line, ties each order to its point group for
// certain, while a list of the free-format PGNUM.DAT is found only through the orders before
// it. So one order is in doubt: that of the list before the identity out of place. When the
// rest of the file reads cleanly with that list running up to the next identity, `group` and
// `length` name the order and what the identities give instead, and t holds the lists so
// read, to be judged once the products are known.
struct ListBoundaryFault {
    std::string message;  // the fault as one of PGNUM.DAT
    int group = 0;
    int length = 0;
};

ListBoundaryFault realignedLists(DataReader& in, Tables& t, int g, int i, std::int16_t e) {
    ListBoundaryFault fault;
    fault.message = "data file " + in.name() +
                    (i == 1 ? " begins the list of point group " + num(g) + " with element " + num(e) +
                                  ", not with the identity (element 1)"
                            : " holds the identity (element 1) again at position " + num(i) +
                                  " of the list of point group " + num(g));
    const int d = i == 1 ? g - 1 : g;
    if (d < 1 || d == kPointGroups) return fault;
    int length = i - 1;
    if (i == 1) {  // list d runs on up to the next identity
        const int top = famElements[t.pgType[d]];
        length = t.pgSize[d];
        std::optional<std::int16_t> x = e;
        while (x && *x != 1) {
            if (*x < 1 || *x > top || length == top) return fault;
            t.pgNum[d][++length] = *x;
            x = in.readIntIfAny();
        }
        if (!x) return fault;
    }
    // The identity just read begins list d + 1; the lists after it have their orders.
    for (int h = d + 1; h <= kPointGroups; ++h) {
        const int top = famElements[t.pgType[h]];
        for (int k = 1; k <= t.pgSize[h]; ++k) {
            std::optional<std::int16_t> x = std::int16_t{1};
            if (h > d + 1 || k > 1) x = in.readIntIfAny();
            if (!x || (*x == 1) != (k == 1) || *x < 1 || *x > top) return fault;
            t.pgNum[h][k] = *x;
        }
    }
    fault.group = d;
    fault.length = length;
    return fault;
}

// The element lists of PGNUM.DAT, with the orders of PGSIZE.DAT.
std::optional<ListBoundaryFault> readPointGroupLists(DataReader& in, Tables& t) {
    for (int g = 1; g <= kPointGroups; ++g) {
        const int top = famElements[t.pgType[g]];
        for (int i = 1; i <= t.pgSize[g]; ++i) {
            const std::int16_t e = in.readInt();
            if ((e == 1) != (i == 1)) return realignedLists(in, t, g, i, e);
            if (e < 1 || e > top) in.rangeError(e, 1, top, "element number");
            t.pgNum[g][i] = e;
        }
    }
    return std::nullopt;
}

// The order in doubt is at fault when, with the length the identities give it, every list
// is a group; otherwise PGNUM.DAT is.
std::string judged(const ListBoundaryFault& fault, const Tables& t) {
    if (fault.group == 0) return fault.message;
    for (int g = 1; g <= kPointGroups; ++g) {
        const int n = g == fault.group ? fault.length : t.pgSize[g];
        if (!isGroupList(t, static_cast<Family>(t.pgType[g]), &t.pgNum[g][1], n)) return fault.message;
    }
    return "order " + num(t.pgSize[fault.group]) + " of point group " + num(fault.group) +
           " in data file PGSIZE.DAT does not match data file PGNUM.DAT, whose list for it holds " +
           num(fault.length) + (fault.length == 1 ? " element" : " elements") +
           " before the identity begins the next list";
}

// Products of the operations without the inversion factor; values above 48 stand for the
// same operation (reduced by 48). Then the extension by the inversion, which commutes with
// every operation.
void readProducts(DataReader& cubic, DataReader& hexagonal, Tables& t) {
    for (int a = 1; a <= 24; ++a) {
        for (int b = 1; b <= 24; ++b) {
            t.mulTable[1][a][b] = cubic.readInt();
            if (a <= 12 && b <= 12) t.mulTable[2][a][b] = hexagonal.readInt();
        }
    }
    DataReader* files[3] = {nullptr, &cubic, &hexagonal};
    for (int f = 1; f <= kFamilies; ++f) {
        const int half = famElements[f] / 2;
        auto& mul = t.mulTable[f];
        for (int a = 1; a <= half; ++a) {
            for (int b = 1; b <= half; ++b) {
                if (mul[a][b] > kMaxElements) mul[a][b] -= kMaxElements;  // the data may add 48
                if (mul[a][b] < 1 || mul[a][b] > half) files[f]->rangeError(mul[a][b], 1, half, "product");
            }
        }
        for (int a = 1; a <= half; ++a) {
            for (int b = 1; b <= half; ++b) {
                std::int16_t m = mul[a][b];
                mul[a + half][b + half] = m;
                mul[a + half][b] = static_cast<std::int16_t>(m + half);
                mul[a][b + half] = static_cast<std::int16_t>(m + half);
            }
        }
    }
}

void readInverses(DataReader& cubic, DataReader& hexagonal, Tables& t) {
    for (int k = 1; k <= 24; ++k) {
        t.invTable[1][k] = cubic.readIntIn(1, 24, "inverse");
        if (k <= 12) t.invTable[2][k] = hexagonal.readIntIn(1, 12, "inverse");
    }
    for (int k = 1; k <= 24; ++k) t.invTable[1][k + 24] = static_cast<std::int16_t>(t.invTable[1][k] + 24);
    for (int k = 1; k <= 12; ++k) t.invTable[2][k + 12] = static_cast<std::int16_t>(t.invTable[2][k] + 12);
}

}  // namespace

void loadTablesFrom(const std::string& dir, Tables& t, const std::string& chosen) {
    DataReader cubElSy("CUBELSY.DAT"), subGroupF("SUBGROUP.DAT"), numSubF("NUMSUB.DAT"),
        elSubCu("ELSUBCU.DAT"), elSubHe("ELSUBHE.DAT"), subSizC("SUBSIZC.DAT"),
        subSizH("SUBSIZH.DAT"), pgNumF("PGNUM.DAT"), pgSizeF("PGSIZE.DAT"), pgTypeF("PGTYPE.DAT"),
        pgSymbolF("PGSYMBOL.DAT"), douCubM("DOUCUBM.DAT"), douHexM("DOUHEXM.DAT"),
        hexInv("HEXINV.DAT"), cubInv("CUBINV.DAT"), hexElSy("HEXELSY.DAT"),
        cubSubI("CUBSUBI.DAT"), cubSubS("CUBSUBS.DAT"), hexSubI("HEXSUBI.DAT"),
        hexSubS("HEXSUBS.DAT");

    for (DataReader* f : {&cubElSy, &subGroupF, &numSubF, &elSubCu, &elSubHe, &subSizC, &subSizH,
                        &pgNumF, &pgSizeF, &pgTypeF, &pgSymbolF}) {
        f->open(dir, chosen);
    }

    // Point groups: order, family and element list.
    readPointGroupOrders(pgSizeF, pgTypeF, t);
    const std::optional<ListBoundaryFault> listFault = readPointGroupLists(pgNumF, t);
    pgSizeF.close();
    pgTypeF.close();
    pgNumF.close();

    // Products and inverses, which must form a group in each family; only then can the
    // element lists be judged.
    douCubM.open(dir, chosen);
    douHexM.open(dir, chosen);
    readProducts(douCubM, douHexM, t);
    douCubM.close();
    douHexM.close();
    hexInv.open(dir, chosen);
    cubInv.open(dir, chosen);
    readInverses(cubInv, hexInv, t);
    require(groupTableFault(t, Family::Cubic));
    require(groupTableFault(t, Family::Hexagonal));
    if (listFault) fatal(platform::kExitRangeError, judged(*listFault, t));
    require(pointGroupListFault(t));

    // Family subgroups: orders and element lists.
    for (int k = 1; k <= kMaxFamilySubgroups; ++k) {
        t.subSize[1][k] = subSizC.readIntIn(1, kMaxSubgroupOrder, "order of a subgroup");
        if (k <= kHexFamilySubgroups) {
            t.subSize[2][k] = subSizH.readIntIn(1, kMaxSubgroupOrder, "order of a subgroup");
        }
    }
    for (int k = 1; k <= kMaxFamilySubgroups; ++k) {
        for (int i = 1; i <= t.subSize[1][k]; ++i) {
            t.elSub[1][k][i] = elSubCu.readIntIn(1, kMaxElements, "element number");
        }
    }
    for (int k = 1; k <= kHexFamilySubgroups; ++k) {
        for (int i = 1; i <= t.subSize[2][k]; ++i) {
            t.elSub[2][k][i] = elSubHe.readIntIn(1, kHexElements, "element number");
        }
    }
    elSubHe.close();
    require(familySubgroupListFault(t, Family::Cubic));
    require(familySubgroupListFault(t, Family::Hexagonal));

    // Subgroup lists of the point groups.
    for (int g = 1; g <= kPointGroups; ++g) {
        t.numSub[g] = numSubF.readIntIn(0, kMaxFamilySubgroups, "number of subgroups");
        numSubF.skipLine();
    }
    numSubF.close();
    for (int g = 1; g <= kPointGroups; ++g) {
        for (int k = 1; k <= t.numSub[g]; ++k) {
            t.subGroup[g][k] =
                subGroupF.readIntIn(1, famSubgroups[t.pgType[g]], "family subgroup number");
        }
    }
    subGroupF.close();
    require(subgroupListFault(t));

    // Symbols: every one that is printed must be there.
    for (int n = 1; n <= 2; ++n) {
        for (int g = 1; g <= kPointGroups; ++g) {
            pgSymbolF.readSymbol(t.pgSymbol[n][g], {notationNames[n], "point group", g});
            if (g % kPointGroupSymbolsPerLine == 0 || g == kPointGroups) {
                pgSymbolF.endFieldLine((g - 1) % kPointGroupSymbolsPerLine + 1, PgSymbol::capacity);
            }
        }
    }
    pgSymbolF.close();
    for (int n = 1; n <= 2; ++n) {
        for (int e = 1; e <= kMaxElements; ++e) {
            cubElSy.readSymbol(t.elSymbol[n][e], {notationNames[n], "cubic operation", e});
            if (e % kElementSymbolsPerLine == 0) cubElSy.endFieldLine(kElementSymbolsPerLine, ElSymbol::capacity);
        }
    }
    cubElSy.close();
    hexElSy.open(dir, chosen);
    for (int n = 1; n <= 2; ++n) {
        for (int e = 1; e <= kHexElements; ++e) {
            hexElSy.readSymbol(t.elSymbol[2 + n][e], {notationNames[n], "hexagonal operation", e});
            if (e % kElementSymbolsPerLine == 0) hexElSy.endFieldLine(kElementSymbolsPerLine, ElSymbol::capacity);
        }
    }
    hexElSy.close();
    cubSubI.open(dir, chosen);
    cubSubS.open(dir, chosen);
    hexSubI.open(dir, chosen);
    hexSubS.open(dir, chosen);
    DataReader* subFiles[4] = {&cubSubI, &cubSubS, &hexSubI, &hexSubS};
    for (int k = 1; k <= kMaxFamilySubgroups; ++k) {
        for (int row = 1; row <= kSymbolRows; ++row) {
            const int f = (row + 1) / 2, n = (row - 1) % 2 + 1;
            if (k <= famSubgroups[f]) {
                const char* of = f == 1 ? "cubic subgroup" : "hexagonal subgroup";
                subFiles[row - 1]->readSymbol(t.subSymbol[row][k], {notationNames[n], of, k});
            } else {
                subFiles[row - 1]->readField(t.subSymbol[row][k]);  // never printed: may be absent
            }
        }
        if (k % kSubgroupSymbolsPerLine == 0 || k == kMaxFamilySubgroups) {
            const int fields = (k - 1) % kSubgroupSymbolsPerLine + 1;
            for (DataReader* f : subFiles) f->endFieldLine(fields, SubSymbol::capacity);
        }
    }
    for (DataReader* f : subFiles) f->close();
    for (DataReader* f : {&elSubCu, &subSizC, &subSizH, &cubInv, &hexInv}) f->close();
    t.index();
}

}  // namespace orv
