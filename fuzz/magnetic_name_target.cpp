/*
 * Checks that looking up a magnetic subgroup by name agrees with the list of such subgroups for
 * the same G. Byte 0 picks G, byte 1 an entry of its list, and the remaining bytes are the typed
 * name. What that name finds is compared with the list first; then the picked entry must be found
 * again from its own symbol, and its type from the type number.
 */
#include <cstdlib>
#include <string>
#include <string_view>

#include "frontend/magnetic_lookup.hpp"
#include "fuzz/targets.hpp"
#include "tables/loader.hpp"

namespace orv::fuzz {

namespace {

const Tables& shippedMagnetic() {
    static const Tables t = [] {
        Tables loaded;
        loadTablesFrom(ORVANTIS_SOURCE_DIR "/data/", loaded);
        return loaded;
    }();
    return t;
}

void check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

int magneticNameOne(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const Tables& t = shippedMagnetic();
    const PointGroupNo g{1 + data[0] % kPointGroups};
    const std::vector<MagneticSubgroup> list = magneticSubgroups(t, g);
    const std::string_view name(reinterpret_cast<const char*>(data + 2), size - 2);
    // Whatever is typed: a choice of valid positions that agrees with what it says it found.
    const frontend::MagneticChoice c = frontend::magneticSubgroupsNamed(t, g, name);
    // Only a type may come without positions: the name can be a known type that no subgroup of
    // this G has.
    check((c.by == frontend::MagneticChoice::By::Nothing) == c.positions.empty() ||
          c.by == frontend::MagneticChoice::By::Type);
    check((c.type != nullptr) == (c.by == frontend::MagneticChoice::By::Type));
    for (MagneticListPosition p : c.positions) {
        check(p.value() >= 1 && static_cast<std::size_t>(p.value()) <= list.size());
        const MagneticSubgroup& s = list[static_cast<std::size_t>(p.value() - 1)];
        if (c.by == frontend::MagneticChoice::By::Oriented) {
            check(magneticSymbol(t, g, s, Notation::International) == trimmed(name) ||
                  magneticSymbol(t, g, s, Notation::Schoenflies) == trimmed(name));
        } else {
            // A choice of Nothing has no positions, so c.type is non-null here by the check above.
            check(magneticTypeOf(t, g, s).number == c.type->number);
        }
    }
    // And the subgroup that byte 1 picks is found by its own symbol and by its type's.
    const MagneticSubgroup& picked = list[data[1] % list.size()];
    // Positions count from 1: with 5 entries, byte 7 picks index 2, which is position 3.
    const MagneticListPosition at{static_cast<int>(data[1] % list.size()) + 1};
    const frontend::MagneticChoice own =
        frontend::magneticSubgroupsNamed(t, g, magneticSymbol(t, g, picked, Notation::International));
    check(own.by == frontend::MagneticChoice::By::Oriented && own.positions.size() == 1 && own.positions.front() == at);
    const MagneticType& type = magneticTypeOf(t, g, picked);
    // Addresses are compared, so an equal copy would fail.
    check(frontend::magneticTypeNamed(t, magneticTypeNumber(type)) == &type);
    return 0;
}

}  // namespace orv::fuzz
