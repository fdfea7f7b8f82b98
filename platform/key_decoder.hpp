// Turning the bytes a terminal sends for one key press into one Key.
//
// A plain key sends one byte. Arrows, function keys, Home, End, Page Up and the like send an
// escape sequence: ESC [ A, ESC O P, ESC [ 1 5 ~, ESC [ 1 ; 5 C, the Linux console's ESC [ [ A.
// Alt with a key sends ESC and the key. A lone ESC is the Escape key itself; it can only be
// told from the start of a sequence by the pause after it, so the caller says when no more
// bytes came within a short wait (`final`). A character that UTF-8 spells in several bytes is
// one key press too.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/console.hpp"

namespace orv::platform {

struct DecodedKey {
    // False: the bytes so far are the start of a longer key; read more (or call again with
    // final set when none came in time).
    bool complete = false;
    std::size_t consumed = 0;  // bytes of `bytes` that make up the key, when complete
    Key key;
};

// Decodes the first key in `bytes` (which must not be empty). With `final` set, an
// unfinished sequence is taken as one key made of all the bytes given.
DecodedKey decodeKey(std::string_view bytes, bool final);

// The most bytes one key is taken to have; a longer run without an end is cut there.
inline constexpr std::size_t kMaxKeyBytes = 32;

}  // namespace orv::platform
