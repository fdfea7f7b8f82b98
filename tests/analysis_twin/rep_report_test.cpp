// The screen and printer forms of the twin laws of the representative domain pairs.

#include <cstdio>
#include <string>
#include <vector>

#include "output/reports.hpp"
#include "tests/analysis_twin/twin_support.hpp"

namespace orv {
namespace {

using namespace twintest;
using Lines = std::vector<std::string>;

const std::string kRule(68, '-');

// The 18 header lines for this G and F, as given symbol by symbol.
Lines header(const std::string& g7, const std::string& f16) {
    return {"                        Twin Laws",
            "",
            "  G= " + g7,
            "  F= " + f16,
            "",
            "      For a representative domain pair {S(1),S(j)} of each class",
            "  of domain pairs, we give ",
            "",
            "       The symmetry group of the domain pair {S(1),S(j)}:",
            "                 J(1,j) = F(1,j) + g(1,j)*F(1,j)",
            "       The twinning group of the domain pair {S(1),S(j)}:",
            "                 K(1,j) = < F(1), g(1,j) >",
            "",
            "Representative",
            "  Domain pair   J(1,j)          F(1,j)          g(1,j)*",
            "  {S(1),S(j)}   K(1,j)          F(1)            g(1,j)",
            kRule,
            ""};
}

Lines concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The descent the forms below report on, and the notation they write it in.
Descent current;
Notation notation = Notation::International;

void prepare(int groupG, const char* f, int n) {
    current = analysed(groupG, f);
    notation = static_cast<Notation>(n);
}
output::Report report() { return output::Report{testing::shippedTables(), current, notation}; }
// The number of representative pairs.
int repCount() { return static_cast<int>(current.twinLaws.size()); }

struct ScreenRun {
    std::vector<std::string> screens;  // screens[2] is the first report screen
    std::string output;
    int linesRead = 0;
};

ScreenRun runScreen(int enters) {
    testing::ScriptedSession session(std::string(static_cast<std::size_t>(enters), '\n'));
    output::repTwinReportScreen(report());
    return {session.console.screens(), session.console.output, session.console.linesRead};
}

// m-3m > 4z mx mxy: two classes; the first screen holds only the first pair. Every line was
// checked by hand against the layout: the pair in columns 1-16, J from 17, F from 33, g from
// 49; m-3m in the K column of the second pair is followed by 3 + 9 blanks.
TEST(RepTwinScreen, TwoClassesOfM3mOver4mm) {
    prepare(32, "4z mx mxy", 1);
    ScreenRun run = runScreen(2);
    ASSERT_EQ(run.screens.size(), 4u);
    EXPECT_EQ(run.screens[0], "");
    EXPECT_EQ(run.screens[1], "") << "the form clears the screen twice";
    Lines first = concat(header("m-3m   ", "4z mx mxy       "),
                         {"  {S(1)  S( 2)} 4z/mz mx mxy    4z mx mxy       2y          ",
                          "",
                          "                4z/mz mx mxy    4z mx mxy       2y          ",
                          "",
                          "Press enter to continue listing: "});
    EXPECT_EQ(testing::ScriptedConsole::lines(run.screens[2]), first);
    Lines second = {"  {S(1)  S( 3)} 2zx mz-x my     my              2zx         ",
                    "",
                    "                m-3m            4z mx mxy       3p          ",
                    "",
                    "",
                    "",
                    "Press enter to continue: "};
    EXPECT_EQ(testing::ScriptedConsole::lines(run.screens[3]), second);
    EXPECT_EQ(run.linesRead, 2);
}

// 6/m > 2z/mz: no element exchanges the states of either pair; J(1,j) is F(1,j), "None".
TEST(RepTwinScreen, PairsThatNoElementExchangesInBothNotations) {
    struct Case {
        int notation;
        std::string g7, f16, none;
    };
    const Case cases[] = {
        {1, "6/m    ", "2z/mz           ", "2z/mz           2z/mz           None"},
        {2, "C6h    ", "C2h(z)          ", "C2h(z)          C2h(z)          None"},
    };
    for (const Case& c : cases) {
        prepare(23, "2z/mz", c.notation);
        ScreenRun run = runScreen(2);
        ASSERT_EQ(run.screens.size(), 4u);
        Lines lines = testing::ScriptedConsole::lines(run.screens[2]);
        ASSERT_EQ(lines.size(), 23u);
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + 18), header(c.g7, c.f16));
        EXPECT_EQ(lines[18], "  {S(1)  S( 2)} " + c.none);
        EXPECT_EQ(lines[20].substr(0, 16 + 16 + 16), "                " + c.g7 + "         " + c.f16);
        Lines last = testing::ScriptedConsole::lines(run.screens[3]);
        EXPECT_EQ(last[0], "  {S(1)  S( 3)} " + c.none);
        EXPECT_EQ(last.back(), "Press enter to continue: ");
    }
}

