// The dialogues of options 7 (choose i and j) and 6 (choose g).
#include <gtest/gtest.h>

#include "choice/choose_pair.hpp"
#include "shell/menu.hpp"
#include "tests/analysis_pairs/pairs_fixture.hpp"

namespace {

using namespace orv;
using orv::testing::prepare;
using orv::testing::Prepared;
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

std::string offered(const Prepared& p, int c, std::int16_t element) {
    std::string num = std::to_string(c);
    if (num.size() < 2) num = " " + num;
    return " " + num + ") " + std::string(p.report().element(ElementNo{element}));
}

// The positions in G of the elements outside F, in G's order.
std::vector<PositionInG> outsideF(const Prepared& p) {
    const auto F = orv::testing::familySubgroupSet(p, p.d.famF);
    std::vector<PositionInG> positions;
    for (int e = 1; e <= p.t.pgSize[p.g()]; ++e)
        if (!F.count(p.t.pgNum[p.g()][e])) positions.push_back(PositionInG{e});
    return positions;
}

// The numbered lines of the listing, from every screen.
std::vector<std::string> listedLines(const ScriptedSession& session) {
    std::vector<std::string> listed;
    for (const auto& screen : session.console.screens())
        for (const auto& line : ScriptedConsole::lines(screen))
            if (line.size() > 4 && line[3] == ')') listed.push_back(line);
    return listed;
}

// Every G and F: exactly the elements of G outside F, in G's order, numbered from 1, with a
// page break after the 20th and the 43rd; the number c chosen gives the c-th of them.
TEST(ChooseGElement, OffersExactlyTheElementsOutsideF) {
    const Tables& t = orv::testing::shippedTables();
    for (int g = 2; g <= kPointGroups; ++g) {
        for (int k = 1; k <= t.numSub[g]; ++k) {
            const Prepared p = prepare(g, k);
            const std::vector<PositionInG> expected = outsideF(p);
            const int n = static_cast<int>(expected.size());
            const int breaks = (n >= 20) + (n >= 43);
            const std::string where = "G=" + std::to_string(g) + " F=" + trim(p.report().fSymbol());
            ASSERT_EQ(n, t.pgSize[g] - p.d.orderF) << where;
            {
                ScriptedSession session(std::string(breaks, '\n') + std::to_string(n) + "\n");
                ASSERT_EQ(chooseGElement(p.report()), expected[n - 1]) << where;
                const std::vector<std::string> listed = listedLines(session);
                ASSERT_EQ(static_cast<int>(listed.size()), n) << where;
                for (int c = 1; c <= n; ++c) {
                    ASSERT_EQ(listed[c - 1], offered(p, c, t.pgNum[g][expected[c - 1].value()])) << where;
                }
                ASSERT_EQ(static_cast<int>(session.console.screens().size()), 2 + breaks) << where;
                EXPECT_EQ(session.console.unread(), 0u) << where;
            }
            for (int c = 1; c < n; ++c) {
                ScriptedSession session(std::string(breaks, '\n') + std::to_string(c) + "\n");
                ASSERT_EQ(chooseGElement(p.report()), expected[c - 1]) << where << " choice " << c;
            }
        }
    }
}

// m-3m lists its elements in the order of their numbers: element c + 1 is offered as c.
TEST(ChooseGElement, FortySevenElementsOnPagesOf20And23And4) {
    const Prepared p = prepare(32, "1");
    ScriptedSession session("\n\n47\n");
    const PositionInG chosen = chooseGElement(p.report());
    EXPECT_EQ(p.t.element(p.d.g, chosen), ElementNo{48});
    EXPECT_EQ(listedLines(session).size(), 47u);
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
    const Prepared p = prepare(30, "4z");  // 432 > 4z: 20 elements offered
    ScriptedSession session("\n3\n");
    EXPECT_EQ(chooseGElement(p.report()), outsideF(p)[2]);
    EXPECT_EQ(listedLines(session).size(), 20u);
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 3u);
    auto page1 = ScriptedConsole::lines(screens[1]);
    ASSERT_EQ(page1.size(), 25u);
    EXPECT_EQ(page1[24], " Press enter to continue listing: ");
    EXPECT_EQ(ScriptedConsole::lines(screens[2]),
              (std::vector<std::string>{"", " Please choose g and press enter: "}));
}

TEST(ChooseGElement, RejectedAnswersListAgainFromTheFirstPage) {
    const Prepared p = prepare(32, "4z/mz mx mxy");  // 48 - 16 = 32 elements: two pages
    ASSERT_EQ(outsideF(p).size(), 32u);
    const std::vector<std::string> bad = {"0", "33", "-2", "1234567890", "65537", "abc", "", "2 "};
    for (const std::string& answer : bad) {
        SCOPED_TRACE("answer \"" + answer + "\"");
        ScriptedSession session("\n" + answer + "\n\n32\n");
        EXPECT_EQ(chooseGElement(p.report()), outsideF(p)[31]);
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
// The choice is accepted at once (the dialogue shows once) and is the one the printout shows.
TEST(PairDispatch, ChooserComesBeforeTheOutputOptions) {
    struct Case {
        int option;
        std::string script;
        bool printed;
    };
    const Case cases[] = {
        {7, "3\n6\nM", false},
        {6, "7\nm", false},
        {7, "3\n6\n2p", true},
        {6, "7\n2p", true},
    };
    const Tables& t = orv::testing::shippedTables();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        orv::Shell shell(t);
        shell.select(PointGroupNo{15}, orv::testing::subgroupPosition(t, 15, "mx"));
        orv::testing::ScriptedSession session(c.script);
        shell.runAnalysis(c.option);
        const std::string& out = session.console.output;
        EXPECT_EQ(session.console.unread(), 0u);
        EXPECT_EQ(out.find("Press enter to continue: "), std::string::npos);
        EXPECT_EQ(session.printer.printed.empty(), !c.printed);
        const std::string prompt =
            c.option == 7 ? "  Please choose j (1-8) and press enter: " : " Please choose g and press enter: ";
        const std::size_t asked = out.find(prompt);
        ASSERT_NE(asked, std::string::npos);
        EXPECT_EQ(out.find(prompt, asked + 1), std::string::npos) << "the choice was not accepted at once";
        EXPECT_EQ(out.find("Note:"), std::string::npos);
        EXPECT_GT(out.find("Output Options"), asked);
        EXPECT_NE(out.find("Output Options"), std::string::npos);
        if (c.printed) {
            auto lines = orv::testing::printedLines(session.printer.printed);
            ASSERT_EQ(lines.size(), 66u);
            if (c.option == 7) {
                EXPECT_EQ(lines[6], "      For the domain pair {S(i),S(j)}={S( 3),S( 6)} we give");
            } else {
                EXPECT_EQ(lines[4], "  F= mx               g= 4z          ");
            }
            EXPECT_EQ(lines[19], "                4z mx mxy       mx              4z          ");
        }
    }
}

}  // namespace
