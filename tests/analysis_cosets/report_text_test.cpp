// The screen and printer forms of options 1, 2 and 3, column by column.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/descent.hpp"
#include "output/reports.hpp"
#include "platform/fatal.hpp"
#include "small_group.hpp"
#include "tests/support/scripted.hpp"

namespace orv {
namespace {

using testing::ScriptedSession;

// The descent the forms below report on.
struct Current {
    Tables owned;  // the tables of a small group built in the test
    const Tables* t = nullptr;
    Descent d;
    Notation n = Notation::International;
} current;

void use(const Tables& t, int g, int f, Notation n = Notation::International,
         Stage upTo = Stage::TwinLaws) {
    current.t = &t;
    current.n = n;
    current.d = analyseUpTo(t, PointGroupNo{g}, ListPosition{f}, upTo);
}
// A small group lists only the subgroups that options 1 to 3 need.
void use(Tables&& t, PointGroupNo g, Notation n = Notation::International) {
    current.owned = std::move(t);
    use(current.owned, g.value(), 1, n, Stage::Permutations);
}
output::Report report() { return output::Report{*current.t, current.d, current.n}; }

std::string pad(std::string s, std::size_t width) {
    s.resize(std::max(width, s.size()), ' ');
    return s;
}
std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }
// The numbers a ... b, each right-aligned in three columns.
std::string numbers(int a, int b) {
    std::string s;
    for (int i = a; i <= b; ++i) s += pad(std::string(i < 10 ? "  " : " ") + std::to_string(i), 3);
    return s;
}
const std::string kDots = ".   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .";

// Console text: "\f" for a clear screen, "\n" for each line end.
std::string screenText(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l == "\f" ? "\f" : l + "\n";
    return s;
}

// Enough Enter presses for any report.
const std::string kEnters(300, '\n');

// Runs `form`; returns what it wrote to the screen and the printer, and the lines it read.
struct Output {
    std::string screen;
    std::string printed;
    int linesRead = 0;
};
Output run(const std::function<void()>& form, const std::string& input = kEnters) {
    ScriptedSession session(input);
    form();
    return {session.console.output, session.printer.printed, session.console.linesRead};
}

std::string goldenPath(const std::string& name) {
    return std::string(ORVANTIS_SOURCE_DIR) + "/tests/analysis_cosets/golden/" + name;
}

// Compares with a transcript checked by hand; ORVANTIS_UPDATE_GOLDEN=1 rewrites it.
void expectGolden(const std::string& name, const std::string& actual) {
    if (std::getenv("ORVANTIS_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(std::filesystem::path(goldenPath(name)).parent_path());
        std::ofstream(goldenPath(name), std::ios::binary) << actual;
        return;
    }
    std::ifstream in(goldenPath(name), std::ios::binary);
    ASSERT_TRUE(in) << "missing golden " << name;
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() == actual) return;
    std::vector<std::string> e = testing::ScriptedConsole::lines(expected.str());
    std::vector<std::string> a = testing::ScriptedConsole::lines(actual);
    for (std::size_t i = 0; i < std::max(e.size(), a.size()); ++i) {
        std::string el = i < e.size() ? e[i] : "<none>";
        std::string al = i < a.size() ? a[i] : "<none>";
        if (el != al) {
            ADD_FAILURE() << name << " line " << i + 1 << ":\n expected [" << el << "]\n actual   [" << al << "]";
            return;
        }
    }
}

std::vector<std::string> lines(const std::string& text) { return testing::ScriptedConsole::lines(text); }

// ---------------------------------------------------------------------------------------------
// A small group built in the test: 3m with F = {1, m1}.

TEST(CosetReport, ScreenOfSmallGroup) {
    use(testing::symmetricGroup({{1, 4}, {1, 5}, {1, 6}, {1, 2, 3}}), testing::kSymmetricG);
    Output r = run([] { output::cosetReportScreen(report()); });
    EXPECT_EQ(r.screen, screenText({
                            "\f",
                            "",
                            "            Coset and Double Coset Decomposition",
                            "",
                            "G= 3m     ",
                            "F= 1,m1            ",
                            "",
                            "        The coset and double coset decomposition of the point group",
                            "      G= 3m      with respect to the subgroup F= 1,m1            ",
                            "",
                            dashes(69),
                            "1            m1           ",
                            dashes(69),
                            "3z           m3           ",
                            "",
                            "m2           3z^2         ",
                            dashes(69),
                            "Press enter to continue: ",
                            "\f",
                        }));
    EXPECT_EQ(r.linesRead, 1);
}

TEST(CosetReport, PrinterOfSmallGroup) {
    use(testing::symmetricGroup({{1, 4}, {1, 5}, {1, 6}, {1, 2, 3}}), testing::kSymmetricG);
    Output r = run([] { output::cosetReportPrinter(report()); });
    EXPECT_EQ(r.screen, "\f");
    std::vector<std::string> p = testing::printedLines(r.printed);
    ASSERT_EQ(p.size(), 66u);
    std::vector<std::string> head(p.begin(), p.begin() + 16);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "",
                        "            Coset and Double Coset Decomposition",
                        "",
                        "G= 3m     ",
                        "F= 1,m1            ",
                        "",
                        "        The coset and double coset decomposition of the point group",
                        "      G= 3m      with respect to the subgroup F= 1,m1            ",
                        "",
                        dashes(69),
                        "1            m1           ",
                        dashes(68),
                        "3z           m3           ",
                        "",
                        "m2           3z^2         ",
                        dashes(68),
                    }));
    for (std::size_t i = 16; i < p.size(); ++i) EXPECT_EQ(p[i], "") << i;
    EXPECT_EQ(r.printed.substr(r.printed.size() - 4), "\r\n\r\n");
}

