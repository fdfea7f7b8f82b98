// The built program run on a pseudo-terminal as a user at a keyboard would run it: whichever
// way it ends, the terminal must be left with the settings it had.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <vector>

#include "pty_support.hpp"
#include "tests/support/temp_dir.hpp"

namespace orv {
namespace {

using orv::testing::Pty;

const std::string kTitle = "press any key";
const std::string kAskG = "Type point group number and press enter:  ";
const std::string kMoreF = "Press enter to continue listing: ";
const std::string kAskF = " and press enter: ";
const std::string kMenu = " Choose 1-8, A, B, or E";

// The program started in an empty folder (it finds the data beside itself) on a fresh
// pseudo-terminal, as the session leader with that terminal as its controlling terminal;
// its standard output is the terminal too, a full device, or closed.
class ProgramOnTerminal {
public:
    enum class Screen { Terminal, FullDevice, Closed };
    explicit ProgramOnTerminal(Screen screen = Screen::Terminal) : pty(orv::testing::unusualSettings) {
        before = pty.settings();
        pid = ::fork();
        if (pid == 0) {
            ::setsid();
            ::ioctl(pty.slave(), TIOCSCTTY, 0);
            for (int fd = 0; fd < 3; ++fd) ::dup2(pty.slave(), fd);
            if (screen == Screen::FullDevice) {
                int full = ::open("/dev/full", O_WRONLY);
                if (full < 0) ::_exit(125);
                ::dup2(full, 1);
                ::close(full);
            }
            if (screen == Screen::Closed) ::close(1);
            ::close(pty.slave());
            ::close(pty.master());
            if (::chdir(folder.path().c_str()) != 0) ::_exit(126);
            ::execl(ORVANTIS_EXE, "orvantis", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // The test keeps the slave side open too, so that the terminal and its settings
        // outlive the program.
    }
    ~ProgramOnTerminal() {
        if (pid > 0 && !ended) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    // Waits for `text` after what was already waited for, and moves past it.
    bool expect(const std::string& text) {
        std::size_t at = pty.waitFor(text, seen);
        if (at == std::string::npos) {
            ADD_FAILURE() << "the program did not show " << ::testing::PrintToString(text)
                          << "; it showed " << ::testing::PrintToString(pty.shown().substr(seen));
            return false;
        }
        seen = at;
        return true;
    }

    // Waits for whichever of `texts` comes first; returns its index, or -1.
    int expectOneOf(const std::vector<std::string>& texts) {
        for (int waited = 0; waited < orv::testing::kGiveUpMs; waited += 20) {
            std::size_t best = std::string::npos;
            int which = -1;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                std::size_t at = pty.shown().find(texts[i], seen);
                if (at < best) {
                    best = at;
                    which = static_cast<int>(i);
                }
            }
            if (which >= 0) {
                seen = best + texts[which].size();
                return which;
            }
            pty.drain(20);
        }
        ADD_FAILURE() << "the program showed none of the expected prompts; it showed "
                      << ::testing::PrintToString(pty.shown().substr(seen));
        return -1;
    }

    // Waits for the program to end and returns its wait status (-1 when it did not end).
    int status() {
        for (int waited = 0; waited < orv::testing::kGiveUpMs; waited += 20) {
            int st = 0;
            if (::waitpid(pid, &st, WNOHANG) == pid) {
                ended = true;
                pty.drain(0);
                return st;
            }
            pty.drain(20);
        }
        ADD_FAILURE() << "the program did not end; it showed "
                      << ::testing::PrintToString(pty.shown().substr(seen));
        return -1;
    }

    void expectSettingsAsBefore() {
        std::string difference;
        EXPECT_TRUE(orv::testing::sameSettings(pty.settings(), before, &difference))
            << "the program changed " << difference;
    }

    // From the title to the prompt for G.
    bool toChoiceOfG() {
        if (!expect(kTitle)) return false;
        pty.type("x");
        return expect(kAskG);
    }

    orv::testing::TempDir folder;
    Pty pty;
    termios before{};
    pid_t pid = -1;
    bool ended = false;
    std::size_t seen = 0;
};

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ProgramOnTerminal, DrivenToTheExitItLeavesTheTerminalAsItWas) {
    ProgramOnTerminal run;
    ASSERT_TRUE(run.toChoiceOfG());
    run.pty.type("32\r");  // m-3m; Enter sends a bare CR on this terminal
    // The subgroups of m-3m come over several pages.
    for (;;) {
        int which = run.expectOneOf({kMoreF, kAskF});
        ASSERT_GE(which, 0);
        if (which == 1) break;
        run.pty.type("\r");
    }
    run.pty.type("1\r");
    ASSERT_TRUE(run.expect(kMenu));
    const std::size_t menuShown = run.seen - kMenu.size();
    // An arrow is one key: the menu is drawn once more, not once per byte of ESC [ A.
    run.pty.type("\x1b[A");
    ASSERT_TRUE(run.expect(kMenu));
    run.pty.type("E");
    int st = run.status();
    ASSERT_TRUE(WIFEXITED(st)) << st;
    EXPECT_EQ(WEXITSTATUS(st), 0);
    run.expectSettingsAsBefore();

    const std::string& shown = run.pty.shown();
    EXPECT_EQ(count(shown.substr(menuShown), kMenu), 2u);
    EXPECT_NE(shown.find(kAskG + "32\r\n"), std::string::npos) << "a line is echoed";
    EXPECT_EQ(shown.find("[A"), std::string::npos) << "a key is not echoed";
    std::size_t title = shown.find(kTitle);
    std::string afterTitle = shown.substr(title, shown.find("\x1b[H", title) - title);
    EXPECT_EQ(afterTitle.find('x'), std::string::npos) << "a key is not echoed";
}

TEST(ProgramOnTerminal, SigtermInTheMiddleOfALineEndsItWithTheTerminalPutBack) {
    ProgramOnTerminal run;
    ASSERT_TRUE(run.toChoiceOfG());
    run.pty.type("3");
    ASSERT_TRUE(run.expect("3"));
    ::kill(run.pid, SIGTERM);
    int st = run.status();
    ASSERT_TRUE(WIFEXITED(st)) << st;
    EXPECT_EQ(WEXITSTATUS(st), 128 + SIGTERM);
    run.expectSettingsAsBefore();
}

TEST(ProgramOnTerminal, CtrlCWhileAKeyIsAwaitedEndsItWithTheTerminalPutBack) {
    ProgramOnTerminal run;
    ASSERT_TRUE(run.expect(kTitle));
    run.pty.type("\x03");
    int st = run.status();
    ASSERT_TRUE(WIFEXITED(st)) << st;
    EXPECT_EQ(WEXITSTATUS(st), 128 + SIGINT);
    run.expectSettingsAsBefore();
}

TEST(ProgramOnTerminal, CtrlDAtTheChoiceOfGEndsTheInputWithTheTerminalPutBack) {
    ProgramOnTerminal run;
    ASSERT_TRUE(run.toChoiceOfG());
    run.pty.type("\x04");
    int st = run.status();
    ASSERT_TRUE(WIFEXITED(st)) << st;
    EXPECT_EQ(WEXITSTATUS(st), 1);
    EXPECT_TRUE(run.expect("input ended"));
    run.expectSettingsAsBefore();
}

TEST(ProgramOnTerminal, AScreenThatCannotBeWrittenEndsItWithError160AndTheTerminalPutBack) {
    ProgramOnTerminal run(ProgramOnTerminal::Screen::FullDevice);
    // The message comes on standard error, which is still the terminal.
    EXPECT_TRUE(run.expect("orvantis: error 160: cannot write the screen (standard output): "
                           "No space left on device\r\n"));
    int st = run.status();
    ASSERT_TRUE(WIFEXITED(st)) << st;
    EXPECT_EQ(WEXITSTATUS(st), 160);
    run.expectSettingsAsBefore();
}

// `orvantis >&-` at a terminal: the keys come from the terminal, the screen is closed. The
// title cannot be shown, so the program ends with error 160, the terminal put back as it was
// found (the keyboard was set for the title's key before the screen failed).
TEST(ProgramOnTerminal, AClosedScreenEndsItWithError160AndTheTerminalPutBack) {
    ProgramOnTerminal run(ProgramOnTerminal::Screen::Closed);
    EXPECT_TRUE(run.expect("orvantis: error 160: cannot write the screen: the standard output is closed\r\n"));
    int st = run.status();
    ASSERT_TRUE(WIFEXITED(st)) << st;
    EXPECT_EQ(WEXITSTATUS(st), 160);
    run.expectSettingsAsBefore();
    EXPECT_EQ(run.pty.shown().find("press any key"), std::string::npos);
}

TEST(ProgramOnTerminal, AHangUpEndsIt) {
    for (bool atALine : {false, true}) {
        SCOPED_TRACE(atALine ? "at the choice of G" : "at the title");
        ProgramOnTerminal run;
        ASSERT_TRUE(atALine ? run.toChoiceOfG() : run.expect(kTitle));
        run.pty.closeSlave();
        run.pty.closeMaster();
        int st = run.status();
        ASSERT_TRUE(WIFEXITED(st)) << st;
        EXPECT_TRUE(WEXITSTATUS(st) == 1 || WEXITSTATUS(st) == 128 + SIGHUP) << WEXITSTATUS(st);
    }
}

}  // namespace
}  // namespace orv
