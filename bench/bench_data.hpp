// What the benchmarks share: the shipped tables, loaded once, and the largest descent.
#pragma once

#include "tables/loader.hpp"
#include "tables/tables.hpp"

namespace orv::bench {

inline const Tables& shippedTables() {
    static const Tables t = [] {
        Tables loaded;
        loadTablesFrom(ORVANTIS_SOURCE_DIR "/data/", loaded);
        return loaded;
    }();
    return t;
}

// G = m-3m and F = 1, the last of m-3m's list: 48 domain states, 48 classes of domain pairs.
inline constexpr PointGroupNo kM3m{32};
inline ListPosition trivialOfM3m() {
    const Tables& t = shippedTables();
    for (int k = 1; k <= t.listCount(kM3m); ++k) {
        if (t.order(Family::Cubic, t.listed(kM3m, ListPosition{k})) == 1) return ListPosition{k};
    }
    return ListPosition{};
}

}  // namespace orv::bench
