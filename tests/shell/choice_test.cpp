// The dialogues that choose G and F, and the number reader.
#include <gtest/gtest.h>

#include "choice/choose_groups.hpp"
#include "output/number_line.hpp"
#include "platform/fatal.hpp"
#include "tests/shell/fixture.hpp"
#include "tests/support/scripted.hpp"

namespace {

using orv::ListPosition;
using orv::Notation;
using orv::PointGroupNo;
using orv::testing::dialogueTables;
using orv::testing::ScriptedConsole;
using orv::testing::ScriptedSession;

// Zero stands both for a typed 0 and for a line that is no number, so one range check can refuse
// both. Leading blanks are skipped, but a trailing one spoils the line: "  5" gives 5 and "5 "
// gives 0. A $ starts a hexadecimal number, so $1f is 16 + 15 = 31. Beyond 2147483647 the result
// is kNumberTooLarge with the sign of the input.
TEST(NumberLine, JudgesTheWholeLine) {
    const std::vector<std::pair<std::string, std::int64_t>> cases = {
        {"5", 5},        {"  5", 5},     {"5 ", 0},       {"", 0},         {"   ", 0},
        {"abc", 0},      {"-1", -1},     {"+12", 12},     {"$1f", 31},     {"$", 0},
        {"1e3", 0},      {"3x", 0},      {"0", 0},        {"2147483647", 2147483647},
        {"2147483648", orv::kNumberTooLarge}, {"-99999999999", -orv::kNumberTooLarge},
        {std::string(500, '9'), orv::kNumberTooLarge},
        {"4294967301", orv::kNumberTooLarge},  // would wrap to 5 in 32 bits
        {"\t5", 0},
    };
    for (const auto& [line, value] : cases) {
        EXPECT_EQ(orv::parseNumberLine(line), value) << '"' << line << '"';
    }
}

TEST(ChooseGroupG, ListsThe32GroupsInTwoColumns) {
    const auto t = dialogueTables();
    // The dialogue takes no console argument yet reads and writes through this session, so the
    // session must exist before the call.
    ScriptedSession session("7\n");
    EXPECT_EQ(orv::chooseGroupG(*t, Notation::International), PointGroupNo{7});
    auto screens = session.console.screens();
    // Entry 0 is what was written before the first clear, so a list drawn once makes two entries.
    ASSERT_EQ(screens.size(), 2u);
    auto lines = ScriptedConsole::lines(screens[1]);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "                       Choose a point group G:");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], " 1) G1       17) G17    ");
    EXPECT_EQ(lines[12], " 9) G9       25) G25    ");
    EXPECT_EQ(lines[13], "10) G10      26) G26    ");
    EXPECT_EQ(lines[19], "16) G16      32) G32    ");
    EXPECT_EQ(lines[20], "");
    EXPECT_EQ(lines[22], "");
    EXPECT_EQ(lines[23], "                     Type point group number and press enter:  ");
}

TEST(ChooseGroupG, RefusesOtherNumbersWithoutAMessage) {
    const auto t = dialogueTables();
    // Only the last of these eight lines yields a number from 1 to 32; the blank after the 5 in
    // the sixth makes that one 0.
    ScriptedSession session("0\n33\n-1\nabc\n\n5 \n99999999999\n  5\n");
    EXPECT_EQ(orv::chooseGroupG(*t, Notation::International), PointGroupNo{5});
    auto screens = session.console.screens();
    EXPECT_EQ(screens.size(), 9u);  // the list drawn once per answer
    for (std::size_t i = 1; i < screens.size(); ++i) {
        EXPECT_EQ(ScriptedConsole::lines(screens[i])[1], "                       Choose a point group G:");
    }
}

