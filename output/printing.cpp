/*
 * Runs the console dialogues around a report and drives a finished report through the printer. The
 * dialogues draw on the one shared screen and wait for a key; the output menu and the printing
 * note redraw until they get a key they accept. print() sends the text from a page start, and when
 * the printer stops short, the block holding the byte reached decides between the recovery
 * dialogue with another attempt and the end of the program.
 */
#include "output/printing.hpp"

#include <string>
#include <vector>

#include "output/writer.hpp"
#include "platform/fatal.hpp"
#include "platform/printer.hpp"

namespace orv::output {

namespace {

void recoveryDialogue(MessageForm form) {
    Writer& s = screen();
    clearScreen();
    s.blank();
    if (form == MessageForm::A) {
        s.line(" An error has occured with the printer, please check that the printer");
        s.line(" is in proper order and press enter to try again.");
    } else {
        s.line(" An error has occured with the printer, please check that printer is");
        s.line(" in proper order and press enter to try again.");
    }
    waitForEnter();
    clearScreen();
    s.text(" Printing...");
}

}  // namespace

std::int16_t askOutputOptions() {
    Writer& s = screen();
    for (;;) {
        clearScreen();
        s.blank();
        s.line("                   Output Options");
        s.blank();
        s.line(" 1) Output printed to SCREEN and optionally to PRINTER");
        s.blank();
        s.line(" 2) Output printed only to PRINTER");
        s.blank();
        s.line(" M) Return to initial Menu");
        s.blank();
        s.text("                                     Type 1, 2, or M: ");
        platform::Key k = readKey();
        // Special keys are dropped before ch is compared, so they only redraw the menu.
        if (k.special) continue;
        if (k.ch == '1') return 1;
        if (k.ch == '2') return 2;
        if (k.ch == 'm' || k.ch == 'M') return 3;
    }
}

std::int16_t askPrint() {
    clearScreen();
    screen().blank();
    screen().line(" Press p to print (Any other key to continue)");
    platform::Key k = readKey();
    return (!k.special && (k.ch == 'p' || k.ch == 'P')) ? 1 : 0;
}

void showPrintingNote() {
    Writer& s = screen();
    for (;;) {
        clearScreen();
        s.blank();
        s.line("                            Printing Note");
        s.blank();
        s.line("     In order to ensure proper printing, please check that the");
        s.line(" printer is online and the print head is set at a desirable ");
        s.line(" location near the top of a new page.");
        s.blank(2);
        s.text(" Press p to print ");
        platform::Key k = readKey();
        if (!k.special && (k.ch == 'p' || k.ch == 'P')) break;
    }
    clearScreen();
    s.line("     printing...");
}

void screenPageBreak(std::int16_t& counter, std::string_view prompt) {
    screen().text(prompt);
    waitForEnter();
    clearScreen();
    counter = 0;
}

void print(const PrinterPages& pages) {
    platform::Printer& printer = platform::printer();
    std::size_t from = 0;  // where the part still to print begins: the start of a page
    // Covers the first attempt only; later attempts clear after the recovery dialogue.
    if (const PrinterPages::Block* first = pages.blockAt(0); first != nullptr && first->clearsScreen) clearScreen();
    std::vector<std::size_t> ends;
    while (from < pages.text.size()) {
        ends.clear();
        // The printer sees only the remaining text, so page ends are made relative to it: with
        // ends 100, 200, 300 and from 100, it gets 100 and 200.
        for (std::size_t e : pages.pageEnds)
            if (e > from) ends.push_back(e - from);
        const std::size_t reached = from + printer.print(std::string_view(pages.text).substr(from), ends);
        if (reached >= pages.text.size()) return;
        const PrinterPages::Block* block = pages.blockAt(reached);
        // The call must not return, because block is dereferenced right after it.
        if (block == nullptr) {
            platform::fatal(platform::kExitDeviceWriteFault, "printer failure (device write fault): " + printer.lastFailure());
        }
        recoveryDialogue(block->form);
        // With page ends 100, 200, 300, reached 150 is on page 1 and from becomes 100. Reached 100
        // also gives page 1, so a page just completed is not sent again.
        const std::size_t page = pages.pageAt(reached);
        from = page == 0 ? 0 : pages.pageEnds[page - 1];
        if (block->clearsScreen) clearScreen();
    }
}

}  // namespace orv::output
