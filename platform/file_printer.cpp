#include "platform/file_printer.hpp"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::platform {

namespace {

// The report being written, for abandonUnfinishedPrint(): the descriptor it goes to (-1 when
// none, or when the file cannot be cut back) and the size the file may be cut back to, the end
// of the report's last page that went out whole.
std::atomic<int> printingFd{-1};
std::atomic<off_t> wholePagesEnd{0};
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<off_t>::is_always_lock_free,
              "read by a signal handler");

void cutBack(int fd, off_t size) noexcept {
    while (::ftruncate(fd, size) != 0 && errno == EINTR) {
    }
}

// Waits for the lock. A file system that has no locks still prints, unlocked.
void lock(int fd) {
    while (::flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
}

void unlock(int fd) { (void)::flock(fd, LOCK_UN); }

// The end of the last page in `pageEnds` that lies within the first `written` bytes.
std::size_t lastWholePage(std::span<const std::size_t> pageEnds, std::size_t written) {
    std::size_t end = 0;
    for (std::size_t e : pageEnds) {
        if (e > written) break;
        end = e;
    }
    return end;
}

// How often a report looks again for the file the path names when it was renamed while the
// report waited for its lock; after that it is printed into the file it holds.
constexpr int kReopenings = 8;

}  // namespace

FilePrinter::~FilePrinter() { close(); }

void FilePrinter::close() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool FilePrinter::open() {
    // Not blocking in open(): a FIFO without a reader fails with ENXIO instead of waiting for
    // one. The writes then block as usual.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd_ < 0) return false;
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        close();
        errno = error;
        return false;
    }
    return true;
}

bool FilePrinter::pathNamesOpenFile() const noexcept {
    struct stat named {}, open {};
    return ::stat(path_.c_str(), &named) == 0 && ::fstat(fd_, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
}

bool FilePrinter::openAndLock() {
    for (int look = 0;; ++look) {
        // The file is created at the first printed line, opened again after a failure (so that
        // a printer brought back on line goes on printing), and again when the path names
        // another file or none (the user deleted or renamed it to start afresh).
        if (fd_ >= 0 && !pathNamesOpenFile()) close();
        if (fd_ < 0 && !open()) return false;
        lock(fd_);
        if (look == kReopenings || pathNamesOpenFile()) return true;
        unlock(fd_);
        close();
    }
}

std::size_t FilePrinter::fail(const std::string& what, int error, std::size_t reached) {
    failure_ = what + path_ + ": " + std::strerror(error);
    return reached;
}

std::size_t FilePrinter::print(std::string_view text, std::span<const std::size_t> pageEnds) {
    if (text.empty()) return 0;
    if (!openAndLock()) return fail("cannot open ", errno, 0);

    struct stat st {};
    const bool cuttable = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
    const off_t start = cuttable ? st.st_size : 0;
    if (cuttable) {
        wholePagesEnd.store(start);
        printingFd.store(fd_);
    }
    std::size_t written = 0;
    int error = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        written += static_cast<std::size_t>(n);
        if (!cuttable) continue;
        if (printingFd.load() != fd_) {
            // A signal handler abandoned this report and was returned from.
            error = EINTR;
            break;
        }
        wholePagesEnd.store(start + static_cast<off_t>(lastWholePage(pageEnds, written)));
    }
    printingFd.store(-1);
    if (error == 0) {
        unlock(fd_);
        return text.size();
    }
    if (cuttable) cutBack(fd_, start + static_cast<off_t>(lastWholePage(pageEnds, written)));
    unlock(fd_);
    close();
    return fail("cannot write ", error, written);
}

void abandonUnfinishedPrint() noexcept {
    const int fd = printingFd.exchange(-1);
    if (fd < 0) return;
    const int saved = errno;
    cutBack(fd, wholePagesEnd.load());
    errno = saved;
}

}  // namespace orv::platform
