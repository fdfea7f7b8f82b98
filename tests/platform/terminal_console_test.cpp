#include "platform/terminal.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "platform/fatal.hpp"
#include "platform/stream_console.hpp"
#include "pty_support.hpp"

namespace orv::platform {
namespace {

using orv::testing::Pty;


// A terminal console on the slave side of a fresh pseudo-terminal. The reads run on another
// thread; the test types only once the console has put the terminal into the read's mode,
// as a user at the keyboard would.
// CR CR LF shows as CR LF: the console's own line ends are CR LF, which the terminal's ONLCR
// sends as CR CR LF, while the terminal echoes the end of a typed line as CR LF.
std::string sameLineEnds(std::string text) {
    for (std::size_t at; (at = text.find("\r\r\n")) != std::string::npos;) text.erase(at, 1);
    return text;
}

class TerminalTest : public ::testing::Test {
protected:
    explicit TerminalTest(void (*adjust)(termios&) = [](termios&) {}) : pty(adjust) {
        found = pty.settings();
        console = std::make_unique<TerminalConsole>(pty.slave(), pty.slave(), found);
    }

    Key typeKey(const std::string& bytes) {
        auto key = std::async(std::launch::async, [&] { return console->readKey(); });
        EXPECT_TRUE(pty.waitForSettings(keyMode));
        pty.type(bytes);
        return finish(key);
    }
    std::string typeLine(const std::string& bytes) {
        auto line = std::async(std::launch::async, [&] { return console->readLine(); });
        EXPECT_TRUE(pty.waitForSettings(lineMode));
        pty.type(bytes);
        return finish(line);
    }

    // The result of a read on the other thread. A read that does not return is ended by a
    // hang-up, so that a fault fails the test instead of hanging it.
    template <typename T>
    T finish(std::future<T>& read) {
        if (read.wait_for(std::chrono::milliseconds(orv::testing::kGiveUpMs)) !=
            std::future_status::ready) {
            ADD_FAILURE() << "the read did not return";
            pty.closeMaster();
        }
        return read.get();
    }

    // Whether the console has put the terminal into the mode of a key read or a line read.
    std::function<bool(const termios&)> keyMode = [this](const termios& t) {
        return orv::testing::sameSettings(t, keyModeSettings(found), nullptr);
    };
    std::function<bool(const termios&)> lineMode = [this](const termios& t) {
        return orv::testing::sameSettings(t, lineModeSettings(found), nullptr);
    };

    // A continue (noteContinued(), as the SIGCONT handler calls it) while a key is read draws
    // the screen again byte for byte as the terminal itself showed it since the last clear,
    // the echo of a typed line included: an arrow and Ctrl-A, which the terminal echoes as
    // ^[[A^A with ECHOCTL and as themselves without it.
    void expectTheScreenDrawnAgainOnContinue() {
        console->clearScreen();
        console->write("  Please choose i (1-2) and press enter: ");
        auto line = std::async(std::launch::async, [&] { return console->readLine(); });
        EXPECT_TRUE(pty.waitForSettings(lineMode));
        ASSERT_NE(pty.waitFor("press enter: "), std::string::npos);  // the echo comes after it
        pty.type("5\x1b[A\x01\r");
        EXPECT_EQ(finish(line), "5\x1b[A\x01");
        console->write("  Please choose j");
        console->lineEnd();
        console->write("  and press a key: ");
        auto key = std::async(std::launch::async, [&] { return console->readKey(); });
        EXPECT_TRUE(pty.waitForSettings(keyMode));
        ASSERT_NE(pty.waitFor("press a key: "), std::string::npos);
        pty.drain(50);
        const std::string& shown = pty.shown();
        const std::string before = shown.substr(shown.rfind(kClearScreen));

        const std::size_t from = shown.size();
        noteContinued();
        EXPECT_NE(pty.waitFor("press a key: ", from), std::string::npos);
        pty.drain(50);
        EXPECT_EQ(::testing::PrintToString(sameLineEnds(pty.shown().substr(from))),
                  ::testing::PrintToString(sameLineEnds(before)));
        pty.type("k");
        EXPECT_EQ(finish(key), (Key{false, 'k'}));
    }

