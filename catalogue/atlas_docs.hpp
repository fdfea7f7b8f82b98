// The reference pages of docs/ that the atlas turns into HTML (notation.md, and physics.md
// when the source tree has it), embedded in the program at build time.
#pragma once

#include <span>
#include <string_view>

namespace orv::catalogue {

struct EmbeddedDoc {
    std::string_view name;  // "notation", "physics"
    std::string_view markdown;
};

std::span<const EmbeddedDoc> embeddedDocs();

}  // namespace orv::catalogue
