// Output options, the print prompt, the printing note, printer pages and printer blocks.
#include <gtest/gtest.h>

#include "output/printing.hpp"
#include "output/writer.hpp"
#include "platform/fatal.hpp"
#include "tests/support/scripted.hpp"

namespace {

using namespace orv::output;
using orv::testing::printedLines;
using orv::testing::ScriptedSession;

const char* const kOutputOptions =
    "\n                   Output Options\n\n"
    " 1) Output printed to SCREEN and optionally to PRINTER\n\n"
    " 2) Output printed only to PRINTER\n\n"
    " M) Return to initial Menu\n\n"
    "                                     Type 1, 2, or M: ";

const char* const kPrintingNote =
    "\n                            Printing Note\n\n"
    "     In order to ensure proper printing, please check that the\n"
    " printer is online and the print head is set at a desirable \n"
    " location near the top of a new page.\n\n\n"
    " Press p to print ";

TEST(OutputOptions, GivesOneTwoOrThreeAndRedrawsOnEveryOtherKey) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"1", 1}, {"2", 2}, {"m", 3}, {"M", 3}, {"03456789\n\r \x1b" "aqP1", 1}};
    for (const auto& [keys, result] : cases) {
        ScriptedSession session(keys);
        EXPECT_EQ(askOutputOptions(), result) << keys;
        auto screens = session.console.screens();
        ASSERT_EQ(screens.size(), keys.size() + 1);
        for (std::size_t i = 1; i < screens.size(); ++i) EXPECT_EQ(screens[i], kOutputOptions);
    }
}

TEST(PrintPrompt, OnlyPPrints) {
    for (char key : std::string("pPqE1\n\x1b")) {
        ScriptedSession session(std::string(1, key));
        EXPECT_EQ(askPrint(), key == 'p' || key == 'P' ? 1 : 0) << key;
        EXPECT_EQ(session.console.output, "\f\n Press p to print (Any other key to continue)\n");
    }
}

TEST(PrintingNote, WaitsForPAndSaysPrinting) {
    ScriptedSession session("x\n\x1bP");
    showPrintingNote();
    auto screens = session.console.screens();
    ASSERT_EQ(screens.size(), 6u);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(screens[i], kPrintingNote);
    EXPECT_EQ(screens[5], "     printing...\n");
}

TEST(ScreenPaging, PromptsWaitsClearsAndResetsTheCounter) {
    ScriptedSession session("anything typed\n");
    std::int16_t counter = 21;
    screen().line("text");
    screenPageBreak(counter, kContinueListingIndented);
    EXPECT_EQ(counter, 0);
    EXPECT_EQ(session.console.output, "text\n Press enter to continue listing: \f");
    EXPECT_EQ(session.console.linesRead, 1);
}

TEST(PrinterPage, FillsToSixtySixLines) {
    for (int start : {0, 1, 20, 59, 65, 66, 70}) {
        ScriptedSession session;
        std::int16_t counter = static_cast<std::int16_t>(start);
        finishPrinterPage(counter);
        EXPECT_EQ(counter, 0);
        std::string expected;
        for (int i = start; i < 66; ++i) expected += "\r\n";
        EXPECT_EQ(session.printer.printed, expected) << start;
    }
}

const char* const kMessageA =
    "\f\n An error has occured with the printer, please check that the printer\n"
    " is in proper order and press enter to try again.\n\f Printing...";
const char* const kMessageB =
    "\f\n An error has occured with the printer, please check that printer is\n"
    " in proper order and press enter to try again.\n\f Printing...";

TEST(PrinterBlock, GoesToThePrinterInOneAppendAndShowsNothing) {
    ScriptedSession session;
    runPrinterBlock(MessageForm::A, [] {
        printout().line("first");
        printout().line("second");
        printout().line("third");
    });
    EXPECT_EQ(session.printer.appends, 1);
    EXPECT_EQ(session.console.output, "");
    EXPECT_EQ(session.printer.printed, "first\r\nsecond\r\nthird\r\n");
}

