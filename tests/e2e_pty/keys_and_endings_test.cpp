// Keys that send escape sequences (arrows, function keys, Home, lone Escape) at every
// dialogue, and the ways a session can end early: Ctrl-C in the middle of a report, the end of
// the keyboard input, a hang-up. A dialogue that gets such a key may draw itself again, once;
// it never takes the key for another, and the terminal is left as it was found.
#include <gtest/gtest.h>

#include <csignal>

#include "e2e_support.hpp"

namespace orv::e2e {
namespace {

struct SpecialKey {
    const char* name;
    const char* bytes;
};

constexpr SpecialKey kSpecialKeys[] = {
    {"Up", "\x1b[A"},          {"Down", "\x1b[B"},        {"Right", "\x1b[C"},
    {"Left", "\x1b[D"},        {"Home", "\x1b[H"},        {"End", "\x1b[F"},
    {"F1", "\x1bOP"},          {"F5", "\x1b[15~"},        {"F12", "\x1b[24~"},
    {"Page Up", "\x1b[5~"},    {"Delete", "\x1b[3~"},     {"Ctrl-Right", "\x1b[1;5C"},
    {"Linux F1", "\x1b[[A"},   {"Escape", "\x1b"},        {"Alt-1", "\x1b" "1"},
};

// Settings unlike the usual ones, so that putting back "the usual" instead of what was found
// shows: no CR to LF on input, Ctrl-H as the erase key, no ^X echo of controls.
void unusualSettings(termios& t) {
    t.c_iflag &= ~IXON;
    t.c_lflag &= ~ECHOCTL;
    t.c_cc[VERASE] = 0x08;
    t.c_cc[VKILL] = 0x15;
}

class Driver {
public:
    explicit Driver(PtyProgram& p) : p_(p) {}

    void step(std::string_view keys) {
        ASSERT_TRUE(p_.press(keys)) << "no answer to " << keyNames(keys) << "; the screen:\n" << p_.screen();
    }
    void pages() {
        for (int i = 0; i < 100 && p_.screen().ends_with("continue listing: \n"); ++i) step("\n");
    }

    // A dialogue that reads one key: every special key leaves it on the screen as it was,
    // drawn again at most once.
    void keyDialogue(const std::string& where) {
        std::string before = p_.screen();
        for (const SpecialKey& k : kSpecialKeys) {
            step(k.bytes);
            EXPECT_LE(p_.clearsSinceKeys(), 1) << k.name << " at " << where;
            EXPECT_EQ(p_.screen(), before) << k.name << " at " << where << ":\n"
                                           << lineDifference(before, p_.screen());
        }
    }

