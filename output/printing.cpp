#include "output/printing.hpp"

#include "output/writer.hpp"
#include "platform/printer.hpp"

namespace orv::output {

namespace {

int blockDepth = 0;

// Marks the writes of a printer block, so that they are not tested one by one.
class BlockScope {
public:
    BlockScope() { ++blockDepth; }
    ~BlockScope() { --blockDepth; }
    BlockScope(const BlockScope&) = delete;
    BlockScope& operator=(const BlockScope&) = delete;
};

}  // namespace

bool insidePrinterBlock() { return blockDepth > 0; }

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

void finishPrinterPage(std::int16_t& counter) {
    for (int i = counter; i < kPrinterPageLines; ++i) printout().end();
    counter = 0;
}

bool printerBlockFailed(MessageForm form) {
    if (!platform::printer().takeError()) return false;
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
    return true;
}

void runCheckedPrinterBlock(MessageForm form, const std::function<bool(PrinterBlock&)>& body) {
    for (;;) {
        bool completed;
        {
            BlockScope scope;
            PrinterBlock block(form);
            completed = body(block);
        }
        if (completed && !printerBlockFailed(form)) return;
    }
}

void runPrinterBlock(MessageForm form, const std::function<void()>& body) {
    runCheckedPrinterBlock(form, [&](PrinterBlock&) {
        body();
        return true;
    });
}

}  // namespace orv::output
