// Whole sessions of the real program, driven through a pipe as a user's keys would drive it,
// in a fresh directory without data files (the program then reads the data beside itself)
// and with PRINTER.TXT as its printer.
//
// Each session visits every menu option in one notation: first on a small G with the report
// on the screen and then printed (output option 1 and p), then on a larger G printed only
// (output option 2), and ends with E. The expected printer file is what the same answers give
// when the program's own dispatch runs them in this process, page for page; the pages of
// options 6 and 7 are also compared with the report layouts line by line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/stream_console.hpp"
#include "shell/menu.hpp"
#include "tables/tables.hpp"
#include "tests/support/prerequisite_screens.hpp"
#include "tests/support/scripted.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

using namespace orv;
using orv::testing::printedLines;
using orv::testing::ScriptedSession;
using orv::testing::shippedTables;
using orv::testing::subgroupPosition;
using Lines = std::vector<std::string>;

namespace fs = std::filesystem;

using orv::testing::readFile;
using orv::testing::TempDir;

struct RunResult {
    int status = -1;
    std::string screen;
    std::string errors;
    std::string printed;
    bool printerFileExists = false;
};

// Runs the program in `dir` with `input` written into its standard input through a pipe.
RunResult runProgramThroughPipe(const fs::path& dir, const std::string& input) {
    const std::string cmd = "cd '" + dir.string() + "' && exec '" ORVANTIS_EXE
                            "' > stdout.txt 2> stderr.txt";
    FILE* pipe = popen(cmd.c_str(), "w");
    if (!pipe) throw std::runtime_error("popen failed");
    fwrite(input.data(), 1, input.size(), pipe);
    const int status = pclose(pipe);
    RunResult r;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.screen = readFile(dir / "stdout.txt");
    r.errors = readFile(dir / "stderr.txt");
    r.printerFileExists = fs::exists(dir / "PRINTER.TXT");
    if (r.printerFileExists) r.printed = readFile(dir / "PRINTER.TXT");
    return r;
}

// The answers to the subgroup dialogue: an Enter for every paging prompt, then the number.
std::string chooseF(int groupG, std::string_view fSymbol) {
    const Tables& t = shippedTables();
    const int n = t.listCount(PointGroupNo{groupG});
    const int k = subgroupPosition(t, groupG, fSymbol).value();
    if (k == 0) throw std::runtime_error("no subgroup " + std::string(fSymbol));
    int breaks = 0;
    for (int c = 1; c <= n; ++c)
        if (c == 19 || (c > 19 && (c - 19) % 23 == 0)) ++breaks;
    return std::string(breaks, '\n') + std::to_string(k) + "\n";
}

// One request of a menu option: the answers after the menu key.
struct Request {
    int option;
    std::string answers;  // chooser, output option, report and print prompt, printing note
};

struct Phase {
    int groupG;
    const char* f;
    std::vector<Request> requests;
};

// Options 1 to 7 on 2/m > mz, each on the screen (one Enter ends each of these small reports)
// and then printed; then on 4/mmm > mx printed only. Option 6 picks g = 4z (offered as 7),
// option 7 the pair {S(3),S(6)} on 4/mmm.
std::vector<Phase> phases() {
    const std::string screenThenPrint = "1\npp";
    return {
        {5, "mz",
         {{1, screenThenPrint}, {2, screenThenPrint}, {3, screenThenPrint}, {4, screenThenPrint},
          {5, screenThenPrint}, {6, "1\n" + screenThenPrint}, {7, "2\n1\n" + screenThenPrint}}},
        {15, "mx",
         {{1, "2p"}, {2, "2p"}, {3, "2p"}, {4, "2p"}, {5, "2p"}, {6, "7\n2p"}, {7, "3\n6\n2p"}}},
    };
}

