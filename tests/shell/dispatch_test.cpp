// The road of a request: silent prerequisites, output options, screen form, print prompt,
// printing note and printer form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "shell/menu.hpp"
#include "tests/support/prerequisite_screens.hpp"
#include "tests/support/scripted.hpp"

namespace {

using orv::ListPosition;
using orv::PointGroupNo;
using orv::Shell;
using orv::testing::printedLines;
using orv::testing::ScriptedConsole;
using orv::testing::ScriptedSession;
using orv::testing::shippedTables;
using orv::testing::subgroupPosition;

constexpr int k4overMmm = 15;
constexpr std::string_view kOptionsTitle = "\n                   Output Options\n";
constexpr std::string_view kNoteTitle = "\n                            Printing Note\n";

// A shell on the shipped tables with 4/mmm > 2x my mz (four domain states) chosen.
struct TetragonalPair : ::testing::Test {
    Shell shell{shippedTables()};
    void SetUp() override {
        const ListPosition f = subgroupPosition(shippedTables(), k4overMmm, "2x my mz");
        ASSERT_TRUE(f.valid());
        shell.select(PointGroupNo{k4overMmm}, f);
    }
};

bool startsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// The number of domain-state rows ("  i       S( i)        =") in the recorded output of
// option 2's screen form.
int listedStates(const std::string& output) {
    int rows = 0;
    for (const std::string& line : ScriptedConsole::lines(output)) {
        if (line.size() > 25 && line.compare(11, 2, "S(") == 0 && line.compare(16, 9, "        =") == 0) ++rows;
    }
    return rows;
}

// The answers to the subgroup dialogue for the subgroup at `f` of a list of n: an Enter for
// every paging prompt on the way, then the number.
std::string answersForF(int n, ListPosition f) {
    int breaks = 0;
    for (int c = 1; c <= n; ++c)
        if (c == 19 || (c > 19 && (c - 19) % 23 == 0)) ++breaks;
    return std::string(static_cast<std::size_t>(breaks), '\n') + std::to_string(f.value()) + "\n";
}

TEST_F(TetragonalPair, OptionOneWithMShowsOnlyTheOutputOptions) {
    ScriptedSession session("xM");
    shell.runAnalysis(1);
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 3u);  // options, redrawn once after the refused x
    EXPECT_TRUE(startsWith(screens[1], kOptionsTitle));
    EXPECT_EQ(screens[1], screens[2]);
    EXPECT_EQ(session.printer.printed, "");
    EXPECT_EQ(session.console.unread(), 0u);
    // The request leaves nothing behind that would make a later request's prerequisites show:
    // option 2 then writes only its one silent clear before the options.
    session.console.output.clear();
    session.console.feed("m");
    shell.runAnalysis(2);
    EXPECT_EQ(session.console.output, "\f\f" + screens[1]);
}

TEST_F(TetragonalPair, OptionFourWithMRunsItsPrerequisitesSilently) {
    ScriptedSession session("m");
    shell.runAnalysis(4);
    auto screens = session.console.screens();
    // Cosets, domain states (which leave one line end), permutations and the
    // representative pairs each clear the screen; nothing else is written before the options.
    ASSERT_EQ(screens.size(), 6u);
    EXPECT_EQ(screens[1], "");
    EXPECT_EQ(screens[2], "\n");
    EXPECT_EQ(screens[3], "");
    EXPECT_EQ(screens[4], "");
    EXPECT_TRUE(startsWith(screens[5], kOptionsTitle));
    EXPECT_EQ(session.printer.printed, "");
    // What the request computed is the analysis of this F: the states that option 2 then
    // lists are the four of 4/mmm > 2x my mz.
    session.console.output.clear();
    session.console.feed("1\nq");
    shell.runAnalysis(2);
    EXPECT_EQ(listedStates(session.console.output), 4);
    EXPECT_EQ(session.console.unread(), 0u);
}

