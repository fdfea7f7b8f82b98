// The console of one run of the program.
//
// When standard input is a terminal, the session saves the terminal's settings, installs the
// terminal console, and puts the settings back on every way out: at its end, after a fatal
// error (restore() before the message is written), and on the signals (signals.hpp).
// Otherwise it installs a console that reads standard input as a stream of bytes. Either way
// SIGPIPE and SIGXFSZ are ignored from here on, so that a failed write is reported. A standard
// output that was closed when the program started is a screen that cannot be written: the
// first screen ends the program with error 160, as a full device does.
#pragma once

#include <memory>

#include "platform/console.hpp"

namespace orv::platform {

class StreamConsole;
class TerminalConsole;

class ConsoleSession {
public:
    explicit ConsoleSession(bool screenClosed = false);
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    // When standard input and standard output are a terminal whose window is smaller than
    // the screen of 80 x 25, says so and waits until it is large enough or a key is pressed.
    void waitForFullScreen();

    // At the normal end: flushes the screen and puts the terminal back as it was found.
    // Throws FatalExit (error 160) when the screen could not be written; the terminal's
    // settings are back all the same.
    void finish();
    // The same on the way out of an error: a screen that cannot be written is not reported,
    // so that the error that ended the program is the one the user reads. Safe to call twice.
    void restore() noexcept;

private:
    int putBack() noexcept;

    std::unique_ptr<Console> console_;
    TerminalConsole* terminal_ = nullptr;
    StreamConsole* stream_ = nullptr;
    Console* previous_ = nullptr;
    bool ownsHandlers_ = false;
    int screen_ = 1;  // the descriptor the console writes to
};

}  // namespace orv::platform
