// What the analyses read of the tables besides the tables themselves: element sets as masks,
// the position of each element in G, generators of each family subgroup, and G's subgroups
// sorted by element set, so that a subgroup is found from its elements in O(log n).
#include <algorithm>

#include "tables/tables.hpp"

namespace orv {

namespace {

bool inFamily(Family f, int e) { return e >= 1 && e <= elementCount(f); }

}  // namespace

// Breadth first, by products with the generators.
ElementSet Tables::generatedBy(Family f, std::span<const ElementNo> gens) const {
    ElementNo queue[kMaxElements];
    int head = 0, tail = 0;
    ElementSet s;
    const ElementNo one{1};
    s.insert(one);
    queue[tail++] = one;
    while (head < tail) {
        const ElementNo x = queue[head++];
        for (ElementNo g : gens) {
            const ElementNo y = product(f, x, g);
            if (!inFamily(f, y.value()) || s.contains(y)) continue;
            s.insert(y);
            if (tail < kMaxElements) queue[tail++] = y;
        }
    }
    return s;
}

void Tables::index() {
    // Reset in place: a temporary of this size would need the stack to grow.
    derived.groupElements.fill({});
    for (auto& row : derived.positionOf) row.fill({});
    for (auto& row : derived.subgroupElements) row.fill({});
    for (auto& row : derived.generators) row.fill({});
    for (auto& row : derived.listPositionOf) row.fill({});
    for (auto& listed : derived.listedBySet) listed.clear();
    for (int fam = 1; fam <= kFamilies; ++fam) {
        const Family f = static_cast<Family>(fam);
        for (int k = 1; k <= familySubgroupCount(f); ++k) {
            ElementSet s;
            for (int a = 1; a <= subSize[fam][k] && a <= kMaxSubgroupOrder; ++a) {
                if (inFamily(f, elSub[fam][k][a])) s.insert(ElementNo{elSub[fam][k][a]});
            }
            derived.subgroupElements[fam][k] = s;
            // Greedy: every element not yet generated becomes a generator.
            auto& gens = derived.generators[fam][k];
            int count = 0;
            ElementSet reached{ElementNo{1}};
            for (ElementNo e : s) {
                if (reached.contains(e) || count == static_cast<int>(gens.size())) continue;
                gens[count++] = e;
                reached = generatedBy(f, std::span<const ElementNo>(gens.data(), static_cast<std::size_t>(count)));
            }
        }
    }
    for (int g = 1; g <= kPointGroups; ++g) {
        if (pgType[g] != 1 && pgType[g] != 2) continue;
        const Family f = static_cast<Family>(pgType[g]);
        ElementSet s;
        for (int e = 1; e <= pgSize[g] && e <= kMaxElements; ++e) {
            const int x = pgNum[g][e];
            if (!inFamily(f, x)) continue;
            s.insert(ElementNo{x});
            if (!derived.positionOf[g][x].valid()) derived.positionOf[g][x] = PositionInG{e};
        }
        derived.groupElements[g] = s;
        auto& listed = derived.listedBySet[g];
        for (int k = 1; k <= numSub[g] && k <= kMaxFamilySubgroups; ++k) {
            const int sub = subGroup[g][k];
            if (sub < 1 || sub > familySubgroupCount(f)) continue;
            listed.emplace_back(derived.subgroupElements[pgType[g]][sub], ListPosition{k});
            if (!derived.listPositionOf[g][sub].valid()) derived.listPositionOf[g][sub] = ListPosition{k};
        }
        // Sorted by set, and for equal sets by position, so that the first listed is found.
        std::sort(listed.begin(), listed.end());
    }
}

ListPosition Tables::findListed(PointGroupNo g, ElementSet s) const {
    const auto& listed = derived.listedBySet[g.value()];
    auto it = std::lower_bound(listed.begin(), listed.end(), std::make_pair(s, ListPosition{}));
    if (it == listed.end() || it->first != s) return ListPosition{};
    return it->second;
}

}  // namespace orv
