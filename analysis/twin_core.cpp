/*
 * Finds, for a domain pair (S(1), S(j)), the intersection F(1,j) of the two stabilisers, an
 * element exchanging the states, and the groups J(1,j) and K(1,j), storing the results under the
 * representative number x. Elements are gathered in shared global lists, then lookupListedSubgroup
 * matches them against G's subgroup list. repSymmetryGroup depends on fijOrder, repFijSub[x] and
 * repTransPos[x], so repStabIntersection and repExchangingElement must run first for the same
 * pair, with no other pair in between. repTwinningGroup needs none of these results. Data that
 * contradict the group structure end in a fatal error.
 */
#include "analysis/twin_core.hpp"

#include <cstdint>
#include <string>

#include "platform/fatal.hpp"

namespace orv {

// Slot 0 of these lists is unused; entries run from 1 to the matching count. fijElems is not
// refilled when F(j) equals F, so read F(1,j) through repFijSub[x] and fijOrder instead.
Table1<std::int16_t, 50> fijElems{};
std::int16_t fijOrder = 0;
Table1<std::int16_t, 97> fijCands{};
std::int16_t fijCandCount = 0;
Table1<std::int16_t, 50> jijElems{};
Table1<std::int16_t, 50> jijCands{};
std::int16_t jijCandCount = 0;
Table1<std::int16_t, 97> kijElems{};
std::int16_t kijCount = 0;
Table1<std::int16_t, 32> kijCands{};

// The result tables mix two numberings: repFijSub and repKSub hold family subgroup numbers, while
// repJSub holds a position in G's subgroup list.
Table1<std::int16_t, 50> repFijSub{};
Table1<std::int16_t, 50> repTransPos{};
Table1<std::int16_t, 50> repJSub{};
Table1<bool, 97> repJIsG{};
Table1<std::int16_t, 50> repKSub{};
Table1<bool, 50> repKIsG{};

namespace {

const char* listName(CandidateList which) {
    switch (which) {
        case CandidateList::Fij: return "F(i,j)";
        case CandidateList::Jij: return "J(i,j)";
        case CandidateList::Kij: return "K(i,j)";
    }
    return "";
}

// A data fault: G lists more subgroups of one order than the candidate list holds.
[[noreturn]] void candidatesOverflow(CandidateList which, std::int16_t n, int capacity) {
    platform::fatal(platform::kExitRangeError,
                    "error 201: G lists more than " + std::to_string(capacity) +
                        " subgroups of order " + std::to_string(n) +
                        ", more than the candidate list of " + listName(which) + " can hold");
}

std::string pairName(std::int16_t j) { return "{S(1),S(" + std::to_string(j) + ")}"; }

}  // namespace

// Works in two passes: collect the subgroups of order n, then test each for the wanted elements.
// The entries list1[1..n] must be distinct, because the match relies on equal order plus
// containment. The candidate list and its count are overwritten on each call.
std::int16_t lookupListedSubgroup(const std::int16_t* list1, std::int16_t n, CandidateList which) {
    const std::int16_t g = selection.groupG;
    const std::int16_t f = fam();
    std::int16_t* cands = nullptr;
    std::int16_t* count = nullptr;
    // The K count has no global, so a local stands in and the loops below can use one pointer for
    // all three cases.
    std::int16_t kCount = 0;
    int capacity = 0;
    switch (which) {
        case CandidateList::Fij:
            cands = fijCands.data();
            count = &fijCandCount;
            capacity = 97;
            break;
        case CandidateList::Jij:
            cands = jijCands.data();
            count = &jijCandCount;
            capacity = 50;
            break;
        case CandidateList::Kij:
            cands = kijCands.data();
            count = &kCount;
            capacity = 32;
            break;
    }

    // The candidates: every listed subgroup of G of order n, in the order of G's list. The K
    // list collects family subgroup numbers, the two others positions in G's list.
    *count = 0;
    for (std::int16_t k = 1; k <= tables.numSub[g]; ++k) {
        const std::int16_t sub = tables.subGroup[g][k];
        if (tables.subSize[f][sub] != n) continue;
        // Tested before the increment because slots 1 to capacity are the usable ones; a full list
        // is an error only when one more candidate turns up.
        if (*count >= capacity) candidatesOverflow(which, n, capacity);
        ++*count;
        cands[*count] = which == CandidateList::Kij ? sub : k;
    }

    // The first candidate that holds every element of the list.
    for (std::int16_t c = 1; c <= *count; ++c) {
        const std::int16_t sub = which == CandidateList::Kij ? cands[c] : tables.subGroup[g][cands[c]];
        bool all = true;
        for (std::int16_t a = 1; a <= n && all; ++a) {
            bool found = false;
            for (std::int16_t b = 1; b <= n; ++b) {
                if (tables.elSub[f][sub][b] == list1[a]) {
                    found = true;
                    break;
                }
            }
            all = found;
        }
        // Containment in one direction is enough: a subgroup of order n that holds n distinct
        // elements has no others.
        if (!all) continue;
        if (which != CandidateList::Kij) return cands[c];
        // The K candidates are family numbers, so the match is translated back to a position in
        // G's list, the form returned in all three cases.
        for (std::int16_t k = 1; k <= tables.numSub[g]; ++k) {
            if (tables.subGroup[g][k] == sub) return k;
        }
    }
    return 0;
}

// Appends missing products until a whole scan finds none. In a finite group closure under products
// also brings in the identity and the inverses, so the result is the generated subgroup. For
// example, from the identity and an element c of order 3, c·c is appended, the next scan adds
// nothing, and kijCount ends at 3.
void closeUnderProducts() {
    const std::int16_t f = fam();
    // Membership of an element number in the list, as a bit mask: element numbers are 1..48.
    static_assert(kMaxElements < 64);
    std::uint64_t listed = 0;
    for (std::int16_t a = 1; a <= kijCount; ++a) listed |= std::uint64_t{1} << kijElems[a];
    bool grown = true;
    while (grown) {
        grown = false;
        const std::int16_t m = kijCount;
        for (std::int16_t s = 1; s <= m && !grown; ++s) {
            for (std::int16_t t = 1; t <= m && !grown; ++t) {
                const std::int16_t p = tables.mulTable[f][kijElems[s]][kijElems[t]];
                // Checked before the shift below, which needs a bit position inside the 64-bit
                // mask.
                if (p < 1 || p > kMaxElements) {
                    platform::fatal(platform::kExitRangeError,
                                    "error 201: a product outside the family while generating "
                                    "K(i,j); the multiplication table is not that of a group");
                }
                if (listed & (std::uint64_t{1} << p)) continue;
                // The first product missing from the list: append it and scan again from
                // (1, 1).
                if (m >= 97) {
                    platform::fatal(platform::kExitRangeError,
                                    "error 201: the group generated for K(i,j) has more than 97 "
                                    "elements; the multiplication table is not that of a group");
                }
                kijCount = static_cast<std::int16_t>(m + 1);
                kijElems[kijCount] = p;
                listed |= std::uint64_t{1} << p;
                grown = true;
            }
        }
    }
}

// Sets fijOrder and repFijSub[x] on both paths; repSymmetryGroup reads the two together. The
// intersection of two subgroups is itself a subgroup, so failing to find it in the list points to
// incomplete data.
void repStabIntersection(std::int16_t x, std::int16_t j) {
    const std::int16_t f = fam();
    const std::int16_t ff = famF();
    const std::int16_t fj = stabSub[j];
    fijOrder = 0;
    fijCandCount = 0;
    if (fj == ff) {
        // F(j) = F, so F(1,j) = F.
        repFijSub[x] = ff;
        fijOrder = tables.subSize[f][ff];
        return;
    }
    // The elements of F that F(j) also holds, in the order of F's list.
    for (std::int16_t a = 1; a <= orderF; ++a) {
        const std::int16_t e = tables.elSub[f][ff][a];
        for (std::int16_t b = 1; b <= tables.subSize[f][fj]; ++b) {
            if (tables.elSub[f][fj][b] == e) {
                if (fijOrder >= 50) {
                    platform::fatal(platform::kExitRangeError,
                                    "error 201: F(1,j) of the domain pair " + pairName(j) +
                                        " has more than 50 elements");
                }
                ++fijOrder;
                fijElems[fijOrder] = e;
            }
        }
    }
    const std::int16_t k = lookupListedSubgroup(fijElems.data(), fijOrder, CandidateList::Fij);
    if (k == 0) {
        platform::fatal(platform::kExitRangeError,
                        "error 201: F(1,j), the intersection of F(1) and F(j) of the domain pair " + pairName(j) +
                            " (order " + std::to_string(fijOrder) +
                            ") is not in the subgroup list of G");
    }
    repFijSub[x] = tables.subGroup[selection.groupG][k];
}

// Takes the first element, in G's order, that maps state 1 to j and j back to 1. What is stored is
// a position in G's element list, and 0 means that no element exchanges the two states.
void repExchangingElement(std::int16_t x, std::int16_t j) {
    repTransPos[x] = 0;
    for (std::int16_t e = 1; e <= tables.pgSize[selection.groupG]; ++e) {
        if (permTable[e][1] == j && permTable[e][j] == 1) {
            repTransPos[x] = e;
            return;
        }
    }
}

// Requires a nonzero repTransPos[x]: J is built here as F(1,j) together with one coset of
// exchanging elements.
void repSymmetryGroup(std::int16_t x, std::int16_t j) {
    const std::int16_t f = fam();
    jijCandCount = 0;
    repJIsG[x] = false;
    const std::int16_t n = fijOrder;
    // Translates the position in G into the family element number by which mulTable is indexed.
    const std::int16_t t = tables.pgNum[selection.groupG][repTransPos[x]];
    if (2 * n > 50) {
        platform::fatal(platform::kExitRangeError,
                        "error 201: J(1,j) of the domain pair " + pairName(j) +
                            " has more than 50 elements");
    }
    for (std::int16_t a = 1; a <= n; ++a) {
        jijElems[a] = tables.elSub[f][repFijSub[x]][a];
        // The exchanging element t swaps the two stabilisers, so it maps F(1,j) to itself under
        // conjugation, and t·t fixes both states. The two halves therefore form a group of order
        // 2n: with n = 4, slots 1 to 4 hold F(1,j) and 5 to 8 its coset.
        jijElems[n + a] = tables.mulTable[f][t][jijElems[a]];
    }
    // J lies inside G, so equal order means J is G, and no lookup is needed. repJSub[x] is not
    // written on this path, so test repJIsG[x] before reading it.
    if (2 * n == tables.pgSize[selection.groupG]) {
        repJIsG[x] = true;
        return;
    }
    const std::int16_t k =
        lookupListedSubgroup(jijElems.data(), static_cast<std::int16_t>(2 * n), CandidateList::Jij);
    if (k == 0) {
        platform::fatal(platform::kExitRangeError,
                        "error 201: J(1,j) = F(1,j) + g(1,j)*F(1,j) of the domain pair " +
                            pairName(j) + " (order " + std::to_string(2 * n) +
                            ") is not in the subgroup list of G");
    }
    repJSub[x] = k;
}

// Generates K from F and an element carrying S(1) to S(j), so it also works for a pair that no
// element exchanges. Unlike J, whose order is known beforehand to be 2n, K can grow past the
// starting 2n elements, hence the closure step before the lookup.
void repTwinningGroup(std::int16_t x, std::int16_t j) {
    const std::int16_t f = fam();
    const std::int16_t ff = famF();
    kijCands.fill(0);
    const std::int16_t n = orderF;
    const std::int16_t c = stateRep[j];
    // F, then the left coset c·F: every element that carries S(1) to S(j).
    for (std::int16_t a = 1; a <= n; ++a) {
        kijElems[a] = tables.elSub[f][ff][a];
        kijElems[n + a] = tables.mulTable[f][c][kijElems[a]];
    }
    kijCount = static_cast<std::int16_t>(2 * n);
    closeUnderProducts();
    const std::int16_t k = lookupListedSubgroup(kijElems.data(), kijCount, CandidateList::Kij);
    if (k != 0) {
        repKIsG[x] = false;
        // The lookup returned a position in G's list; the family subgroup number found there is
        // what gets stored.
        repKSub[x] = tables.subGroup[selection.groupG][k];
    } else {
        // Only G itself is missing from its own list; a smaller group not found means the
        // data do not list every subgroup of G, and "G" would be a wrong answer.
        if (kijCount != tables.pgSize[selection.groupG]) {
            platform::fatal(platform::kExitRangeError,
                            "error 201: K(1,j) = < F(1), g(1,j) > of the domain pair " +
                                pairName(j) + " (order " + std::to_string(kijCount) +
                                ") is not in the subgroup list of G");
        }
        // K(1,j) is G itself; repKSub keeps its 0.
        repKIsG[x] = true;
    }
}

}  // namespace orv
