// The classes of domain pairs: the orbits of G on ordered pairs of domain states. They
// correspond to the double cosets F·g·F; the representative of each non-trivial class is the
// pair {S(1),S(j)} with S(j) the first left coset of its double coset in the listing.
#include <array>
#include <cstdint>

#include "analysis/stages.hpp"

namespace orv::stages {

void findPairClasses(const Tables& t, Descent& d) {
    const int n = d.stateCount;
    d.classes.clear();
    d.classPairs.clear();
    d.twinLaws.clear();
    d.classPairs.reserve(static_cast<std::size_t>(n * (n - 1)));
    d.classes.reserve(static_cast<std::size_t>(n - 1));
    // The ordered pairs (a, b) met: bit b - 1 of met[a - 1]. The classes are disjoint orbits,
    // so one record serves them all.
    std::array<std::uint64_t, kMaxElements> met{};
    const int order = t.order(d.g);
    for (int j = 2; j <= n; ++j) {
        if (d.separatorAfter(StateNo{j - 1}) == CosetSeparator::SameDoubleCoset) continue;
        PairClass c;
        c.j = StateNo{j};
        c.first = static_cast<int>(d.classPairs.size());
        // The orbit of (1, j): its images under the elements of G in G's order, each new image
        // kept once; the identity comes first, so (1, j) leads.
        const StateNo* row = d.permutation.data();
        for (int e = 1; e <= order; ++e, row += n) {
            const StateNo a = row[0];
            const StateNo b = row[j - 1];
            std::uint64_t& m = met[static_cast<std::size_t>(a.value() - 1)];
            const std::uint64_t bit = std::uint64_t{1} << (b.value() - 1);
            if ((m & bit) != 0) continue;
            m |= bit;
            d.classPairs.emplace_back(a, b);
        }
        c.count = static_cast<int>(d.classPairs.size()) - c.first;
        d.classes.push_back(c);
    }
    d.twinLaws.reserve(d.classes.size());
    for (const PairClass& c : d.classes) d.twinLaws.push_back(twinLaw(t, d, StateNo{1}, c.j));
}

}  // namespace orv::stages
