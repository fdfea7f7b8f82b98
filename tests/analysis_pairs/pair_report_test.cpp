// The screen and printer forms of options 7 and 6, line by line and column by column.
//
// The goldens below were checked by hand against the report layouts: the pair from column 1,
// J and K from column 17, F from column 33, g from column 49; subgroup symbols are stored in
// 16 characters, operations in 12, point groups in 7.
#include <gtest/gtest.h>

#include <algorithm>

#include "choice/choose_pair.hpp"
#include "output/reports.hpp"
#include "tests/analysis_pairs/pairs_fixture.hpp"

namespace {

using namespace orv;
using orv::testing::prepare;
using orv::testing::Prepared;
using orv::testing::printedLines;
using orv::testing::ScriptedConsole;
using orv::testing::ScriptedSession;
using Lines = std::vector<std::string>;

const std::string kRule(68, '-');

// The header and table rows start their J, F and g columns at columns 17, 33 and 49, each
// after a blank.
void expectColumnsAt17_33_49(const Lines& report, std::initializer_list<int> rows) {
    for (int line : rows) {
        const std::string& l = report[line];
        SCOPED_TRACE(l);
        for (std::size_t column : {16u, 32u, 48u}) {
            EXPECT_NE(l[column], ' ');
            EXPECT_EQ(l[column - 1], ' ');
        }
    }
}

// The printed text is whole CR LF lines and fills whole 66-line pages.
void expectWholePages(const std::string& printed, std::size_t pages) {
    std::size_t crlf = 0;
    for (std::size_t p = printed.find("\r\n"); p != std::string::npos; p = printed.find("\r\n", p + 2))
        ++crlf;
    EXPECT_EQ(crlf, 66 * pages);
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), static_cast<long>(crlf));
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\r'), static_cast<long>(crlf));
    EXPECT_TRUE(printed.size() >= 2 && printed.substr(printed.size() - 2) == "\r\n");
    EXPECT_EQ(printed.find('\f'), std::string::npos);
}

Lines screenLines(const ScriptedSession& s, std::size_t index) {
    auto screens = s.console.screens();
    if (index >= screens.size()) return {};
    return ScriptedConsole::lines(screens[index]);
}

// ---------------------------------------------------------------------------------------
// Option 7

// 4/mmm > mx, the pair {S(3),S(6)}: the exchanging element (mxy) and the carrying element
// (4z) differ, J(3,6) is a listed subgroup.
const Lines kPair36 = {
    "                        Twin Laws",
    "",
    "  G= 4/mmm  ",
    "  F= mx              ",
    "",
    "      For the domain pair {S(i),S(j)}={S( 3),S( 6)}  we give",
    "",
    "       The symmetry group of the domain pair {S( 3),S( 6)}:",
    "                 J( 3, 6) = F( 3, 6) + g( 3, 6)*F( 3, 6)",
    "       The twinning group of the domain pair {S( 3),S( 6)}:",
    "                 K( 3, 6) = < F( 3), g( 3, 6) >",
    "",
    "  Domain pair   J( 3, 6)        F( 3, 6)        g( 3, 6)*",
    "  {S(i),S(j)}   K( 3, 6)        F( 3)           g( 3, 6)",
    kRule,
    "",
    "  {S( 3),S( 6)} mxy             1               mxy         ",
    "",
    "                4z mx mxy       mx              4z          ",
    "",
    "Press enter to continue: ",
    "",
};

TEST(PairTwinReport, ScreenFormGolden) {
    const Prepared p = prepare(15, "mx");
    ScriptedSession session("\n");
    output::pairTwinReportScreen(p.report(), p.law(3, 6));
    // Cleared twice before the report, and after the Enter key.
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_EQ(screens[1], "");
    EXPECT_EQ(ScriptedConsole::lines(screens[2]), kPair36);
    EXPECT_EQ(screens[3], "");
    EXPECT_EQ(session.console.linesRead, 1);
    EXPECT_TRUE(session.printer.printed.empty());
    // The four columns of the table.
    expectColumnsAt17_33_49(kPair36, {12, 13, 16, 18});
}

