// The console when standard input is not a terminal (a pipe or a file): a key is the next
// byte, and a line runs up to LF with a CR before the LF dropped. This is how scripted
// sessions drive the real program.
#pragma once

#include "platform/console.hpp"

namespace orv::platform {

class StreamConsole : public Console {
public:
    // Reads from file descriptor `in` and writes to `out` (kClosedScreen: a closed screen,
    // every flush fails).
    explicit StreamConsole(int in = 0, int out = 1) : in_(in), out_(out) {}
    ~StreamConsole() override;

    void clearScreen() override;
    void write(std::string_view text) override;
    void lineEnd() override;
    Key readKey() override;
    std::string readLine() override;

    // Writes out what is kept. Throws FatalExit (error 160) when the screen cannot be written.
    void flush();
    // The same without throwing: returns the errno of a failed write, 0 when all went out.
    // What could not be written is dropped either way.
    int flushQuietly() noexcept;

private:
    int nextByte();  // -1 at end of input or hang-up

    int in_;
    int out_;
    std::string pending_;
    unsigned char inBuf_[512]{};
    std::size_t inPos_ = 0;
    std::size_t inLen_ = 0;
};

// Writes all of `data` to `fd`, retrying short writes, and waiting when `fd` was made
// non-blocking. Returns false on failure, with errno saying why.
bool writeAll(int fd, std::string_view data) noexcept;

// Clears the screen and puts the cursor home.
inline constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J";

}  // namespace orv::platform
