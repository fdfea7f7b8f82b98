// The title screen, the main menu and the dispatch of its keys.
#include <gtest/gtest.h>

#include <memory>

#include "platform/fatal.hpp"
#include "shell/menu.hpp"
#include "tests/shell/fixture.hpp"
#include "tests/support/scripted.hpp"

namespace {

using orv::ListPosition;
using orv::Notation;
using orv::PointGroupNo;
using orv::Shell;
using orv::testing::dialogueTables;
using orv::testing::ScriptedConsole;
using orv::testing::ScriptedSession;

// The whole screen without its leading clear, compared byte for byte. The blanks after G32 and H4
// come from padding the symbols to 7 and 16 characters, so a shorter symbol does not move the F=
// column.
const char* const kMenuInternational =
    "\n G= G32      F= H4              \n\n"
    " 1) Coset and double coset decomposition of G with respect to F.\n"
    " 2) Index i and point group F(i) of domain states S(j).\n"
    " 3) Permutations of domain states S(i) under elements g of G.\n"
    " 4) Classes of domain pair {S(i),S(j)}.\n"
    " 5) Twin laws of domain pair representatives {S(1),S(j)}.\n"
    " 6) Twin laws of domain pair {S(1),gS(1)}.\n"
    " 7) Twin laws of domain pair {S(i),S(j)}.\n"
    " 8) Change from International to Schoenflies notation.\n\n"
    " A) Choose a new point group G.\n"
    " B) Choose a new subgroup F.\n\n"
    " E) Exit program.\n\n"
    " Choose 1-8, A, B, or E\n";

// A shell on the invented tables with G32 > H4 chosen.
struct FixturePair {
    // Must stay declared before shell: members are built in declaration order, and the initializer
    // of shell dereferences this pointer.
    std::unique_ptr<orv::Tables> tables = dialogueTables();
    Shell shell{*tables};
    // The fixture gives G32 five subgroups, so position 4 is valid and 5 remains for a test that
    // changes F.
    FixturePair() { shell.select(PointGroupNo{32}, ListPosition{4}); }
};

TEST(MainMenu, DrawsEighteenLinesForTheCurrentPair) {
    FixturePair p;
    ScriptedSession session("e");
    p.shell.showMainMenu();
    EXPECT_EQ(session.console.output, std::string("\f") + kMenuInternational);
    // The key is kept in the case it was typed, and ended() already holds once the menu has read
    // it, with no dispatch in between.
    EXPECT_EQ(p.shell.selection.menuChoice, 'e');
    EXPECT_TRUE(p.shell.ended());
}

TEST(MainMenu, AcceptsOnlyItsElevenKeysInBothCases) {
    for (char key : std::string("12345678ABEabe")) {
        FixturePair p;
        ScriptedSession session(std::string(1, key));
        p.shell.showMainMenu();
        EXPECT_EQ(p.shell.selection.menuChoice, key);
        EXPECT_EQ(p.shell.ended(), key == 'E' || key == 'e') << key;
        // The empty entry before the first clear and a single drawing: an accepted key does not
        // redraw the menu.
        EXPECT_EQ(session.console.screens().size(), 2u) << key;
    }
    // Every refused key, and a key that sends an escape sequence, redraws the menu once.
    const std::string refused = "09CcDdZz \r\n\x7f-\x1b";
    FixturePair p;
    ScriptedSession session(refused + "B");
    p.shell.showMainMenu();
    EXPECT_EQ(p.shell.selection.menuChoice, 'B');
    auto screens = session.console.screens();
    // The 14 refused keys are each typed at a drawing of their own and the B at one more; with the
    // entry before the first clear that makes 16.
    ASSERT_EQ(screens.size(), refused.size() + 2);
    for (std::size_t i = 1; i < screens.size(); ++i) EXPECT_EQ(screens[i], kMenuInternational);
}

TEST(MainMenu, KeyEightSwitchesTheNotationAndBack) {
    FixturePair p;
    ScriptedSession session("88");
    for (Notation n : {Notation::Schoenflies, Notation::International}) {
        p.shell.showMainMenu();
        p.shell.dispatchMenuKey();
        EXPECT_EQ(p.shell.selection.notation, n);
    }
    // Two switches must lead back to the very first menu text. Clearing the record leaves just the
    // next drawing to compare, and the 8 fed here changes the notation only when it is dispatched
    // afterwards.
    session.console.output.clear();
    session.console.feed("8");
    p.shell.showMainMenu();
    EXPECT_EQ(session.console.output, std::string("\f") + kMenuInternational);
    p.shell.dispatchMenuKey();
    session.console.output.clear();
    session.console.feed("E");
    p.shell.showMainMenu();
    auto lines = ScriptedConsole::lines(session.console.screens().back());
    EXPECT_EQ(lines[1], " G= S32      F= K4              ");
    EXPECT_EQ(lines[10], " 8) Change from Schoenflies to International notation.");
}

TEST(MainMenu, KeyAChoosesGAndThenAlwaysANewF) {
    FixturePair p;
    // One menu key, then a line for each dialogue: 9 for G and 2 for F. F is a position in the
    // list of its G, so the old position 4 would mean a subgroup of another list once G changes.
    ScriptedSession session("a" "9\n" "2\n");
    p.shell.showMainMenu();
    p.shell.dispatchMenuKey();
    EXPECT_EQ(p.shell.selection.g, PointGroupNo{9});
    EXPECT_EQ(p.shell.selection.f, ListPosition{2});
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_EQ(ScriptedConsole::lines(screens[3])[1],
              "                 Choose a subgroup, F, of the point group, G=G9     ");
}

TEST(MainMenu, KeyBChoosesOnlyANewF) {
    FixturePair p;
    // If the G dialogue came up as well, it would take the 5 and leave the F dialogue without
    // input.
    ScriptedSession session("b" "5\n");
    p.shell.showMainMenu();
    p.shell.dispatchMenuKey();
    EXPECT_EQ(p.shell.selection.g, PointGroupNo{32});
    EXPECT_EQ(p.shell.selection.f, ListPosition{5});
}

TEST(TitleScreen, AnyKeyContinuesAndIsNotPassedOn) {
    // 1 and E are menu keys themselves, so if the title passed one on, the menu would choose it
    // instead of the 2 that follows.
    for (char key : std::string("1E \x1b")) {
        FixturePair p;
        ScriptedSession session(std::string(1, key) + "2");
        p.shell.showTitle();
        auto lines = ScriptedConsole::lines(session.console.screens()[1]);
        ASSERT_EQ(lines.size(), 16u);
        EXPECT_EQ(lines[2], "                             ORVANTIS");
        EXPECT_EQ(lines[14], "                                 press any key");
        for (int empty : {0, 1, 3, 4, 6, 8, 10, 12, 13}) EXPECT_EQ(lines[empty], "") << empty;
        // The credits only have to be present and fit into 80 columns, so their wording can change
        // without touching this test.
        for (int credit : {5, 7, 9, 11}) {
            EXPECT_FALSE(lines[credit].empty());
            EXPECT_LE(lines[credit].size(), 80u);
        }
        p.shell.showMainMenu();
        EXPECT_EQ(p.shell.selection.menuChoice, '2');  // the title's key did not reach the menu
    }
}

}  // namespace
