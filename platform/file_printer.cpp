#include "platform/file_printer.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace orv::platform {

FilePrinter::~FilePrinter() {
    if (fd_ >= 0) ::close(fd_);
}

bool FilePrinter::append(std::string_view text) {
    if (fd_ < 0) {
        // The file is created at the first printed line, and opened again after a failure,
        // so that a printer brought back on line goes on printing.
        fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        if (fd_ < 0) {
            failure_ = "cannot open " + path_ + ": " + std::strerror(errno);
            return false;
        }
    }
    while (!text.empty()) {
        ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failure_ = "cannot write " + path_ + ": " + std::strerror(n < 0 ? errno : EIO);
            ::close(fd_);
            fd_ = -1;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

void abandonUnfinishedPrint() noexcept {}

}  // namespace orv::platform
