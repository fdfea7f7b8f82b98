// The checks run once at load, after the values they concern are read. Every value is
// already known to lie in its range, so the products here index the tables safely. Costs:
// associativity is checked on a generating set (Light's test), 48^2 look-ups for each of its
// few elements; everything else costs less.
#include "tables/table_checks.hpp"

#include "tables/element_set.hpp"

namespace orv {

namespace {

using MulTable = Table1<Table1<std::int16_t, kMaxElements>, kMaxElements>;

std::string num(int v) { return std::to_string(v); }

std::string productFile(Family f) { return f == Family::Cubic ? "DOUCUBM.DAT" : "DOUHEXM.DAT"; }
std::string inverseFile(Family f) { return f == Family::Cubic ? "CUBINV.DAT" : "HEXINV.DAT"; }
std::string subgroupFile(Family f) { return f == Family::Cubic ? "ELSUBCU.DAT" : "ELSUBHE.DAT"; }

// What keeps a list of element numbers from being a group, the first fault found.
struct ListFault {
    enum class Kind { None, IdentityNotFirst, Twice, NotClosed };
    Kind kind = Kind::None;
    int a = 0;        // the first element, the element listed twice, or a factor
    int b = 0;        // the other factor
    int product = 0;  // a*b, which is not in the list
};

// True when the subgroup that the listed elements generate stays inside the list, that is
// when the list is closed: every listed element is a generator or reached before it, so the
// generated subgroup holds the list. The products form a group (checked before), so the
// generated subgroup is reached from the identity by products with the generators, one
// product for each element and generator.
bool generatesOnlyItself(const MulTable& mul, const std::int16_t* list, int n, ElementSet set) {
    int gens[kMaxElements];
    int genCount = 0;
    int reached[kMaxElements];
    int reachedCount = 1;
    reached[0] = 1;
    ElementSet inReach{ElementNo{1}};
    auto reach = [&](int p) {
        if (inReach.contains(ElementNo{p})) return true;
        if (!set.contains(ElementNo{p})) return false;
        inReach.insert(ElementNo{p});
        reached[reachedCount++] = p;
        return true;
    };
    for (int i = 0; i < n; ++i) {
        const int g = list[i];
        if (inReach.contains(ElementNo{g})) continue;
        gens[genCount++] = g;
        // Everything reached so far times the new generator, then every new element times
        // every generator.
        int done = reachedCount;
        for (int k = 0; k < done; ++k) {
            if (!reach(mul[reached[k]][g])) return false;
        }
        for (int k = done; k < reachedCount; ++k) {
            for (int q = 0; q < genCount; ++q) {
                if (!reach(mul[reached[k]][gens[q]])) return false;
            }
        }
    }
    return true;
}

ListFault groupListFault(const MulTable& mul, const std::int16_t* list, int n) {
    if (n >= 1 && list[0] != 1) return {ListFault::Kind::IdentityNotFirst, list[0]};
    ElementSet set;
    for (int i = 0; i < n; ++i) {
        ElementNo e{list[i]};
        if (set.contains(e)) return {ListFault::Kind::Twice, list[i]};
        set.insert(e);
    }
    if (generatesOnlyItself(mul, list, n, set)) return {};
    // Not closed: the first product in the order of the list is the one reported.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            int p = mul[list[i]][list[j]];
            if (!set.contains(ElementNo{p})) return {ListFault::Kind::NotClosed, list[i], list[j], p};
        }
    }
    return {};
}

// The message of a list fault: `file` lists the elements of `owner` ("point group 5"); with
// `listOf` the list is called "the list of <owner>".
std::string describe(const ListFault& f, const std::string& file, const std::string& owner, bool listOf) {
    const std::string in = "data file " + file;
    switch (f.kind) {
        case ListFault::Kind::None: break;
        case ListFault::Kind::IdentityNotFirst:
            return std::string(in + " begins " + (listOf ? "the list of " : "") + owner + " with element " +
                            num(f.a) + ", not with the identity (element 1)");
        case ListFault::Kind::Twice:
            return std::string(in + " lists element " + num(f.a) + " twice for " + owner);
        case ListFault::Kind::NotClosed:
            return std::string(in + " lists elements for " + owner + " that are not closed: " + num(f.a) + "*" +
                            num(f.b) + " = " + num(f.product) + " is not among them");
    }
    return {};
}

// Light's test: the products are associative when (x*g)*y = x*(g*y) for every x, y and every g
// of a set that generates the whole table by products (in any bracketing). The elements b with
// (x*b)*y = x*(b*y) for all x, y are closed under products: for b, c among them,
// (x*(b*c))*y = ((x*b)*c)*y = (x*b)*(c*y) = x*(b*(c*y)) = x*((b*c)*y). So when the generators
// are among them, every element is. The generating set is found without assuming
// associativity: each element not yet reached by products of those before it is one. The
// identity, checked before, is among them without a test.
bool associativeOnGenerators(const MulTable& mul, int n) {
    ElementSet reached{ElementNo{1}};
    int queue[kMaxElements];
    for (int g = 2; g <= n; ++g) {
        if (reached.contains(ElementNo{g})) continue;
        // The products of g with every element reached and with itself, and of those, until
        // nothing new appears: each pair of reached elements is multiplied once either way.
        int head = 0, tail = 0;
        reached.insert(ElementNo{g});
        queue[tail++] = g;
        while (head < tail) {
            const int z = queue[head++];
            for (ElementNo e : reached) {
                for (int p : {int{mul[e.value()][z]}, int{mul[z][e.value()]}}) {
                    if (!reached.contains(ElementNo{p})) {
                        reached.insert(ElementNo{p});
                        queue[tail++] = p;
                    }
                }
            }
        }
        const auto& rowG = mul[g];
        for (int x = 1; x <= n; ++x) {
            const auto& rowXG = mul[mul[x][g]];
            const auto& rowX = mul[x];
            for (int y = 1; y <= n; ++y) {
                if (rowXG[y] != rowX[rowG[y]]) return false;
            }
        }
    }
    return true;
}

