#include <cstdlib>
#include <string_view>

#include "fuzz/targets.hpp"
#include "output/number_line.hpp"

namespace orv::fuzz {

namespace {

// The rules, read plainly: blanks, an optional sign, an optional '$' for hexadecimal, then
// digits to the end of the line. Anything else gives 0; a magnitude beyond 2^31 - 1 is out of
// every range.
std::int64_t reference(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int base = 10;
    if (i < s.size() && s[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == s.size()) return 0;
    unsigned __int128 v = 0;
    for (; i < s.size(); ++i) {
        char c = s[i];
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) return 0;
        if (v <= 0xffffffffu) v = v * base + d;
    }
    if (v > 0x7fffffff) return negative ? -kNumberTooLarge : kNumberTooLarge;
    return negative ? -static_cast<std::int64_t>(v) : static_cast<std::int64_t>(v);
}

}  // namespace

int numberLineOne(const std::uint8_t* data, std::size_t size) {
    std::string_view line(reinterpret_cast<const char*>(data), size);
    if (parseNumberLine(line) != reference(line)) std::abort();
    return 0;
}

}  // namespace orv::fuzz
