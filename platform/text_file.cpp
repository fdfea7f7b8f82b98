#include "platform/text_file.hpp"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orv::platform {

namespace {

int openErrorNumber(int err) {
    switch (err) {
        case ENOENT: return 2;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return 3;
        case EMFILE:
        case ENFILE: return 4;
        default: return 5;  // EACCES, EPERM, EISDIR and the like: access denied
    }
}

const char* fileKind(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

}  // namespace

TextFile::~TextFile() { close(); }

TextFile::OpenResult TextFile::open(const std::string& path) {
    close();
    failed_ = false;
    atEnd_ = false;
    pos_ = len_ = 0;
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer; it is refused below,
    // as is anything else a read could block on or never finish with (/dev/zero).
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        int err = errno;
        // A socket cannot be opened at all (ENXIO); say what it is, as for the others.
        struct stat st {};
        if (err == ENXIO && ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            return {5, fileKind(st.st_mode)};
        }
        return {openErrorNumber(err)};
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return {5};
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return {5, fileKind(st.st_mode)};
    }
    // Reads of a regular file wait as they always do, whatever the file system makes of the
    // flag. Of the flags open() was given, F_SETFL changes only O_NONBLOCK, so 0 clears it.
    ::fcntl(fd, F_SETFL, 0);
    fd_ = fd;
    return {};
}

void TextFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool TextFile::fill() {
    if (pos_ < len_) return true;
    if (fd_ < 0 || atEnd_) return false;
    for (;;) {
        ssize_t n = ::read(fd_, buf_.data(), buf_.size());
        if (n > 0) {
            pos_ = 0;
            len_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) failed_ = true;
        atEnd_ = true;
        return false;
    }
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string executableDir() {
    char buf[PATH_MAX + 1];
    ssize_t n = ::readlink("/proc/self/exe", buf, PATH_MAX);
    if (n <= 0) return "";
    std::string path(buf, static_cast<std::size_t>(n));
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace orv::platform