ElementSet elementsOf(const std::int16_t* list, int n) {
    ElementSet set;
    for (int i = 0; i < n; ++i) set.insert(ElementNo{list[i]});
    return set;
}

}  // namespace

bool isGroupList(const Tables& t, Family f, const std::int16_t* list, int n) {
    return groupListFault(t.mulTable[static_cast<int>(f)], list, n).kind == ListFault::Kind::None;
}

std::optional<std::string> groupTableFault(const Tables& t, Family family) {
    const int n = elementCount(family);
    const MulTable& mul = t.mulTable[static_cast<int>(family)];
    const auto& inv = t.invTable[static_cast<int>(family)];
    const std::string products = "data file " + productFile(family);

    for (int a = 1; a <= n; ++a) {
        for (auto [x, y] : {std::pair{1, a}, std::pair{a, 1}}) {
            if (mul[x][y] != a) {
                return std::string(products + " makes " + num(x) + "*" + num(y) + " = " + num(mul[x][y]) +
                                ", but element 1 must be the identity");
            }
        }
    }
    if (!associativeOnGenerators(mul, n)) {
        // Not associative: the first triple in the order of a, b, c is the one reported.
        for (int a = 1; a <= n; ++a) {
            const auto& rowA = mul[a];
            for (int b = 1; b <= n; ++b) {
                const auto& rowAB = mul[rowA[b]];
                const auto& rowB = mul[b];
                for (int c = 1; c <= n; ++c) {
                    if (rowAB[c] != rowA[rowB[c]]) {
                        return std::string(products + " makes products that are not associative: (" + num(a) +
                                           "*" + num(b) + ")*" + num(c) + " = " + num(rowAB[c]) + " but " + num(a) +
                                           "*(" + num(b) + "*" + num(c) + ") = " + num(rowA[rowB[c]]));
                    }
                }
            }
        }
    }
    // With an identity and associative products, an element with a product a*b = 1 has b as
    // its inverse on both sides (the table is finite).
    for (int a = 1; a <= n; ++a) {
        bool found = false;
        for (int b = 1; b <= n && !found; ++b) found = mul[a][b] == 1;
        if (!found) {
            return std::string(products + " gives element " + num(a) + " no inverse: no product " + num(a) +
                            "*b is the identity");
        }
    }
    for (int a = 1; a <= n; ++a) {
        const int b = inv[a];
        for (auto [x, y] : {std::pair{a, b}, std::pair{b, a}}) {
            if (mul[x][y] != 1) {
                return std::string("data file " + inverseFile(family) + " gives " + num(b) +
                                " as the inverse of element " + num(a) + ", but " + num(x) + "*" + num(y) +
                                " = " + num(mul[x][y]));
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> familySubgroupListFault(const Tables& t, Family family) {
    const int f = static_cast<int>(family);
    for (int k = 1; k <= familySubgroupCount(family); ++k) {
        const ListFault fault = groupListFault(t.mulTable[f], &t.elSub[f][k][1], t.subSize[f][k]);
        if (fault.kind != ListFault::Kind::None) {
            return describe(fault, subgroupFile(family), std::string(familyName(family)) + " subgroup " + num(k), false);
        }
    }
    return std::nullopt;
}

std::optional<std::string> pointGroupListFault(const Tables& t) {
    for (int g = 1; g <= kPointGroups; ++g) {
        const ListFault fault = groupListFault(t.mulTable[t.pgType[g]], &t.pgNum[g][1], t.pgSize[g]);
        if (fault.kind != ListFault::Kind::None) {
            return describe(fault, "PGNUM.DAT", "point group " + num(g), true);
        }
    }
    return std::nullopt;
}

std::optional<std::string> subgroupListFault(const Tables& t) {
    for (int g = 1; g <= kPointGroups; ++g) {
        const int f = t.pgType[g];
        const ElementSet groupG = elementsOf(&t.pgNum[g][1], t.pgSize[g]);
        for (int k = 1; k <= t.numSub[g]; ++k) {
            const int s = t.subGroup[g][k];
            const ElementSet outside = elementsOf(&t.elSub[f][s][1], t.subSize[f][s]) - groupG;
            if (!outside.empty()) {
                return std::string("data file SUBGROUP.DAT lists " + std::string(familyName(static_cast<Family>(f))) +
                                " subgroup " + num(s) + " for point group " + num(g) + ", at position " +
                                num(k) + ", but its element " + num(outside.first().value()) +
                                " is not in point group " + num(g));
            }
        }
    }
    return std::nullopt;
}

}  // namespace orv
