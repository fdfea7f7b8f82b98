// The dialogues of options 7 (choose i and j) and 6 (choose g).
#include <gtest/gtest.h>

#include "choice/choose_pair.hpp"
#include "shell/menu.hpp"
#include "tests/analysis_pairs/pairs_fixture.hpp"

namespace {

using namespace orv;
using orv::testing::Prepared;
using orv::testing::prepare;
using orv::testing::ScriptedConsole;
using orv::testing::ScriptedSession;
using orv::testing::trim;

const std::string kPairTitle = "                      Twin Laws of Domain Pair {S(i),S(j)}";

// One run of the pair dialogue: the prompts stand on one line because the scripted console
// does not echo the typed lines.
std::vector<std::string> pairScreen(int n, bool askedForJ) {
    std::string prompts = "  Please choose i (1-" + std::to_string(n) + ") and press enter: ";
    if (askedForJ) prompts += "  Please choose j (1-" + std::to_string(n) + ") and press enter: ";
    return {"", kPairTitle, "", prompts};
}

TEST(ChooseStatePair, AsksForIThenJ) {
    const Prepared p = prepare(32, "1");  // 48 domain states
    ScriptedSession session("12\n3\n");
    const auto [i, j] = chooseStatePair(p.d.stateCount);
    EXPECT_EQ(i, StateNo{12});
    EXPECT_EQ(j, StateNo{3});
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(ScriptedConsole::lines(screens[1]), pairScreen(48, true));
    EXPECT_EQ(session.console.unread(), 0u);
}

TEST(ChooseStatePair, EqualIndicesGiveTheNoteThenStartAgainFromI) {
    const Prepared p = prepare(32, "4z mx mxy");  // 6 domain states
    ScriptedSession session("2\n2\n\n5\n1\n");
    const auto [i, j] = chooseStatePair(p.d.stateCount);
    EXPECT_EQ(i, StateNo{5});
    EXPECT_EQ(j, StateNo{1});  // i greater than j is accepted
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_EQ(ScriptedConsole::lines(screens[1]), pairScreen(6, true));
    const std::vector<std::string> note = {
        "",
        "  Note: The case involving i=j=2 is a trivial domain pair as it consists",
        "        of two identical domains, please choose two different domains.",
        "",
        "        press enter to continue",
        "",
    };
    EXPECT_EQ(ScriptedConsole::lines(screens[2]), note);
    EXPECT_EQ(ScriptedConsole::lines(screens[3]), pairScreen(6, true));
    EXPECT_EQ(session.console.linesRead, 5);
}

// Every answer outside 1..n, however it is typed, starts the dialogue again without a note.
// Values that wrap into the range in 16 or 32 bits must not be taken for small numbers.
TEST(ChooseStatePair, AnswersOutOfRangeStartAgainWithoutANote) {
    const Prepared p = prepare(32, "4z mx mxy");  // n = 6
    const std::vector<std::string> bad = {
        "0", "7", "-1", "1234567890", "65537", "4294967297", "99999999999999999999",
        "abc", "", "1 ", "1.0", "$10001",
    };
    for (const std::string& answer : bad) {
        SCOPED_TRACE("answer \"" + answer + "\"");
        {  // as i: j is not asked for
            ScriptedSession session(answer + "\n3\n4\n");
            EXPECT_EQ(chooseStatePair(p.d.stateCount), std::make_pair(StateNo{3}, StateNo{4}));
            auto screens = session.console.screens();
            ASSERT_EQ(screens.size(), 3u);
            EXPECT_EQ(ScriptedConsole::lines(screens[1]), pairScreen(6, false));
            EXPECT_EQ(ScriptedConsole::lines(screens[2]), pairScreen(6, true));
        }
        {  // as j: the dialogue starts again from i
            ScriptedSession session("1\n" + answer + "\n6\n2\n");
            EXPECT_EQ(chooseStatePair(p.d.stateCount), std::make_pair(StateNo{6}, StateNo{2}));
            auto screens = session.console.screens();
            ASSERT_EQ(screens.size(), 3u);
            EXPECT_EQ(ScriptedConsole::lines(screens[1]), pairScreen(6, true));
            EXPECT_EQ(ScriptedConsole::lines(screens[2]), pairScreen(6, true));
        }
    }
}

TEST(ChooseStatePair, LastIndexAndSmallestGroupAreAccepted) {
    const Prepared p = prepare(3, "1");  // 2 > 1: the smallest case, n = 2
    ASSERT_EQ(p.d.stateCount, 2);
    ScriptedSession session("3\n2\n1\n");
    EXPECT_EQ(chooseStatePair(p.d.stateCount), std::make_pair(StateNo{2}, StateNo{1}));
    EXPECT_EQ(ScriptedConsole::lines(session.console.screens()[1]), pairScreen(2, false));
}

// ---------------------------------------------------------------------------------------
// Option 6: the elements offered

std::string offered(int c, std::int16_t element) {
    std::string num = std::to_string(c);
    if (num.size() < 2) num = " " + num;
    return " " + num + ") " + std::string(elementSymbol(element));
}

// Every G and F: exactly the elements of G outside F, in G's order, numbered from 1, with a
// page break after the 20th and the 43rd.
TEST(ChooseGElement, OffersExactlyTheElementsOutsideF) {
    orv::testing::loadShippedTables();
    for (int g = 2; g <= kPointGroups; ++g) {
        for (int k = 1; k <= tables.numSub[g]; ++k) {
            prepare(g, k);
            const auto F = orv::testing::familySubgroupSet(famF());
            std::vector<std::int16_t> expected;  // positions in G
            for (std::int16_t e = 1; e <= tables.pgSize[g]; ++e)
                if (!F.count(tables.pgNum[g][e])) expected.push_back(e);
            const int n = static_cast<int>(expected.size());
            const int breaks = (n >= 20) + (n >= 43);
            ScriptedSession session(std::string(breaks, '\n') + std::to_string(n) + "\n");
            chooseGElement();
            const std::string where = "G=" + std::to_string(g) + " F=" + trim(fSymbol());
            ASSERT_EQ(gListCount, tables.pgSize[g] - orderF) << where;
            ASSERT_EQ(gListCount, n) << where;
            ASSERT_EQ(gChoice, n) << where;
            std::vector<std::string> listed;
            for (const auto& screen : session.console.screens())
                for (const auto& line : ScriptedConsole::lines(screen))
                    if (line.size() > 4 && line[3] == ')') listed.push_back(line);
            ASSERT_EQ(static_cast<int>(listed.size()), n) << where;
            for (int c = 1; c <= n; ++c) {
                ASSERT_EQ(gListPos[c], expected[c - 1]) << where;
                ASSERT_EQ(listed[c - 1], offered(c, tables.pgNum[g][expected[c - 1]])) << where;
            }
            ASSERT_EQ(static_cast<int>(session.console.screens().size()), 2 + breaks) << where;
        }
    }
}

// m-3m lists its elements in the order of their numbers: element c + 1 is offered as c.
TEST(ChooseGElement, FortySevenElementsOnPagesOf20And23And4) {
    prepare(32, "1");
    ScriptedSession session("\n\n47\n");
    chooseGElement();
    EXPECT_EQ(gListCount, 47);
    EXPECT_EQ(gChoice, 47);
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 4u);
    auto page1 = ScriptedConsole::lines(screens[1]);
    auto page2 = ScriptedConsole::lines(screens[2]);
    auto page3 = ScriptedConsole::lines(screens[3]);
    // 3 header lines, 20 elements, an empty line and the paging prompt.
    ASSERT_EQ(page1.size(), 25u);
    EXPECT_EQ(page1[0], "");
    EXPECT_EQ(page1[1], " Choose g of {S(1),gS(1)}");
    EXPECT_EQ(page1[2], "");
    EXPECT_EQ(page1[3], "  1) 2z          ");
    EXPECT_EQ(page1[22], " 20) 4y          ");
    EXPECT_EQ(page1[23], "");
    EXPECT_EQ(page1[24], " Press enter to continue listing: ");
    // No header on later pages: 23 elements, an empty line and the prompt.
    ASSERT_EQ(page2.size(), 25u);
    EXPECT_EQ(page2[0], " 21) 2zx         ");
    EXPECT_EQ(page2[22], " 43) -4x         ");
    EXPECT_EQ(page2[23], "");
    EXPECT_EQ(page2[24], " Press enter to continue listing: ");
    const std::vector<std::string> last = {
        " 44) -4y         ", " 45) mzx         ", " 46) -4y^3       ", " 47) mz-x        ",
        "",  " Please choose g and press enter: ",
    };
    EXPECT_EQ(page3, std::vector<std::string>(last));
}

