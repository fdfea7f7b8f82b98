// The console when standard input is a terminal.
//
// A key is read in non-canonical mode with echo off, signals kept working; a key that sends
// an escape sequence is collected whole and counts as one key. A line is read in canonical
// mode with echo, so the terminal's own line editing (backspace, Ctrl-U) works. Output is
// kept until the next read and flushed before it; a screen that cannot be written ends the
// program (error 160). End of input or a hang-up at any read ends the program ("input
// ended", status 1).
//
// The console also keeps what the screen shows: the text written since the last clear, with
// the lines the terminal echoed. When the program goes on after it was stopped (Ctrl-Z and
// fg), the read in progress sets its mode again and draws that screen again.
#pragma once

#include <string>
#include <termios.h>

#include "platform/console.hpp"

namespace orv::platform {

class TerminalConsole : public Console {
public:
    // Reads keys and lines from the terminal `in`, whose settings as found are `original`,
    // and writes to `out` (kClosedScreen: a closed screen, every flush fails). Both modes are
    // made from `original`.
    TerminalConsole(int in, int out, const termios& original);
    ~TerminalConsole() override;

    void clearScreen() override;
    void write(std::string_view text) override;
    void lineEnd() override;
    Key readKey() override;
    std::string readLine() override;

    // Writes out what is kept. Throws FatalExit (error 160) when the screen cannot be written.
    void flush();
    // Flushes the output and puts the terminal back as it was found; the settings come back
    // also when the output cannot be written. Returns the errno of a failed write, else 0.
    int restoreTerminal() noexcept;

    // When the window of the terminal `out` is known to be smaller than `columns` x `lines`,
    // says so and waits until it is large enough or a key is pressed; the key is used up.
    void waitForWindowSize(int columns, int lines);

    // How long the rest of an escape sequence may take to arrive after its first byte.
    static constexpr int kSequenceWaitMs = 60;

private:
    enum class Mode { AsFound, Key, Line };
    enum class Woken { Input, Resized };
    void enter(Mode mode);
    [[noreturn]] void inputEnded();
    // Waits until the terminal has input for the read of the current mode, drawing the
    // screen again after a continue. With `resizeToo` it also returns when the window size
    // changed.
    Woken awaitInput(bool resizeToo);
    // -1 at end of input or hang-up, -2 when nothing came within `timeoutMs` (only when it
    // is not negative), otherwise the byte.
    int readByte(int timeoutMs);
    void redraw();

    int in_;
    int out_;
    termios original_;
    termios keyMode_;
    termios lineMode_;
    Mode mode_ = Mode::AsFound;
    std::string pending_;
    std::string shown_;          // what the screen shows since its last clear
    std::string keyBytesAhead_;  // read with the last key but not part of it
};

// The settings for reading one key: non-canonical, no echo, signals on, a read returns as
// soon as one byte is there.
termios keyModeSettings(const termios& original);
// The settings for reading a line: canonical with echo and the erase and kill keys, signals
// on, Enter ending the line, line ends written as CR LF.
termios lineModeSettings(const termios& original);

// For the handlers of SIGCONT and SIGWINCH; async-signal-safe. After the program was stopped
// the shell has put its own settings on the terminal: noteContinued() sets the terminal of
// the console that is reading to the mode of its read again, and has the screen drawn again
// by the read. noteResized() wakes waitForWindowSize().
void noteContinued() noexcept;
void noteResized() noexcept;
// Sets the mode of the read in progress again (the first half of noteContinued()).
void reapplyReadingMode() noexcept;

}  // namespace orv::platform
