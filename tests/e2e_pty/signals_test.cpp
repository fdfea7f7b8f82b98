// Signals sent to the program on its terminal, while it reads a key and while it reads a line:
// every signal that ends it leaves the terminal as it was found; SIGPIPE and SIGXFSZ do not
// end it; Ctrl-Z stops it with the terminal as it was found and, when it goes on, the screen
// is drawn again and the dialogue goes on where it was.
#include <gtest/gtest.h>

#include <csignal>

#include "e2e_support.hpp"
#include "tests/support/sanitizer.hpp"

namespace orv::e2e {
namespace {

// Settings unlike the usual ones and unlike both reading modes, so that putting back "the
// usual", or leaving a reading mode, instead of what was found shows.
void unusualSettings(termios& t) {
    t.c_iflag &= ~(IXON | ICRNL);
    t.c_lflag &= ~ECHOK;
    t.c_lflag &= ~ECHOCTL;
    t.c_cc[VERASE] = 0x08;
    t.c_cc[VMIN] = 3;
}

const std::string kAskG = "Type point group number and press enter:  ";
const std::string kAskF = "Choose a subgroup, F, of the point group, G=";

// Where the program is when the signal comes.
enum class At { Key, Line };

// Brings the program to the title (a key is awaited) or to the choice of G with "3" typed
// (a line is being read).
::testing::AssertionResult bringTo(PtyProgram& p, At at) {
    if (!p.waitIdle()) return ::testing::AssertionFailure() << "no title";
    if (at == At::Key) return ::testing::AssertionSuccess();
    if (!p.press("x") || p.screen().find(kAskG) == std::string::npos)
        return ::testing::AssertionFailure() << "no choice of G:\n" << p.screen();
    p.type("3");
    if (!p.waitShown("3")) return ::testing::AssertionFailure() << "the 3 was not echoed";
    return ::testing::AssertionSuccess();
}

const char* where(At at) { return at == At::Key ? "reading a key" : "reading a line"; }

TEST(EndingSignals, EachEndsTheProgramWith128PlusItsNumberAndTheTerminalAsFound) {
    const std::vector<int> signals = {SIGINT,  SIGTERM, SIGHUP,     SIGQUIT,  SIGUSR1,  SIGUSR2,
                                      SIGALRM, SIGVTALRM, SIGPROF,  SIGXCPU,  SIGIO,    SIGPWR,
                                      SIGSTKFLT, SIGSYS, SIGTRAP,   SIGRTMIN, SIGRTMIN + 1,
                                      SIGRTMAX};
    for (At at : {At::Key, At::Line}) {
        for (int sig : signals) {
            SCOPED_TRACE(std::string(where(at)) + ", signal " + std::to_string(sig) + " (" +
                         strsignal(sig) + ")");
            WorkDir dir;
            PtyProgram p(ORVANTIS_EXE, dir.str(), unusualSettings);
            ASSERT_TRUE(bringTo(p, at));
            p.signal(sig);
            EXPECT_EQ(p.waitExit(), 128 + sig);
            EXPECT_TRUE(WIFEXITED(p.waitStatus())) << "killed by signal " << WTERMSIG(p.waitStatus());
            EXPECT_EQ(settingsDifference(p.settings(), p.startedWith()), "");
        }
    }
}

TEST(WriteSignals, SigpipeAndSigxfszDoNotEndTheProgram) {
    for (At at : {At::Key, At::Line}) {
        SCOPED_TRACE(where(at));
        WorkDir dir;
        PtyProgram p(ORVANTIS_EXE, dir.str(), unusualSettings);
        ASSERT_TRUE(bringTo(p, at));
        p.signal(SIGPIPE);
        p.signal(SIGXFSZ);
        // The dialogue goes on: the title takes its key, the line its end.
        ASSERT_TRUE(p.press(at == At::Key ? "x" : "\r"));
        ASSERT_FALSE(p.exited()) << "ended with status " << p.status();
        EXPECT_NE(p.screen().find(at == At::Key ? kAskG : kAskF), std::string::npos)
            << p.screen();
    }
}

// A fault puts the terminal back and then ends the program as the fault would have: killed by
// it (without a core file here), or, where a sanitizer handles the fault, as the sanitizer
// ends it after its report (by abort() under abort_on_error, or with an exit code).
TEST(Faults, EachPutsTheTerminalBackAndEndsTheProgramByTheFault) {
    for (At at : {At::Key, At::Line}) {
        for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
            SCOPED_TRACE(std::string(where(at)) + ", " + strsignal(sig));
            WorkDir dir;
            PtyProgram p(ORVANTIS_EXE, dir.str(), unusualSettings);
            ASSERT_TRUE(bringTo(p, at));
            p.signal(sig);
            ASSERT_NE(p.waitExit(), -1);
            const int st = p.waitStatus();
#ifdef ORV_UNDER_SANITIZER
            EXPECT_TRUE((WIFSIGNALED(st) && (WTERMSIG(st) == sig || WTERMSIG(st) == SIGABRT)) ||
                        (WIFEXITED(st) && WEXITSTATUS(st) != 0 && WEXITSTATUS(st) != 128 + sig))
                << st;
#else
            EXPECT_TRUE(WIFSIGNALED(st) && WTERMSIG(st) == sig) << st;
#endif
            EXPECT_EQ(settingsDifference(p.settings(), p.startedWith()), "");
        }
    }
}

// Ctrl-Z and fg, with a stand-in shell: while the program is stopped the terminal has the
// settings it was found with; when it goes on, the screen is drawn again as it was (after one
// clear) and the dialogue takes the next key or line.
TEST(Stop, TheTerminalIsAsFoundWhileStoppedAndTheScreenIsDrawnAgainOnContinue) {
    struct Case {
        const char* what;
        std::vector<std::string> steps;  // to the dialogue
        std::string typedBefore;         // typed before the stop, not yet read
        bool fromTheKeyboard;            // Ctrl-Z, or SIGTSTP sent by another process
        std::string next;                // typed after the continue
        std::string shownNext;           // the dialogue that follows
    };
    const std::vector<Case> cases = {
        {"Ctrl-Z at the main menu", {"x", "3\n", "1\n"}, "", true, "1", "Output Options"},
        {"Ctrl-Z at the title", {}, "", true, "x", kAskG},
        // The terminal throws away the line typed so far when Ctrl-Z is typed: the 3 is gone,
        // and the line read is the 3 typed after the continue (G = 3, its subgroups listed).
        {"Ctrl-Z at a line half typed", {"x"}, "3", true, "3\n", kAskF},
        // Sent by another process, the stop leaves the half-typed line in the terminal: it is
        // not shown again, but Enter ends it (3, not an empty line that would list G again).
        {"SIGTSTP at a line half typed", {"x"}, "3", false, "\n", kAskF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkDir dir;
        Launch launch;
        launch.jobControl = true;
        PtyProgram p(ORVANTIS_EXE, dir.str(), unusualSettings, launch);
        ASSERT_TRUE(p.waitIdle());
        for (const std::string& keys : c.steps) ASSERT_TRUE(p.press(keys)) << p.screen();
        const std::string before = p.screen();
        if (!c.typedBefore.empty()) {
            p.type(c.typedBefore);
            ASSERT_TRUE(p.waitShown(c.typedBefore));
        }

        p.mark();
        if (c.fromTheKeyboard) {
            p.type("\x1a");
        } else {
            p.signal(SIGTSTP);
        }
        ASSERT_TRUE(p.waitStopped()) << "not stopped";
        EXPECT_EQ(settingsDifference(p.settings(), p.startedWith()), "") << "while stopped";

        p.mark();
        p.signal(SIGCONT);
        ASSERT_TRUE(p.waitShown("\x1b[H\x1b[2J"))
            << "not drawn again (process state " << p.state() << "): " << p.sinceKeys();
        EXPECT_EQ(p.clearsSinceKeys(), 1);
        EXPECT_EQ(p.screen(), before) << lineDifference(before, p.screen());

        ASSERT_TRUE(p.press(c.next));
        EXPECT_NE(p.screen().find(c.shownNext), std::string::npos) << p.screen();
        EXPECT_FALSE(p.exited()) << p.status();
    }
}

TEST(Stop, TheScreenDrawnAgainHoldsTheLinesTypedOnIt) {
    // Option 7 of G = 3 > F = 1: the choice of j comes on the screen below the i typed.
    WorkDir dir;
    Launch launch;
    launch.jobControl = true;
    PtyProgram p(ORVANTIS_EXE, dir.str(), unusualSettings, launch);
    ASSERT_TRUE(p.waitIdle());
    ASSERT_TRUE(p.press("x"));
    ASSERT_TRUE(p.press("3\n"));
    ASSERT_TRUE(p.press("1\n"));
    ASSERT_TRUE(p.press("7"));
    ASSERT_TRUE(p.press("1\n"));
    const std::string before = p.screen();
    ASSERT_NE(before.find("and press enter: 1\n  Please choose j"), std::string::npos) << before;

    p.type("\x1a");
    ASSERT_TRUE(p.waitStopped());
    p.mark();
    p.signal(SIGCONT);
    ASSERT_TRUE(p.waitShown("\x1b[H\x1b[2J"));
    EXPECT_EQ(p.screen(), before) << lineDifference(before, p.screen());
}

}  // namespace
}  // namespace orv::e2e
