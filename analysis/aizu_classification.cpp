#include "analysis/aizu_classification.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "analysis/analysis_error.hpp"
#include "analysis/element_geometry.hpp"
#include "analysis/element_products.hpp"
#include "analysis/oriented_symbol.hpp"

namespace orv::ferroic {

namespace {

ElementMap conjugationMap(Family f, const Mat3& q) {
    const Mat3 adj = adjugate(q);  // Q^-1 = adj(Q) / det(Q)
    const Int det = determinant(q);
    ElementMap map{};
    for (int e = 1; e <= elementCount(f); ++e) {
        const Mat3 m = multiply(multiply(q, matrixOf(f, ElementNo{e})), adj);
        Mat3 r{};
        bool integral = true;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                integral = integral && m[i][j] % det == 0;
                r[i][j] = m[i][j] / det;
            }
        if (integral) map[e - 1] = static_cast<std::int8_t>(elementWithMatrix(f, r).value());
    }
    return map;
}

bool keepsAxisAndBasalPlane(Family f, ElementNo e) {
    const Mat3& w = matrixOf(f, e);
    return w[0][2] == 0 && w[1][2] == 0 && w[2][0] == 0 && w[2][1] == 0;
}

// The 45-degree (cubic) or 30-degree (hexagonal) rotation about z, on the elements that keep
// the z axis and the basal plane. Q is sqrt 2 times the rotation in x, y (x -> x + y,
// y -> -x + y), or sqrt 3 times it in a1, a2 (a1 -> 2a1 + a2, a2 -> -a1 + a2).
const ElementMap& rotationAboutZ(Family f) {
    auto build = [](Family f, const Mat3& q) {
        ElementMap map = conjugationMap(f, q);
        for (int e = 1; e <= elementCount(f); ++e)
            if (!keepsAxisAndBasalPlane(f, ElementNo{e})) map[e - 1] = 0;
        return map;
    };
    static const ElementMap cubic = build(Family::Cubic, {{{1, -1, 0}, {1, 1, 0}, {0, 0, 1}}});
    static const ElementMap hexagonal = build(Family::Hexagonal, {{{2, -1, 0}, {1, 1, 0}, {0, 0, 1}}});
    return f == Family::Cubic ? cubic : hexagonal;
}

}  // namespace

std::optional<ElementSet> image(const ElementMap& map, ElementSet s) {
    ElementSet out;
    for (ElementNo e : s) {
        const int x = map[e.value() - 1];
        if (x == 0) return std::nullopt;
        out.insert(ElementNo{x});
    }
    return out;
}

// A few elements of the family that normalise G and generate every element that does (each
// element already generated is skipped), and the rotation about z when it normalises G.
std::vector<ElementMap> normaliserGenerators(Family f, ElementSet g) {
    std::vector<ElementMap> gens;
    std::vector<ElementNo> chosen;
    ElementSet generated{ElementNo{1}};
    for (int n = 2; n <= elementCount(f); ++n) {
        const ElementNo x{n};
        if (generated.contains(x) || conjugate(f, x, g) != g) continue;
        ElementMap map{};
        const ElementNo xi = inverse(f, x);
        for (int e = 1; e <= elementCount(f); ++e)
            map[e - 1] = static_cast<std::int8_t>(product(f, product(f, x, ElementNo{e}), xi).value());
        gens.push_back(map);
        chosen.push_back(x);
        // The group generated so far, by closure under the chosen generators.
        std::vector<ElementNo> queue{ElementNo{1}};
        generated = ElementSet{ElementNo{1}};
        for (std::size_t k = 0; k < queue.size(); ++k)
            for (ElementNo c : chosen) {
                const ElementNo y = product(f, queue[k], c);
                if (generated.contains(y)) continue;
                generated.insert(y);
                queue.push_back(y);
            }
    }
    const ElementMap& rotation = rotationAboutZ(f);
    if (image(rotation, g) == g) gens.push_back(rotation);
    return gens;
}

