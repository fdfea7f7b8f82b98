// The road of a request: silent prerequisites, output options, screen form, print prompt,
// printing note and printer form.
#include <gtest/gtest.h>

#include "analysis/domain_states.hpp"
#include "shell/menu.hpp"
#include "tests/support/scripted.hpp"

namespace {

using orv::selection;
using orv::testing::loadShippedTables;
using orv::testing::printedLines;
using orv::testing::ScriptedConsole;
using orv::testing::ScriptedSession;
using orv::testing::subgroupPosition;

constexpr int k4overMmm = 15;
constexpr std::string_view kOptionsTitle = "\n                   Output Options\n";
constexpr std::string_view kNoteTitle = "\n                            Printing Note\n";

void chooseTetragonalPair() {
    loadShippedTables();
    int f = subgroupPosition(k4overMmm, "2x my mz");
    ASSERT_GT(f, 0);
    orv::testing::select(k4overMmm, f);
}

bool startsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

TEST(RunAnalysis, OptionOneWithMShowsOnlyTheOutputOptions) {
    chooseTetragonalPair();
    ScriptedSession session("xM");
    orv::runAnalysis(1);
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 3u);  // options, redrawn once after the refused x
    EXPECT_TRUE(startsWith(screens[1], kOptionsTitle));
    EXPECT_EQ(screens[1], screens[2]);
    EXPECT_EQ(session.printer.printed, "");
    EXPECT_EQ(session.console.unread(), 0u);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(selection.showFlag[k], 0);
}

TEST(RunAnalysis, OptionFourWithMRunsItsPrerequisitesSilently) {
    chooseTetragonalPair();
    ScriptedSession session("m");
    orv::runAnalysis(4);
    auto screens = session.console.screens();
    // Cosets, domain states (which leave one line end), permutations and the
    // representative pairs each clear the screen; nothing else is written before the options.
    ASSERT_EQ(screens.size(), 6u);
    EXPECT_EQ(screens[1], "");
    EXPECT_EQ(screens[2], "\n");
    EXPECT_EQ(screens[3], "");
    EXPECT_EQ(screens[4], "");
    EXPECT_TRUE(startsWith(screens[5], kOptionsTitle));
    EXPECT_EQ(orv::stateCount, 4);  // the prerequisites did run
    EXPECT_EQ(session.printer.printed, "");
}

TEST(RunAnalysis, PrinterOnlyShowsTheNoteFirstAndNoScreenReport) {
    chooseTetragonalPair();
    ScriptedSession session("2" "xp");
    orv::runAnalysis(2);
    auto screens = session.console.screens();
    ASSERT_GE(screens.size(), 5u);
    EXPECT_TRUE(startsWith(screens[2], kOptionsTitle));
    EXPECT_TRUE(startsWith(screens[3], kNoteTitle));
    EXPECT_TRUE(startsWith(screens[4], kNoteTitle));  // redrawn after x
    EXPECT_EQ(screens[5], "     printing...\n");
    for (const auto& s : screens) {
        EXPECT_EQ(s.find("Domain State      Representative"), std::string::npos);
    }
    auto printed = printedLines(session.printer.printed);
    ASSERT_EQ(printed.size(), 66u);
    EXPECT_EQ(printed[0], "  Index i and Point Group Symmetry F(i) of Domain States S(i)");
}

TEST(RunAnalysis, ScreenOutputThenAnyKeyButPDoesNotPrint) {
    chooseTetragonalPair();
    ScriptedSession session("1" "\n" "q");
    orv::runAnalysis(2);
    EXPECT_NE(session.console.output.find("Index i and Point Group Symmetry F(i) of Domain States S(i)"),
              std::string::npos);
    EXPECT_EQ(session.console.screens().back(), "\n Press p to print (Any other key to continue)\n");
    EXPECT_EQ(session.console.output.find(kNoteTitle), std::string::npos);
    EXPECT_EQ(session.printer.printed, "");
    EXPECT_EQ(session.console.unread(), 0u);
}

TEST(RunAnalysis, ScreenOutputThenPPrintsTheSameReport) {
    chooseTetragonalPair();
    ScriptedSession session("1" "\n\n" "P" "p");  // the listing pages once before its end
    orv::runAnalysis(1);
    auto screens = session.console.screens();
    auto promptAt = std::find(screens.begin(), screens.end(),
                              "\n Press p to print (Any other key to continue)\n");
    ASSERT_NE(promptAt, screens.end());
    ASSERT_LT(promptAt + 1, screens.end());
    EXPECT_TRUE(startsWith(*(promptAt + 1), kNoteTitle));
    auto printed = printedLines(session.printer.printed);
    ASSERT_EQ(printed.size(), 66u);
    EXPECT_EQ(printed[1], "            Coset and Double Coset Decomposition");
    EXPECT_EQ(session.console.unread(), 0u);
}

TEST(RunAnalysis, EveryRequestRecomputesForTheCurrentF) {
    chooseTetragonalPair();
    ScriptedSession session("1\nq");
    orv::runAnalysis(2);
    EXPECT_EQ(orv::stateCount, 4);
    // A new F with key B, then option 2 again: the states of the new F are listed.
    int mz = subgroupPosition(k4overMmm, "mz");
    ASSERT_GT(mz, 0);
    selection.subF = static_cast<std::int16_t>(mz);
    session.console.feed("1\nq");
    orv::runAnalysis(2);
    EXPECT_EQ(orv::stateCount, 8);
}

}  // namespace
