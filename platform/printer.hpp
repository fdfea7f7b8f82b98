// The printer: one text output stream, opened at start-up and kept open.
//
// The output layer hands it whole lines only, and each hand-over either puts all of its text
// on the printer or none of it, so that what was printed never ends in a broken line.
#pragma once

#include <string>
#include <string_view>

namespace orv::platform {

class Printer {
public:
    virtual ~Printer() = default;
    // Sends whole lines untranslated, all of them or none: false when they could not be
    // printed, and then nothing of them was.
    virtual bool append(std::string_view wholeLines) = 0;
    // What the last failure was, for the message that ends the program.
    virtual std::string lastFailure() const = 0;
};

// For the handlers of the signals that end the program: a print interrupted in the middle
// of its append is cut back to where it began, so that the printer file holds whole lines
// only. Async-signal-safe.
void abandonUnfinishedPrint() noexcept;

// The installed printer. Until setPrinter() is called it is a printer that appends to
// "PRINTER.TXT" in the current directory (file_printer.hpp).
Printer& printer();
Printer& setPrinter(Printer& p);

}  // namespace orv::platform
