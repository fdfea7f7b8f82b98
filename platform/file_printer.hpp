// The printer as this program's machines have it: printed pages are appended to a file,
// "PRINTER.TXT" in the current directory, exactly as they would go to a line printer.
//
// The file is created at the first printed line and never truncated. Each append holds an
// advisory lock of the file (flock) while it writes, so that programs printing into the same
// file at once never mix their blocks, and an append that fails part-way is cut back to
// where it began. A file that cannot be cut back (a FIFO) keeps what had gone out.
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

    bool append(std::string_view wholeLines) override;
    std::string lastFailure() const override { return failure_; }

private:
    bool open();
    bool fail(const std::string& what, int error);

    std::string path_;
    int fd_ = -1;
    std::string failure_;
};

}  // namespace orv::platform
