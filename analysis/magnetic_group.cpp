#include "analysis/magnetic_group.hpp"

#include "analysis/analysis_error.hpp"

namespace orv {

MagneticSet leftCoset(const Tables& t, Family f, MagneticElement g, MagneticSet h) {
    MagneticSet out;
    for (MagneticElement x : h) out.insert(product(t, f, g, x));
    return out;
}

MagneticSet conjugate(const Tables& t, Family f, MagneticElement g, MagneticSet h) {
    const MagneticElement gi = inverse(t, f, g);
    MagneticSet out;
    for (MagneticElement x : h) out.insert(product(t, f, product(t, f, g, x), gi));
    return out;
}

MagneticSet generatedBy(const Tables& t, Family f, MagneticSet gens) {
    // Breadth first from the identity; at most 96 elements.
    MagneticElement queue[2 * kMaxElements];
    int head = 0, tail = 0;
    const MagneticElement one{ElementNo{1}, 1};
    MagneticSet s;
    s.insert(one);
    queue[tail++] = one;
    while (head < tail) {
        const MagneticElement x = queue[head++];
        for (MagneticElement g : gens) {
            const MagneticElement y = product(t, f, x, g);
            if (!y.e.valid() || s.contains(y) || tail == 2 * kMaxElements) continue;
            s.insert(y);
            queue[tail++] = y;
        }
    }
    return s;
}

MagneticSet greyGroup(const Tables& t, PointGroupNo g) { return greyOf(t.elements(g)); }

ElementSet elementsOf(const Tables& t, PointGroupNo g, const GroupOfG& k) {
    return k.isG ? t.elements(g) : t.elements(t.family(g), k.sub);
}

MagneticSubgroup magneticSubgroup(const Tables& t, PointGroupNo g, MagneticSet elements) {
    const ElementSet k = elements.operations();
    const ElementSet h = elements.plain();
    MagneticSubgroup out;
    out.elements = elements;
    out.kind = elements.primed().empty() ? MagneticKind::Ordinary
               : elements.primed() == h  ? MagneticKind::Grey
                                         : MagneticKind::BlackWhite;
    const bool halves = (h & elements.primed()).empty() && h.size() * 2 == k.size();
    if (out.kind == MagneticKind::BlackWhite && !halves) {
        fail(ErrorKind::Data, "a set of ", elements.size(),
             " magnetic elements of G = ", trimmed(t.symbol(Notation::International, g)),
             " is neither ordinary, grey nor black-white");
    }
    out.k = groupOfG(t, g, k);
    out.h = out.kind == MagneticKind::BlackWhite ? groupOfG(t, g, h) : out.k;
    if (!out.k.named() || !out.h.named()) {
        fail(ErrorKind::Data, "a subgroup of ", trimmed(t.symbol(Notation::International, g)),
             "1' whose operations G's list misses");
    }
    return out;
}

std::vector<MagneticSubgroup> magneticSubgroups(const Tables& t, PointGroupNo g) {
    const int n = t.listCount(g);
    std::vector<GroupOfG> ks{GroupOfG{true, {}}};
    for (int k = 1; k <= n; ++k) ks.push_back(GroupOfG{false, t.listed(g, ListPosition{k})});
    std::vector<ElementSet> sets;
    std::vector<int> orders;
    for (const GroupOfG& k : ks) {
        sets.push_back(elementsOf(t, g, k));
        orders.push_back(sets.back().size());
    }
    std::vector<MagneticSubgroup> out;
    out.reserve(3 * ks.size());
    for (std::size_t a = 0; a < ks.size(); ++a) {
        const GroupOfG& k = ks[a];
        const ElementSet kSet = sets[a];
        if (!k.isG) out.push_back({MagneticKind::Grey, k, k, greyOf(kSet)});
        for (std::size_t b = 1; b < ks.size(); ++b) {
            // Of index 2, H is normal in K and K - H is one coset.
            if (orders[b] * 2 != orders[a] || !sets[b].isSubsetOf(kSet)) continue;
            out.push_back({MagneticKind::BlackWhite, k, ks[b], MagneticSet{sets[b], kSet - sets[b]}});
        }
        out.push_back({MagneticKind::Ordinary, k, k, MagneticSet{kSet, {}}});
    }
    return out;
}

}  // namespace orv