TEST(StateReport, ScreenOfSmallGroupInBothNotations) {
    for (int notation : {1, 2}) {
        use(testing::symmetricGroup({{1, 4}, {1, 5}, {1, 6}, {1, 2, 3}}), testing::kSymmetricG);
        current.n = static_cast<Notation>(notation);
        current.d = analyseUpTo(*current.t, testing::kSymmetricG, ListPosition{1}, Stage::Permutations);
        const std::string s = notation == 1 ? "" : "S";
        Output r = run([] { output::stateReportScreen(report()); });
        EXPECT_EQ(r.screen,
                  screenText({
                      "\f",
                      "",
                      "    Index i and Point Group Symmetry F(i) of Domain States S(i)",
                      "",
                      notation == 1 ? "G= 3m     " : "G= C3v    ",
                      "F= " + pad(s + "1,m1", 16),
                      "",
                      "                               Coset                 Domain State",
                      " Index  Domain State      Representative             Point Group",
                      "   i        S(i)                g(i)                     F(i)",
                      dashes(75),
                      "",
                      std::string(notation == 1 ? "   1       S( 1)        =      1 " : "   1       S( 1)        =     C1 ") +
                          "          S(1)       F( 1)= " + pad(s + "1,m1", 16),
                      "   2       S( 2)        =      " + pad(s + "3z", 12) + "S(1)       F( 2)= " + pad(s + "1,m2", 16),
                      "   3       S( 3)        =      " + pad(s + "m2", 12) + "S(1)       F( 3)= " + pad(s + "1,m3", 16),
                      "",
                      "Press enter to continue: ",
                      "\f",
                      "",
                  }))
            << "notation " << notation;
    }
}

// ---------------------------------------------------------------------------------------------
// The two-row layouts of the permutations, on a cyclic group of n elements with F = 1:
// the identity's rows hold 1 ... n twice, those of r the images i + 1.

struct LayoutCase {
    int n;
    std::vector<std::string> screen;   // the identity's lines on the screen
    std::vector<std::string> printer;  // and on the printer, but for the closing line
};