// What the same requests print when the dispatch runs them here.
std::vector<std::string> expectedPrintouts(int notation) {
    std::vector<std::string> out;
    for (const Phase& phase : phases()) {
        for (const Request& r : phase.requests) {
            Shell shell(shippedTables());
            shell.select(PointGroupNo{phase.groupG}, subgroupPosition(shippedTables(), phase.groupG, phase.f));
            shell.selection.notation = static_cast<Notation>(notation);
            ScriptedSession session(r.answers);
            shell.runAnalysis(r.option);
            EXPECT_EQ(session.console.unread(), 0u) << "option " << r.option;
            out.push_back(session.printer.printed);
        }
    }
    return out;
}

std::string sessionScript(int notation) {
    std::string s = "x";  // the title screen
    auto ph = phases();
    s += "5\n" + chooseF(5, ph[0].f);
    if (notation == 2) s += "8";
    for (const Request& r : ph[0].requests) s += std::to_string(r.option) + r.answers;
    s += "A15\n" + chooseF(15, ph[1].f);
    for (const Request& r : ph[1].requests) s += std::to_string(r.option) + r.answers;
    return s + "E";
}

class PipeSession : public ::testing::TestWithParam<int> {};

TEST_P(PipeSession, EveryOptionOnScreenAndPrinterEndsWithE) {
    const int notation = GetParam();
    const std::string script = sessionScript(notation);
    const std::vector<std::string> expected = expectedPrintouts(notation);

    TempDir dir;
    const RunResult run = runProgramThroughPipe(dir.path(), script);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    ASSERT_TRUE(run.printerFileExists);

    // The printer file is the fourteen printouts in order, each on whole 66-line pages.
    std::string all;
    for (const std::string& p : expected) {
        ASSERT_FALSE(p.empty());
        const Lines lines = printedLines(p);
        EXPECT_EQ(lines.size() % 66, 0u);
        all += p;
    }
    EXPECT_EQ(run.printed.size(), all.size());
    EXPECT_TRUE(run.printed == all) << "PRINTER.TXT differs from the printouts of the requests";

    // Every line ends in CR LF, no form feed; every page has 66 lines.
    std::size_t crlf = 0;
    for (std::size_t p = run.printed.find("\r\n"); p != std::string::npos;
         p = run.printed.find("\r\n", p + 2))
        ++crlf;
    EXPECT_EQ(std::count(run.printed.begin(), run.printed.end(), '\n'), static_cast<long>(crlf));
    EXPECT_EQ(std::count(run.printed.begin(), run.printed.end(), '\r'), static_cast<long>(crlf));
    EXPECT_EQ(run.printed.find('\f'), std::string::npos);
    EXPECT_EQ(run.printed.substr(run.printed.size() - 2), "\r\n");
    EXPECT_EQ(crlf % 66, 0u);

    // Options 6 and 7 of the printer-only phase (4/mmm > mx), against their layouts.
    const Lines opt6 = printedLines(expected[12]);
    const Lines opt7 = printedLines(expected[13]);
    ASSERT_EQ(opt6.size(), 66u);
    ASSERT_EQ(opt7.size(), 66u);
    if (notation == 1) {
        EXPECT_EQ(opt6[3], "  G= 4/mmm  ");
        EXPECT_EQ(opt6[4], "  F= mx               g= 4z          ");
        EXPECT_EQ(opt6[17], "  {S(1) S( 8)}  mxy             1               mxy         ");
        EXPECT_EQ(opt6[19], "                4z mx mxy       mx              4z          ");
        EXPECT_EQ(opt7[17], "  {S( 3),S( 6)} mxy             1               mxy         ");
        EXPECT_EQ(opt7[19], "                4z mx mxy       mx              4z          ");
    } else {
        EXPECT_EQ(opt6[3], "  G= D4h    ");
        EXPECT_EQ(opt6[4].substr(0, 5), "  F= ");
        EXPECT_EQ(opt6[4].substr(21), " g= C4z         ");
    }
    EXPECT_EQ(opt6[6], "  For the domain pair {S(1),gS(1)}={S(1),S( 8)} we give");
    EXPECT_EQ(opt6[13], "  Domain pair   J(1, 8)          F(1, 8)        g(1, 8)*");
    EXPECT_EQ(opt6[14], "  {S(1),gS(1)}  K(1, 8)          F(1)           g(1, 8)");
    EXPECT_EQ(opt7[6], "      For the domain pair {S(i),S(j)}={S( 3),S( 6)} we give");
    EXPECT_EQ(opt7[13], "  Domain pair   J( 3, 6)        F( 3, 6)        g( 3, 6)*");
    EXPECT_EQ(opt7[14], "  {S(i),S(j)}   K( 3, 6)        F( 3)           g( 3, 6)");
    for (std::size_t n = 20; n < 66; ++n) {
        EXPECT_EQ(opt6[n], "");
        EXPECT_EQ(opt7[n], "");
    }

    // The screen saw the reports of options 6 and 7 of the first phase, and the end.
    EXPECT_NE(run.screen.find("Twin Laws of Domain Pair {S(i),S(j)}"), std::string::npos);
    EXPECT_NE(run.screen.find(" Choose g of {S(1),gS(1)}"), std::string::npos);
    EXPECT_NE(run.screen.find(" printing..."), std::string::npos);
    int printPrompts = 0;
    for (std::size_t p = run.screen.find(" Press p to print (Any other key to continue)");
         p != std::string::npos; p = run.screen.find(" Press p to print (Any", p + 1))
        ++printPrompts;
    EXPECT_EQ(printPrompts, 7);
}

