#include "platform/stream_console.hpp"

#include <cerrno>
#include <unistd.h>

#include "platform/fatal.hpp"

namespace orv::platform {

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

StreamConsole::~StreamConsole() { flush(); }

void StreamConsole::flush() {
    if (!pending_.empty()) writeAll(out_, pending_);
    pending_.clear();
}

void StreamConsole::clearScreen() { pending_ += kClearScreen; }

void StreamConsole::write(std::string_view text) {
    pending_ += text;
    if (pending_.size() > 8192) flush();
}

void StreamConsole::lineEnd() { pending_ += '\n'; }

int StreamConsole::nextByte() {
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
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace orv::platform
