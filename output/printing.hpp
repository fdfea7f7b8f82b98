// Output options, paging on the screen, and printing a report's pages.
#pragma once

#include <cstdint>
#include <string_view>

#include "output/printer_pages.hpp"

namespace orv::output {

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

// Sends a report to the installed printer in one piece. When the printer fails inside a
// printer block, the recovery dialogue of the block's message form runs, and after Enter the
// report is printed on from the first line of the page that failed: the pages printed whole
// before it stay printed and are not printed twice. So the report ends up in the printer
// once, in whole pages, however often the printer fails (a printer that cannot take back
// what it received, a FIFO, gets the lines of the failed page again, as a line printer would).
// A failure outside every block ends the program with error 160, the printer holding the
// pages printed whole before it.
void print(const PrinterPages& pages);

}  // namespace orv::output