// The screens the real program writes between the main menu and a request's first screen of
// its own: the prerequisites of each option clear the screen as the silent screen forms of the
// options before it did, with the one line end of option 2's form, whether or not an earlier
// request already computed what they need.
TEST(PipeScreens, PrerequisitesWriteTheClearsOfTheSilentScreenForms) {
    // Option 3 first, then every option, then option 3 again after everything was computed.
    const std::vector<orv::testing::PrerequisiteScreens> each = orv::testing::prerequisiteScreens();
    std::vector<orv::testing::PrerequisiteScreens> steps = {each[2]};
    steps.insert(steps.end(), each.begin(), each.end());
    steps.push_back(each[2]);
    std::string script = "x15\n" + chooseF(15, "2x my mz");
    for (const orv::testing::PrerequisiteScreens& step : steps) script += std::to_string(step.option) + step.answers;
    script += "E";

    TempDir dir;
    const RunResult run = runProgramThroughPipe(dir.path(), script);
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_FALSE(run.printerFileExists);

    std::string screen;
    for (std::size_t p = 0; p < run.screen.size();) {
        if (run.screen.compare(p, platform::kClearScreen.size(), platform::kClearScreen) == 0) {
            screen += '\f';
            p += platform::kClearScreen.size();
        } else {
            screen += run.screen[p++];
        }
    }
    const std::string menuEnd = " Choose 1-8, A, B, or E\n";
    std::vector<std::string> afterMenu;
    for (std::size_t p = screen.find(menuEnd); p != std::string::npos; p = screen.find(menuEnd, p)) {
        p += menuEnd.size();
        afterMenu.push_back(screen.substr(p, screen.find(menuEnd, p) - p));
    }
    ASSERT_EQ(afterMenu.size(), steps.size() + 1);  // and the menu that E answered
    for (std::size_t n = 0; n < steps.size(); ++n) {
        EXPECT_EQ(afterMenu[n].substr(0, steps[n].expected.size()), steps[n].expected)
            << "request " << n + 1 << ", option " << steps[n].option;
    }
    EXPECT_EQ(afterMenu.back(), "\f");  // the program clears the screen as it ends
}

INSTANTIATE_TEST_SUITE_P(BothNotations, PipeSession, ::testing::Values(1, 2),
                         [](const auto& info) {
                             return info.param == 1 ? std::string("International")
                                                    : std::string("Schoenflies");
                         });

}  // namespace
