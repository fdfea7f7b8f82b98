// The screen and printer forms of the classes of domain pairs.

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "output/reports.hpp"
#include "tests/analysis_twin/twin_support.hpp"

namespace orv {
namespace {

using namespace twintest;
using Lines = std::vector<std::string>;
using Pairs = std::vector<std::pair<int, int>>;

const std::string kIndent(18, ' ');

// The descent the forms below report on.
Descent current;

void prepare(int groupG, const char* f) { current = analysed(groupG, f); }
output::Report report(const Descent& d = current) {
    return output::Report{testing::shippedTables(), d, Notation::International};
}

// Every pair written, in order, from the text of the report.
Pairs pairsIn(const std::string& text) {
    Pairs pairs;
    for (std::size_t p = text.find("{S("); p != std::string::npos; p = text.find("{S(", p + 1)) {
        int a = 0, b = 0;
        if (std::sscanf(text.c_str() + p, "{S(%d),S(%d)}", &a, &b) == 2) pairs.emplace_back(a, b);
    }
    return pairs;
}

// The trivial class, then every pair of every other class in the order the descent holds them.
Pairs expectedPairs(const Descent& d) {
    Pairs pairs;
    for (int i = 1; i <= d.stateCount; ++i) pairs.emplace_back(i, i);
    for (const PairClass& c : d.classes)
        for (const StatePair& p : d.pairsOf(c)) pairs.emplace_back(p.first.value(), p.second.value());
    return pairs;
}

// m-3m > 4z mx mxy, checked by hand: the trivial class of six pairs, class 2 of six pairs
// holding both {S(1),S(2)} and {S(2),S(1)}, class 3 of 24 pairs; a line break after pairs 5,
// 9, 13, ...; class 2 ends on a line of 18 blanks only when its last pair closes a line.
TEST(ClassScreen, ClassesOfM3mOver4mm) {
    prepare(32, "4z mx mxy");
    testing::ScriptedSession session("\n");
    output::classReportScreen(report());
    std::vector<std::string> screens = session.console.screens();
    ASSERT_EQ(screens.size(), 2u) << "one clearing of the screen, no page break";
    const Lines expected = {
        "",
        "                         Classes of Domain Pair",
        "",
        "  G= m-3m      F= 4z mx mxy       ",
        "",
        "  1) {S( 1),S( 1)} {S( 2),S( 2)}  {S( 3),S( 3)}  {S( 4),S( 4)}  {S( 5),S( 5)} ",
        "                   {S( 6),S( 6)} ",
        "",
        "  2) {S( 1),S( 2)} {S( 2),S( 1)}  {S( 3),S( 4)}  {S( 4),S( 3)}  {S( 6),S( 5)} ",
        "                   {S( 5),S( 6)} ",
        "",
        "  3) {S( 1),S( 3)} {S( 1),S( 4)}  {S( 2),S( 4)}  {S( 2),S( 3)}  {S( 3),S( 6)} ",
        "                   {S( 3),S( 5)}  {S( 4),S( 5)}  {S( 4),S( 6)}  {S( 6),S( 1)} ",
        "                   {S( 6),S( 2)}  {S( 5),S( 2)}  {S( 5),S( 1)}  {S( 2),S( 6)} ",
        "                   {S( 2),S( 5)}  {S( 1),S( 5)}  {S( 1),S( 6)}  {S( 6),S( 3)} ",
        "                   {S( 6),S( 4)}  {S( 5),S( 4)}  {S( 5),S( 3)}  {S( 3),S( 2)} ",
        "                   {S( 3),S( 1)}  {S( 4),S( 1)}  {S( 4),S( 2)} ",
        "",
        "Press enter to continue: ",
    };
    EXPECT_EQ(testing::ScriptedConsole::lines(screens[1]), expected);
    EXPECT_EQ(session.console.linesRead, 1);
}

// A class of exactly five pairs, which no real group has: the first line holds the label and
// pairs 2 to 5, the next only 18 blanks, then an empty line. The trivial class of two states.
// The forms read only the descent, so a descent edited by hand shows the case.
TEST(ClassScreen, SyntheticClassOfFivePairs) {
    prepare(32, "4z mx mxy");
    Descent c = current;
    c.stateCount = 2;
    c.classPairs = {{StateNo{1}, StateNo{2}}, {StateNo{2}, StateNo{1}}, {StateNo{1}, StateNo{3}},
                    {StateNo{3}, StateNo{1}}, {StateNo{2}, StateNo{3}}};
    c.classes = {PairClass{StateNo{2}, 0, 5}};
    const Lines body = {
        "  1) {S( 1),S( 1)} {S( 2),S( 2)} ",
        "",
        "  2) {S( 1),S( 2)} {S( 2),S( 1)}  {S( 1),S( 3)}  {S( 3),S( 1)}  {S( 2),S( 3)} ",
        "                  ",
        "",
    };
    {
        testing::ScriptedSession session("\n");
        output::classReportScreen(report(c));
        Lines expected = {"", "                         Classes of Domain Pair", "",
                          "  G= m-3m      F= 4z mx mxy       ", ""};
        expected.insert(expected.end(), body.begin(), body.end());
        expected.push_back("Press enter to continue: ");
        std::vector<std::string> screens = session.console.screens();
        ASSERT_EQ(screens.size(), 2u);
        EXPECT_EQ(screens[0], "");
        EXPECT_EQ(testing::ScriptedConsole::lines(screens[1]), expected);
    }
    {
        testing::ScriptedSession session;
        output::classReportPrinter(report(c));
        Lines expected = {"", "                    Classes of Domain Pair", "",
                          "  G= m-3m      F= 4z mx mxy       ", ""};
        expected.insert(expected.end(), body.begin(), body.end());
        expected.resize(66);
        EXPECT_EQ(testing::printedLines(session.printer.printed), expected);
        EXPECT_EQ(session.console.output, "\f");
    }
}

// m-3m > 1: 48 classes of 48 pairs; two-digit class numbers and state indices, and page
// breaks inside the classes.
TEST(ClassScreen, PagingInsideAndBetweenClasses) {
    prepare(32, "1");
    testing::ScriptedSession session(std::string(100, '\n'));
    output::classReportScreen(report());
    std::vector<std::string> screens = session.console.screens();
    ASSERT_GT(screens.size(), 3u);
    EXPECT_EQ(screens[0], "");
    int insideBreaks = 0;
    for (std::size_t s = 1; s < screens.size(); ++s) {
        Lines lines = testing::ScriptedConsole::lines(screens[s]);
        EXPECT_LE(lines.size(), 25u) << "screen " << s;
        const bool last = s + 1 == screens.size();
        EXPECT_EQ(lines.back(), last ? "Press enter to continue: " : " Press enter to continue listing: ")
            << "screen " << s;
        for (const std::string& l : lines) EXPECT_LE(l.size(), 78u);
        if (!last && lines[lines.size() - 2] == kIndent) {
            // A break inside a class: the next screen goes on under the label.
            ++insideBreaks;
            EXPECT_EQ(screens[s + 1].substr(0, 22), kIndent + " {S(") << "screen " << s + 1;
        }
    }
    EXPECT_GT(insideBreaks, 10);
    // The first break falls inside class 2, five lines into it: 18 lines before it.
    Lines first = testing::ScriptedConsole::lines(screens[1]);
    ASSERT_EQ(first.size(), 25u);
    EXPECT_EQ(first[18].substr(0, 18), "  2) {S( 1),S( 2)}");
    EXPECT_EQ(first[23], kIndent);
    EXPECT_EQ(pairsIn(session.console.output), expectedPairs(current));
    // Labels: class numbers of one and two digits.
    EXPECT_NE(session.console.output.find("\n  9) {S( 1),S( 9)} "), std::string::npos);
    EXPECT_NE(session.console.output.find("\n 10) {S( 1),S(10)} "), std::string::npos);
    EXPECT_NE(session.console.output.find("\n 48) {S( 1),S(48)} "), std::string::npos);
}

TEST(ClassPrinter, PagingInsideAClassGoesOnAtColumnOne) {
    prepare(32, "1");
    testing::ScriptedSession session;
    output::classReportPrinter(report());
    EXPECT_EQ(session.console.output, "\f");
    Lines lines = testing::printedLines(session.printer.printed);
    ASSERT_EQ(lines.size() % 66, 0u);
    ASSERT_GT(lines.size(), 66u * 5);
    // Page 1: 59 lines, then the line of 18 blanks that the page's first line end ends.
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "                    Classes of Domain Pair");
    EXPECT_EQ(lines[59], kIndent);
    for (int i = 60; i < 66; ++i) EXPECT_EQ(lines[i], "") << i;
    int continued = 0;
    for (std::size_t page = 66; page < lines.size(); page += 66) {
        const std::string& top = lines[page];
        if (top.rfind(" {S(", 0) == 0) ++continued;
        EXPECT_NE(top.substr(0, 18), kIndent) << "page " << page / 66 + 1;
    }
    EXPECT_GT(continued, 0);
    EXPECT_EQ(lines[66].rfind(" {S(", 0), 0u) << "page 2 goes on with class 5 at column 1";
    EXPECT_EQ(pairsIn(session.printer.printed), expectedPairs(current));
}

TEST(ClassPrinter, FailureReprintsTheWholeReportInMessageFormB) {
    prepare(32, "4z mx mxy");
    std::string clean;
    {
        testing::ScriptedSession session;
        output::classReportPrinter(report());
        clean = session.printer.printed;
    }
    testing::ScriptedSession session("\n");
    session.printer.failAppends({1});
    output::classReportPrinter(report());
    EXPECT_EQ(session.printer.printed, clean);
    EXPECT_EQ(session.printer.appends, 2) << "one append for each attempt at the block";
    EXPECT_EQ(session.console.output,
              "\f"
              "\f\n An error has occured with the printer, please check that printer is\n"
              " in proper order and press enter to try again.\n"
              "\f Printing...");
}

}  // namespace
}  // namespace orv
