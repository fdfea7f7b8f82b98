// A set of operations of one family as a 64-bit mask: bit e - 1 stands for element number e
// (1..48 cubic, 1..24 hexagonal), so that intersection, union, membership and comparison of
// subgroups are single word operations.
#pragma once

#include <bit>
#include <cstdint>
#include <initializer_list>

#include "tables/indices.hpp"

namespace orv {

class ElementSet {
public:
    static_assert(kMaxElements <= 64, "an element set is one 64-bit word");

    constexpr ElementSet() = default;
    constexpr ElementSet(std::initializer_list<ElementNo> elements) {
        for (ElementNo e : elements) insert(e);
    }
    static constexpr ElementSet fromBits(std::uint64_t bits) {
        ElementSet s;
        s.bits_ = bits;
        return s;
    }

    constexpr std::uint64_t bits() const { return bits_; }
    constexpr bool contains(ElementNo e) const { return (bits_ >> (e.value() - 1)) & 1u; }
    constexpr void insert(ElementNo e) { bits_ |= bit(e); }
    constexpr int size() const { return std::popcount(bits_); }
    constexpr bool empty() const { return bits_ == 0; }
    // The element of smallest number; invalid when the set is empty.
    constexpr ElementNo first() const {
        return empty() ? ElementNo{} : ElementNo{std::countr_zero(bits_) + 1};
    }
    constexpr bool isSubsetOf(ElementSet other) const { return (bits_ & ~other.bits_) == 0; }

    friend constexpr ElementSet operator&(ElementSet a, ElementSet b) { return fromBits(a.bits_ & b.bits_); }
    friend constexpr ElementSet operator|(ElementSet a, ElementSet b) { return fromBits(a.bits_ | b.bits_); }
    // The elements of a that are not in b.
    friend constexpr ElementSet operator-(ElementSet a, ElementSet b) { return fromBits(a.bits_ & ~b.bits_); }
    constexpr ElementSet& operator&=(ElementSet o) { return *this = *this & o; }
    constexpr ElementSet& operator|=(ElementSet o) { return *this = *this | o; }
    friend constexpr bool operator==(ElementSet, ElementSet) = default;
    friend constexpr auto operator<=>(ElementSet a, ElementSet b) { return a.bits_ <=> b.bits_; }

    // Iteration in increasing element number: for (ElementNo e : set) ...
    class Iterator {
    public:
        constexpr explicit Iterator(std::uint64_t rest) : rest_(rest) {}
        constexpr ElementNo operator*() const { return ElementNo{std::countr_zero(rest_) + 1}; }
        constexpr Iterator& operator++() {
            rest_ &= rest_ - 1;
            return *this;
        }
        friend constexpr bool operator==(Iterator, Iterator) = default;

    private:
        std::uint64_t rest_;
    };
    constexpr Iterator begin() const { return Iterator{bits_}; }
    constexpr Iterator end() const { return Iterator{0}; }

private:
    static constexpr std::uint64_t bit(ElementNo e) { return std::uint64_t{1} << (e.value() - 1); }
    std::uint64_t bits_ = 0;
};

}  // namespace orv
