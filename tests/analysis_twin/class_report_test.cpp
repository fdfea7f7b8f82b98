// The screen and printer forms of the classes of domain pairs.

#include <string>
#include <vector>

#include "tests/analysis_twin/twin_support.hpp"

namespace orv {
namespace {

using namespace twintest;
using Lines = std::vector<std::string>;

const std::string kIndent(18, ' ');

void prepare(int groupG, const char* f, int notation = 1) {
    testing::loadShippedTables();
    const int k = testing::subgroupPosition(groupG, f);
    ASSERT_NE(k, 0) << f;
    runChain(groupG, k, notation);
}

// Every pair written, in order, from the text of the report.
std::vector<ClassPair> pairsIn(const std::string& text) {
    std::vector<ClassPair> pairs;
    for (std::size_t p = text.find("{S("); p != std::string::npos; p = text.find("{S(", p + 1)) {
        int a = 0, b = 0;
        if (std::sscanf(text.c_str() + p, "{S(%d),S(%d)}", &a, &b) == 2)
            pairs.push_back({static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)});
    }
    return pairs;
}

std::vector<ClassPair> expectedPairs(const DomainPairClasses& c) {
    std::vector<ClassPair> pairs;
    for (std::int16_t i = 1; i <= c.classSize[0]; ++i) pairs.push_back({i, i});
    for (int x = 1; x <= c.classCount; ++x)
        for (int p = 1; p <= c.classSize[x]; ++p) pairs.push_back(c.classPairs[x][p]);
    return pairs;
}

// m-3m > 4z mx mxy, checked by hand: the trivial class of six pairs, class 2 of six pairs
// holding both {S(1),S(2)} and {S(2),S(1)}, class 3 of 24 pairs; a line break after pairs 5,
// 9, 13, ...; class 2 ends on a line of 18 blanks only when its last pair closes a line.
TEST(ClassScreen, ClassesOfM3mOver4mm) {
    prepare(32, "4z mx mxy");
    testing::ScriptedSession session("\n");
    classReportScreen(1);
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
TEST(ClassScreen, SyntheticClassOfFivePairs) {
    prepare(32, "4z mx mxy");
    static DomainPairClasses c;
    c = DomainPairClasses{};
    c.classCount = 1;
    c.classSize[0] = 2;
    c.classSize[1] = 5;
    const ClassPair pairs[] = {{1, 2}, {2, 1}, {1, 3}, {3, 1}, {2, 3}};
    for (int p = 1; p <= 5; ++p) c.classPairs[1][p] = pairs[p - 1];
    const Lines body = {
        "  1) {S( 1),S( 1)} {S( 2),S( 2)} ",
        "",
        "  2) {S( 1),S( 2)} {S( 2),S( 1)}  {S( 1),S( 3)}  {S( 3),S( 1)}  {S( 2),S( 3)} ",
        "                  ",
        "",
    };
    {
        testing::ScriptedSession session("\n");
        writeClassReportScreen(c);
        Lines expected = {"", "                         Classes of Domain Pair", "",
                          "  G= m-3m      F= 4z mx mxy       ", ""};
        expected.insert(expected.end(), body.begin(), body.end());
        expected.push_back("Press enter to continue: ");
        EXPECT_EQ(testing::ScriptedConsole::lines(session.console.output), expected);
    }
    {
        testing::ScriptedSession session;
        writeClassReportPrinter(c);
        Lines expected = {"", "                    Classes of Domain Pair", "",
                          "  G= m-3m      F= 4z mx mxy       ", ""};
        expected.insert(expected.end(), body.begin(), body.end());
        expected.resize(66);
        EXPECT_EQ(testing::printedLines(session.printer.printed), expected);
        EXPECT_EQ(session.console.output, "");
    }
}

// m-3m > 1: 48 classes of 48 pairs; two-digit class numbers and state indices, and page
// breaks inside the classes.
TEST(ClassScreen, PagingInsideAndBetweenClasses) {
    prepare(32, "1");
    static DomainPairClasses c;
    computeClassMembers(c);
    testing::ScriptedSession session(std::string(100, '\n'));
    classReportScreen(1);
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
    EXPECT_EQ(pairsIn(session.console.output), expectedPairs(c));
    // Labels: class numbers of one and two digits.
    EXPECT_NE(session.console.output.find("\n  9) {S( 1),S( 9)} "), std::string::npos);
    EXPECT_NE(session.console.output.find("\n 10) {S( 1),S(10)} "), std::string::npos);
    EXPECT_NE(session.console.output.find("\n 48) {S( 1),S(48)} "), std::string::npos);
}

TEST(ClassPrinter, PagingInsideAClassGoesOnAtColumnOne) {
    prepare(32, "1");
    static DomainPairClasses c;
    computeClassMembers(c);
    testing::ScriptedSession session;
    classReportPrinter();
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
    EXPECT_EQ(pairsIn(session.printer.printed), expectedPairs(c));
}

TEST(ClassPrinter, FailureReprintsTheWholeReportInMessageFormB) {
    prepare(32, "4z mx mxy");
    std::string clean;
    {
        testing::ScriptedSession session;
        classReportPrinter();
        clean = session.printer.printed;
    }
    testing::ScriptedSession session("\n");
    session.printer.failAppends({1});
    classReportPrinter();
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
