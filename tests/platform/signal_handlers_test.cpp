// The signal handlers in a child process that faults for real (not a signal sent by kill):
// the terminal comes back, and the process then ends as the fault would have ended it. And
// the signals the handlers leave alone.
#include "platform/signals.hpp"

#include <gtest/gtest.h>

#include <cfenv>
#include <csignal>
#include <cstdlib>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "platform/terminal.hpp"
#include "pty_support.hpp"
#include "tests/support/sanitizer.hpp"

namespace orv::platform {
namespace {

using orv::testing::Pty;

volatile int zero = 0;
volatile int sink = 0;
volatile double none = 0.0;
volatile double quotient = 0.0;

// A store into a page that may only be read: a fault of the hardware, which no sanitizer
// takes for undefined behaviour first (as it would a store through a null pointer).
void storeIntoAReadOnlyPage() {
    void* page = ::mmap(nullptr, 4096, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) ::_exit(125);
    *static_cast<volatile int*>(page) = 1;
}

// Recurses until the stack overflows (`zero` is never negative).
int deeper(int n) {
    volatile char frame[512];
    frame[0] = static_cast<char>(n);
    return zero >= 0 ? deeper(n + 1) + frame[0] : 0;
}

// Runs `body` in a child whose terminal is the slave of `pty`, left in key mode as the
// program leaves it while it reads a key, with the handlers installed for that terminal (or
// for none) after `before`. Returns the child's wait status.
int inChild(Pty& pty, bool withTerminal, void (*body)(), void (*before)() = [] {}) {
    const termios found = pty.settings();
    pid_t pid = ::fork();
    if (pid == 0) {
        rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        termios key = keyModeSettings(found);
        ::tcsetattr(pty.slave(), TCSANOW, &key);
        before();
        installSignalHandlers(withTerminal ? pty.slave() : -1, found);
        body();
        ::_exit(0);
    }
    int st = 0;
    ::waitpid(pid, &st, 0);
    return st;
}

TEST(SignalHandlers, ARealFaultPutsTheTerminalBackAndEndsTheProcessByTheFault) {
    struct Fault {
        const char* what;
        int sig;
        void (*body)();
    };
    const Fault faults[] = {
        {"a store into a read-only page", SIGSEGV, storeIntoAReadOnlyPage},
        // The handler runs on a stack of its own.
        {"a stack overflow", SIGSEGV, [] { sink = deeper(0); }},
#if defined(__x86_64__) || defined(__i386__)
        // A floating-point division by zero, with its trap turned on (x86 has the trap; an
        // integer division by zero would be undefined behaviour that a sanitizer reports first).
        {"a division by zero that traps", SIGFPE,
         [] {
             ::feenableexcept(FE_DIVBYZERO);
             quotient = 1.0 / none;
         }},
        {"an invalid instruction", SIGILL, [] { __builtin_trap(); }},
#endif
        {"abort()", SIGABRT, [] { std::abort(); }},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        Pty pty(orv::testing::unusualSettings);
        const termios found = pty.settings();
        const int st = inChild(pty, true, f.body);
#ifdef ORV_UNDER_SANITIZER
        // A sanitizer that catches the fault reports it and ends the process on its own: by
        // abort() (abort_on_error) or with an exit code.
        EXPECT_TRUE((WIFSIGNALED(st) && (WTERMSIG(st) == f.sig || WTERMSIG(st) == SIGABRT)) ||
                    (WIFEXITED(st) && WEXITSTATUS(st) != 0))
            << st;
#else
        EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == f.sig) << st;
#endif
        std::string difference;
        EXPECT_TRUE(orv::testing::sameSettings(pty.settings(), found, &difference)) << difference;
    }
}

TEST(SignalHandlers, WithoutATerminalAnEndingSignalEndsTheProcessAsItWould) {
    Pty pty;
    const int st = inChild(pty, false, [] { ::raise(SIGUSR1); });
    EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == SIGUSR1) << st;
}

TEST(SignalHandlers, ASignalIgnoredAtTheStartStaysIgnored) {
    // As under nohup: SIGHUP ignored before the handlers are installed.
    Pty pty;
    const int st = inChild(pty, true, [] { ::raise(SIGHUP); }, [] { ::signal(SIGHUP, SIG_IGN); });
    EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << st;
}

}  // namespace
}  // namespace orv::platform
