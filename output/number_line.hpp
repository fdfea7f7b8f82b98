// Reading a number typed on one line.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/integer_text.hpp"

namespace orv {

// The value of a typed line: leading blanks are skipped, then the rest of the line must be an
// optionally signed decimal integer, or '$' and hexadecimal digits. An empty line, or any
// other character (trailing blanks included), gives 0. A value that does not fit in 32 bits
// is out of every range: it gives kNumberTooLarge (or -kNumberTooLarge), never a wrapped value.
inline constexpr std::int64_t kNumberTooLarge = platform::kIntegerCeiling;
std::int64_t parseNumberLine(std::string_view line);

// Reads one line with echo and line editing and returns parseNumberLine of it.
std::int64_t readNumberLine();

}  // namespace orv
