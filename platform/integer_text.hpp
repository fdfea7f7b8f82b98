// The one written form of an integer, in the data files and at the keyboard: an optionally
// signed decimal integer, or a dollar sign and hexadecimal digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orv::platform {

// The magnitude at which reading stops growing a value, so that no run of digits can wrap it;
// far outside every range the program accepts.
inline constexpr std::int64_t kIntegerCeiling = std::int64_t{1} << 40;

// The value of `s`, the whole of which must be the number (no blanks); nothing when it is not
// one. Values beyond kIntegerCeiling in magnitude give +-kIntegerCeiling.
constexpr std::optional<std::int64_t> parseInteger(std::string_view s) {
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    int base = 10;
    if (!s.empty() && s.front() == '$') {
        base = 16;
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : s) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        if (value < kIntegerCeiling) value = value * base + d;
        if (value > kIntegerCeiling) value = kIntegerCeiling;
    }
    return negative ? -value : value;
}

}  // namespace orv::platform
