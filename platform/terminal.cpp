#include "platform/terminal.hpp"

#include <atomic>
#include <cerrno>
#include <poll.h>
#include <unistd.h>

#include "platform/fatal.hpp"
#include "platform/key_decoder.hpp"
#include "platform/stream_console.hpp"

namespace orv::platform {

namespace {

// The terminal and the settings of the read in progress, for reapplyReadingMode().
std::atomic<int> readingFd{-1};
std::atomic<const termios*> readingMode{nullptr};
static_assert(std::atomic<const termios*>::is_always_lock_free);

// The mode a read is done in is set only for that read; both keep what the user's terminal
// had for everything else (its erase and kill characters, its speed, its character size).
termios common(const termios& original) {
    termios t = original;
    t.c_lflag |= ISIG;        // Ctrl-C and Ctrl-\ still interrupt the program
    t.c_iflag |= ICRNL;       // Enter reads as a line end in both modes
    t.c_iflag &= ~INLCR;
    t.c_iflag &= ~IGNCR;
    t.c_oflag |= OPOST | ONLCR;  // echoed line ends return the cursor to the left margin
    return t;
}

// -1 at end of input or hang-up, -2 when nothing came within `timeoutMs` (only when it is
// not negative), otherwise the byte.
int readByte(int fd, int timeoutMs) {
    for (;;) {
        if (timeoutMs >= 0) {
            pollfd p{fd, POLLIN, 0};
            int r = ::poll(&p, 1, timeoutMs);
            if (r < 0 && errno == EINTR) continue;
            if (r == 0) return -2;
            if (r < 0) return -1;
            // POLLHUP with nothing to read is the hang-up; read() below tells.
        }
        unsigned char b = 0;
        ssize_t n = ::read(fd, &b, 1);
        if (n == 1) return b;
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // Only when someone made the descriptor non-blocking: wait for it.
            pollfd p{fd, POLLIN, 0};
            (void)::poll(&p, 1, -1);
            continue;
        }
        return -1;  // 0: end of input (Ctrl-D, hang-up); -1: EIO after a hang-up and the like
    }
}

}  // namespace

termios keyModeSettings(const termios& original) {
    termios t = common(original);
    t.c_lflag &= ~(ICANON | ECHO | ECHONL);
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    return t;
}

termios lineModeSettings(const termios& original) {
    termios t = common(original);
    t.c_lflag |= ICANON | ECHO | ECHOE | ECHOK;
    return t;
}

TerminalConsole::TerminalConsole(int in, int out, const termios& original)
    : in_(in),
      out_(out),
      original_(original),
      keyMode_(keyModeSettings(original)),
      lineMode_(lineModeSettings(original)) {}

TerminalConsole::~TerminalConsole() { restoreTerminal(); }

void reapplyReadingMode() {
    int fd = readingFd.load();
    const termios* t = readingMode.load();
    if (fd >= 0 && t != nullptr) ::tcsetattr(fd, TCSANOW, t);
}

void TerminalConsole::flush() {
    if (!pending_.empty()) writeAll(out_, pending_);
    pending_.clear();
}

void TerminalConsole::restoreTerminal() {
    flush();
    if (mode_ != Mode::AsFound) {
        // TCSADRAIN: the last screen is on the terminal before its settings change back.
        while (::tcsetattr(in_, TCSADRAIN, &original_) != 0 && errno == EINTR) {
        }
        mode_ = Mode::AsFound;
    }
    readingMode.store(nullptr);
}

void TerminalConsole::enter(Mode mode) {
    if (mode == mode_) return;
    const termios& t = mode == Mode::Key ? keyMode_ : lineMode_;
    // TCSANOW keeps what the user typed ahead; a failure here shows at the read that follows.
    while (::tcsetattr(in_, TCSANOW, &t) != 0 && errno == EINTR) {
    }
    mode_ = mode;
    readingFd.store(in_);
    readingMode.store(&t);
}

void TerminalConsole::inputEnded() { endProgram(kExitInputEnded, "input ended"); }

void TerminalConsole::clearScreen() { pending_ += kClearScreen; }

void TerminalConsole::write(std::string_view text) {
    pending_ += text;
    if (pending_.size() > 8192) flush();
}

void TerminalConsole::lineEnd() { pending_ += "\r\n"; }

Key TerminalConsole::readKey() {
    // The terminal is in key mode before the prompt shows, so that whatever is typed once
    // the prompt is seen is read the way the prompt expects.
    enter(Mode::Key);
    flush();
    // Bytes left over from the last read, when a key ended before a byte that came with it
    // (a control key typed in the middle of an escape sequence): that byte is the next key.
    std::string bytes = std::move(keyBytesAhead_);
    keyBytesAhead_.clear();
    if (bytes.empty()) {
        int b = readByte(in_, -1);
        if (b < 0) inputEnded();
        bytes.push_back(static_cast<char>(b));
    }
    // The rest of an escape sequence is read byte by byte, so that nothing typed after the
    // key is taken from the terminal before the line mode could edit it.
    for (;;) {
        DecodedKey d = decodeKey(bytes, false);
        if (d.complete) {
            keyBytesAhead_ = bytes.substr(d.consumed);
            return d.key;
        }
        int b = readByte(in_, kSequenceWaitMs);
        if (b == -1) inputEnded();
        if (b == -2) return decodeKey(bytes, true).key;
        bytes.push_back(static_cast<char>(b));
    }
}

std::string TerminalConsole::readLine() {
    // Line mode before the prompt shows: a line typed as soon as the prompt is seen is
    // echoed and can be edited.
    enter(Mode::Line);
    flush();
    std::string line;
    char buf[1024];
    for (;;) {
        // In canonical mode one read returns at most one line.
        ssize_t n = ::read(in_, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{in_, POLLIN, 0};
            (void)::poll(&p, 1, -1);
            continue;
        }
        if (n <= 0) {
            // Ctrl-D on an empty line, or a hang-up. A line ended by Ctrl-D alone still counts.
            if (line.empty()) inputEnded();
            break;
        }
        line.append(buf, static_cast<std::size_t>(n));
        if (line.back() == '\n') {
            line.pop_back();
            break;
        }
        // Ctrl-D in the middle of a line hands over what was typed so far; the line goes on.
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace orv::platform
