/*
 * Builds group tables in memory: the six permutations of three objects, and a cyclic group of n
 * elements. Both number elements from 1 with the identity first, use family 1, and fill the arrays
 * before index() runs. Products come from composing permutations in the first and from arithmetic
 * modulo n in the second. The caller supplies the subgroups of the first; the second lists just
 * the trivial one.
 */
#include "small_group.hpp"

#include <string>

namespace orv::testing {

namespace {

using Perm = std::array<int, 3>;

const Perm kElements[7] = {
    {0, 0, 0},                          // unused
    {0, 1, 2}, {1, 2, 0}, {2, 0, 1},    // 1, 3z, 3z^2
    {0, 2, 1}, {2, 1, 0}, {1, 0, 2},    // m1, m2, m3
};
const char* const kNames[7] = {"", "1", "3z", "3z^2", "m1", "m2", "m3"};

// Starts at 1 so that 0 can mean no match; the six rows cover every permutation of 0, 1, 2, so a
// product of two is found.
int numberOf(const Perm& p) {
    for (int e = 1; e <= 6; ++e) {
        if (kElements[e] == p) return e;
    }
    return 0;
}

// Also cuts longer text: a subgroup naming all six elements needs 18 characters and keeps 16.
std::string padded(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

}  // namespace

Tables symmetricGroup(const std::vector<std::vector<int>>& subgroups) {
    Tables tables{};
    const int g = 19;
    tables.pgSize[g] = 6;
    tables.pgType[g] = 1;
    for (int e = 1; e <= 6; ++e) tables.pgNum[g][e] = static_cast<std::int16_t>(e);
    for (int x = 1; x <= 6; ++x) {
        for (int y = 1; y <= 6; ++y) {
            // x·y: first y, then x.
            Perm p{};
            // For x = 2, y = 4 this gives {1, 0, 2}, element 6; swapping them gives 5, so index
            // order matters.
            for (int i = 0; i < 3; ++i) p[i] = kElements[x][kElements[y][i]];
            tables.mulTable[1][x][y] = static_cast<std::int16_t>(numberOf(p));
            if (numberOf(p) == 1) tables.invTable[1][x] = static_cast<std::int16_t>(y);
        }
    }
    for (int e = 1; e <= 6; ++e) {
        tables.elSymbol[1][e].assign(padded(kNames[e], 12));
        tables.elSymbol[2][e].assign(padded(std::string("S") + kNames[e], 12));
    }
    tables.numSub[g] = static_cast<std::int16_t>(subgroups.size());
    for (std::size_t k = 1; k <= subgroups.size(); ++k) {
        tables.subGroup[g][k] = static_cast<std::int16_t>(k);
        tables.subSize[1][k] = static_cast<std::int16_t>(subgroups[k - 1].size());
        std::string name;
        for (std::size_t u = 0; u < subgroups[k - 1].size(); ++u) {
            tables.elSub[1][k][u + 1] = static_cast<std::int16_t>(subgroups[k - 1][u]);
            name += std::string(u ? "," : "") + kNames[subgroups[k - 1][u]];
        }
        tables.subSymbol[1][k].assign(padded(name, 16));
        tables.subSymbol[2][k].assign(padded("S" + name, 16));
    }
    tables.pgSymbol[1][g].assign("3m     ");
    tables.pgSymbol[2][g].assign("C3v    ");
    tables.index();
    return tables;
}

Tables cyclicGroup(int n) {
    Tables tables{};
    const int g = 9;
    tables.pgSize[g] = static_cast<std::int16_t>(n);
    tables.pgType[g] = 1;
    for (int x = 1; x <= n; ++x) {
        tables.pgNum[g][x] = static_cast<std::int16_t>(x);
        // Element x is r^(x-1), so exponents add: with n = 4, 3 times 4 is (2 + 3) % 4 + 1 = 2.
        for (int y = 1; y <= n; ++y) tables.mulTable[1][x][y] = static_cast<std::int16_t>((x - 1 + y - 1) % n + 1);
        // The modulo keeps the identity its own inverse: x = 1 gives 1, not n + 1.
        tables.invTable[1][x] = static_cast<std::int16_t>((n - (x - 1)) % n + 1);
        std::string name = x == 1 ? "1" : x == 2 ? "r" : "r^" + std::to_string(x - 1);
        tables.elSymbol[1][x].assign(padded(name, 12));
        tables.elSymbol[2][x].assign(padded("C" + name, 12));
    }
    tables.numSub[g] = 1;
    tables.subGroup[g][1] = 1;
    tables.subSize[1][1] = 1;
    tables.elSub[1][1][1] = 1;
    tables.subSymbol[1][1].assign(padded("1", 16));
    tables.subSymbol[2][1].assign(padded("C1", 16));
    tables.pgSymbol[1][g].assign("Z      ");
    tables.pgSymbol[2][g].assign("CZ     ");
    tables.index();
    return tables;
}

}  // namespace orv::testing