std::vector<LayoutCase> layoutCases() {
    const std::string one = "  " + pad("1", 12);
    return {
        {15,
         {one + sp(16) + numbers(1, 15), sp(30) + numbers(1, 15), sp(30)},
         {one + sp(18) + numbers(1, 15), sp(32) + numbers(1, 15)}},
        {16,
         {one + sp(16) + numbers(1, 15), sp(30) + numbers(1, 15), "", sp(31) + numbers(16, 16),
          sp(31) + numbers(16, 16), sp(31)},
         {one + sp(18) + numbers(1, 15), sp(32) + numbers(1, 15), "", sp(33) + numbers(16, 16),
          sp(33) + numbers(16, 16)}},
        {36,
         {one + sp(16) + numbers(1, 15), sp(30) + numbers(1, 15), "", sp(30) + numbers(16, 30),
          sp(30) + numbers(16, 30), "", sp(30) + numbers(31, 36), sp(30) + numbers(31, 36), sp(30)},
         {one + sp(18) + numbers(1, 15), sp(32) + numbers(1, 15), "", sp(32) + numbers(16, 30),
          sp(32) + numbers(16, 30), sp(32) + numbers(31, 36), sp(32) + numbers(31, 36)}},
        {46,
         {one + sp(16) + numbers(1, 15), sp(30) + numbers(1, 15), "", sp(30) + numbers(16, 30),
          sp(30) + numbers(16, 30), "", sp(30) + numbers(31, 45), sp(30) + numbers(31, 45), "",
          sp(30) + numbers(46, 46), sp(30) + numbers(46, 46), sp(29)},
         {one + sp(18) + numbers(1, 15), sp(32) + numbers(1, 15), "", sp(32) + numbers(16, 30),
          sp(32) + numbers(16, 30), "", sp(32) + numbers(31, 45), sp(32) + numbers(31, 45), "",
          sp(32) + numbers(46, 46), sp(32) + numbers(46, 46)}},
    };
}

void installCyclicStates(int n) { use(testing::cyclicGroup(n), testing::kCyclicG); }

TEST(PermReport, LayoutsOfTheFourGroupCounts) {
    for (const LayoutCase& c : layoutCases()) {
        SCOPED_TRACE("n = " + std::to_string(c.n));
        installCyclicStates(c.n);
        Output r = run([] { output::permReportScreen(report()); });
        std::vector<std::string> s = lines(r.screen);
        ASSERT_GT(s.size(), 11 + c.screen.size());
        // The header's ten lines follow the clear screen; the identity comes first.
        EXPECT_EQ(s[0], "\f                         Permutations of Domain States");
        EXPECT_EQ(s[2], "G= Z         F= 1               ");
        EXPECT_EQ(s[5], "    group G= Z       when F= 1               ");
        EXPECT_EQ(s[7], "  Element of G                  Permutation");
        EXPECT_EQ(s[8], dashes(67));
        EXPECT_EQ(s[9], "");
        std::vector<std::string> rows(c.screen.begin(), c.screen.end() - 1);
        EXPECT_EQ(std::vector<std::string>(s.begin() + 10, s.begin() + 10 + rows.size()), rows);
        std::size_t closingLine = 10 + rows.size();
        if (c.n >= 46) {
            // 10 + 11 lines: the end test breaks the page before the closing line, with the
            // prompt on the line after the lower row.
            EXPECT_EQ(s[closingLine], "Press enter to continue listing: ");
            EXPECT_EQ(s[closingLine + 1], "\f" + c.screen.back());
            closingLine += 1;
        } else {
            EXPECT_EQ(s[closingLine], c.screen.back());
        }
        // The second element, r, begins right after the identity's closing line.
        EXPECT_EQ(s[closingLine + 1], "  " + pad("r", 12) + sp(16) + numbers(1, std::min(15, c.n)));

        Output p = run([] { output::permReportPrinter(report()); });
        std::vector<std::string> q = testing::printedLines(p.printed);
        ASSERT_GT(q.size(), 11 + c.printer.size() + 1);
        EXPECT_EQ(q[0], "                       Permutations of Domain States");
        EXPECT_EQ(q[2], "G= Z      ");
        EXPECT_EQ(q[3], "F= 1               ");
        EXPECT_EQ(q[9], dashes(69));
        EXPECT_EQ(std::vector<std::string>(q.begin() + 11, q.begin() + 11 + c.printer.size()), c.printer);
        const std::string& closing = q[11 + c.printer.size()];
        EXPECT_EQ(closing.find_first_not_of(' '), std::string::npos) << "[" << closing << "]";
        EXPECT_FALSE(closing.empty());
        EXPECT_EQ(q[12 + c.printer.size()].substr(0, 3), "  r");
    }
}

