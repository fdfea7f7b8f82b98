// The title screen, the main menu and the dispatch of its keys.
#include <gtest/gtest.h>

#include "platform/fatal.hpp"
#include "shell/menu.hpp"
#include "tests/shell/fixture.hpp"
#include "tests/support/scripted.hpp"

namespace {

using orv::selection;
using orv::testing::installDialogueFixture;
using orv::testing::ScriptedConsole;
using orv::testing::ScriptedSession;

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

void chooseFixturePair() {
    installDialogueFixture();
    selection.groupG = 32;
    selection.subF = 4;
}

TEST(MainMenu, DrawsEighteenLinesForTheCurrentPair) {
    chooseFixturePair();
    ScriptedSession session("e");
    orv::showMainMenu();
    EXPECT_EQ(session.console.output, std::string("\f") + kMenuInternational);
    EXPECT_EQ(selection.menuChoice, 'e');
}

TEST(MainMenu, AcceptsOnlyItsElevenKeysInBothCases) {
    for (char key : std::string("12345678ABEabe")) {
        chooseFixturePair();
        ScriptedSession session(std::string(1, key));
        orv::showMainMenu();
        EXPECT_EQ(selection.menuChoice, key);
        EXPECT_EQ(session.console.screens().size(), 2u) << key;
    }
    // Every refused key, and a key that sends an escape sequence, redraws the menu once.
    const std::string refused = "09CcDdZz \r\n\x7f-\x1b";
    chooseFixturePair();
    ScriptedSession session(refused + "B");
    orv::showMainMenu();
    EXPECT_EQ(selection.menuChoice, 'B');
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), refused.size() + 2);
    for (std::size_t i = 1; i < screens.size(); ++i) EXPECT_EQ(screens[i], kMenuInternational);
}

TEST(MainMenu, KeyEightSwitchesTheNotationAndBack) {
    chooseFixturePair();
    ScriptedSession session("88");
    for (int n : {2, 1}) {
        orv::showMainMenu();
        orv::dispatchMenuKey();
        EXPECT_EQ(selection.notation, n);
    }
    session.console.output.clear();
    session.console.feed("8");
    orv::showMainMenu();
    EXPECT_EQ(session.console.output, std::string("\f") + kMenuInternational);
    orv::dispatchMenuKey();
    session.console.output.clear();
    session.console.feed("E");
    orv::showMainMenu();
    auto lines = ScriptedConsole::lines(session.console.screens().back());
    EXPECT_EQ(lines[1], " G= S32      F= K4              ");
    EXPECT_EQ(lines[10], " 8) Change from Schoenflies to International notation.");
}

TEST(MainMenu, KeyAChoosesGAndThenAlwaysANewF) {
    chooseFixturePair();
    ScriptedSession session("a" "9\n" "2\n");
    orv::showMainMenu();
    orv::dispatchMenuKey();
    EXPECT_EQ(selection.groupG, 9);
    EXPECT_EQ(selection.subF, 2);
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_EQ(ScriptedConsole::lines(screens[3])[1],
              "                 Choose a subgroup, F, of the point group, G=G9     ");
}

TEST(MainMenu, KeyBChoosesOnlyANewF) {
    chooseFixturePair();
    ScriptedSession session("b" "5\n");
    orv::showMainMenu();
    orv::dispatchMenuKey();
    EXPECT_EQ(selection.groupG, 32);
    EXPECT_EQ(selection.subF, 5);
}

TEST(TitleScreen, AnyKeyContinuesAndIsNotPassedOn) {
    for (char key : std::string("1E \x1b")) {
        chooseFixturePair();
        ScriptedSession session(std::string(1, key) + "2");
        orv::showTitle();
        auto lines = ScriptedConsole::lines(session.console.screens()[1]);
        ASSERT_EQ(lines.size(), 16u);
        EXPECT_EQ(lines[2], "                             ORVANTIS");
        EXPECT_EQ(lines[14], "                                 press any key");
        for (int empty : {0, 1, 3, 4, 6, 8, 10, 12, 13}) EXPECT_EQ(lines[empty], "") << empty;
        for (int credit : {5, 7, 9, 11}) {
            EXPECT_FALSE(lines[credit].empty());
            EXPECT_LE(lines[credit].size(), 80u);
        }
        orv::showMainMenu();
        EXPECT_EQ(selection.menuChoice, '2');  // the title's key did not reach the menu
    }
}

}  // namespace
