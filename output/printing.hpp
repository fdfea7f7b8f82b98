// Output options, paging on the screen, printer pages and printer blocks.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace orv::output {

inline constexpr int kPrinterPageLines = 66;

// The dialogue that routes a report: 1 screen (and optionally the printer afterwards),
// 2 printer only, 3 back to the main menu.
std::int16_t askOutputOptions();
// After a screen report: 1 when the user pressed p or P, else 0.
std::int16_t askPrint();
// Shown before every printer report; returns only after p or P.
void showPrintingNote();

// Writes the paging prompt without a line end, waits for Enter, clears the screen and sets
// the counter to 0.
void screenPageBreak(std::int16_t& counter, std::string_view prompt);
inline constexpr std::string_view kContinueListing = "Press enter to continue listing: ";
inline constexpr std::string_view kContinueListingIndented = " Press enter to continue listing: ";

// Writes 66 - counter empty lines to the printer (none when that is 0 or less) and sets the
// counter to 0.
void finishPrinterPage(std::int16_t& counter);

// The two wordings of the printer failure message.
enum class MessageForm { A, B };

// Reads and clears the printer's error state at the end of a printer block. On a failure it
// runs the recovery dialogue and returns true: the caller writes the block again.
bool printerBlockFailed(MessageForm form);

// A printer block being written; `failed()` tests it part-way.
class PrinterBlock {
public:
    explicit PrinterBlock(MessageForm form) : form_(form) {}
    // Tests the block at this point: true after a failure, when the block must be written
    // again from its first line.
    bool failed() { return printerBlockFailed(form_); }

private:
    MessageForm form_;
};

// Writes a printer block: `body` writes it (returning false when a test part-way through
// failed), then the block is tested, and after a failure the dialogue runs and the whole
// block is written again, as often as needed.
void runCheckedPrinterBlock(MessageForm form, const std::function<bool(PrinterBlock&)>& body);
// The same for a block with no test part-way.
void runPrinterBlock(MessageForm form, const std::function<void()>& body);

// True while a printer block is being written.
bool insidePrinterBlock();

}  // namespace orv::output
