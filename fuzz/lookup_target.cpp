/*
 * Feeds arbitrary text to the point-group and subgroup lookups and aborts when a reading
 * contradicts itself. The first byte picks G, and the rest is read twice, once as a point group
 * and once as a subgroup of G. The spellings and closest symbols that the lookups offer are fed
 * back in, so advice must lead where it says. The tables are loaded once and shared by later
 * calls.
 */
#include <cstdlib>
#include <string>
#include <string_view>

#include "frontend/lookup.hpp"
#include "fuzz/targets.hpp"
#include "tables/loader.hpp"

namespace orv::fuzz {

namespace {

const Tables& lookupTables() {
    static const Tables tables = [] {
        Tables t;
        loadTablesFrom(ORVANTIS_SOURCE_DIR "/data/", t);
        return t;
    }();
    return tables;
}

void require(bool promise) {
    if (!promise) std::abort();
}

// What a note tells the user to write gives that reading, without a note.
void checkPointGroup(const Tables& t, std::string_view text) {
    const frontend::PointGroupReading r = frontend::readPointGroup(t, text);
    // A number outside 1..kPointGroups does not count as one here, so the text may still be taken
    // as a symbol.
    const bool asNumber = r.number.present && r.number.value >= 1 && r.number.value <= kPointGroups;
    if (r.g.valid()) require(asNumber ? r.g.value() == r.number.value : r.g == frontend::pointGroupBySymbol(t, text));
    // A marked number has no such fallback: out of range, it must leave no group at all.
    if (r.number.marked) require(r.g.valid() == asNumber);
    const frontend::ReadingNote note = frontend::readingNote(t, r);
    require(note.empty() == !r.asSymbol.valid());
    if (!note.empty()) {
        require(frontend::readPointGroup(t, note.numberSpelling).g == r.g);
        require(frontend::readPointGroup(t, note.symbolSpelling).g == r.asSymbol);
    }
    const std::string closest = frontend::closestPointGroupSymbol(t, text);
    if (!closest.empty()) require(frontend::pointGroupBySymbol(t, closest).valid());
}

void checkSubgroups(const Tables& t, PointGroupNo g, std::string_view text) {
    const frontend::SubgroupReading r = frontend::readSubgroups(t, g, text);
    for (ListPosition k : r.choice.positions) require(k.value() >= 1 && k.value() <= t.listCount(g));
    if (r.choice.by == frontend::SubgroupChoice::By::Position) require(r.choice.positions.size() == 1);
    const frontend::ReadingNote note = frontend::readingNote(t, g, r);
    if (!note.empty()) {
        require(frontend::readSubgroups(t, g, note.numberSpelling).choice.positions == r.choice.positions);
        require(frontend::readSubgroups(t, g, note.symbolSpelling).choice.positions == r.asSymbol.positions);
    }
    const std::string closest = frontend::closestSubgroupSymbol(t, g, text);
    if (!closest.empty()) require(frontend::subgroupsBySymbol(t, g, closest).by != frontend::SubgroupChoice::By::Nothing);
}

}  // namespace

int lookupOne(const std::uint8_t* data, std::size_t size) {
    if (size == 0 || size > 256) return 0;
    const Tables& t = lookupTables();
    // A byte of 0 gives G = 1, and the remainder keeps G at most kPointGroups.
    const PointGroupNo g{1 + data[0] % kPointGroups};
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    checkPointGroup(t, text);
    checkSubgroups(t, g, text);
    return 0;
}

}  // namespace orv::fuzz
