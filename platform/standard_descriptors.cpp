#include "platform/standard_descriptors.hpp"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace orv::platform {

namespace {

bool isClosed(int fd) { return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF; }

// /dev/null on `fd`, read-only for the input and write-only for the others.
void openNullOn(int fd) {
    int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    // open() gives the lowest free number, which is `fd` itself when the descriptors below it
    // are open; they are, since they were reserved first.
    if (opened >= 0 && opened != fd) {
        ::dup2(opened, fd);
        ::close(opened);
    }
}

}  // namespace

ClosedStandardDescriptors reserveStandardDescriptors() noexcept {
    ClosedStandardDescriptors closed;
    bool* flags[3] = {&closed.input, &closed.output, &closed.error};
    for (int fd = 0; fd < 3; ++fd) {
        if (!isClosed(fd)) continue;
        *flags[fd] = true;
        openNullOn(fd);
    }
    return closed;
}

}  // namespace orv::platform