TEST(ChooseGroupG, PointGroupOneGetsANoteInTheCurrentNotation) {
    for (Notation notation : {Notation::International, Notation::Schoenflies}) {
        const auto t = dialogueTables();
        // Group 1 is in the list but has no subgroup to choose as F. The empty line answers the
        // note, and 2 answers the list drawn again: list, note and list make four entries with the
        // leading one.
        ScriptedSession session("1\n\n2\n");
        EXPECT_EQ(orv::chooseGroupG(*t, notation), PointGroupNo{2});
        auto screens = session.console.screens();
        ASSERT_EQ(screens.size(), 4u);
        std::string name = notation == Notation::International ? "G1     " : "S1     ";
        EXPECT_EQ(screens[2], "\n   Note: The point group " + name +
                                  " has no subgroups, please pick another\n"
                                  "         point group.\n\n"
                                  "                 Press enter to contine: ");
        EXPECT_EQ(ScriptedConsole::lines(screens[3])[1], "                       Choose a point group G:");
    }
}

TEST(ChooseSubgroupF, ListsTheSubgroupsOfG) {
    const auto t = dialogueTables(3);
    ScriptedSession session("4\n0\n3\n");
    EXPECT_EQ(orv::chooseSubgroupF(*t, Notation::International, PointGroupNo{4}), ListPosition{3});
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 4u);  // refused 4 and 0 redraw from the first page
    EXPECT_EQ(screens[3],
              "\n                 Choose a subgroup, F, of the point group, G=G4     \n\n\n"
              " 1) H1              \n 2) H2              \n 3) H3              \n\n\n"
              "             Type 1-3 and press enter: ");
}

TEST(ChooseSubgroupF, OneSubgroupAsksForOne) {
    const auto t = dialogueTables(1);
    // The 2 lies beyond the single subgroup and is refused. With one entry the prompt reads "Type
    // 1" instead of giving a range, and the Schoenflies symbols are the fixture's K names.
    ScriptedSession session("2\n1\n");
    EXPECT_EQ(orv::chooseSubgroupF(*t, Notation::Schoenflies, PointGroupNo{2}), ListPosition{1});
    auto lines = ScriptedConsole::lines(session.console.screens().back());
    EXPECT_EQ(lines[4], " 1) K1              ");
    EXPECT_EQ(lines.back(), "             Type 1 and press enter: ");
}

TEST(ChooseSubgroupF, NineteenSubgroupsFillTheFirstPageExactly) {
    const auto t = dialogueTables(19);
    ScriptedSession session("\n19\n");
    EXPECT_EQ(orv::chooseSubgroupF(*t, Notation::International, PointGroupNo{9}), ListPosition{19});
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 3u);
    auto first = ScriptedConsole::lines(screens[1]);
    ASSERT_EQ(first.size(), 24u);
    EXPECT_EQ(first[22], "19) H19             ");
    EXPECT_EQ(first[23], "                     Press enter to continue listing: ");
    EXPECT_EQ(screens[2], "\n\n             Type 1-19 and press enter: ");
}

TEST(ChooseSubgroupF, LaterPagesHoldTwentyThreeWithoutHeader) {
    const auto t = dialogueTables(45);
    ScriptedSession session("\n\n45\n");
    EXPECT_EQ(orv::chooseSubgroupF(*t, Notation::International, PointGroupNo{9}), ListPosition{45});
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 4u);
    // Without a heading a page has room for 23 subgroups: this one runs from 20 to 19 + 23 = 42,
    // and 43 to 45 share the last page with the number prompt. Hence the two Enters before the
    // answer.
    auto second = ScriptedConsole::lines(screens[2]);
    EXPECT_EQ(second[0], "20) H20             ");
    EXPECT_EQ(second[22], "42) H42             ");
    EXPECT_EQ(second[23], "                     Press enter to continue listing: ");
    EXPECT_EQ(screens[3], "43) H43             \n44) H44             \n45) H45             \n\n\n"
                          "             Type 1-45 and press enter: ");
}

TEST(Dialogues, EndOfInputEndsTheProgramWithStatusOne) {
    const auto t = dialogueTables();
    ScriptedSession session("abc\n");
    // The refused abc makes the dialogue ask again, and by then the script is used up. The read
    // has to throw, because a dialogue that took the end of input for a wrong answer would ask
    // forever.
    try {
        (void)orv::chooseGroupG(*t, Notation::International);
        FAIL() << "returned";
    } catch (const orv::platform::FatalExit& e) {
        EXPECT_EQ(e.code(), 1);
        EXPECT_STREQ(e.what(), "input ended");
    }
}

}  // namespace
