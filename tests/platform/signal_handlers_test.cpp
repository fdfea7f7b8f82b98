// The signal handlers in a child process that faults for real (not a signal sent by kill):
// the terminal comes back, and the process then ends as the fault would have ended it. And
// the signals the handlers leave alone.
#include "platform/signals.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>

#include "platform/terminal.hpp"
#include "pty_support.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define ORV_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_UNDER_SANITIZER 1
#endif
#endif

namespace orv::platform {
namespace {

using orv::testing::Pty;

volatile int zero = 0;
volatile int one = 1;
volatile int sink = 0;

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
        {"a write through a null pointer", SIGSEGV,
         [] { *reinterpret_cast<volatile int*>(static_cast<std::uintptr_t>(zero)) = 1; }},
        // The handler runs on a stack of its own.
        {"a stack overflow", SIGSEGV, [] { sink = deeper(0); }},
        {"an integer division by zero", SIGFPE, [] { sink = one / zero; }},
        {"a trap instruction", SIGILL, [] { __builtin_trap(); }},
        {"abort()", SIGABRT, [] { std::abort(); }},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        Pty pty(orv::testing::unusualSettings);
        const termios found = pty.settings();
        const int st = inChild(pty, true, f.body);
#ifdef ORV_UNDER_SANITIZER
        // A sanitizer that catches the fault reports it and exits on its own.
        EXPECT_TRUE((WIFSIGNALED(st) && WTERMSIG(st) == f.sig) || (WIFEXITED(st) && WEXITSTATUS(st) != 0))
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
