// Text columns of the catalogue's aligned tables.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

// Rows of cells in columns as wide as their widest cell, each row after two blanks and its
// cells two blanks apart; `right` names the right-aligned columns; the last column is not
// padded.
inline void appendAligned(std::string& out, const std::vector<std::vector<std::string>>& rows,
                          std::span<const bool> right) {
    std::vector<std::size_t> width;
    for (const std::vector<std::string>& row : rows)
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (width.size() <= k) width.push_back(0);
            width[k] = std::max(width[k], row[k].size());
        }
    for (const std::vector<std::string>& row : rows) {
        out += "  ";
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (k + 1 == row.size()) {
                out += row[k];
            } else {
                if (k < right.size() && right[k]) {
                    appendRight(out, row[k], width[k]);
                } else {
                    appendPadded(out, row[k], width[k]);
                }
                out += "  ";
            }
        }
        out += '\n';
    }
}

}  // namespace orv::catalogue