    // A dialogue that reads a typed number: a special key typed into the line and Enter
    // reject the line, and the dialogue is drawn again once, as it was.
    void numberDialogue(const std::string& where) {
        std::string before = p_.screen();
        for (const SpecialKey& k : kSpecialKeys) {
            p_.type(k.bytes);
            step("\n");
            EXPECT_EQ(p_.clearsSinceKeys(), 1) << k.name << " at " << where;
            EXPECT_EQ(p_.screen(), before) << k.name << " at " << where << ":\n"
                                           << lineDifference(before, p_.screen());
        }
    }

private:
    PtyProgram& p_;
};

TEST(SpecialKeys, EveryDialogueRedrawsAtMostOncePerKeyAndAcceptsNone) {
    WorkDir dir;
    PtyProgram p(ORVANTIS_EXE, dir.str());
    Driver d(p);
    ASSERT_TRUE(p.waitIdle());

    // The title continues on any key, an arrow too: one clear, and the G list is shown.
    d.step("\x1b[A");
    EXPECT_EQ(p.clearsSinceKeys(), 1);
    EXPECT_NE(p.screen().find("Choose a point group G:"), std::string::npos) << p.screen();

    d.numberDialogue("the choice of G");
    d.step("1\n");
    EXPECT_NE(p.screen().find("has no subgroups"), std::string::npos) << p.screen();
    d.step("\x1b[B\n");  // the note takes any line, as Enter
    EXPECT_EQ(p.clearsSinceKeys(), 1);
    d.step("32\n");
    d.pages();
    std::string lastPage = p.screen();
    for (const SpecialKey& k : kSpecialKeys) {
        p.type(k.bytes);
        d.step("\n");  // a rejected F: the list again from its first page, drawn once
        EXPECT_EQ(p.clearsSinceKeys(), 1) << k.name;
        d.pages();
        EXPECT_EQ(p.screen(), lastPage) << k.name;
    }
    d.step("22\n");
    ASSERT_NE(p.screen().find(" Choose 1-8, A, B, or E"), std::string::npos) << p.screen();
    d.keyDialogue("the main menu");

    d.step("1");
    d.keyDialogue("the output options");
    d.step("1");
    d.pages();
    d.step("\n");
    ASSERT_NE(p.screen().find("Press p to print"), std::string::npos) << p.screen();
    d.step("\x1b[D");  // any key but p: no printing, the menu
    EXPECT_EQ(p.clearsSinceKeys(), 1);
    EXPECT_NE(p.screen().find(" Choose 1-8, A, B, or E"), std::string::npos) << p.screen();

    d.step("2");
    d.step("2");
    ASSERT_NE(p.screen().find("Printing Note"), std::string::npos) << p.screen();
    d.keyDialogue("the printing note");
    d.step("p");

    d.step("6");
    std::string firstPage = p.screen();
    for (const SpecialKey& k : kSpecialKeys) {
        p.type(k.bytes);
        d.step("\n");  // the paging prompt takes any line
        d.step("\x1b[A\n");  // a rejected choice lists the elements from the first page
        EXPECT_EQ(p.clearsSinceKeys(), 1) << k.name;
        EXPECT_EQ(p.screen(), firstPage) << k.name;
    }
    d.pages();
    d.step("1\n");
    d.step("M");

    d.step("7");
    d.numberDialogue("the choice of i");
    d.step("1\n");
    std::string askJ = p.screen();
    for (const SpecialKey& k : kSpecialKeys) {
        p.type(k.bytes);
        d.step("\n");  // a rejected j asks for i again
        EXPECT_EQ(p.clearsSinceKeys(), 1) << k.name;
        d.step("1\n");
        EXPECT_EQ(p.screen(), askJ) << k.name;
    }
    d.step("1\n");
    EXPECT_NE(p.screen().find("is a trivial domain pair"), std::string::npos) << p.screen();
    d.step("\x1b[15~\n");
    d.step("1\n");
    d.step("2\n");
    d.step("M");

    d.step("e");
    EXPECT_EQ(p.waitExit(), 0);
}

// The ways a session can end early, each from a different place: the status it ends with,
// and the terminal put back as it was found.
TEST(Endings, SignalsAndEndOfInputEndTheProgramAndRestoreTheTerminal) {
    enum class How { CtrlC, CtrlD, Sigterm };
    struct Ending {
        const char* where;
        std::vector<std::string> steps;  // keys typed, one step each, before the ending
        bool throughFPages;              // page through m-3m's subgroups after the steps
        std::vector<std::string> after;  // steps after the pages
        const char* shownBefore;         // the screen ends with, or holds, this text
        How how;
        int status;
    };
    const std::vector<Ending> endings = {
        {"Ctrl-C in the middle of a report (the second page of the 48 states' permutations)",
         {"x", "32\n"}, true, {"97\n", "3", "1", "\n"}, "Press enter to continue listing: \n",
         How::CtrlC, 128 + SIGINT},
        {"Ctrl-C at the menu", {"x", "3\n", "1\n"}, false, {}, " Choose 1-8, A, B, or E", How::CtrlC,
         128 + SIGINT},
        {"Ctrl-D on an empty line at a typed number", {"x"}, false, {}, "Type point group number",
         How::CtrlD, 1},
        {"SIGTERM in a report", {"x", "32\n"}, true, {"97\n", "1", "1"}, "", How::Sigterm,
         128 + SIGTERM},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.where);
        WorkDir dir;
        PtyProgram p(ORVANTIS_EXE, dir.str(), unusualSettings);
        Driver d(p);
        ASSERT_TRUE(p.waitIdle());
        for (const std::string& keys : e.steps) d.step(keys);
        if (e.throughFPages) d.pages();
        for (const std::string& keys : e.after) d.step(keys);
        EXPECT_NE(p.screen().find(e.shownBefore), std::string::npos) << p.screen();
        switch (e.how) {
            case How::CtrlC: p.type("\x03"); break;
            case How::CtrlD: p.type("\x04"); break;
            case How::Sigterm: p.signal(SIGTERM); break;
        }
        EXPECT_EQ(p.waitExit(), e.status);
        if (e.how == How::CtrlD) {
            EXPECT_NE(p.transcript().find("input ended"), std::string::npos) << p.transcript();
        }
        EXPECT_EQ(settingsDifference(p.settings(), p.startedWith()), "");
    }
}

TEST(Endings, AHangUpEndsTheProgram) {
    WorkDir dir;
    PtyProgram p(ORVANTIS_EXE, dir.str());
    Driver d(p);
    ASSERT_TRUE(p.waitIdle());
    d.step("x");
    p.hangUp();
    int status = p.waitExit();
    // The hang-up arrives as SIGHUP (129), or as the end of the input when the read saw it first.
    EXPECT_TRUE(status == 128 + SIGHUP || status == 1) << status;
}

}  // namespace
}  // namespace orv::e2e