// The printer form: an empty line, lines 1 to 19 of the screen form with one blank before
// "we give", then the page filled to 66 lines. The screen is only cleared.
TEST(PairTwinReport, PrinterFormGolden) {
    const Prepared p = prepare(15, "mx");
    ScriptedSession session;
    output::pairTwinReportPrinter(p.report(), p.law(3, 6));
    EXPECT_EQ(session.console.output, "\f");
    const Lines printed = printedLines(session.printer.printed);
    ASSERT_EQ(printed.size(), 66u);
    Lines expected = {""};
    expected.insert(expected.end(), kPair36.begin(), kPair36.begin() + 19);
    expected[6] = "      For the domain pair {S(i),S(j)}={S( 3),S( 6)} we give";
    expected.resize(66, "");
    EXPECT_EQ(printed, expected);
    expectWholePages(session.printer.printed, 1);
}

struct RowCase {
    int groupG;
    const char* f;
    int notation;
    int i, j;
    const char* line6;  // screen line 6
    const char* jRow;
    const char* kRow;
};

// The J and K rows in their variants: no exchanging element, J = G, K = G, two-digit index.
TEST(PairTwinReport, RowsInEveryVariant) {
    const RowCase cases[] = {
        // 6/m > 2z/mz: no element exchanges S(1) and S(2), and K(1,2) is G.
        {23, "2z/mz", 1, 1, 2, "      For the domain pair {S(i),S(j)}={S( 1),S( 2)}  we give",
         "  {S( 1),S( 2)} 2z/mz           2z/mz           None",
         "                6/m             2z/mz           3z          "},
        // 4/mmm > 4z/mz, i > j: J(2,1) and K(2,1) are both G; Schoenflies symbols.
        {15, "4z/mz", 2, 2, 1, "      For the domain pair {S(i),S(j)}={S( 2),S( 1)}  we give",
         "  {S( 2),S( 1)} D4h             C4h(z)          C2y         ",
         "                D4h             C4h(z)          C2y         "},
        // 4/mmm > mx, i > j: the K row shows F(8) = my, the stabiliser of the first state.
        {15, "mx", 1, 8, 3, "      For the domain pair {S(i),S(j)}={S( 8),S( 3)}  we give",
         "  {S( 8),S( 3)} 2x-y            1               2x-y        ",
         "                -4z mx 2xy      my              2x-y        "},
        // m-3m > 1: a two-digit index fills its field; no element exchanges S(12), S(3).
        {32, "1", 1, 12, 3, "      For the domain pair {S(i),S(j)}={S(12),S( 3)}  we give",
         "  {S(12),S( 3)} 1               1               None",
         "                3p              1               3p          "},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(std::string(c.f) + " " + std::to_string(c.i) + "," + std::to_string(c.j));
        const Prepared p = prepare(c.groupG, c.f, c.notation);
        ScriptedSession session("\n");
        output::pairTwinReportScreen(p.report(), p.law(c.i, c.j));
        const Lines lines = screenLines(session, 2);
        ASSERT_EQ(lines.size(), 22u);
        EXPECT_EQ(lines[5], c.line6);
        EXPECT_EQ(lines[16], c.jRow);
        EXPECT_EQ(lines[18], c.kRow);
    }
}

TEST(PairTwinReport, TwoDigitIndicesInTheHeaders) {
    const Prepared p = prepare(32, "1");
    ScriptedSession session("\n");
    output::pairTwinReportScreen(p.report(), p.law(12, 3));
    const Lines lines = screenLines(session, 2);
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[2], "  G= m-3m   ");
    EXPECT_EQ(lines[3], "  F= 1               ");
    EXPECT_EQ(lines[8], "                 J(12, 3) = F(12, 3) + g(12, 3)*F(12, 3)");
    EXPECT_EQ(lines[10], "                 K(12, 3) = < F(12), g(12, 3) >");
    EXPECT_EQ(lines[12], "  Domain pair   J(12, 3)        F(12, 3)        g(12, 3)*");
    EXPECT_EQ(lines[13], "  {S(i),S(j)}   K(12, 3)        F(12)           g(12, 3)");
}

