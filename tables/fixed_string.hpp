// A string of fixed capacity, as the symbols of groups and operations are stored: exactly the
// characters read from a data-file field, blanks included.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace orv {

// A symbol without the blanks that pad it in its data-file field.
constexpr std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

template <std::size_t N>
class FixedString {
public:
    static constexpr std::size_t capacity = N;

    constexpr FixedString() = default;
    constexpr FixedString(std::string_view s) { assign(s); }  // NOLINT: implicit by design

    constexpr void assign(std::string_view s) {
        len_ = s.size() < N ? s.size() : N;
        for (std::size_t i = 0; i < len_; ++i) chars_[i] = s[i];
    }
    constexpr void clear() { len_ = 0; }
    constexpr bool push_back(char c) {
        if (len_ == N) return false;
        chars_[len_++] = c;
        return true;
    }
    constexpr std::string_view view() const { return {chars_.data(), len_}; }
    constexpr operator std::string_view() const { return view(); }  // NOLINT
    constexpr std::size_t size() const { return len_; }
    constexpr bool empty() const { return len_ == 0; }

    friend constexpr bool operator==(const FixedString& a, const FixedString& b) {
        return a.view() == b.view();
    }

private:
    std::array<char, N> chars_{};
    std::size_t len_ = 0;
};

}  // namespace orv