// Each option's prerequisites write to the screen what the screen forms of the options before
// it wrote when they ran silently: a clear screen each, and the line end of option 2's form.
// Nothing else comes before the option's own first screen (the output options, or the
// dialogue of options 6 and 7), and the same comes whether or not the analysis it needs was
// computed by an earlier request.
TEST_F(TetragonalPair, PrerequisitesWriteTheClearsOfTheSilentScreenForms) {
    const std::string options(kOptionsTitle);
    for (const orv::testing::PrerequisiteScreens& c : orv::testing::prerequisiteScreens()) {
        SCOPED_TRACE("option " + std::to_string(c.option));
        Shell fresh(shippedTables());
        fresh.select(shell.selection.g, shell.selection.f);
        ScriptedSession session;
        // First request on this F; again after option 4 computed everything; and once more.
        for (int request : {c.option, 4, c.option, c.option}) {
            session.console.output.clear();
            session.console.feed(request == c.option ? c.answers : "m");
            fresh.runAnalysis(request);
            EXPECT_EQ(session.console.unread(), 0u);
            if (request != c.option) continue;
            EXPECT_EQ(session.console.output.substr(0, c.expected.size()), c.expected);
            if (c.option <= 5) {
                EXPECT_EQ(session.console.output.find(options), c.expected.size() - options.size())
                    << "the output options appear once, at the end";
            }
        }
        EXPECT_EQ(session.printer.printed, "");
    }
}

TEST_F(TetragonalPair, PrinterOnlyShowsTheNoteFirstAndNoScreenReport) {
    ScriptedSession session("2" "xp");
    shell.runAnalysis(2);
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

TEST_F(TetragonalPair, ScreenOutputThenAnyKeyButPDoesNotPrint) {
    ScriptedSession session("1" "\n" "q");
    shell.runAnalysis(2);
    EXPECT_NE(session.console.output.find("Index i and Point Group Symmetry F(i) of Domain States S(i)"),
              std::string::npos);
    EXPECT_EQ(session.console.screens().back(), "\n Press p to print (Any other key to continue)\n");
    EXPECT_EQ(session.console.output.find(kNoteTitle), std::string::npos);
    EXPECT_EQ(session.printer.printed, "");
    EXPECT_EQ(session.console.unread(), 0u);
}

TEST_F(TetragonalPair, ScreenOutputThenPPrintsTheSameReport) {
    ScriptedSession session("1" "\n\n" "P" "p");  // the listing pages once before its end
    shell.runAnalysis(1);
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

TEST_F(TetragonalPair, EveryRequestAnalysesTheCurrentF) {
    ScriptedSession session("1\nq");
    shell.runAnalysis(2);
    EXPECT_EQ(listedStates(session.console.output), 4);
    // A new F with key B, then option 2 again: the states of the new F are listed.
    const ListPosition mz = subgroupPosition(shippedTables(), k4overMmm, "mz");
    ASSERT_TRUE(mz.valid());
    std::string keys = "b";
    keys += answersForF(shippedTables().listCount(PointGroupNo{k4overMmm}), mz);
    session.console.feed(keys);
    shell.showMainMenu();
    shell.dispatchMenuKey();
    ASSERT_EQ(shell.selection.f, mz);
    session.console.output.clear();
    session.console.feed("1\nq");
    shell.runAnalysis(2);
    EXPECT_EQ(listedStates(session.console.output), 8);
    // A new G with key A and back to the first F of 4/mmm: its states again.
    const ListPosition first = subgroupPosition(shippedTables(), k4overMmm, "2x my mz");
    session.console.feed("a15\n" + answersForF(shippedTables().listCount(PointGroupNo{k4overMmm}), first));
    shell.showMainMenu();
    shell.dispatchMenuKey();
    session.console.output.clear();
    session.console.feed("1\nq");
    shell.runAnalysis(2);
    EXPECT_EQ(listedStates(session.console.output), 4);
    EXPECT_EQ(session.console.unread(), 0u);
}

}  // namespace