// Page breaks of the permutation screens: for each screen, the number of elements that begin
// on it, with the prompts that end it.
TEST(PermReport, ScreenPagingOfThirtySixStates) {
    // 10 header lines; an element of 36 states takes 9 lines: 2 + empty + test + 2 + empty +
    // 2 + closing. Element 1 ends at 19; element 2 reaches 22 after its first group and its
    // empty line, so the test before its second group breaks the page. Group 3 has no test.
    installCyclicStates(36);
    Output r = run([] { output::permReportScreen(report()); });
    std::vector<std::string> screens = testing::ScriptedConsole::screensOf(r.screen);
    ASSERT_GE(screens.size(), 4u);
    EXPECT_EQ(screens[0], "");
    std::vector<std::string> first = lines(screens[1]);
    ASSERT_EQ(first.size(), 10u + 9 + 3 + 1);
    EXPECT_EQ(first[19].substr(0, 3), "  r");
    EXPECT_EQ(first[21], "");
    EXPECT_EQ(first[22], " Press enter to continue listing: ");
    std::vector<std::string> second = lines(screens[2]);
    // The rest of element 2 (6 lines), then elements 3 (9 lines, ends at 15 with its closing
    // line) ... element 4: first group 17, empty 18, test passes, second group 20, empty 21,
    // third group 23 - no test before it - and the end test breaks the page.
    ASSERT_EQ(second.size(), 6u + 9 + 8 + 1 + 1);
    EXPECT_EQ(second[0], sp(30) + numbers(16, 30));
    EXPECT_EQ(second[6].substr(0, 5), "  r^2");
    EXPECT_EQ(second[15].substr(0, 5), "  r^3");
    EXPECT_EQ(second[21], sp(30) + numbers(31, 36));
    EXPECT_EQ(second[23], "Press enter to continue listing: ");
    EXPECT_EQ(second[24], "");
    // The next screen starts with element 4's closing line.
    EXPECT_EQ(lines(screens[3])[0], sp(30));
    EXPECT_EQ(lines(screens[3])[1].substr(0, 5), "  r^4");
    // After the last element: the final prompt with its line end, and no clear screen.
    EXPECT_EQ(r.screen.substr(r.screen.size() - 27), "\nPress enter to continue: \n");
}

