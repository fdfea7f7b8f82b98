// The printer as this program's machines have it: printed pages are appended to a file,
// "PRINTER.TXT" in the current directory, exactly as they would go to a line printer.
//
// The file is created at the first printed line and never truncated. Each report is written
// under an advisory lock of the file (flock) held from its first byte to its last, so that
// programs printing into the same file at once never mix their reports, and a report whose
// printing fails part-way is cut back to the end of its last whole page. A file that cannot
// be cut back (a FIFO) keeps what had gone out.
//
// The file is the one the path names when a report begins: when PRINTER.TXT was deleted or
// renamed since the last report, the next one goes to a new PRINTER.TXT.
#pragma once

#include <string>

#include "platform/printer.hpp"

namespace orv::platform {

class FilePrinter : public Printer {
public:
    explicit FilePrinter(std::string path = "PRINTER.TXT") : path_(std::move(path)) {}
    ~FilePrinter() override;
    FilePrinter(const FilePrinter&) = delete;
    FilePrinter& operator=(const FilePrinter&) = delete;

    std::size_t print(std::string_view text, std::span<const std::size_t> pageEnds) override;
    std::string lastFailure() const override { return failure_; }

private:
    bool open();
    void close() noexcept;
    // True when the path still names the file that is open.
    bool pathNamesOpenFile() const noexcept;
    // Opens the file the path names and locks it; false when it cannot be opened.
    bool openAndLock();
    std::size_t fail(const std::string& what, int error, std::size_t reached);

    std::string path_;
    int fd_ = -1;
    std::string failure_;
};

}  // namespace orv::platform
