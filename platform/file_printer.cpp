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

// The append in progress, for abandonUnfinishedPrint(): the descriptor it writes to (-1 when
// none, or when the file cannot be cut back) and the size of the file when it began.
std::atomic<int> appendingFd{-1};
std::atomic<off_t> appendStart{0};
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

}  // namespace

FilePrinter::~FilePrinter() {
    if (fd_ >= 0) ::close(fd_);
}

bool FilePrinter::open() {
    // Not blocking in open(): a FIFO without a reader fails with ENXIO instead of waiting for
    // one. The writes then block as usual.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd_ < 0) return fail("cannot open ", errno);
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags < 0 || ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        return fail("cannot open ", error);
    }
    return true;
}

bool FilePrinter::fail(const std::string& what, int error) {
    failure_ = what + path_ + ": " + std::strerror(error);
    return false;
}

bool FilePrinter::append(std::string_view text) {
    if (text.empty()) return true;
    // The file is created at the first printed line, and opened again after a failure, so
    // that a printer brought back on line goes on printing.
    if (fd_ < 0 && !open()) return false;

    lock(fd_);
    struct stat st {};
    const bool cuttable = ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode);
    const off_t start = cuttable ? st.st_size : 0;
    if (cuttable) {
        appendStart.store(start);
        appendingFd.store(fd_);
    }
    int error = 0;
    while (!text.empty()) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
        if (cuttable && appendingFd.load() != fd_) {
            // A signal handler abandoned this append and was returned from.
            error = EINTR;
            break;
        }
    }
    appendingFd.store(-1);
    if (error == 0) {
        unlock(fd_);
        return true;
    }
    if (cuttable) cutBack(fd_, start);
    unlock(fd_);
    ::close(fd_);
    fd_ = -1;
    return fail("cannot write ", error);
}

void abandonUnfinishedPrint() noexcept {
    const int fd = appendingFd.exchange(-1);
    if (fd < 0) return;
    const int saved = errno;
    cutBack(fd, appendStart.load());
    errno = saved;
}

}  // namespace orv::platform