// The columns of every J and K row, from the results: the pair in 1-16 (with one- and
// two-digit state indices), J or K from 17 (G's symbol followed by 9 blanks), F from 33, g from
// 49. The rows are found on every screen, and every screen fits the 25 lines.
TEST(RepTwinScreen, ColumnsAndPagingOfEveryRow) {
    struct Case {
        int groupG;
        const char* f;
        int notation;
    };
    const Case cases[] = {{32, "1", 1}, {32, "1", 2}, {32, "3p mx-y", 1}, {32, "3p mx-y", 2},
                          {15, "2x my mz", 1}, {27, "1", 2}, {32, "2xy", 1}};
    for (const Case& c : cases) {
        prepare(c.groupG, c.f, c.notation);
        const int reps = repCount();
        ScreenRun run = runScreen(reps);
        const std::string where = std::string(c.f) + " notation " + std::to_string(c.notation);
        // Screen 2 holds the header and the first pair, every later one up to four pairs.
        ASSERT_EQ(run.screens.size(), 3u + static_cast<std::size_t>((reps - 1 + 3) / 4)) << where;
        std::vector<std::string> rows;
        for (std::size_t s = 2; s < run.screens.size(); ++s) {
            Lines lines = testing::ScriptedConsole::lines(run.screens[s]);
            EXPECT_LE(lines.size(), 24u) << where << " screen " << s;
            const bool last = s + 1 == run.screens.size();
            EXPECT_EQ(lines.back(), last ? "Press enter to continue: " : "Press enter to continue listing: ");
            std::size_t from = s == 2 ? 18 : 0;
            int pairs = 0;
            for (std::size_t i = from; i + 2 < lines.size(); i += 5, ++pairs) {
                rows.push_back(lines[i]);
                rows.push_back(lines[i + 2]);
                EXPECT_EQ(lines[i + 1], "") << where;
                EXPECT_EQ(lines[i + 3], "") << where;
            }
            EXPECT_EQ(pairs, s == 2 ? 1 : (last ? (reps - 2) % 4 + 1 : 4)) << where << " screen " << s;
        }
        ASSERT_EQ(rows.size(), 2u * static_cast<std::size_t>(reps)) << where;
        // The symbols as the tables store them.
        const Tables& t = testing::shippedTables();
        const Descent& d = current;
        auto sub = [&](FamilySubgroupNo k) { return std::string(t.symbol(d.family, notation, k)); };
        auto element = [&](ElementNo e) { return std::string(t.symbol(d.family, notation, e)); };
        const std::string g16 = std::string(t.symbol(notation, d.g)) + "         ";
        for (int x = 1; x <= reps; ++x) {
            const TwinLaw& law = d.twinLaws[static_cast<std::size_t>(x - 1)];
            const int j = law.j.value();
            const std::string& jRow = rows[2 * (x - 1)];
            const std::string& kRow = rows[2 * (x - 1) + 1];
            char pair[32];
            std::snprintf(pair, sizeof pair, "  {S(1)  S(%2d)} ", j);
            EXPECT_EQ(jRow.substr(0, 16), pair) << where;
            std::string jField, gField;
            if (!law.exchanging.valid()) {
                jField = sub(law.fij);
                gField = "None";
            } else {
                jField = law.J.isG ? g16 : sub(law.J.sub);
                gField = element(t.element(d.g, law.exchanging));
            }
            EXPECT_EQ(jRow, std::string(pair) + jField + sub(law.fij) + gField) << where;
            const std::string kField = law.K.isG ? g16 : sub(law.K.sub);
            EXPECT_EQ(kRow, std::string(16, ' ') + kField + sub(d.famF) + element(d.rep(law.j))) << where;
            EXPECT_EQ(kField.size(), 16u);
        }
    }
}

// The computation that option 5's form renders writes nothing and reads nothing: the form
// (and the dispatch before it) does all the writing.
TEST(RepTwinScreen, TheAnalysisWritesAndReadsNothing) {
    testing::ScriptedSession session;
    prepare(32, "4z mx mxy", 1);
    EXPECT_EQ(session.console.output, "");
    EXPECT_EQ(session.console.keysRead + session.console.linesRead, 0);
    EXPECT_EQ(session.printer.appends, 0);
    EXPECT_EQ(repCount(), 2);
}

