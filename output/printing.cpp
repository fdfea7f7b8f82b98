#include "output/printing.hpp"

#include <string>

#include "output/writer.hpp"
#include "platform/fatal.hpp"
#include "platform/printer.hpp"

namespace orv::output {

namespace {

// The printer's text on its way to the printer. Text is kept until a line ends; outside a
// block each whole line is then appended on its own, inside a block the whole block is
// appended at its end. So the printer never receives part of a line, and a block that fails
// leaves nothing of itself to be printed twice.
class PrinterText final : public Writer {
public:
    void text(std::string_view s) override { pending_ += s; }
    void end() override {
        pending_ += "\r\n";
        if (depth_ > 0) return;
        platform::Printer& p = platform::printer();
        if (!p.append(pending_)) {
            pending_.clear();
            platform::fatal(platform::kExitDeviceWriteFault,
                            "printer failure (device write fault): " + p.lastFailure());
        }
        pending_.clear();
    }

    // Starts a block and returns where its text begins. A block inside a block is part of the
    // outer one: only the outermost block goes to the printer.
    std::size_t beginBlock() {
        ++depth_;
        return pending_.size();
    }
    // Ends the block begun at `start`. The outermost block hands its whole lines (with the
    // start of a line begun before it) to the printer in one append; a line it leaves
    // unfinished waits for its end. False when the append failed: the block's text is dropped.
    bool endBlock(std::size_t start) {
        if (--depth_ > 0) return true;
        const std::size_t lastEnd = pending_.rfind("\r\n");
        if (lastEnd == std::string::npos) return true;
        const std::size_t whole = lastEnd + 2;
        if (!platform::printer().append(std::string_view(pending_).substr(0, whole))) {
            drop(start);
            return false;
        }
        pending_.erase(0, whole);
        return true;
    }
    // Drops the text of the block begun at `start`, which is written again or abandoned.
    void abandonBlock(std::size_t start) {
        --depth_;
        drop(start);
    }

private:
    void drop(std::size_t start) { pending_.resize(start); }

    std::string pending_;
    int depth_ = 0;
};

PrinterText& printerText() {
    static PrinterText t;
    return t;
}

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

Writer& printout() { return printerText(); }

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

void runCheckedPrinterBlock(MessageForm form, const std::function<bool(PrinterBlock&)>& body) {
    PrinterText& t = printerText();
    for (;;) {
        const std::size_t start = t.beginBlock();
        bool completed;
        try {
            PrinterBlock block;
            completed = body(block);
        } catch (...) {
            t.abandonBlock(start);
            throw;
        }
        if (!completed) {
            t.abandonBlock(start);
            continue;
        }
        if (t.endBlock(start)) return;
        recoveryDialogue(form);
    }
}

void runPrinterBlock(MessageForm form, const std::function<void()>& body) {
    runCheckedPrinterBlock(form, [&](PrinterBlock&) {
        body();
        return true;
    });
}

}  // namespace orv::output
