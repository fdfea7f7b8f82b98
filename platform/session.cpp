#include "platform/session.hpp"

#include <cerrno>
#include <csignal>
#include <termios.h>
#include <unistd.h>

#include "platform/stream_console.hpp"
#include "platform/terminal.hpp"

namespace orv::platform {

namespace {

// What the signal handlers need, set before they are installed and never changed while
// they are.
int terminalFd = -1;
termios asFound{};

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previousEnding[3];
struct sigaction previousCont;
bool handlersInstalled = false;

extern "C" void onEndingSignal(int sig) {
    // Only async-signal-safe calls: put the terminal back, start the shell on a new line.
    int savedErrno = errno;
    ::tcsetattr(terminalFd, TCSANOW, &asFound);
    static const char newLine[] = "\r\n";
    (void)!::write(STDOUT_FILENO, newLine, sizeof newLine - 1);
    errno = savedErrno;
    ::_exit(128 + sig);
}

extern "C" void onContinue(int) {
    int savedErrno = errno;
    reapplyReadingMode();
    errno = savedErrno;
}

void installHandlers() {
    struct sigaction sa {};
    sa.sa_handler = onEndingSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : kEndingSignals) sigaddset(&sa.sa_mask, sig);  // one handler at a time
    sa.sa_flags = SA_RESTART;
    for (int i = 0; i < 3; ++i) ::sigaction(kEndingSignals[i], &sa, &previousEnding[i]);

    struct sigaction cont {};
    cont.sa_handler = onContinue;
    sigemptyset(&cont.sa_mask);
    cont.sa_flags = SA_RESTART;
    ::sigaction(SIGCONT, &cont, &previousCont);
    handlersInstalled = true;
}

void removeHandlers() {
    if (!handlersInstalled) return;
    for (int i = 0; i < 3; ++i) ::sigaction(kEndingSignals[i], &previousEnding[i], nullptr);
    ::sigaction(SIGCONT, &previousCont, nullptr);
    handlersInstalled = false;
}

}  // namespace

ConsoleSession::ConsoleSession() {
    termios found{};
    if (::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &found) == 0 && !handlersInstalled) {
        terminalFd = STDIN_FILENO;
        asFound = found;
        console_ = std::make_unique<TerminalConsole>(STDIN_FILENO, STDOUT_FILENO, found);
        installHandlers();
    } else {
        console_ = std::make_unique<StreamConsole>(STDIN_FILENO, STDOUT_FILENO);
    }
    previous_ = &setConsole(*console_);
}

ConsoleSession::~ConsoleSession() {
    restore();
    removeHandlers();
    if (previous_ != nullptr) setConsole(*previous_);
}

void ConsoleSession::restore() {
    if (auto* t = dynamic_cast<TerminalConsole*>(console_.get())) t->restoreTerminal();
    if (auto* s = dynamic_cast<StreamConsole*>(console_.get())) s->flush();
}

}  // namespace orv::platform
