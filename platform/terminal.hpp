// The console when standard input is a terminal.
//
// A key is read in non-canonical mode with echo off, signals kept working; a key that sends
// an escape sequence is collected whole and counts as one key. A line is read in canonical
// mode with echo, so the terminal's own line editing (backspace, Ctrl-U) works. Output is
// kept until the next read and flushed before it. End of input or a hang-up at any read ends
// the program ("input ended", status 1).
#pragma once

#include <string>
#include <termios.h>

#include "platform/console.hpp"

namespace orv::platform {

class TerminalConsole : public Console {
public:
    // Reads keys and lines from the terminal `in`, whose settings as found are `original`,
    // and writes to `out`. Both modes are made from `original`.
    TerminalConsole(int in, int out, const termios& original);
    ~TerminalConsole() override;

    void clearScreen() override;
    void write(std::string_view text) override;
    void lineEnd() override;
    Key readKey() override;
    std::string readLine() override;

    void flush();
    // Flushes the output and puts the terminal back as it was found.
    void restoreTerminal();

    // How long the rest of an escape sequence may take to arrive after its first byte.
    static constexpr int kSequenceWaitMs = 60;

private:
    enum class Mode { AsFound, Key, Line };
    void enter(Mode mode);
    [[noreturn]] void inputEnded();

    int in_;
    int out_;
    termios original_;
    termios keyMode_;
    termios lineMode_;
    Mode mode_ = Mode::AsFound;
    std::string pending_;
    std::string keyBytesAhead_;  // read with the last key but not part of it
};

// The settings for reading one key: non-canonical, no echo, signals on, a read returns as
// soon as one byte is there.
termios keyModeSettings(const termios& original);
// The settings for reading a line: canonical with echo and the erase and kill keys, signals
// on, Enter ending the line, line ends written as CR LF.
termios lineModeSettings(const termios& original);

// Sets the terminal of the console that is reading again to the mode of its read. For the
// SIGCONT handler: after the program was stopped with Ctrl-Z the shell has put its own
// settings on the terminal. Async-signal-safe.
void reapplyReadingMode();

}  // namespace orv::platform