// A failed printer block is reported in message form B and printed again: one page, once.
TEST(PairTwinReport, PrinterFailureRepeatsTheBlock) {
    const Prepared p = prepare(15, "mx");
    const TwinLaw law = p.law(3, 6);
    std::string clean;
    {
        ScriptedSession session;
        output::pairTwinReportPrinter(p.report(), law);
        clean = session.printer.printed;
    }
    ScriptedSession session("\n");
    session.printer.failAppends({1});
    output::pairTwinReportPrinter(p.report(), law);
    EXPECT_EQ(session.printer.printed, clean);
    expectWholePages(session.printer.printed, 1);
    EXPECT_EQ(printedLines(session.printer.printed)[6],
              "      For the domain pair {S(i),S(j)}={S( 3),S( 6)} we give");
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 4u);
    EXPECT_EQ(screens[1], "");
    EXPECT_EQ(ScriptedConsole::lines(screens[2]),
              (Lines{"", " An error has occured with the printer, please check that printer is",
                     " in proper order and press enter to try again.", ""}));
    EXPECT_EQ(screens[3], " Printing...");
}

// ---------------------------------------------------------------------------------------
// Option 6

// 4/mmm > mx with g = 4z (offered as 7): gS(1) = S(8); the J row shows mxy, the first element
// exchanging S(1) and S(8), not the chosen g.
const Lines kG4z = {
    "",
    "                        Twin Laws",
    "",
    "  G= 4/mmm  ",
    "  F= mx                g= 4z          ",
    "",
    "  For the domain pair {S(1),gS(1)}={S(1),S( 8)} we give",
    "",
    "       The symmetry group of the domain pair {S(1),S( 8)}:",
    "                 J(1, 8) = F(1, 8) + g(1, 8)*F(1, 8)",
    "       The twinning group of the domain pair {S(1),S( 8)}:",
    "                 K(1, 8) = < F(1), g(1, 8) >",
    "",
    "  Domain pair   J(1, 8)         F(1, 8)         g(1, 8)*",
    "  {S(1),gS(1)}  K(1, 8)         F(1)            g(1, 8)",
    kRule,
    "",
    "  {S(1) S( 8)}  mxy             1               mxy         ",
    "",
    "                4z mx mxy       mx              4z          ",
    "",
    "Press enter to continue: ",
};

// The element offered as number c, chosen through the dialogue.
PositionInG chooseG(const Prepared& p, int c) {
    ScriptedSession quiet(std::to_string(c) + "\n");
    return chooseGElement(p.report());
}

// The twin law option 6 reports for g: that of {S(1),gS(1)}.
TwinLaw gPairLaw(const Prepared& p, PositionInG g) { return p.law(1, p.d.image(g, StateNo{1}).value()); }

TEST(GPairTwinReport, ScreenFormGolden) {
    const Prepared p = prepare(15, "mx");
    const PositionInG g = chooseG(p, 7);
    EXPECT_EQ(p.d.image(g, StateNo{1}), StateNo{8});
    ScriptedSession session("\n");
    output::gPairTwinReportScreen(p.report(), g, gPairLaw(p, g));
    // One clear before the report, none after the Enter key.
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(ScriptedConsole::lines(screens[1]), kG4z);
    EXPECT_EQ(session.console.linesRead, 1);
    EXPECT_EQ(session.console.unread(), 0u);
    expectColumnsAt17_33_49(kG4z, {13, 14, 17, 19});
}

// The printer form: lines 1 to 20 with one blank before "g=" and the printer's own spacing
// of the column headers; " printing..." on the screen, and a line end after the block.
TEST(GPairTwinReport, PrinterFormGolden) {
    const Prepared p = prepare(15, "mx");
    const PositionInG g = chooseG(p, 7);
    ScriptedSession session;
    output::gPairTwinReportPrinter(p.report(), g, gPairLaw(p, g));
    EXPECT_EQ(session.console.output, "\f\n printing...\n\n");
    Lines expected(kG4z.begin(), kG4z.begin() + 20);
    expected[4] = "  F= mx               g= 4z          ";
    expected[13] = "  Domain pair   J(1, 8)          F(1, 8)        g(1, 8)*";
    expected[14] = "  {S(1),gS(1)}  K(1, 8)          F(1)           g(1, 8)";
    expected.resize(66, "");
    EXPECT_EQ(printedLines(session.printer.printed), expected);
    expectWholePages(session.printer.printed, 1);
    // The printer's headers still end their words in column 49.
    EXPECT_EQ(expected[13].find("g(1"), 48u);
    EXPECT_EQ(expected[14].find("g(1"), 48u);
}

