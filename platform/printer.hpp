// The printer: one text output stream, opened at start-up and kept open.
//
// Each write reports success or failure. A failure latches an error state that makes later
// writes do nothing until the state is read; reading it clears it.
#pragma once

#include <string>
#include <string_view>

namespace orv::platform {

class Printer {
public:
    virtual ~Printer() = default;
    // Sends text untranslated. Returns false (and latches the error) when the write failed;
    // while the error is latched it does nothing and returns false.
    virtual bool write(std::string_view text) = 0;
    // Reads the error state and clears it.
    virtual bool takeError() = 0;
    // What the last failure was, for the message that ends the program.
    virtual std::string lastFailure() const = 0;
};

// For the handlers of the signals that end the program: a print interrupted in the middle
// of its write is cut back to where it began, so that the printer file holds whole lines
// only. Async-signal-safe.
void abandonUnfinishedPrint() noexcept;

// The installed printer. Until setPrinter() is called it is a printer that appends to
// "PRINTER.TXT" in the current directory (file_printer.hpp).
Printer& printer();
Printer& setPrinter(Printer& p);

}  // namespace orv::platform
