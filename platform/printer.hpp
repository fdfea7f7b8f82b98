// The printer: one text output stream, named at start-up, that receives whole printed reports.
//
// A report is handed over in one call, as the 66-line pages it is made of, and what the printer
// keeps of it is whole pages only: all of them, or, when printing fails part-way, the pages that
// went out whole before the failure. So the page grid of what was printed never breaks.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace orv::platform {

class Printer {
public:
    virtual ~Printer() = default;
    // Sends a report untranslated: `text` is its pages one after the other, page i ending at
    // byte pageEnds[i] of it (the last at text.size()). Returns how far into `text` the printer
    // got before it failed, text.size() when all of it was printed. After a failure the
    // printer holds the pages that ended at or before that point and nothing of the page it
    // failed in (a printer that cannot take back what it received, a FIFO, keeps that too).
    virtual std::size_t print(std::string_view text, std::span<const std::size_t> pageEnds) = 0;
    // A report of one page: all of its whole lines, or none (false) when they could not be
    // printed.
    bool append(std::string_view wholeLines) {
        const std::size_t end[1] = {wholeLines.size()};
        return print(wholeLines, end) == wholeLines.size();
    }
    // What the last failure was, for the message that ends the program.
    virtual std::string lastFailure() const = 0;
};

// For the handlers of the signals that end the program: a print interrupted in the middle
// of its report is cut back to the end of its last whole page, so that the printer file holds
// whole pages only. Async-signal-safe.
void abandonUnfinishedPrint() noexcept;

// The installed printer. Until setPrinter() is called it is a printer that appends to
// "PRINTER.TXT" in the current directory (file_printer.hpp).
Printer& printer();
Printer& setPrinter(Printer& p);

}  // namespace orv::platform
