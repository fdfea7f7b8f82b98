/*
 * Feeds byte strings to decodeKey and checks whether a key is complete, how many bytes it takes
 * and which key it is. The second argument is false while more bytes may still come and true once
 * the pause has passed. The table of complete keys serves two tests: whole, with other input
 * behind it, and cut at each shorter length. The last test builds its input from kMaxKeyBytes
 * instead of a table.
 */
#include "platform/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>

namespace orv::platform {
namespace {

// Arrows, function keys, Alt combinations and UTF-8 characters all compare equal to this one
// value, so a mix-up between two of them shows only if `consumed` differs.
const Key kSpecial{true, 0};
Key plain(char c) { return Key{false, c}; }

struct Case {
    const char* what;
    // Built from a literal, so a NUL byte in a new entry would cut the string short.
    std::string bytes;
    // May be less than bytes.size(): ESC [ 2 CR is 4 bytes and consumes 3, leaving CR for the next
    // key.
    std::size_t consumed;
    Key key;
};

// Complete keys, each followed in the input by whatever came next. A sequence must be
// recognised as finished by its own bytes, without waiting for a pause.
const Case kComplete[] = {
    {"letter", "a", 1, plain('a')},
    {"digit", "7", 1, plain('7')},
    {"Enter", "\r", 1, plain('\r')},
    {"line feed", "\n", 1, plain('\n')},
    {"Backspace", "\x7f", 1, plain('\x7f')},
    {"up", "\x1b[A", 3, kSpecial},
    {"down", "\x1b[B", 3, kSpecial},
    {"right", "\x1b[C", 3, kSpecial},
    {"left", "\x1b[D", 3, kSpecial},
    {"up, application mode", "\x1bOA", 3, kSpecial},
    {"F1", "\x1bOP", 3, kSpecial},
    {"F4", "\x1bOS", 3, kSpecial},
    {"F1 with Shift (old xterm)", "\x1bO2P", 4, kSpecial},
    {"F5", "\x1b[15~", 5, kSpecial},
    {"F12", "\x1b[24~", 5, kSpecial},
    {"Home", "\x1b[H", 3, kSpecial},
    {"Home (vt220)", "\x1b[1~", 4, kSpecial},
    {"Home (application mode)", "\x1bOH", 3, kSpecial},
    {"End", "\x1b[F", 3, kSpecial},
    {"Delete", "\x1b[3~", 4, kSpecial},
    {"Page Down", "\x1b[6~", 4, kSpecial},
    {"Ctrl-Right", "\x1b[1;5C", 6, kSpecial},
    {"Shift-F5", "\x1b[15;2~", 7, kSpecial},
    {"Shift-Tab", "\x1b[Z", 3, kSpecial},
    {"Linux console F1", "\x1b[[A", 4, kSpecial},
    {"Alt-x", "\x1bx", 2, kSpecial},
    {"Alt-E is not E", "\x1b" "E", 2, kSpecial},
    {"Alt-Enter", "\x1b\r", 2, kSpecial},
    {"Alt-up (ESC ESC [ A)", "\x1b\x1b[A", 4, kSpecial},
    {"e acute in UTF-8", "\xc3\xa9", 2, kSpecial},
    {"euro sign in UTF-8", "\xe2\x82\xac", 3, kSpecial},
    {"Alt with e acute", "\x1b\xc3\xa9", 3, kSpecial},
};

TEST(KeyDecoder, CompleteKeysAreFoundWithoutWaitingAndConsumeOnlyTheirBytes) {
    for (const Case& c : kComplete) {
        SCOPED_TRACE(c.what);
        // The empty string stands for a key that ends the input; "5" would be swallowed by a
        // decoder that kept reading digits past the final byte.
        for (const char* after : {"", "x", "\x1b[B", "5"}) {
            std::string input = c.bytes + after;
            DecodedKey d = decodeKey(input, false);
            EXPECT_TRUE(d.complete) << "followed by " << ::testing::PrintToString(after);
            EXPECT_EQ(d.consumed, c.consumed);
            EXPECT_EQ(d.key, c.key);
        }
    }
}

TEST(KeyDecoder, EveryStartOfAMultiByteKeyAsksForMore) {
    for (const Case& c : kComplete) {
        SCOPED_TRACE(c.what);
        // One-byte keys skip this loop; F5, with 5 bytes, is tried at lengths 1 to 4.
        for (std::size_t n = 1; n < c.consumed; ++n) {
            DecodedKey d = decodeKey(c.bytes.substr(0, n), false);
            EXPECT_FALSE(d.complete) << "after " << n << " bytes";
        }
    }
}

// When no more bytes came in time, what is there is one key.
const Case kCutShort[] = {
    {"lone ESC", "\x1b", 1, kSpecial},
    {"ESC [", "\x1b[", 2, kSpecial},
    {"ESC O", "\x1bO", 2, kSpecial},
    {"ESC [ 1 ;", "\x1b[1;", 4, kSpecial},
    {"ESC [ [", "\x1b[[", 3, kSpecial},
    {"ESC ESC", "\x1b\x1b", 2, kSpecial},
    {"first byte of a UTF-8 character", "\xc3", 1, kSpecial},
};

TEST(KeyDecoder, AnUnfinishedSequenceIsOneKeyAfterThePause) {
    for (const Case& c : kCutShort) {
        SCOPED_TRACE(c.what);
        // The same bytes must be unfinished first, so that the flag alone makes the difference.
        EXPECT_FALSE(decodeKey(c.bytes, false).complete);
        DecodedKey d = decodeKey(c.bytes, true);
        EXPECT_TRUE(d.complete);
        EXPECT_EQ(d.consumed, c.consumed);
        EXPECT_EQ(d.key, c.key);
    }
}

// A byte that cannot continue a sequence ends the key before it; it is the next key.
const Case kBrokenOff[] = {
    {"CSI broken by ESC", "\x1b[1;5\x1b[A", 5, kSpecial},
    {"CSI broken by Enter", "\x1b[2\r", 3, kSpecial},
    {"SS3 broken by Enter", "\x1bO\r", 2, kSpecial},
    {"UTF-8 broken by a letter", "\xc3" "a", 1, kSpecial},
};

TEST(KeyDecoder, AByteThatDoesNotBelongEndsTheKeyBeforeIt) {
    for (const Case& c : kBrokenOff) {
        SCOPED_TRACE(c.what);
        DecodedKey d = decodeKey(c.bytes, false);
        EXPECT_TRUE(d.complete);
        EXPECT_EQ(d.consumed, c.consumed);
        EXPECT_EQ(d.key, c.key);
    }
}

TEST(KeyDecoder, ASequenceWithoutEndIsCutAtTheLongestKey) {
    // 2 + (kMaxKeyBytes - 3) bytes, one short of the limit. A digit cannot finish the sequence, so
    // only its length can. The subtraction needs kMaxKeyBytes to be at least 3, or it wraps.
    std::string runaway = "\x1b[" + std::string(kMaxKeyBytes - 3, '1');
    EXPECT_FALSE(decodeKey(runaway, false).complete);
    runaway += '1';
    DecodedKey d = decodeKey(runaway, false);
    EXPECT_TRUE(d.complete);
    EXPECT_EQ(d.consumed, kMaxKeyBytes);
    EXPECT_EQ(d.key, kSpecial);
}

}  // namespace
}  // namespace orv::platform
