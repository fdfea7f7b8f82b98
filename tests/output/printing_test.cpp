// Output options, the print prompt, the printing note, printer pages and printer blocks.
#include <gtest/gtest.h>

#include "output/pager.hpp"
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

// ---------------------------------------------------------------------------------------------
// Printer pages as a value.

// The pages of a pager whose counter stood at `start` when the page was ended.
TEST(PrinterPager, ANewPageFillsToSixtySixLinesAndEndsThePage) {
    for (int start : {0, 1, 20, 59, 65, 66, 70}) {
        PrinterPager p;
        p.lines = static_cast<std::int16_t>(start);
        p.newPage();
        EXPECT_EQ(p.lines, 0);
        const PrinterPages pages = std::move(p).take();
        std::string expected;
        for (int i = start; i < 66; ++i) expected += "\r\n";
        EXPECT_EQ(pages.text, expected) << start;
        EXPECT_EQ(pages.pageEnds, expected.empty() ? std::vector<std::size_t>{} : std::vector<std::size_t>{expected.size()})
            << start;
    }
}

// A line begun before the page ends is ended by the first filling line end: the page still has
// 66 lines and ends at a line end. A line left unfinished at the end is not printed.
TEST(PrinterPager, PagesEndAtLineEndsAndHoldOnlyWholeLines) {
    PrinterPager p;
    p.line("first");
    p.lines = 1;
    p.text("begun on the first page");
    p.newPage();
    p.line("second page");
    p.lines = 1;
    p.newPage();
    p.text("never ended");
    const PrinterPages pages = std::move(p).take();
    const auto lines = printedLines(pages.text);
    ASSERT_EQ(lines.size(), 132u);
    EXPECT_EQ(lines[0], "first");
    EXPECT_EQ(lines[1], "begun on the first page");
    EXPECT_EQ(lines[66], "second page");
    ASSERT_EQ(pages.pageEnds.size(), 2u);
    EXPECT_EQ(pages.pageEnds[1], pages.text.size());
    EXPECT_EQ(printedLines(pages.text.substr(0, pages.pageEnds[0])).size(), 66u);
    EXPECT_EQ(pages.text.find("never ended"), std::string::npos);
}

// Three pages, each line naming its page and line, with a block over `blockLines` lines of the
// first page, or over the whole report when blockLines is 0.
PrinterPages threePages(MessageForm form, int blockLines, bool clearsScreen = false) {
    PrinterPager p;
    p.beginBlock(form, clearsScreen);
    for (int page = 1; page <= 3; ++page) {
        for (int line = 1; line <= 30; ++line) {
            if (blockLines > 0 && page == 1 && line == blockLines + 1) p.endBlock();
            p.line("page " + std::to_string(page) + " line " + std::to_string(line));
            p.lines += 1;
        }
        p.newPage();
    }
    if (blockLines == 0) p.endBlock();
    return std::move(p).take();
}

const char* const kMessageA =
    "\f\n An error has occured with the printer, please check that the printer\n"
    " is in proper order and press enter to try again.\n\f Printing...";
const char* const kMessageB =
    "\f\n An error has occured with the printer, please check that printer is\n"
    " in proper order and press enter to try again.\n\f Printing...";

TEST(Print, AReportGoesToThePrinterInOnePrintAndShowsNothing) {
    ScriptedSession session;
    const PrinterPages pages = threePages(MessageForm::A, 0);
    print(pages);
    EXPECT_EQ(session.printer.appends, 1);
    EXPECT_EQ(session.console.output, "");
    EXPECT_EQ(session.printer.printed, pages.text);
    EXPECT_EQ(printedLines(pages.text).size(), 3u * 66u);
}

