#include "output/number_line.hpp"

#include "output/writer.hpp"

namespace orv {

std::int64_t parseNumberLine(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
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
    if (s.empty()) return 0;
    std::int64_t value = 0;
    bool tooLarge = false;
    for (char c : s) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return 0;
        if (!tooLarge) {
            value = value * base + d;
            if (value > INT32_MAX) tooLarge = true;
        }
    }
    if (tooLarge) return negative ? -kNumberTooLarge : kNumberTooLarge;
    return negative ? -value : value;
}

std::int64_t readNumberLine() { return parseNumberLine(output::readLine()); }

}  // namespace orv