    Pty pty;
    termios found{};
    std::unique_ptr<TerminalConsole> console;
};

const Key kSpecial{true, 0};

TEST_F(TerminalTest, AKeyIsReadWithoutEchoAndAnEscapeSequenceIsOneKey) {
    EXPECT_EQ(typeKey("E"), (Key{false, 'E'}));
    // A whole row of keys typed at once: each sequence comes out as one key.
    EXPECT_EQ(typeKey("\x1b[A"), kSpecial);
    pty.type("\x1bOP\x1b[15~\x1b[1;5C7");
    for (Key expected : {kSpecial, kSpecial, kSpecial, Key{false, '7'}}) {
        EXPECT_EQ(console->readKey(), expected);
    }
    // Enter reads as a line end.
    EXPECT_EQ(typeKey("\r"), (Key{false, '\n'}));
    pty.drain(100);
    EXPECT_EQ(pty.shown(), "") << "keys are not echoed";
}

TEST_F(TerminalTest, ALoneEscapeIsOneKeyAndTheNextKeyIsItsOwn) {
    EXPECT_EQ(typeKey("\x1b"), kSpecial);
    EXPECT_EQ(typeKey("E"), (Key{false, 'E'}));
}

TEST_F(TerminalTest, AKeyTypedInsideAnEscapeSequenceIsNotLost) {
    // Enter in the middle of a sequence ends the sequence, and is the next key itself.
    pty.type("\x1b[1\rEZ");  // one key more than read, so a lost key cannot hang the test
    for (Key expected : {kSpecial, Key{false, '\n'}, Key{false, 'E'}}) {
        EXPECT_EQ(console->readKey(), expected);
    }
}

TEST_F(TerminalTest, SignalsStayOnWhileAKeyIsRead) {
    auto key = std::async(std::launch::async, [&] { return console->readKey(); });
    EXPECT_TRUE(pty.waitForSettings(keyMode));
    termios t = pty.settings();
    EXPECT_TRUE(t.c_lflag & ISIG);
    pty.type("x");
    finish(key);
}

TEST_F(TerminalTest, ALineIsReadWithEchoAndTheTerminalsLineEditing) {
    EXPECT_EQ(typeLine("12\x7f" "3\r"), "13");
    EXPECT_EQ(typeLine("999\x15" "32\r"), "32");  // Ctrl-U throws away the line so far
    EXPECT_EQ(typeLine("\r"), "");
    // An arrow typed into a line becomes part of it, for the number reader to refuse.
    EXPECT_EQ(typeLine("5\x1b[A\r"), "5\x1b[A");
    // What the user saw: the erased digit wiped, every line ended by CR LF.
    ASSERT_NE(pty.waitFor("5^[[A\r\n"), std::string::npos) << ::testing::PrintToString(pty.shown());
    EXPECT_EQ(pty.shown().find("12\b \b3\r\n"), 0u) << ::testing::PrintToString(pty.shown());
}

TEST_F(TerminalTest, TheScreenIsOutBeforeEachReadWithLineEndsBackAtTheLeftMargin) {
    console->clearScreen();
    console->write("Type point group number and press enter: ");
    auto line = std::async(std::launch::async, [&] { return console->readLine(); });
    // Nothing else writes the screen out: the read itself must have.
    EXPECT_NE(pty.waitFor("press enter: "), std::string::npos);
    EXPECT_EQ(pty.shown(), std::string(kClearScreen) + "Type point group number and press enter: ");
    pty.type("7\r");
    EXPECT_EQ(finish(line), "7");

    console->write("first");
    console->lineEnd();
    console->writeInt(12, 4);
    console->lineEnd();
    std::size_t from = pty.shown().size();
    auto key = std::async(std::launch::async, [&] { return console->readKey(); });
    EXPECT_NE(pty.waitFor("  12\r", from), std::string::npos);
    pty.drain(50);
    std::string screen = pty.shown().substr(from);
    EXPECT_NE(screen.find("first\r"), std::string::npos) << ::testing::PrintToString(screen);
    for (std::size_t i = 0; i < screen.size(); ++i) {
        if (screen[i] == '\n') {
            EXPECT_TRUE(i > 0 && screen[i - 1] == '\r') << "at " << i;
        }
    }
    pty.type("k");
    finish(key);
}

TEST_F(TerminalTest, AContinueDrawsTheScreenAgainAsTheTerminalShowedIt) {
    expectTheScreenDrawnAgainOnContinue();
}

void expectInputEnded(std::future<void>& read) {
    if (read.wait_for(std::chrono::milliseconds(orv::testing::kGiveUpMs)) !=
        std::future_status::ready) {
        ADD_FAILURE() << "the read did not end";
        std::abort();  // the reader cannot be released any more: the input is gone already
    }
    try {
        read.get();
        ADD_FAILURE() << "no FatalExit when the input ended";
    } catch (const FatalExit& e) {
        EXPECT_EQ(e.code(), kExitInputEnded);
        EXPECT_STREQ(e.what(), "input ended");
    }
}

TEST_F(TerminalTest, CtrlDOnAnEmptyLineEndsTheInput) {
    EXPECT_EQ(typeLine("ab\x04" "c\r"), "abc");  // Ctrl-D inside a line only hands it over
    auto read = std::async(std::launch::async, [&] { console->readLine(); });
    EXPECT_TRUE(pty.waitForSettings(lineMode));
    pty.type("\x04");
    expectInputEnded(read);
}

TEST_F(TerminalTest, AHangUpEndsTheInputAtAKey) {
    auto read = std::async(std::launch::async, [&] { console->readKey(); });
    EXPECT_TRUE(pty.waitForSettings(keyMode));
    pty.closeMaster();
    expectInputEnded(read);
}

TEST_F(TerminalTest, AHangUpEndsTheInputInsideAnEscapeSequence) {
    auto read = std::async(std::launch::async, [&] { console->readKey(); });
    EXPECT_TRUE(pty.waitForSettings(keyMode));
    pty.type("\x1b[1;");
    pty.closeMaster();
    expectInputEnded(read);
}

TEST_F(TerminalTest, AHangUpEndsTheInputAtALine) {
    auto read = std::async(std::launch::async, [&] { console->readLine(); });
    EXPECT_TRUE(pty.waitForSettings(lineMode));
    pty.closeMaster();
    expectInputEnded(read);
}

class UnusualTerminalTest : public TerminalTest {
protected:
    UnusualTerminalTest() : TerminalTest(orv::testing::unusualSettings) {}
};

TEST_F(UnusualTerminalTest, TheUsersKeysStayAndTheSettingsAsFoundComeBack) {
    // The user's own erase key edits the line, and Enter (a bare CR here) still ends it.
    EXPECT_EQ(typeLine("12\b3\r"), "13");
    EXPECT_EQ(typeKey("x"), (Key{false, 'x'}));  // one byte is enough, whatever VMIN was
    EXPECT_EQ(typeLine("4\r"), "4");
    console->write("last screen");
    console->restoreTerminal();
    std::string difference;
    EXPECT_TRUE(orv::testing::sameSettings(pty.settings(), found, &difference)) << difference;
    EXPECT_NE(pty.waitFor("last screen"), std::string::npos);
    console->restoreTerminal();  // twice is harmless
    EXPECT_TRUE(orv::testing::sameSettings(pty.settings(), found, &difference)) << difference;
}

TEST_F(UnusualTerminalTest, AContinueDrawsTheScreenAgainAsTheTerminalShowedIt) {
    expectTheScreenDrawnAgainOnContinue();
}

TEST_F(UnusualTerminalTest, TheConsoleGoingAwayPutsTheTerminalBack) {
    typeKey("x");
    console.reset();
    std::string difference;
    EXPECT_TRUE(orv::testing::sameSettings(pty.settings(), found, &difference)) << difference;
}

}  // namespace
}  // namespace orv::platform
