/*
 * Turns a point group number and a subgroup symbol into element sets, and splits those sets into
 * cosets. A symbol goes through positionOf to a position in the group's list, which then selects
 * the subgroup's elements or its analysis. The coset functions build on times, so their results
 * depend on the loaded product table alone. The tables and the context are shared by all callers.
 */
#include "tests/ferroic/descents.hpp"

#include <gtest/gtest.h>

#include "tests/support/scripted.hpp"

namespace orv::ferroic::testing {

namespace {

// Drops trailing blanks only, so that padded table symbols compare equal to plain ones; the result
// still views the caller's characters.
std::string_view trim(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

}  // namespace

const Tables& shipped() { return orv::testing::shippedTables(); }

const AnalysisContext& context() {
    static const AnalysisContext c(shipped());
    return c;
}

const SpeciesTable& species() { return context().species(); }

DescentAnalysis analysed(int groupG, std::string_view fSymbol) {
    return analyse(context(), PointGroupNo{groupG}, ListPosition{positionOf(groupG, fSymbol)});
}

Family familyOf(int groupG) { return shipped().family(PointGroupNo{groupG}); }

ElementSet groupElements(int groupG) { return shipped().elements(PointGroupNo{groupG}); }

ElementSet subgroupElements(int groupG, int k) {
    const PointGroupNo g{groupG};
    return shipped().elements(shipped().family(g), shipped().listed(g, ListPosition{k}));
}

std::vector<ElementSet> subgroupsOf(int groupG) {
    std::vector<ElementSet> out;
    for (int k = 1; k <= shipped().listCount(PointGroupNo{groupG}); ++k) out.push_back(subgroupElements(groupG, k));
    return out;
}

int positionOf(int groupG, std::string_view fSymbol) {
    const int k = orv::testing::subgroupPosition(shipped(), groupG, fSymbol).value();
    // EXPECT_NE does not stop the test, so 0 is still returned; list positions start at 1.
    EXPECT_NE(k, 0) << fSymbol << " is not a subgroup of point group " << groupG;
    return k;
}

GroupPair descent(int groupG, std::string_view fSymbol) {
    const int k = positionOf(groupG, fSymbol);
    const ElementSet g = groupElements(groupG);
    return GroupPair{familyOf(groupG), g, k == 0 ? g : subgroupElements(groupG, k)};
}

std::vector<Listed> allDescents() {
    std::vector<Listed> out;
    for (int g = 1; g <= kPointGroups; ++g)
        for (int k = 1; k <= shipped().listCount(PointGroupNo{g}); ++k)
            out.push_back({g, k, GroupPair{familyOf(g), groupElements(g), subgroupElements(g, k)}});
    return out;
}

ElementNo elementNamed(Family f, std::string_view symbol) {
    for (int e = 1; e <= elementCount(f); ++e)
        if (elementSymbol(f, ElementNo{e}) == symbol) return ElementNo{e};
    ADD_FAILURE() << "no element " << symbol;
    return ElementNo{1};
}

std::string_view elementSymbol(Family f, ElementNo e) { return trim(shipped().symbol(f, Notation::International, e)); }

std::string_view groupSymbol(int pointGroup) {
    return trim(shipped().symbol(Notation::International, PointGroupNo{pointGroup}));
}

ElementNo times(Family f, ElementNo a, ElementNo b) { return shipped().product(f, a, b); }

ElementSet leftCoset(Family f, ElementNo g, ElementSet h) {
    ElementSet out;
    for (ElementNo x : h) out.insert(times(f, g, x));
    return out;
}

std::vector<ElementNo> cosetRepresentatives(Family f, ElementSet g, ElementSet h) {
    std::vector<ElementNo> reps;
    // Each round removes the whole coset of the smallest element left. H must be a subgroup of G:
    // its identity puts the representative in its own coset, so the loop ends. With 48 elements in
    // G and 8 in H it runs 6 times.
    for (ElementSet rest = g; !rest.empty(); rest = rest - leftCoset(f, reps.back(), h)) reps.push_back(rest.first());
    return reps;
}

std::vector<ElementNo> doubleCosetRepresentatives(Family f, ElementSet g, ElementSet h) {
    std::vector<ElementNo> reps;
    ElementSet rest = g - h;
    while (!rest.empty()) {
        const ElementNo r = rest.first();
        reps.push_back(r);
        // HrH is the union of the cosets (a·r)H over a in H; some may coincide, and removing one
        // twice changes nothing.
        for (ElementNo a : h) rest = rest - leftCoset(f, times(f, a, r), h);
    }
    return reps;
}

ElementSet exchangingElements(Family f, ElementNo rep, ElementSet h) {
    // x maps the coset F onto rep·F, and rep·F back onto F.
    ElementSet out;
    // Only members of rep·H send H onto rep·H. For H = {1} in the group 3 and rep = 3z, x·rep is
    // 3z^2, outside H, so the result is empty.
    for (ElementNo x : leftCoset(f, rep, h))
        if (h.contains(times(f, x, rep))) out.insert(x);
    return out;
}

}  // namespace orv::ferroic::testing
