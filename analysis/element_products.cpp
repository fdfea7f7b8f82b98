#include "analysis/element_products.hpp"

#include <array>

#include "tables/operations.hpp"

namespace orv::ferroic {

namespace {

struct FamilyProducts {
    std::array<Mat3, kMaxElements> matrix{};
    std::array<std::array<std::int8_t, kMaxElements>, kMaxElements> product{};
    std::array<std::int8_t, kMaxElements> inverse{};
};

FamilyProducts build(Family f) {
    FamilyProducts p;
    const int n = elementCount(f);
    for (int e = 1; e <= n; ++e) p.matrix[e - 1] = toMat3(operationMatrix(f, ElementNo{e}));
    auto find = [&](const Mat3& m) {
        for (int e = 0; e < n; ++e)
            if (p.matrix[e] == m) return static_cast<std::int8_t>(e + 1);
        return std::int8_t{0};
    };
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) p.product[a][b] = find(multiply(p.matrix[a], p.matrix[b]));
        for (int b = 0; b < n; ++b)
            if (multiply(p.matrix[a], p.matrix[b]) == kIdentity3) p.inverse[a] = static_cast<std::int8_t>(b + 1);
    }
    return p;
}

const FamilyProducts& products(Family f) {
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
        rest = rest - leftCoset(f, r, h);
    }
    return reps;
}

bool isSubgroup(Family f, ElementSet s) {
    if (s.empty()) return false;
    for (ElementNo a : s)
        for (ElementNo b : s)
            if (!s.contains(product(f, a, b))) return false;
    return true;
}

}  // namespace orv::ferroic
