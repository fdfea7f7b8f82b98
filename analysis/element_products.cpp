/*
 * Turns each family's operation matrices into lookup tables of products and inverses, on which the
 * set functions work by element number. The tables are built once by multiplying every pair of
 * matrices and searching for the result among the family's own. Conjugates, cosets and the
 * subgroup test then need only table reads, and they expect valid element numbers, since 0 would
 * index before the tables.
 */
#include "analysis/element_products.hpp"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "tables/operations.hpp"

namespace orv::ferroic {

namespace {

// Indices are element numbers minus 1, but the values in product and inverse are element numbers
// themselves, with 0 meaning none.
struct FamilyProducts {
    std::array<Mat3, kMaxElements> matrix{};
    std::array<std::array<std::int8_t, kMaxElements>, kMaxElements> product{};
    std::array<std::int8_t, kMaxElements> inverse{};
};

// A matrix of the families (entries -1, 0, 1; -2 .. 2 in a product of two) as one number, so
// that finding a product among the elements is a search of sorted integers.
std::int64_t key(const Mat3& m) {
    // Each entry becomes one octal digit, -2 as 2 and 2 as 6, so different matrices get different
    // keys and nine digits fit in 27 bits.
    std::int64_t k = 0;
    for (const auto& row : m)
        for (Int x : row) k = k * 8 + (x + 4);
    return k;
}

FamilyProducts build(Family f) {
    FamilyProducts p;
    const int n = elementCount(f);
    std::vector<std::pair<std::int64_t, std::int8_t>> byKey;
    for (int e = 1; e <= n; ++e) {
        p.matrix[e - 1] = toMat3(operationMatrix(f, ElementNo{e}));
        byKey.emplace_back(key(p.matrix[e - 1]), static_cast<std::int8_t>(e));
    }
    std::sort(byKey.begin(), byKey.end());
    auto find = [&](const Mat3& m) {
        const std::int64_t k = key(m);
        // Element numbers start at 1, so a pair with 0 sorts just before the entry that has the
        // same key.
        const auto it = std::lower_bound(byKey.begin(), byKey.end(), std::pair{k, std::int8_t{0}});
        return it != byKey.end() && it->first == k ? it->second : std::int8_t{0};
    };
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b) {
            const std::int8_t c = find(multiply(p.matrix[a], p.matrix[b]));
            p.product[a][b] = c;
            if (c > 0 && p.matrix[c - 1] == kIdentity3) p.inverse[a] = static_cast<std::int8_t>(b + 1);
        }
    return p;
}

const FamilyProducts& products(Family f) {
    // Both families are built on the first call, whichever is asked for; later calls return
    // references to the same tables.
    static const FamilyProducts cubic = build(Family::Cubic);
    static const FamilyProducts hexagonal = build(Family::Hexagonal);
    return f == Family::Cubic ? cubic : hexagonal;
}

}  // namespace

const Mat3& matrixOf(Family f, ElementNo e) { return products(f).matrix[e.value() - 1]; }

ElementNo elementWithMatrix(Family f, const Mat3& m) {
    const FamilyProducts& p = products(f);
    for (int e = 0; e < elementCount(f); ++e)
        if (p.matrix[e] == m) return ElementNo{e + 1};
    return ElementNo{};
}

ElementNo product(Family f, ElementNo a, ElementNo b) {
    return ElementNo{products(f).product[a.value() - 1][b.value() - 1]};
}

ElementNo inverse(Family f, ElementNo a) { return ElementNo{products(f).inverse[a.value() - 1]}; }

ElementSet conjugate(Family f, ElementNo g, ElementSet h) {
    const ElementNo gi = inverse(f, g);
    ElementSet out;
    for (ElementNo x : h) out.insert(product(f, product(f, g, x), gi));
    return out;
}

ElementSet leftCoset(Family f, ElementNo g, ElementSet h) {
    ElementSet out;
    for (ElementNo x : h) out.insert(product(f, g, x));
    return out;
}

std::vector<ElementNo> leftCosetRepresentatives(Family f, ElementSet g, ElementSet h) {
    std::vector<ElementNo> reps;
    ElementSet rest = g;
    while (!rest.empty()) {
        const ElementNo r = rest.first();
        reps.push_back(r);
        // H contains the identity, so r lies in its own coset and leaves rest; without that the
        // loop would not end.
        rest = rest - leftCoset(f, r, h);
    }
    return reps;
}

bool isSubgroup(Family f, ElementSet s) {
    // The loops below would accept an empty set, which has no identity and is no group.
    if (s.empty()) return false;
    for (ElementNo a : s)
        for (ElementNo b : s)
            if (!s.contains(product(f, a, b))) return false;
    return true;
}

}  // namespace orv::ferroic
