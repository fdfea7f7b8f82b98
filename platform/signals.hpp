// What the program does when it gets a signal.
//
// - SIGPIPE and SIGXFSZ are ignored: a write to a pipe whose reader has gone, or past the
//   file size limit, then fails (EPIPE, EFBIG) and is reported by whoever wrote.
// - Every signal whose default action ends the process (SIGINT, SIGTERM, SIGHUP, SIGQUIT,
//   SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGIO, SIGPWR, SIGSTKFLT, SIGSYS,
//   SIGTRAP and the real-time signals) cuts back an unfinished print. With a terminal it
//   first puts the terminal back as it was found, and the program exits with 128 + the
//   signal number; without one the signal then ends the process as it would have. A signal
//   that was ignored or handled when the program started is left so.
// - With a terminal, the faults (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) put the terminal
//   back and are then handed on to the handler that was there before (a sanitizer's) or to
//   the default action, so that crash reports and core dumps stay as they were.
// - With a terminal, SIGTSTP (Ctrl-Z) puts the terminal back and stops the program; SIGCONT
//   sets the reading mode again and has the screen drawn again; SIGWINCH is passed on to
//   the console (terminal.hpp).
#pragma once

#include <termios.h>

namespace orv::platform {

void ignoreWriteSignals() noexcept;

// `terminal` is the descriptor whose settings as found, `asFound`, the handlers put back,
// or -1 when the program has no terminal. Only the first call installs.
void installSignalHandlers(int terminal, const termios& asFound) noexcept;
// Puts back what was there before installSignalHandlers().
void removeSignalHandlers() noexcept;

}  // namespace orv::platform
