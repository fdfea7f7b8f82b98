/*
 * Reduces a typed line to one 64-bit result, in which 0 also stands for unreadable input.
 */
#include "output/number_line.hpp"

#include "output/writer.hpp"
#include "platform/integer_text.hpp"

namespace orv {

std::int64_t parseNumberLine(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    const std::optional<std::int64_t> v = platform::parseInteger(s);
    if (!v) return 0;
    if (*v > INT32_MAX) return kNumberTooLarge;
    // The limits are symmetric: -2147483647 is returned as it is, -2147483648 gives
    // -kNumberTooLarge.
    if (-*v > INT32_MAX) return -kNumberTooLarge;
    return *v;
}

std::int64_t readNumberLine() { return parseNumberLine(output::readLine()); }

}  // namespace orv
