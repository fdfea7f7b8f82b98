/*
 * Chooses the console by whether standard input is a terminal, and makes it the current one for
 * the session's lifetime. The settings found go to both the console and the signal handlers, so
 * either can put them back. Both finish() and restore() go through putBack(); only the first
 * reports a failed write.
 */
#include "platform/session.hpp"

#include <termios.h>
#include <unistd.h>

#include "platform/fatal.hpp"
#include "platform/signals.hpp"
#include "platform/stream_console.hpp"
#include "platform/terminal.hpp"

namespace orv::platform {

namespace {
bool handlersTaken = false;  // by the first session; a session inside it installs none
}

ConsoleSession::ConsoleSession(bool screenClosed) : screen_(screenClosed ? kClosedScreen : STDOUT_FILENO) {
    ignoreWriteSignals();
    termios found{};
    const bool first = !handlersTaken;
    // A nested session takes the stream branch even on a terminal, so it neither saves nor changes
    // the settings.
    if (first && ::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &found) == 0) {
        auto terminal = std::make_unique<TerminalConsole>(STDIN_FILENO, screen_, found);
        terminal_ = terminal.get();
        console_ = std::move(terminal);
        installSignalHandlers(STDIN_FILENO, found);
    } else {
        auto stream = std::make_unique<StreamConsole>(STDIN_FILENO, screen_);
        stream_ = stream.get();
        console_ = std::move(stream);
        if (first) installSignalHandlers(-1, found);
    }
    ownsHandlers_ = first;
    handlersTaken = true;
    previous_ = &setConsole(*console_);
}

ConsoleSession::~ConsoleSession() {
    // Settings go back while the handlers are still installed, so a signal arriving here still
    // finds them.
    restore();
    if (ownsHandlers_) {
        removeSignalHandlers();
        handlersTaken = false;
    }
    if (previous_ != nullptr) setConsole(*previous_);
}

void ConsoleSession::waitForFullScreen() {
    if (terminal_ != nullptr && screen_ != kClosedScreen && ::isatty(STDOUT_FILENO)) {
        terminal_->waitForWindowSize(kScreenColumns, kScreenLines);
    }
}

int ConsoleSession::putBack() noexcept {
    if (terminal_ != nullptr) return terminal_->restoreTerminal();
    if (stream_ != nullptr) return stream_->flushQuietly();
    return 0;
}

void ConsoleSession::finish() {
    if (int error = putBack(); error != 0) failScreenWrite(screen_, error);
}

void ConsoleSession::restore() noexcept { (void)putBack(); }

}  // namespace orv::platform