struct PrinterRun {
    std::string printed;
    std::string screen;
    int appends = 0;
};

PrinterRun runPrinter(std::vector<int> failing = {}, int enters = 0) {
    testing::ScriptedSession session(std::string(static_cast<std::size_t>(enters), '\n'));
    session.printer.failAppends(std::move(failing));
    output::repTwinReportPrinter(report());
    return {session.printer.printed, session.console.output, session.printer.appends};
}

// The pages of a printout: every page 66 lines; the pairs on each page.
std::vector<int> pairsPerPage(const Lines& lines) {
    std::vector<int> pages;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i % 66 == 0) pages.push_back(0);
        if (lines[i].rfind(" {S(1)  S(", 0) == 0) ++pages.back();
    }
    return pages;
}

TEST(RepTwinPrinter, PagesOfSixtySixLines) {
    struct Case {
        int groupG;
        const char* f;
        std::vector<int> pages;
    };
    const Case cases[] = {
        {32, "4z mx mxy", {2}},
        {32, "2xy", {8, 5}},          // thirteen representatives
        {32, "1", {8, 12, 12, 12, 3}},  // 47 representatives
    };
    for (const Case& c : cases) {
        prepare(c.groupG, c.f, 1);
        PrinterRun run = runPrinter();
        Lines lines = testing::printedLines(run.printed);
        EXPECT_EQ(lines.size(), 66u * c.pages.size()) << c.f;
        EXPECT_EQ(pairsPerPage(lines), c.pages) << c.f;
        EXPECT_EQ(run.printed.size() >= 2 ? run.printed.substr(run.printed.size() - 2) : "", "\r\n");
        EXPECT_EQ(run.screen, "\f\f") << "only the two clearings of the screen";
        // Page 1: an empty line, the header, then each pair in five lines.
        EXPECT_EQ(Lines(lines.begin(), lines.begin() + 19),
                  concat({""}, header(std::string(report().gSymbol()), std::string(report().fSymbol()))));
    }
}

TEST(RepTwinPrinter, RowsStartTheJColumnAtColumn17) {
    prepare(32, "1", 1);
    Lines lines = testing::printedLines(runPrinter().printed);
    const output::Report r = report();
    const TwinLaw& first = current.twinLaws[0];
    ASSERT_TRUE(first.exchanging.valid());
    ASSERT_FALSE(first.J.isG);
    std::string row = " {S(1)  S( 2)}  ";
    row += r.subgroup(first.J.sub);
    row += r.subgroup(first.fij);
    row += r.elementAt(first.exchanging);
    ASSERT_EQ(lines[19], row);
    // j = 10 is the ninth pair, the first of page 2.
    ASSERT_EQ(current.twinLaws[8].j, StateNo{10});
    EXPECT_EQ(lines[66].substr(0, 16), " {S(1)  S(10)}  ");
    EXPECT_EQ(lines[67], "");
    EXPECT_EQ(lines[68].substr(0, 16), std::string(16, ' '));
    EXPECT_NE(lines[68][16], ' ');
    // Page 1 ends with 7 empty lines after the eighth pair's two.
    for (int i = 19 + 40 - 2; i < 66; ++i) EXPECT_EQ(lines[i], "") << i;
    EXPECT_NE(lines[19 + 40 - 3], "");
}

// The report is one block, tested at its end (the test after the header has nothing to
// test, since nothing has been printed yet): each failure shows the dialogue in form A, the
// block is written again from its first line, and the printer holds it once.
TEST(RepTwinPrinter, AFailedBlockIsWrittenAgainAndPrintedOnce) {
    prepare(32, "2xy", 1);
    const PrinterRun clean = runPrinter();
    EXPECT_EQ(clean.appends, 1);
    const std::string message =
        "\f\n An error has occured with the printer, please check that the printer\n"
        " is in proper order and press enter to try again.\n"
        "\f Printing...";
    for (int failures : {1, 2}) {
        std::vector<int> failing;
        for (int k = 1; k <= failures; ++k) failing.push_back(k);
        PrinterRun run = runPrinter(failing, failures);
        EXPECT_EQ(run.appends, failures + 1);
        EXPECT_EQ(run.printed, clean.printed) << failures;
        // Each attempt begins by clearing the screen.
        std::string screen = "\f\f";
        for (int k = 0; k < failures; ++k) screen += message + "\f";
        EXPECT_EQ(run.screen, screen) << failures;
    }
}

}  // namespace
}  // namespace orv