namespace {

struct TypeSignature {
    int order;
    // Elements of each kind: -1, m, 2, 3, 4, 6, -3, -4, -6 (the identity is always one).
    std::array<int, 9> counts;
};

// The 32 types in the order of their numbers.
constexpr std::array<TypeSignature, kPointGroups> kTypes = {{
    {1, {0, 0, 0, 0, 0, 0, 0, 0, 0}},   // 1
    {2, {1, 0, 0, 0, 0, 0, 0, 0, 0}},   // -1
    {2, {0, 0, 1, 0, 0, 0, 0, 0, 0}},   // 2
    {2, {0, 1, 0, 0, 0, 0, 0, 0, 0}},   // m
    {4, {1, 1, 1, 0, 0, 0, 0, 0, 0}},   // 2/m
    {4, {0, 0, 3, 0, 0, 0, 0, 0, 0}},   // 222
    {4, {0, 2, 1, 0, 0, 0, 0, 0, 0}},   // mm2
    {8, {1, 3, 3, 0, 0, 0, 0, 0, 0}},   // mmm
    {4, {0, 0, 1, 0, 2, 0, 0, 0, 0}},   // 4
    {4, {0, 0, 1, 0, 0, 0, 0, 2, 0}},   // -4
    {8, {1, 1, 1, 0, 2, 0, 0, 2, 0}},   // 4/m
    {8, {0, 0, 5, 0, 2, 0, 0, 0, 0}},   // 422
    {8, {0, 4, 1, 0, 2, 0, 0, 0, 0}},   // 4mm
    {8, {0, 2, 3, 0, 0, 0, 0, 2, 0}},   // -42m
    {16, {1, 5, 5, 0, 2, 0, 0, 2, 0}},  // 4/mmm
    {3, {0, 0, 0, 2, 0, 0, 0, 0, 0}},   // 3
    {6, {1, 0, 0, 2, 0, 0, 2, 0, 0}},   // -3
    {6, {0, 0, 3, 2, 0, 0, 0, 0, 0}},   // 32
    {6, {0, 3, 0, 2, 0, 0, 0, 0, 0}},   // 3m
    {12, {1, 3, 3, 2, 0, 0, 2, 0, 0}},  // -3m
    {6, {0, 0, 1, 2, 0, 2, 0, 0, 0}},   // 6
    {6, {0, 1, 0, 2, 0, 0, 0, 0, 2}},   // -6
    {12, {1, 1, 1, 2, 0, 2, 2, 0, 2}},  // 6/m
    {12, {0, 0, 7, 2, 0, 2, 0, 0, 0}},  // 622
    {12, {0, 6, 1, 2, 0, 2, 0, 0, 0}},  // 6mm
    {12, {0, 4, 3, 2, 0, 0, 0, 0, 2}},  // -6m2
    {24, {1, 7, 7, 2, 0, 2, 2, 0, 2}},  // 6/mmm
    {12, {0, 0, 3, 8, 0, 0, 0, 0, 0}},  // 23
    {24, {1, 3, 3, 8, 0, 0, 8, 0, 0}},  // m-3
    {24, {0, 0, 9, 8, 6, 0, 0, 0, 0}},  // 432
    {24, {0, 6, 3, 8, 0, 0, 0, 6, 0}},  // -43m
    {48, {1, 9, 9, 8, 6, 0, 8, 6, 0}},  // m-3m
}};

int countSlot(OperationKind k) {
    switch (k) {
        case OperationKind::Inversion: return 0;
        case OperationKind::Mirror: return 1;
        case OperationKind::Rotation2: return 2;
        case OperationKind::Rotation3: return 3;
        case OperationKind::Rotation4: return 4;
        case OperationKind::Rotation6: return 5;
        case OperationKind::Rotoinversion3: return 6;
        case OperationKind::Rotoinversion4: return 7;
        case OperationKind::Rotoinversion6: return 8;
        case OperationKind::Identity: break;
    }
    return -1;
}

}  // namespace

std::vector<ListPosition> speciesClasses(Family f, ElementSet g, std::span<const ElementSet> subgroups) {
    const std::vector<int> first = classesUnder(subgroups, normaliserGenerators(f, g), image);
    std::vector<ListPosition> out(first.size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = ListPosition{first[i] + 1};
    return out;
}

PointGroupNo pointGroupType(Family f, ElementSet group) {
    TypeSignature s{group.size(), {}};
    for (ElementNo e : group) {
        const int slot = countSlot(describe(f, e).geometry.kind);
        if (slot >= 0) ++s.counts[static_cast<std::size_t>(slot)];
    }
    for (std::size_t t = 0; t < kTypes.size(); ++t)
        if (kTypes[t].order == s.order && kTypes[t].counts == s.counts) return PointGroupNo{static_cast<int>(t) + 1};
    return PointGroupNo{};
}

std::string speciesSymbol(std::string_view gSymbol, std::string_view fTypeSymbol) {
    return std::string(trimmed(gSymbol)) + "F" + std::string(trimmed(fTypeSymbol));
}

}  // namespace orv::ferroic

namespace orv {

SpeciesTable speciesTable(const Tables& t) {
    using namespace ferroic;
    SpeciesTable table;
    for (int gi = 1; gi <= kPointGroups; ++gi) {
        const PointGroupNo g{gi};
        const Family f = t.family(g);
        const int n = t.listCount(g);
        std::vector<ElementSet> subgroups;
        for (int k = 1; k <= n; ++k) subgroups.push_back(t.elements(f, t.listed(g, ListPosition{k})));
        std::vector<ListPosition> firsts = speciesClasses(f, t.elements(g), subgroups);
        const std::size_t ofG = table.species.size();  // G's species follow
        std::vector<std::size_t> firstDescent;         // of each species of G, in G's list
        std::vector<std::int16_t>& numbers = table.numbers[gi];
        numbers.resize(static_cast<std::size_t>(n));
        for (int k = 1; k <= n; ++k) {
            const ListPosition first = firsts[static_cast<std::size_t>(k - 1)];
            if (first.value() < k) {
                numbers[static_cast<std::size_t>(k - 1)] = numbers[static_cast<std::size_t>(first.value() - 1)];
                continue;
            }
            const PointGroupNo type = pointGroupType(f, subgroups[static_cast<std::size_t>(k - 1)]);
            if (!type.valid()) {
                fail(ErrorKind::Data,
                     "the subgroup " +
                         std::string(trimmed(t.symbol(f, Notation::International, t.listed(g, ListPosition{k})))) +
                         " of G = " + std::string(trimmed(t.symbol(Notation::International, g))) +
                         " is none of the 32 point-group types");
            }
            table.species.push_back(
                {static_cast<int>(table.species.size()) + 1,
                 speciesSymbol(t.symbol(Notation::International, g), t.symbol(Notation::International, type))});
            firstDescent.push_back(static_cast<std::size_t>(k - 1));
            numbers[static_cast<std::size_t>(k - 1)] = static_cast<std::int16_t>(table.species.size());
        }
        // Species of G whose F are of one type are told apart by F's orientation in G's
        // axes, the F of their first descent written in G's symmetry directions.
        nameApartByOrientation(std::span(table.species).subspan(ofG), [&](std::size_t a) {
            return speciesSymbol(t.symbol(Notation::International, g),
                                 orientedSymbol(f, g, subgroups[firstDescent[a]]));
        });
        table.firsts[gi] = std::move(firsts);
    }
    return table;
}

}  // namespace orv