// A listing whose last element fills the first page: the paging prompt follows it, and the
// choice prompt stands alone on the next screen.
TEST(ChooseGElement, ListingThatFillsAPageExactly) {
    prepare(30, "4z");  // 432 > 4z: 20 elements offered
    ScriptedSession session("\n3\n");
    chooseGElement();
    EXPECT_EQ(gListCount, 20);
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 3u);
    auto page1 = ScriptedConsole::lines(screens[1]);
    ASSERT_EQ(page1.size(), 25u);
    EXPECT_EQ(page1[24], " Press enter to continue listing: ");
    EXPECT_EQ(ScriptedConsole::lines(screens[2]),
              (std::vector<std::string>{"", " Please choose g and press enter: "}));
}

TEST(ChooseGElement, RejectedAnswersListAgainFromTheFirstPage) {
    prepare(32, "4z/mz mx mxy");  // 48 - 16 = 32 elements: two pages
    const std::vector<std::string> bad = {"0", "33", "-2", "1234567890", "65537", "abc", "", "2 "};
    for (const std::string& answer : bad) {
        SCOPED_TRACE("answer \"" + answer + "\"");
        ScriptedSession session("\n" + answer + "\n\n32\n");
        chooseGElement();
        EXPECT_EQ(gChoice, 32);
        auto screens = session.console.screens();
        ASSERT_EQ(screens.size(), 5u);
        EXPECT_EQ(ScriptedConsole::lines(screens[1]), ScriptedConsole::lines(screens[3]));
        EXPECT_EQ(ScriptedConsole::lines(screens[2]), ScriptedConsole::lines(screens[4]));
        EXPECT_EQ(ScriptedConsole::lines(screens[3])[1], " Choose g of {S(1),gS(1)}");
    }
}

}  // namespace