TEST(GPairTwinReport, PrinterFailureDoesNotRepeatTheProgressLine) {
    const Prepared p = prepare(15, "mx");
    const PositionInG g = chooseG(p, 7);
    const TwinLaw law = gPairLaw(p, g);
    std::string clean;
    {
        ScriptedSession once;
        output::gPairTwinReportPrinter(p.report(), g, law);
        clean = once.printer.printed;
        EXPECT_EQ(once.printer.appends, 1) << "the report is one block";
    }
    // The first two attempts fail, the third goes through.
    ScriptedSession session("\n\n");
    session.printer.failAppends({1, 2});
    output::gPairTwinReportPrinter(p.report(), g, law);
    auto screens = session.console.screens();
    const Lines message = {"", " An error has occured with the printer, please check that printer is",
                           " in proper order and press enter to try again.", ""};
    ASSERT_EQ(screens.size(), 6u);
    EXPECT_EQ(screens[1], "\n printing...\n");
    EXPECT_EQ(ScriptedConsole::lines(screens[2]), message);
    EXPECT_EQ(screens[3], " Printing...");
    EXPECT_EQ(ScriptedConsole::lines(screens[4]), message);
    EXPECT_EQ(screens[5], " Printing...\n");
    EXPECT_EQ(session.printer.appends, 3);
    // The page printed once, whole.
    EXPECT_EQ(session.printer.printed, clean);
    auto lines = printedLines(session.printer.printed);
    ASSERT_EQ(lines.size(), 66u);
    EXPECT_EQ(lines[1], "                        Twin Laws");
    EXPECT_EQ(lines[4], "  F= mx               g= 4z          ");
    EXPECT_EQ(lines[19], "                4z mx mxy       mx              4z          ");
}

// The same left coset gives the same pair and the same report, but for g in line 5.
TEST(GPairTwinReport, ElementsOfOneCosetGiveTheSameReport) {
    const Tables& t = orv::testing::shippedTables();
    int compared = 0;
    for (int g = 2; g <= kPointGroups; ++g) {
        for (int k = 1; k <= t.numSub[g]; ++k) {
            const Prepared p = prepare(g, k, 1 + (g + k) % 2);
            if (p.d.orderF < 2) continue;
            const ElementSet f = t.elements(p.d.family, p.d.famF);
            // The elements offered, in the order of the listing.
            std::vector<PositionInG> offered;
            for (int e = 1; e <= t.pgSize[g]; ++e)
                if (!f.contains(t.element(p.d.g, PositionInG{e}))) offered.push_back(PositionInG{e});
            auto screenOf = [&](PositionInG chosen) {
                ScriptedSession s("\n");
                output::gPairTwinReportScreen(p.report(), chosen, gPairLaw(p, chosen));
                return screenLines(s, 1);
            };
            const Lines first = screenOf(offered[0]);
            const StateNo j = p.d.image(offered[0], StateNo{1});
            for (std::size_t c = 1; c < offered.size(); ++c) {
                if (p.d.image(offered[c], StateNo{1}) != j) continue;
                const Lines other = screenOf(offered[c]);
                ASSERT_EQ(other.size(), first.size());
                const std::string where = std::to_string(g) + " " + std::to_string(k);
                for (std::size_t n = 0; n < first.size(); ++n) {
                    if (n != 4) {
                        ASSERT_EQ(other[n], first[n]) << where << " line " << n + 1;
                    }
                }
                const std::string symbol(p.report().elementAt(offered[c]));
                ASSERT_EQ(other[4], "  F= " + std::string(p.report().fSymbol()) + "  g= " + symbol) << where;
                ASSERT_NE(other[4], first[4]) << where;
                ++compared;
                break;
            }
        }
    }
    EXPECT_GT(compared, 300);
}

}  // namespace
