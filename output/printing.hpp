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

// A printer block: a stretch of a report that reaches the printer whole or not at all. Its
// text is kept until the block ends and then handed to the printer in one append; when that
// fails, the recovery dialogue runs in the block's message form and the block is written again
// from its first line, as often as needed.
class PrinterBlock {
public:
    // A test part-way through the block. Nothing of the block has been printed yet, so there
    // is nothing that could have failed: the block is tested at its end.
    bool failed() const { return false; }
};

// Writes a printer block: `body` writes it, returning false to have it written again from
// its first line (the text it wrote is dropped).
void runCheckedPrinterBlock(MessageForm form, const std::function<bool(PrinterBlock&)>& body);
// The same for a block with no test part-way.
void runPrinterBlock(MessageForm form, const std::function<void()>& body);

}  // namespace orv::output
