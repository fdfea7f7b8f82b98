// The printer as this program's machines have it: printed pages are appended to a file,
// "PRINTER.TXT" in the current directory, exactly as they would go to a line printer.
#pragma once

#include <string>

#include "platform/printer.hpp"

namespace orv::platform {

class FilePrinter : public Printer {
public:
    explicit FilePrinter(std::string path = "PRINTER.TXT") : path_(std::move(path)) {}
    ~FilePrinter() override;

    bool append(std::string_view wholeLines) override;
    std::string lastFailure() const override { return failure_; }

private:
    std::string path_;
    int fd_ = -1;
    std::string failure_;
};

}  // namespace orv::platform
