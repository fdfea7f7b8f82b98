#include <cstdlib>
#include <string_view>

#include "fuzz/targets.hpp"
#include "platform/key_decoder.hpp"

namespace orv::fuzz {

using platform::decodeKey;
using platform::DecodedKey;
using platform::kMaxKeyBytes;

namespace {

// One key as the terminal console reads it: a byte at a time until the decoder has a whole
// key; when the bytes run out first, the pause after them ends the key.
DecodedKey byteByByte(std::string_view rest) {
    for (std::size_t n = 1; n <= rest.size(); ++n) {
        DecodedKey d = decodeKey(rest.substr(0, n), false);
        // A key ends with the byte that completed it, or just before it when that byte
        // cannot belong to it (a control code inside an escape sequence).
        if (d.complete) {
            if (d.consumed != n && d.consumed != n - 1) std::abort();
            return d;
        }
    }
    return decodeKey(rest, true);
}

}  // namespace

int keyDecoderOne(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    while (!rest.empty()) {
        DecodedKey whole = decodeKey(rest, false);
        DecodedKey final = decodeKey(rest, true);
        if (!final.complete) std::abort();
        DecodedKey read = byteByByte(rest);
        if (!read.complete || read.consumed < 1 || read.consumed > rest.size() ||
            read.consumed > kMaxKeyBytes) {
            std::abort();
        }
        // All at once, the decoder finds the same key the terminal would, unless that key
        // was ended only by the pause.
        if (whole.complete && (whole.consumed != read.consumed || !(whole.key == read.key))) std::abort();
        // A plain byte is the key of that character.
        unsigned char first = static_cast<unsigned char>(rest[0]);
        if (first < 0x80 && first != 0x1b &&
            (read.consumed != 1 || read.key.special || read.key.ch != rest[0])) {
            std::abort();
        }
        rest.remove_prefix(read.consumed);
    }
    return 0;
}

}  // namespace orv::fuzz
