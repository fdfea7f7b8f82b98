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

// A block of three lines, counted as a report would count them.
void threeLineBlock(int& runs) {
    runPrinterBlock(MessageForm::A, [&] {
        ++runs;
        printout().line("first");
        printout().line("second");
        printout().line("third");
    });
}

TEST(PrinterBlock, AFailureIsReportedAndTheBlockWrittenAgainFromItsFirstLine) {
    ScriptedSession session("\n");
    session.printer.failWrites({3});  // "second" fails; the rest of the block is dropped
    int runs = 0;
    threeLineBlock(runs);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(printedLines(session.printer.printed),
              (std::vector<std::string>{"first", "first", "second", "third"}));
    EXPECT_EQ(session.console.output,
              "\f\n An error has occured with the printer, please check that the printer\n"
              " is in proper order and press enter to try again.\n\f Printing...");
}

TEST(PrinterBlock, APrinterThatStaysOffLineRepeatsTheDialogue) {
    ScriptedSession session("\n\n");
    session.printer.failWrites({1, 7});  // the first two attempts fail at their first line
    int runs = 0;
    runPrinterBlock(MessageForm::B, [&] {
        ++runs;
        printout().line("a");
        printout().line("b");
        printout().line("c");
    });
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(printedLines(session.printer.printed), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(session.console.output,
              "\f\n An error has occured with the printer, please check that printer is\n"
              " in proper order and press enter to try again.\n\f Printing..."
              "\f\n An error has occured with the printer, please check that printer is\n"
              " in proper order and press enter to try again.\n\f Printing...");
}

TEST(PrinterBlock, ATestPartWayRestartsTheBlock) {
    ScriptedSession session("\n");
    session.printer.failWrites({1});
    int runs = 0;
    runCheckedPrinterBlock(MessageForm::A, [&](PrinterBlock& block) {
        ++runs;
        printout().line("header");
        if (block.failed()) return false;
        printout().line("body");
        return true;
    });
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(printedLines(session.printer.printed), (std::vector<std::string>{"header", "body"}));
}

TEST(PrinterBlock, ASuccessfulBlockShowsNothing) {
    ScriptedSession session;
    int runs = 0;
    threeLineBlock(runs);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(session.console.output, "");
    EXPECT_EQ(session.printer.printed, "first\r\nsecond\r\nthird\r\n");
}

TEST(PrinterOutsideABlock, AFailureEndsTheProgramWithError160) {
    ScriptedSession session;
    printout().line("fine");
    session.printer.offline = true;
    try {
        printout().text("lost");
        FAIL() << "no error";
    } catch (const orv::platform::FatalExit& e) {
        EXPECT_EQ(e.code(), 160);
        EXPECT_NE(std::string(e.what()).find("160"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("test printer off line"), std::string::npos);
    }
    EXPECT_EQ(session.printer.printed, "fine\r\n");
}

}  // namespace
