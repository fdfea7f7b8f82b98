#include "platform/signals.hpp"

#include <cerrno>
#include <csignal>
#include <unistd.h>

#include "platform/printer.hpp"
#include "platform/terminal.hpp"

namespace orv::platform {

namespace {

// What the handlers need, set before they are installed and not changed while they are.
int terminalFd = -1;
termios asFound{};

constexpr int kEndingSignals[] = {
    SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU,
    SIGIO,  SIGSYS,  SIGTRAP,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#if defined(SIGPOLL) && SIGPOLL != SIGIO
    SIGPOLL,
#endif
};
constexpr int kFaults[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

struct sigaction previous[NSIG];
bool replaced[NSIG];
bool installed = false;

// The handlers run here when a fault comes from a stack that has overflowed; a sanitizer
// that brings a stack of its own keeps it.
alignas(16) char alternateStack[64 * 1024];

void putTerminalBack() noexcept {
    if (terminalFd < 0) return;
    ::tcsetattr(terminalFd, TCSANOW, &asFound);
    static const char newLine[] = "\r\n";  // the shell starts on a line of its own
    (void)!::write(STDOUT_FILENO, newLine, sizeof newLine - 1);
}

void unblock(int sig) noexcept {
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

// Ends the process by `sig` with the signal's default action, so that its status (and a
// core dump, where the default makes one) is what it would have been without the handler.
void dieBy(int sig) noexcept {
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    unblock(sig);
    ::raise(sig);
}

extern "C" void onEndingSignal(int sig) {
    putTerminalBack();
    abandonUnfinishedPrint();
    if (terminalFd < 0) dieBy(sig);
    ::_exit(128 + sig);
}

extern "C" void onFault(int sig, siginfo_t* info, void* context) {
    putTerminalBack();
    // From here on the signal is handled as if this handler had never been installed.
    const struct sigaction& before = previous[sig];
    ::sigaction(sig, &before, nullptr);
    if (before.sa_flags & SA_SIGINFO) {
        before.sa_sigaction(sig, info, context);
        return;
    }
    if (before.sa_handler == SIG_IGN) return;
    if (before.sa_handler != SIG_DFL) {
        before.sa_handler(sig);
        return;
    }
    // A fault of an instruction comes again when the handler returns, where it was; one that
    // was sent (kill, raise, abort) is sent again.
    if (info == nullptr || info->si_code <= 0) dieBy(sig);
}

extern "C" void onStop(int) {
    int savedErrno = errno;
    if (terminalFd >= 0) ::tcsetattr(terminalFd, TCSANOW, &asFound);
    // Stop with the default action, so that the shell sees a stop by SIGTSTP. In a process
    // group that no shell controls any more the kernel drops it, and the program goes on.
    struct sigaction dfl {};
    struct sigaction ours {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(SIGTSTP, &dfl, &ours);
    sigset_t only, before;
    sigemptyset(&only);
    sigaddset(&only, SIGTSTP);
    ::sigprocmask(SIG_UNBLOCK, &only, &before);
    ::raise(SIGTSTP);
    // Continued (SIGCONT, handled once this handler has returned), or never stopped.
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    ::sigaction(SIGTSTP, &ours, nullptr);
    reapplyReadingMode();
    errno = savedErrno;
}

extern "C" void onContinue(int) {
    int savedErrno = errno;
    noteContinued();
    errno = savedErrno;
}

extern "C" void onResize(int) {
    int savedErrno = errno;
    noteResized();
    errno = savedErrno;
}

void install(int sig, const struct sigaction& sa) {
    if (::sigaction(sig, &sa, &previous[sig]) == 0) replaced[sig] = true;
}

// Installs `sa` for `sig` only where the signal still has its default action.
void installOverDefault(int sig, const struct sigaction& sa) {
    struct sigaction current {};
    if (::sigaction(sig, nullptr, &current) != 0) return;
    if ((current.sa_flags & SA_SIGINFO) || current.sa_handler != SIG_DFL) return;
    install(sig, sa);
}

void provideAlternateStack() {
    stack_t current{};
    if (::sigaltstack(nullptr, &current) != 0 || !(current.ss_flags & SS_DISABLE)) return;
    stack_t ours{};
    ours.ss_sp = alternateStack;
    ours.ss_size = sizeof alternateStack;
    ::sigaltstack(&ours, nullptr);
}

struct sigaction handlerFor(void (*handler)(int)) {
    struct sigaction sa {};
    sa.sa_handler = handler;
    sigfillset(&sa.sa_mask);  // one handler at a time
    sa.sa_flags = SA_RESTART;
    return sa;
}

}  // namespace

void ignoreWriteSignals() noexcept {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, nullptr);
    ::sigaction(SIGXFSZ, &ignore, nullptr);
}

void installSignalHandlers(int terminal, const termios& found) noexcept {
    if (installed) return;
    terminalFd = terminal;
    asFound = found;

    const struct sigaction ending = handlerFor(onEndingSignal);
    for (int sig : kEndingSignals) installOverDefault(sig, ending);
    for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) installOverDefault(sig, ending);

    if (terminal >= 0) {
        provideAlternateStack();
        struct sigaction fault {};
        fault.sa_sigaction = onFault;
        sigfillset(&fault.sa_mask);
        fault.sa_flags = SA_SIGINFO | SA_ONSTACK;
        for (int sig : kFaults) install(sig, fault);

        installOverDefault(SIGTSTP, handlerFor(onStop));
        install(SIGCONT, handlerFor(onContinue));
        install(SIGWINCH, handlerFor(onResize));
    }
    installed = true;
}

void removeSignalHandlers() noexcept {
    if (!installed) return;
    for (int sig = 1; sig < NSIG; ++sig) {
        if (replaced[sig]) ::sigaction(sig, &previous[sig], nullptr);
        replaced[sig] = false;
    }
    terminalFd = -1;
    installed = false;
}

}  // namespace orv::platform