// Printer pages of 36 states, a case no shipped G and F gives: an element takes 8 lines
// (2 + empty + 2 + 2 + closing), with a page test before its second and third groups and one
// after its closing line.
TEST(PermReport, PrinterPagingOfThirtySixStates) {
    installCyclicStates(36);
    Output p = run([] { output::permReportPrinter(report()); });
    std::vector<std::string> q = testing::printedLines(p.printed);
    ASSERT_EQ(q.size(), 5u * 66);
    // Page 1: 11 header lines and elements 1 ... 6 reach 59 at the closing line of element 6.
    EXPECT_EQ(q[51].substr(0, 3), "  r");
    EXPECT_EQ(q[58], sp(32));
    for (int i = 59; i < 66; ++i) EXPECT_EQ(q[i], "") << i;
    // Page 2: elements 7 ... 13 take 56 lines; element 14 reaches 59 after its first group
    // and its empty line, so the test before its second group fills the page.
    EXPECT_EQ(q[66].substr(0, 5), "  r^6");
    EXPECT_EQ(q[122], "  " + pad("r^13", 12) + sp(18) + numbers(1, 15));
    EXPECT_EQ(q[124], "");
    for (int i = 125; i < 132; ++i) EXPECT_EQ(q[i], "") << i;
    // Page 3 begins with the second group, indented as on page 2, then the third group.
    EXPECT_EQ(q[132], sp(32) + numbers(16, 30));
    EXPECT_EQ(q[134], sp(32) + numbers(31, 36));
    EXPECT_EQ(q[136], sp(32));
    EXPECT_EQ(q[137].substr(0, 6), "  r^14");
}

// ---------------------------------------------------------------------------------------------
// Printer pages: every report of every G and listed F fills whole 66-line pages.

void expectWholePages(const std::string& printed, const std::string& what) {
    std::vector<std::string> p = testing::printedLines(printed);
    ASSERT_EQ(printed.substr(printed.size() - 2), "\r\n") << what;
    ASSERT_EQ(p.size() % 66, 0u) << what << ": " << p.size() << " lines";
    for (std::size_t page = 0; page < p.size() / 66; ++page) {
        std::size_t last = page * 66;
        for (std::size_t i = page * 66; i < (page + 1) * 66; ++i)
            if (!p[i].empty()) last = i;
        for (std::size_t i = last + 1; i < (page + 1) * 66; ++i)
            ASSERT_TRUE(p[i].empty()) << what << " page " << page + 1;
        ASSERT_FALSE(p[last].empty()) << what << ": page " << page + 1 << " is blank";
        if (page > 0) {
            ASSERT_FALSE(p[page * 66].empty()) << what << ": page " << page + 1 << " starts blank";
        }
    }
}

