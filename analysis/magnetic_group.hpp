// Magnetic point groups: their elements are pairs (R, θ) of an operation R of the family and
// θ = +1, or θ = -1 for R combined with time reversal 1'. Time reversal commutes with every
// operation, so (R, θ)·(S, φ) = (RS, θφ).
//
// Every subgroup F of the grey group G1' = G x {1, 1'} is one of three kinds. Let K be the
// operations that occur in F (with or without 1') and H those that occur without it:
//   - ordinary, F = K (H = K, no element carries 1');
//   - grey, F = K1' = K x {1, 1'} (1' itself is in F);
//   - black-white, F = K(H) = H + (K - H)1' with H of index 2 in K: without 1' in F, the
//     projection F -> K is one to one and θ is a homomorphism K -> {±1} with kernel H.
// So the subgroups of G1' are read off G's own subgroups, and the data files need nothing new.
#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "analysis/descent.hpp"
#include "tables/element_set.hpp"
#include "tables/indices.hpp"
#include "tables/tables.hpp"

namespace orv {

struct MagneticElement {
    ElementNo e;
    std::int8_t theta = 1;  // +1, or -1 combined with 1'
    constexpr bool timeReversed() const { return theta < 0; }
    friend bool operator==(const MagneticElement&, const MagneticElement&) = default;
    friend auto operator<=>(const MagneticElement&, const MagneticElement&) = default;
};

// A set of magnetic elements of one family: one element set of the operations taken alone and
// one of those combined with 1' (m-3m1' has 96 elements, beyond one 64-bit word).
class MagneticSet {
public:
    constexpr MagneticSet() = default;
    constexpr MagneticSet(ElementSet plain, ElementSet primed) : plain_(plain), primed_(primed) {}

    constexpr ElementSet plain() const { return plain_; }    // (R, +1)
    constexpr ElementSet primed() const { return primed_; }  // (R, -1)
    // The operations R that occur in the set, with or without 1'.
    constexpr ElementSet operations() const { return plain_ | primed_; }
    constexpr bool contains(MagneticElement x) const {
        return x.timeReversed() ? primed_.contains(x.e) : plain_.contains(x.e);
    }
    constexpr void insert(MagneticElement x) {
        if (x.timeReversed()) {
            primed_.insert(x.e);
        } else {
            plain_.insert(x.e);
        }
    }
    constexpr int size() const { return plain_.size() + primed_.size(); }
    constexpr bool empty() const { return plain_.empty() && primed_.empty(); }
    constexpr bool isSubsetOf(MagneticSet o) const {
        return plain_.isSubsetOf(o.plain_) && primed_.isSubsetOf(o.primed_);
    }
    // The first element in the order of iteration; invalid (e = 0) when empty.
    constexpr MagneticElement first() const { return empty() ? MagneticElement{} : *begin(); }

    friend constexpr MagneticSet operator&(MagneticSet a, MagneticSet b) {
        return {a.plain_ & b.plain_, a.primed_ & b.primed_};
    }
    friend constexpr MagneticSet operator|(MagneticSet a, MagneticSet b) {
        return {a.plain_ | b.plain_, a.primed_ | b.primed_};
    }
    friend constexpr MagneticSet operator-(MagneticSet a, MagneticSet b) {
        return {a.plain_ - b.plain_, a.primed_ - b.primed_};
    }
    constexpr MagneticSet& operator|=(MagneticSet o) { return *this = *this | o; }
    friend constexpr bool operator==(MagneticSet, MagneticSet) = default;
    friend constexpr auto operator<=>(MagneticSet a, MagneticSet b) {
        if (auto c = a.plain_ <=> b.plain_; c != 0) return c;
        return a.primed_ <=> b.primed_;
    }

    // Iteration by increasing operation number, (R, +1) before (R, -1).
    class Iterator {
    public:
        constexpr Iterator(std::uint64_t plain, std::uint64_t primed) : plain_(plain), primed_(primed) {}
        constexpr MagneticElement operator*() const {
            const int low = std::countr_zero(plain_ | primed_);
            const bool alone = (plain_ >> low) & 1u;
            return {ElementNo{low + 1}, static_cast<std::int8_t>(alone ? 1 : -1)};
        }
        constexpr Iterator& operator++() {
            const std::uint64_t low = (plain_ | primed_) & (0 - (plain_ | primed_));
            if (plain_ & low) {
                plain_ &= ~low;
            } else {
                primed_ &= ~low;
            }
            return *this;
        }
        friend constexpr bool operator==(Iterator, Iterator) = default;

    private:
        std::uint64_t plain_, primed_;
    };
    constexpr Iterator begin() const { return {plain_.bits(), primed_.bits()}; }
    constexpr Iterator end() const { return {0, 0}; }

private:
    ElementSet plain_;
    ElementSet primed_;
};

// The operations of a set, each taken alone and combined with 1'.
constexpr MagneticSet greyOf(ElementSet s) { return {s, s}; }

enum class MagneticKind : std::int8_t { Ordinary, Grey, BlackWhite };
// "ordinary", "grey", "black-white".
constexpr std::string_view magneticKindName(MagneticKind k) {
    return k == MagneticKind::Ordinary ? "ordinary" : k == MagneticKind::Grey ? "grey" : "black-white";
}

// A subgroup of G1' as G's groups name it: K, the operations it has with or without 1', and
// H, those it has without 1' (H = K unless it is black-white, when H has index 2 in K).
struct MagneticSubgroup {
    MagneticKind kind = MagneticKind::Ordinary;
    GroupOfG k;
    GroupOfG h;
    MagneticSet elements;
    friend bool operator==(const MagneticSubgroup&, const MagneticSubgroup&) = default;
};

// (R, θ)·(S, φ) = (RS, θφ), with the products of the loaded tables.
inline MagneticElement product(const Tables& t, Family f, MagneticElement a, MagneticElement b) {
    return {t.product(f, a.e, b.e), static_cast<std::int8_t>(a.theta * b.theta)};
}
inline MagneticElement inverse(const Tables& t, Family f, MagneticElement a) { return {t.inverse(f, a.e), a.theta}; }
// The left coset g·H and the conjugate g·H·g^-1.
MagneticSet leftCoset(const Tables& t, Family f, MagneticElement g, MagneticSet h);
MagneticSet conjugate(const Tables& t, Family f, MagneticElement g, MagneticSet h);
// The group generated by a set (the identity included).
MagneticSet generatedBy(const Tables& t, Family f, MagneticSet gens);

// G1'.
MagneticSet greyGroup(const Tables& t, PointGroupNo g);
// The elements of G itself or of a group of its list.
ElementSet elementsOf(const Tables& t, PointGroupNo g, const GroupOfG& k);
// A subgroup of G1' given by its elements, its K and H named in G's list. Throws
// AnalysisError (Data) when G's list misses K or H, or the set is no group of these kinds.
MagneticSubgroup magneticSubgroup(const Tables& t, PointGroupNo g, MagneticSet elements);
// A subgroup of G1' by its place in magneticSubgroups' list, 1..the list's length.
using MagneticListPosition = Index<struct MagneticListPositionTag>;

// Every proper subgroup of G1', in the catalogue's order: for K = G and then each subgroup of
// G's list in its order, the grey K1' (not for K = G, which is G1' itself), the black-white
// K(H) for the subgroups H of index 2 in K in the order of G's list, and the ordinary K.
std::vector<MagneticSubgroup> magneticSubgroups(const Tables& t, PointGroupNo g);

}  // namespace orv
