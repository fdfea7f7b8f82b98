/*
 * Holds the process-wide printer, built on first use, and hands back the one replaced so a caller
 * can reinstall it.
 */
#include "platform/printer.hpp"

#include "platform/file_printer.hpp"

namespace orv::platform {

namespace {
Printer* installed = nullptr;
}

Printer& printer() {
    if (installed == nullptr) {
        static FilePrinter printerFile;
        installed = &printerFile;
    }
    return *installed;
}

Printer& setPrinter(Printer& p) {
    Printer& previous = printer();
    installed = &p;
    return previous;
}

}  // namespace orv::platform