TEST(PrinterPages, EveryReportFillsWholePages) {
    const Tables& t = testing::shippedTables();
    for (int g = 2; g <= kPointGroups; ++g) {
        for (int f = 1; f <= t.numSub[g]; ++f) {
            use(t, g, f);
            const std::string what = "G " + std::to_string(g) + " F " + std::to_string(f);
            expectWholePages(run([] { output::cosetReportPrinter(report()); }).printed, what + " option 1");
            expectWholePages(run([] { output::stateReportPrinter(report()); }).printed, what + " option 2");
            expectWholePages(run([] { output::permReportPrinter(report()); }).printed, what + " option 3");
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Printer failures.

TEST(PrinterFailure, CosetHeaderIsWrittenAgainAndTheListingIsNot) {
    use(testing::symmetricGroup({{1, 4}, {1, 5}, {1, 6}, {1, 2, 3}}), testing::kSymmetricG);
    const std::string clean = run([] { output::cosetReportPrinter(report()); }).printed;
    ScriptedSession session("\n");
    session.printer.failAppends({1});  // the header block
    output::cosetReportPrinter(report());
    EXPECT_EQ(session.printer.printed, clean);
    EXPECT_EQ(session.console.output,
              "\f\f\n An error has occured with the printer, please check that the printer\n"
              " is in proper order and press enter to try again.\n\f Printing...");
}

// The listing after the header block lies outside every printer block: a failure there ends
// the program with error 160, and the printer keeps the report's pages that went out whole
// before the failure, never a part of a page. m-3m > 1 gives option 1 two pages.
TEST(PrinterFailure, OutsideTheHeaderBlockEndsTheProgramWithWholePagesOnly) {
    const Tables& t = testing::shippedTables();
    use(t, 32, testing::subgroupPosition(t, 32, "1").value());
    for (int option : {1, 2}) {
        const output::PrinterPages pages = option == 1 ? output::cosetReportPages(report()) : output::stateReportPages(report());
        ASSERT_EQ(pages.blocks.size(), 1u);
        const std::size_t header = pages.blocks[0].end;
        EXPECT_EQ(testing::printedLines(pages.text.substr(0, header)).size(), option == 1 ? 9u : 10u);
        ASSERT_EQ(pages.pageEnds.size(), option == 1 ? 2u : 1u);
        struct Case {
            std::size_t failAfter;
            std::size_t pagesKept;
        };
        std::vector<Case> cases = {{header, 0}, {header + 1, 0}, {pages.pageEnds[0] - 1, 0}};
        if (option == 1) cases.insert(cases.end(), {{pages.pageEnds[0], 1}, {pages.pageEnds[0] + 500, 1}});
        for (const Case& c : cases) {
            const std::string what = "option " + std::to_string(option) + ", failing after byte " + std::to_string(c.failAfter);
            ScriptedSession session("");
            session.printer.failPrintAfter(1, c.failAfter);
            try {
                option == 1 ? output::cosetReportPrinter(report()) : output::stateReportPrinter(report());
                ADD_FAILURE() << what << ": no error";
            } catch (const platform::FatalExit& e) {
                EXPECT_EQ(e.code(), 160) << what;
            }
            const std::size_t kept = c.pagesKept == 0 ? 0 : pages.pageEnds[c.pagesKept - 1];
            EXPECT_EQ(session.printer.printed, pages.text.substr(0, kept)) << what;
            EXPECT_EQ(testing::printedLines(session.printer.printed).size(), 66 * c.pagesKept) << what;
            EXPECT_EQ(session.console.output, "\f") << what << ": the clear screen, and no dialogue";
        }
    }
}

TEST(PrinterFailure, StateHeaderIsWrittenAgain) {
    use(testing::symmetricGroup({{1, 4}, {1, 5}, {1, 6}, {1, 2, 3}}), testing::kSymmetricG);
    const std::string clean = run([] { output::stateReportPrinter(report()); }).printed;
    ScriptedSession session("\n");
    session.printer.failAppends({1});
    output::stateReportPrinter(report());
    EXPECT_EQ(session.printer.printed, clean);
    EXPECT_EQ(session.console.linesRead, 1);
}

TEST(PrinterFailure, PermutationReportIsWrittenAgainFromItsFirstLineAndPrintedOnce) {
    use(testing::symmetricGroup({{1, 4}, {1, 5}, {1, 6}, {1, 2, 3}}), testing::kSymmetricG);
    std::string clean;
    {
        ScriptedSession session("");
        output::permReportPrinter(report());
        EXPECT_EQ(session.printer.appends, 1) << "the report is one block";
        clean = session.printer.printed;
    }
    ASSERT_EQ(testing::printedLines(clean).size(), 66u);
    // The block fails, then fails again when it is written the second time.
    ScriptedSession session("\n\n");
    session.printer.failAppends({1, 2});
    output::permReportPrinter(report());
    EXPECT_EQ(session.printer.appends, 3);
    EXPECT_EQ(session.printer.printed, clean);
    EXPECT_EQ(session.console.linesRead, 2);
    std::string message =
        "\f\n An error has occured with the printer, please check that the printer\n"
        " is in proper order and press enter to try again.\n\f Printing...";
    EXPECT_EQ(session.console.output, "\f" + message + message);
}

// ---------------------------------------------------------------------------------------------
// The shipped data.

class ShippedReports : public ::testing::Test {
protected:
    void choose(int g, const char* f, int notation = 1) {
        const Tables& t = testing::shippedTables();
        const ListPosition pos = testing::subgroupPosition(t, g, f);
        ASSERT_TRUE(pos.valid()) << f;
        use(t, g, pos.value(), static_cast<Notation>(notation));
    }
};

// 4/mmm > 2x my mz: two double cosets of one left coset, then one of two, which is its own
// inverse. The counter reaches 18 after the last coset, so a paging prompt precedes the final one.
TEST_F(ShippedReports, CosetsOfFourOverMmmWithTwoMyMz) {
    choose(15, "2x my mz");
    Output r = run([] { output::cosetReportScreen(report()); });
    EXPECT_EQ(r.screen, screenText({
                            "\f",
                            "",
                            "            Coset and Double Coset Decomposition",
                            "",
                            "G= 4/mmm  ",
                            "F= 2x my mz        ",
                            "",
                            "        The coset and double coset decomposition of the point group",
                            "      G= 4/mmm   with respect to the subgroup F= 2x my mz        ",
                            "",
                            dashes(69),
                            "1            2x           mz           my           ",
                            dashes(69),
                            "2z           2y           -1           mx           ",
                            dashes(69),
                            "2xy          4z           mx-y         -4z^3        ",
                            "",
                            "4z^3         2x-y         -4z          mxy          ",
                            dashes(69),
                        }) + "Press enter to continue listing: \fPress enter to continue: \n\f");
    EXPECT_EQ(r.linesRead, 2);
}

// 23 > 2z: the double coset of 3p has two left cosets and a different inverse, which is opened
// by the inverse of the representative of its last-but-one coset: 3p^2, not 3r^2.
TEST_F(ShippedReports, CosetsOfTwentyThreeOverTwoZ) {
    choose(28, "2z");
    std::vector<std::string> listing = {
        dashes(69),
        "1            2z           ",
        "-",
        "2y           2x           ",
        "-",
        "3p           3s           ",
        "",
        "3r           3q           ",
        kDots,
    };
    std::vector<std::string> rest = {
        "3p^2         3r^2         ",
        "",
        "3s^2         3q^2         ",
        "-",
    };
    Output r = run([] { output::cosetReportScreen(report()); });
    std::vector<std::string> screen;
    for (auto* part : {&listing, &rest})
        for (const std::string& l : *part) screen.push_back(l == "-" ? dashes(69) : l);
    std::string text = screenText(std::vector<std::string>(screen.begin(), screen.begin() + 9));
    text += "Press enter to continue listing: \f";
    text += screenText(std::vector<std::string>(screen.begin() + 9, screen.end()));
    EXPECT_EQ(r.screen.substr(r.screen.find(dashes(69))), text + "Press enter to continue: \n\f");

    Output p = run([] { output::cosetReportPrinter(report()); });
    std::vector<std::string> printed = testing::printedLines(p.printed);
    ASSERT_EQ(printed.size(), 66u);
    for (std::size_t i = 0; i < 13; ++i) {
        std::string want = i < 9 ? listing[i] : rest[i - 9];
        if (want == "-") want = dashes(68);
        EXPECT_EQ(printed[9 + i], want) << i;
    }
    EXPECT_EQ(printed[22], "");
}

// Index 2: a coset of 24 elements takes four full lines and no empty continuation line.
TEST_F(ShippedReports, CosetsOfIndexTwo) {
    choose(32, "m-3");
    Output r = run([] { output::cosetReportScreen(report()); });
    std::vector<std::string> s = lines(r.screen);
    ASSERT_GE(s.size(), 21u);
    EXPECT_EQ(s[9], dashes(69));
    for (int i = 10; i < 14; ++i) EXPECT_EQ(s[i].size(), 78u) << i;
    EXPECT_EQ(s[10].substr(0, 13), "1            ");
    EXPECT_EQ(s[14], dashes(69));
    for (int i = 15; i < 19; ++i) EXPECT_EQ(s[i].size(), 78u) << i;
    EXPECT_EQ(s[15].substr(0, 13), "2xy          ");
    EXPECT_EQ(s[19], dashes(69));
    // 10 + 4 + 4 = 18 after the second coset: a paging prompt, then the final one.
    EXPECT_EQ(s[20], "Press enter to continue listing: \fPress enter to continue: ");
    EXPECT_EQ(current.d.stateCount, 2);
}

// Whole transcripts, each checked by hand against the report's layout once.
TEST_F(ShippedReports, GoldenTranscripts) {
    struct Case {
        int g;
        const char* f;
        int notation;
        const char* name;
        std::vector<std::string> forms;  // "1s" = option 1 on the screen, "3p" = option 3 printed
    };
    const std::vector<Case> cases = {
        {32, "1", 1, "m-3m_1", {"1s", "1p", "2s", "2p", "3s", "3p"}},
        {32, "mx my mz", 1, "m-3m_mx_my_mz", {"1s", "1p"}},
        {15, "2x my mz", 2, "4_mmm_2x_my_mz_schoenflies", {"2s", "3s"}},
        {32, "2z", 1, "m-3m_2z", {"3s", "3p"}},
        {27, "2z/mz", 2, "6_mmm_2z_mz_schoenflies", {"1s", "2s"}},
    };
    for (const Case& c : cases) {
        choose(c.g, c.f, c.notation);
        for (const std::string& form : c.forms) {
            const int option = form[0] - '0';
            const bool printed = form[1] == 'p';
            Output out = run([&] {
                if (option == 1) printed ? output::cosetReportPrinter(report()) : output::cosetReportScreen(report());
                if (option == 2) printed ? output::stateReportPrinter(report()) : output::stateReportScreen(report());
                if (option == 3) printed ? output::permReportPrinter(report()) : output::permReportScreen(report());
            });
            expectGolden(std::string(c.name) + ".option" + form[0] + (printed ? ".printer" : ".screen") + ".txt",
                         printed ? out.printed : out.screen);
        }
    }
}

// Paging of m-3m > 1 (48 states): option 2 breaks after states 9, 29 and 48 is the last;
// option 3 after every element's fourth group or before a group once 20 lines are written.
TEST_F(ShippedReports, PagingOfFortyEightStates) {
    choose(32, "1");
    Output states = run([] { output::stateReportScreen(report()); });
    std::vector<std::string> pages = testing::ScriptedConsole::screensOf(states.screen);
    ASSERT_EQ(pages.size(), 5u);  // before, three pages, the line end after the final clear
    std::vector<std::string> p1 = lines(pages[1]);
    EXPECT_EQ(p1.size(), 11u + 9 + 2);
    EXPECT_EQ(p1[19].substr(0, 16), "   9       S( 9)");
    EXPECT_EQ(p1[20], "");
    EXPECT_EQ(p1[21], "Press enter to continue listing: ");
    std::vector<std::string> p2 = lines(pages[2]);
    EXPECT_EQ(p2.size(), 20u + 2);
    EXPECT_EQ(p2[0].substr(0, 16), "  10       S(10)");
    EXPECT_EQ(p2[19].substr(0, 16), "  29       S(29)");
    std::vector<std::string> p3 = lines(pages[3]);
    EXPECT_EQ(p3.size(), 19u + 3);
    EXPECT_EQ(p3[18].substr(0, 16), "  48       S(48)");
    EXPECT_EQ(p3[19], "");
    EXPECT_EQ(p3[20], "Press enter to continue: ");
    EXPECT_EQ(pages[4], "\n");
    EXPECT_EQ(states.linesRead, 3);

    // Option 3: element 1 ends at 10 + 11 = 21 before its closing line, so the end test
    // breaks the page; the next screen starts with its closing line of 29 spaces.
    Output perms = run([] { output::permReportScreen(report()); });
    std::vector<std::string> q = lines(perms.screen.substr(1, perms.screen.find('\f', 1) - 1));
    ASSERT_EQ(q.size(), 10u + 11 + 2);
    EXPECT_EQ(q[21], "Press enter to continue listing: ");
    std::string second = perms.screen.substr(perms.screen.find('\f', 1) + 1);
    EXPECT_EQ(second.substr(0, 30), sp(29) + "\n");
}

}  // namespace
}  // namespace orv