// However often the block's append fails, the dialogue follows each failure and the printer
// ends up holding the block once, whole.
TEST(PrinterBlock, AFailedBlockIsReportedWrittenAgainAndPrintedOnce) {
    struct Case {
        std::vector<int> failing;
        MessageForm form;
        std::string dialogues;
    };
    const Case cases[] = {
        {{1}, MessageForm::A, kMessageA},
        {{1, 2}, MessageForm::B, std::string(kMessageB) + kMessageB},
        {{1, 2, 3}, MessageForm::A, std::string(kMessageA) + kMessageA + kMessageA},
    };
    for (const Case& c : cases) {
        ScriptedSession session(std::string(c.failing.size(), '\n'));
        session.printer.failAppends(c.failing);
        int runs = 0;
        runPrinterBlock(c.form, [&] {
            ++runs;
            printout().line("first");
            printout().line("second");
            printout().line("third");
        });
        const int attempts = static_cast<int>(c.failing.size()) + 1;
        EXPECT_EQ(runs, attempts);
        EXPECT_EQ(session.printer.appends, attempts);
        EXPECT_EQ(session.printer.printed, "first\r\nsecond\r\nthird\r\n");
        EXPECT_EQ(session.console.output, c.dialogues);
        EXPECT_EQ(session.console.linesRead, attempts - 1);
    }
}

// Nothing of a block has reached the printer before its end, so a test part-way finds
// nothing wrong; the failure shows at the block's end and the block starts again.
TEST(PrinterBlock, ATestPartWayCannotFailAndTheBlockIsTestedAtItsEnd) {
    ScriptedSession session("\n");
    session.printer.failAppends({1});
    int runs = 0;
    std::vector<bool> tests;
    runCheckedPrinterBlock(MessageForm::A, [&](PrinterBlock& block) {
        ++runs;
        printout().line("header");
        tests.push_back(block.failed());
        printout().line("body");
        return true;
    });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(tests, (std::vector<bool>{false, false}));
    EXPECT_EQ(session.printer.printed, "header\r\nbody\r\n");
    EXPECT_EQ(session.console.output, kMessageA);
}

// A line begun before a block is finished inside it: its start is kept through a retry and
// printed once. A block that ends in the middle of a line leaves that part to the next line.
TEST(PrinterBlock, KeepsLinesWholeAcrossItsEdges) {
    ScriptedSession session("\n");
    session.printer.failAppends({1});
    printout().text("begun before, ");
    runPrinterBlock(MessageForm::A, [] {
        printout().line("ended inside");
        printout().text("begun inside, ");
    });
    EXPECT_EQ(session.printer.printed, "begun before, ended inside\r\n");
    printout().line("ended after");
    EXPECT_EQ(session.printer.printed, "begun before, ended inside\r\nbegun inside, ended after\r\n");
    EXPECT_EQ(session.printer.appends, 3);
}

// A fatal error while a block is written (the keyboard input ends, say) drops the block.
TEST(PrinterBlock, AnErrorThatEndsTheProgramInsideABlockPrintsNothingOfIt) {
    ScriptedSession session;
    EXPECT_THROW(runPrinterBlock(MessageForm::A,
                                 [] {
                                     printout().line("never printed");
                                     orv::platform::fatal(1, "input ended");
                                 }),
                 orv::platform::FatalExit);
    EXPECT_EQ(session.printer.appends, 0);
    printout().line("next");
    EXPECT_EQ(session.printer.printed, "next\r\n");
}

TEST(PrinterOutsideABlock, EachWholeLineIsOneAppend) {
    ScriptedSession session;
    printout().text("G= ");
    printout().num(32, 3);
    EXPECT_EQ(session.printer.appends, 0) << "nothing before the line end";
    printout().end();
    printout().line("second");
    EXPECT_EQ(session.printer.appends, 2);
    EXPECT_EQ(session.printer.printed, "G=  32\r\nsecond\r\n");
}

// Error 160 ends the program outside a block, and the line that failed is not printed in
// part; the text not yet printed is dropped with it.
TEST(PrinterOutsideABlock, AFailureEndsTheProgramWithError160AndNoPartialLine) {
    ScriptedSession session;
    printout().line("fine");
    printout().text("lost ");
    session.printer.offline = true;
    printout().text("in part");
    try {
        printout().end();
        FAIL() << "no error";
    } catch (const orv::platform::FatalExit& e) {
        EXPECT_EQ(e.code(), 160);
        EXPECT_NE(std::string(e.what()).find("error 160"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("test printer off line"), std::string::npos);
    }
    EXPECT_EQ(session.printer.printed, "fine\r\n");
    session.printer.offline = false;
    printout().line("next");
    EXPECT_EQ(session.printer.printed, "fine\r\nnext\r\n");
}

}  // namespace
