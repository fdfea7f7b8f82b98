// The console: an 80 x 25 text screen and a keyboard.
//
// Everything the program shows goes through the one Console that is installed with
// setConsole(); the real program installs the terminal console (terminal.hpp), tests install
// a scripted one. Only this layer touches the terminal or a file descriptor.
#pragma once

#include <string>
#include <string_view>

namespace orv::platform {

// The size of the screen the dialogues and reports are laid out for.
inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenLines = 25;

// One key as the dialogues see it. A key that sends an escape sequence (arrow, function
// key, Home, ...) arrives as one key with `special` set; no dialogue accepts it.
struct Key {
    bool special = false;
    char ch = 0;  // the character typed, when !special
    friend bool operator==(const Key&, const Key&) = default;
};

class Console {
public:
    virtual ~Console() = default;
    virtual void clearScreen() = 0;
    virtual void write(std::string_view text) = 0;
    virtual void lineEnd() = 0;
    // One key, without echo. Throws FatalExit (input ended, status 1) at end of input.
    virtual Key readKey() = 0;
    // One line, with echo and the terminal's line editing; the line end is not part of the
    // result. Throws FatalExit (input ended, status 1) at end of input.
    virtual std::string readLine() = 0;

    // An integer right-aligned in a field of the given width (width 0: no leading blanks).
    void writeInt(long value, int width);
};

// The installed console. Before setConsole() is first called this is a console that reads
// standard input as a stream of bytes and writes to standard output.
Console& console();
// Installs `c` and returns the previous console.
Console& setConsole(Console& c);

// Formats an integer right-aligned in a field of `width` characters.
std::string rightAligned(long value, int width);

}  // namespace orv::platform
