// A terminal window smaller than the 80 x 25 screen: before the title the program says how
// large the window is and what it needs, and goes on when the window is made large enough or
// a key is pressed. A window large enough, or one that does not tell its size, shows no note.
#include <gtest/gtest.h>

#include "e2e_support.hpp"

namespace orv::e2e {
namespace {

const std::string kTitle = "press any key";
const std::string kAskG = "Type point group number and press enter:  ";
const std::string kGoOn = " Make the window larger, or press a key to go on.";

std::string sizeOf(int columns, int lines) {
    return std::to_string(columns) + " columns and " + std::to_string(lines) + " lines";
}

// The screen of the note.
std::string note(int columns, int lines) {
    return "\n This terminal has " + sizeOf(columns, lines) +
           ";\n orvantis needs 80 columns and 25 lines.\n\n" + kGoOn + "\n";
}

PtyProgram start(const WorkDir& dir, int columns, int lines) {
    Launch launch;
    launch.columns = columns;
    launch.lines = lines;
    return PtyProgram(ORVANTIS_EXE, dir.str(), [](termios&) {}, launch);
}

TEST(SmallWindow, TheNoteComesBeforeTheTitleAndAResizeToTheFullScreenGoesOn) {
    WorkDir dir;
    PtyProgram p = start(dir, 80, 24);
    ASSERT_TRUE(p.waitIdle());
    EXPECT_EQ(p.screen(), note(80, 24));
    EXPECT_EQ(p.transcript().find(kTitle), std::string::npos);

    // Still too small: the note again, with the new size.
    p.resize(70, 30);
    ASSERT_TRUE(p.waitShown(sizeOf(70, 30)));
    EXPECT_EQ(p.clearsSinceKeys(), 1);
    EXPECT_EQ(p.screen(), note(70, 30));

    p.resize(80, 25);
    ASSERT_TRUE(p.waitShown(kTitle));
    EXPECT_EQ(p.clearsSinceKeys(), 1);
    EXPECT_EQ(p.sinceKeys().find("This terminal"), std::string::npos);
    // The title takes its key as always.
    ASSERT_TRUE(p.press("x"));
    EXPECT_NE(p.screen().find(kAskG), std::string::npos) << p.screen();
}

TEST(SmallWindow, AKeyGoesOnToTheTitleAndIsUsedUp) {
    // A whole escape sequence is one key, used up as well.
    for (const char* key : {"x", "\x1b[A"}) {
        SCOPED_TRACE(::testing::PrintToString(std::string(key)));
        WorkDir dir;
        PtyProgram p = start(dir, 100, 20);
        ASSERT_TRUE(p.waitIdle());
        EXPECT_EQ(p.screen(), note(100, 20));
        ASSERT_TRUE(p.press(key));
        EXPECT_NE(p.screen().find(kTitle), std::string::npos) << p.screen();
        ASSERT_TRUE(p.press("x"));
        EXPECT_NE(p.screen().find(kAskG), std::string::npos) << p.screen();
    }
}

TEST(SmallWindow, AWindowLargeEnoughOrOfNoKnownSizeShowsNoNote) {
    struct Size {
        int columns, lines;
    };
    for (Size s : {Size{80, 25}, Size{100, 40}, Size{0, 0}}) {
        SCOPED_TRACE(std::to_string(s.columns) + "x" + std::to_string(s.lines));
        WorkDir dir;
        PtyProgram p = start(dir, s.columns, s.lines);
        ASSERT_TRUE(p.waitIdle());
        EXPECT_EQ(p.transcript().find("This terminal"), std::string::npos) << p.transcript();
        EXPECT_NE(p.screen().find(kTitle), std::string::npos) << p.screen();
    }
}

}  // namespace
}  // namespace orv::e2e