// However often the printer fails at the start of a block, the dialogue follows each failure
// and the printer ends up holding the report once, whole.
TEST(Print, AFailedBlockIsReportedAndPrintedOnce) {
    struct Case {
        std::vector<int> failing;
        MessageForm form;
        int blockLines;
        std::string dialogues;
    };
    const Case cases[] = {
        {{1}, MessageForm::A, 0, kMessageA},
        {{1, 2}, MessageForm::B, 0, std::string(kMessageB) + kMessageB},
        {{1, 2, 3}, MessageForm::A, 9, std::string(kMessageA) + kMessageA + kMessageA},
    };
    for (const Case& c : cases) {
        ScriptedSession session(std::string(c.failing.size(), '\n'));
        session.printer.failAppends(c.failing);
        const PrinterPages pages = threePages(c.form, c.blockLines);
        print(pages);
        const int attempts = static_cast<int>(c.failing.size()) + 1;
        EXPECT_EQ(session.printer.appends, attempts);
        EXPECT_EQ(session.printer.printed, pages.text);
        EXPECT_EQ(session.console.output, c.dialogues);
        EXPECT_EQ(session.console.linesRead, attempts - 1);
    }
}

// The printer fails in the middle of the second page of a block: the first page stays printed,
// and after the dialogue the report goes on from the first line of the second page, so that no
// line is printed twice and none is lost.
TEST(Print, AfterRepairThePrintingGoesOnFromThePageThatFailed) {
    const PrinterPages pages = threePages(MessageForm::B, 0);
    ScriptedSession session("\n");
    session.printer.failPrintAfter(1, pages.pageEnds[0] + 100);
    print(pages);
    EXPECT_EQ(session.printer.appends, 2);
    EXPECT_EQ(session.printer.printed, pages.text);
    EXPECT_EQ(session.console.output, kMessageB);
}

// A failure past the header block (lines 1 to 9) ends the program with error 160; the printer
// keeps the pages printed whole before the failure, and nothing of the page that failed.
TEST(Print, AFailureOutsideEveryBlockEndsTheProgramWithWholePages) {
    const PrinterPages pages = threePages(MessageForm::A, 9);
    struct Case {
        std::size_t failAfter;
        std::size_t pagesKept;
    };
    const std::size_t header = pages.blocks.at(0).end;
    for (const Case& c : {Case{header, 0}, Case{header + 40, 0}, Case{pages.pageEnds[0], 1},
                          Case{pages.pageEnds[1] + 7, 2}}) {
        ScriptedSession session;
        session.printer.failPrintAfter(1, c.failAfter);
        try {
            print(pages);
            ADD_FAILURE() << c.failAfter << ": no error";
        } catch (const orv::platform::FatalExit& e) {
            EXPECT_EQ(e.code(), 160);
            EXPECT_EQ(std::string(e.what()), "error 160: printer failure (device write fault): test printer off line");
        }
        EXPECT_EQ(session.printer.printed, pages.text.substr(0, c.pagesKept == 0 ? 0 : pages.pageEnds[c.pagesKept - 1]))
            << c.failAfter;
        EXPECT_EQ(session.console.output, "") << "no dialogue outside a block";
    }
}

// A block that clears the screen each time it is printed: before the first attempt and after
// the dialogue's " Printing...".
TEST(Print, ABlockThatClearsTheScreenClearsItForEveryAttempt) {
    ScriptedSession session("\n");
    session.printer.failAppends({1});
    const PrinterPages pages = threePages(MessageForm::A, 0, true);
    print(pages);
    EXPECT_EQ(session.console.output, std::string("\f") + kMessageA + "\f");
    EXPECT_EQ(session.printer.printed, pages.text);
}

// An error that ends the program in the dialogue (the keyboard input ends) leaves the printer
// with the whole pages printed before the failure.
TEST(Print, TheInputEndingInTheDialogueLeavesTheWholePagesPrinted) {
    const PrinterPages pages = threePages(MessageForm::A, 0);
    ScriptedSession session;
    session.printer.failPrintAfter(1, pages.pageEnds[1] + 1);
    EXPECT_THROW(print(pages), orv::platform::FatalExit);
    EXPECT_EQ(session.printer.printed, pages.text.substr(0, pages.pageEnds[1]));
}

}  // namespace
