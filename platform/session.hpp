// The console of one run of the program.
//
// When standard input is a terminal, the session saves the terminal's settings, installs the
// terminal console, and restores the settings on every way out: at its end, after a fatal
// error (restore() before the message is written), and on SIGINT, SIGTERM or SIGHUP, after
// which the program exits with status 128 + the signal number. Otherwise it installs a
// console that reads standard input as a stream of bytes.
#pragma once

#include <memory>

#include "platform/console.hpp"

namespace orv::platform {

class ConsoleSession {
public:
    ConsoleSession();
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

    // Flushes the screen and puts the terminal back as it was found. Safe to call twice.
    void restore();

private:
    std::unique_ptr<Console> console_;
    Console* previous_ = nullptr;
};

}  // namespace orv::platform
