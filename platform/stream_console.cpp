/*
 * Collects screen output in memory and serves keys and lines from one shared input buffer. Both
 * kinds of read flush first, so a prompt is written out before the program waits for its answer.
 * Bytes that one read leaves in the buffer go to the next, whether key or line.
 */
#include "platform/stream_console.hpp"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include "platform/fatal.hpp"

namespace orv::platform {

bool writeAll(int fd, std::string_view data) noexcept {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A terminal shared with a program that made it non-blocking.
            pollfd p{fd, POLLOUT, 0};
            (void)::poll(&p, 1, -1);
            continue;
        }
        // A write of 0 bytes sets no errno, and a leftover 0 would make flushQuietly() report
        // success.
        if (n == 0) errno = EIO;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

StreamConsole::~StreamConsole() { (void)flushQuietly(); }

int StreamConsole::flushQuietly() noexcept {
    if (pending_.empty()) return 0;
    int error = writeAll(out_, pending_) ? 0 : errno;
    pending_.clear();
    return error;
}

void StreamConsole::flush() {
    if (int error = flushQuietly(); error != 0) failScreenWrite(out_, error);
}

void StreamConsole::clearScreen() { pending_ += kClearScreen; }

void StreamConsole::write(std::string_view text) {
    pending_ += text;
    if (pending_.size() > 8192) flush();
}

void StreamConsole::lineEnd() { pending_ += '\n'; }

int StreamConsole::nextByte() {
    // inBuf_ is unsigned, so byte 0xFF comes back as 255 and cannot be mistaken for the -1 of end
    // of input.
    if (inPos_ < inLen_) return inBuf_[inPos_++];
    for (;;) {
        ssize_t n = ::read(in_, inBuf_, sizeof inBuf_);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return -1;
        inPos_ = 0;
        inLen_ = static_cast<std::size_t>(n);
        return inBuf_[inPos_++];
    }
}

Key StreamConsole::readKey() {
    flush();
    int b = nextByte();
    if (b < 0) endProgram(kExitInputEnded, "input ended");
    return Key{false, static_cast<char>(b)};
}

std::string StreamConsole::readLine() {
    flush();
    std::string line;
    for (;;) {
        int b = nextByte();
        if (b < 0) {
            if (line.empty()) endProgram(kExitInputEnded, "input ended");
            break;  // a last line without its LF still counts
        }
        if (b == '\n') break;
        line.push_back(static_cast<char>(b));
    }
    // Only one CR is dropped: ab CR CR LF gives ab CR, and ab CR at end of input gives ab.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace orv::platform
