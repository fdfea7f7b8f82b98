#include "platform/key_decoder.hpp"

namespace orv::platform {

namespace {

constexpr unsigned char kEsc = 0x1b;

DecodedKey done(std::size_t n, Key key) { return DecodedKey{true, n, key}; }
DecodedKey special(std::size_t n) { return done(n, Key{true, 0}); }
DecodedKey needMore() { return DecodedKey{}; }

unsigned char at(std::string_view b, std::size_t i) { return static_cast<unsigned char>(b[i]); }

// A sequence cut short, or one that runs on too long, is one key made of what is there.
DecodedKey unfinished(std::string_view bytes, bool final) {
    if (final || bytes.size() >= kMaxKeyBytes) return special(bytes.size());
    return needMore();
}

// ESC [ parameters (0x30-0x3F) intermediates (0x20-0x2F) final (0x40-0x7E). `start` is the
// index just after the '['.
DecodedKey controlSequence(std::string_view bytes, std::size_t start, bool final) {
    std::size_t i = start;
    // The Linux console's F1-F5: ESC [ [ A .. ESC [ [ E.
    if (i < bytes.size() && bytes[i] == '[') {
        if (i + 1 < bytes.size()) return special(i + 2);
        return unfinished(bytes, final);
    }
    while (i < bytes.size() && at(bytes, i) >= 0x30 && at(bytes, i) <= 0x3f) ++i;
    while (i < bytes.size() && at(bytes, i) >= 0x20 && at(bytes, i) <= 0x2f) ++i;
    if (i == bytes.size()) return unfinished(bytes, final);
    if (at(bytes, i) >= 0x40 && at(bytes, i) <= 0x7e) return special(i + 1);
    // Any other byte (a control code, another ESC) does not belong to the sequence: the key
    // ends before it.
    return special(i);
}

// ESC O final, with the digits and ';' some terminals put before the final for modifiers.
DecodedKey singleShift(std::string_view bytes, std::size_t start, bool final) {
    std::size_t i = start;
    while (i < bytes.size() && at(bytes, i) >= 0x30 && at(bytes, i) <= 0x3f) ++i;
    if (i == bytes.size()) return unfinished(bytes, final);
    if (at(bytes, i) >= 0x40 && at(bytes, i) <= 0x7e) return special(i + 1);
    return special(i);
}

// The number of bytes of a UTF-8 character that starts with `lead`, or 1.
std::size_t utf8Length(unsigned char lead) {
    if (lead >= 0xc2 && lead <= 0xdf) return 2;
    if (lead >= 0xe0 && lead <= 0xef) return 3;
    if (lead >= 0xf0 && lead <= 0xf4) return 4;
    return 1;
}

DecodedKey afterEscape(std::string_view bytes, std::size_t start, bool final);

}  // namespace

DecodedKey decodeKey(std::string_view bytes, bool final) {
    if (bytes.empty()) return needMore();
    // No key is longer than kMaxKeyBytes, however many bytes are given at once: the decoder
    // sees what the terminal console, reading byte by byte, would have when it cuts the key.
    if (bytes.size() > kMaxKeyBytes) bytes = bytes.substr(0, kMaxKeyBytes);
    unsigned char first = at(bytes, 0);
    if (first == kEsc) return afterEscape(bytes, 1, final);
    std::size_t len = utf8Length(first);
    if (len == 1) return done(1, Key{false, static_cast<char>(first)});
    // A multi-byte character: one key, which no dialogue accepts.
    std::size_t i = 1;
    while (i < len && i < bytes.size() && (at(bytes, i) & 0xc0) == 0x80) ++i;
    if (i == len) return special(len);
    if (i < bytes.size()) return special(i);  // broken off by a byte that is no continuation
    return final ? special(i) : needMore();
}

namespace {

DecodedKey afterEscape(std::string_view bytes, std::size_t start, bool final) {
    if (start == bytes.size()) return final ? special(start) : needMore();
    unsigned char next = at(bytes, start);
    if (next == '[') return controlSequence(bytes, start + 1, final);
    if (next == 'O') return singleShift(bytes, start + 1, final);
    if (next == kEsc) {
        // ESC ESC [ A and the like: Alt with an arrow on some terminals. Two ESC presses
        // come with a pause between them, so the first has been taken alone by then.
        if (start + 1 == bytes.size()) return final ? special(start + 1) : needMore();
        unsigned char third = at(bytes, start + 1);
        if (third == '[') return controlSequence(bytes, start + 2, final);
        if (third == 'O') return singleShift(bytes, start + 2, final);
        return special(start + 1);
    }
    if (next < 0x20 || next == 0x7f) return special(start + 1);  // Alt with a control key
    // Alt with a character (UTF-8 characters included).
    std::size_t len = utf8Length(next);
    std::size_t i = start + 1;
    while (i < start + len && i < bytes.size() && (at(bytes, i) & 0xc0) == 0x80) ++i;
    if (i == start + len || i < bytes.size() || final) return special(i);
    return needMore();
}

}  // namespace

}  // namespace orv::platform