namespace {

// Through the dispatch: the chooser is answered before the output options; M then returns
// with no report and nothing printed, and output option 2 prints without the screen form.
TEST(PairDispatch, ChooserComesBeforeTheOutputOptions) {
    struct Case {
        std::int16_t option;
        std::string script;
        bool printed;
    };
    const Case cases[] = {
        {7, "3\n6\nM", false},
        {6, "7\nm", false},
        {7, "3\n6\n2p", true},
        {6, "7\n2p", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        orv::testing::prepare(15, "mx");
        orv::testing::ScriptedSession session(c.script);
        orv::runAnalysis(c.option);
        EXPECT_EQ(session.console.unread(), 0u);
        EXPECT_EQ(session.console.output.find("Press enter to continue: "), std::string::npos);
        EXPECT_EQ(session.printer.printed.empty(), !c.printed);
        if (c.option == 7) {
            EXPECT_EQ(orv::pairI, 3);
            EXPECT_EQ(orv::pairJ, 6);
        } else {
            EXPECT_EQ(orv::gChoice, 7);
        }
        if (c.printed) {
            auto lines = orv::testing::printedLines(session.printer.printed);
            ASSERT_EQ(lines.size(), 66u);
            EXPECT_EQ(lines[19], "                4z mx mxy       mx              4z          ");
        }
    }
}

}  // namespace
