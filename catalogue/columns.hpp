// Text columns of the catalogue's aligned tables.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orv::catalogue {

// `s`, then blanks up to `width`.
inline void appendPadded(std::string& out, std::string_view s, std::size_t width) {
    out += s;
    if (s.size() < width) out.append(width - s.size(), ' ');
}

// Blanks up to `width`, then `s`.
inline void appendRight(std::string& out, std::string_view s, std::size_t width) {
    if (s.size() < width) out.append(width - s.size(), ' ');
    out += s;
}

}  // namespace orv::catalogue
