#include "platform/terminal.hpp"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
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

// What the signal handlers tell the reads: the program went on after a stop, the window
// changed its size. A handler sets its flag and then writes a byte into the wake-up pipe, which
// every wait for input watches beside the terminal, so that no signal is lost between the
// test of the flags and the wait.
std::atomic<bool> continued{false};
std::atomic<bool> resized{false};
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<int> wakeRead{-1};
std::atomic<int> wakeWrite{-1};

void makeWakePipe() {
    static const bool made = [] {
        int p[2];
        if (::pipe(p) != 0) return false;
        for (int fd : p) {
            ::fcntl(fd, F_SETFD, FD_CLOEXEC);
            ::fcntl(fd, F_SETFL, O_NONBLOCK);
        }
        wakeRead.store(p[0]);
        wakeWrite.store(p[1]);
        return true;
    }();
    (void)made;
}

void wake() noexcept {
    int fd = wakeWrite.load();
    char b = 0;
    if (fd >= 0) (void)!::write(fd, &b, 1);  // a full pipe wakes the reader all the same
}

void drainWakePipe(int fd) {
    char buf[64];
    while (::read(fd, buf, sizeof buf) > 0) {
    }
}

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

// What the terminal showed of a line typed in line mode: with ECHOCTL, control characters
// echo as ^X; without it, as themselves.
void appendEcho(std::string& screen, const std::string& line, const termios& mode) {
    const bool caret = (mode.c_lflag & ECHOCTL) != 0;
    for (char c : line) {
        unsigned char u = static_cast<unsigned char>(c);
        if (caret && ((u < 0x20 && c != '\t') || u == 0x7f)) {
            screen += '^';
            screen += static_cast<char>(u ^ 0x40);
        } else {
            screen += c;
        }
    }
}

std::string counted(int n, const char* what) {
    std::string s = std::to_string(n) + " " + what;
    if (n != 1) s += 's';
    return s;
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
      lineMode_(lineModeSettings(original)) {
    makeWakePipe();
}

TerminalConsole::~TerminalConsole() { (void)restoreTerminal(); }

void reapplyReadingMode() noexcept {
    int fd = readingFd.load();
    const termios* t = readingMode.load();
    if (fd >= 0 && t != nullptr) ::tcsetattr(fd, TCSANOW, t);
}

void noteContinued() noexcept {
    reapplyReadingMode();
    continued.store(true);
    wake();
}

void noteResized() noexcept {
    resized.store(true);
    wake();
}

void TerminalConsole::flush() {
    if (pending_.empty()) return;
    bool written = writeAll(out_, pending_);
    int error = errno;
    pending_.clear();
    if (!written) failScreenWrite(out_, error);
}

int TerminalConsole::restoreTerminal() noexcept {
    int error = 0;
    if (!pending_.empty() && !writeAll(out_, pending_)) error = errno;
    pending_.clear();
    // No reading mode is set again from here on, should a continue come in the middle.
    readingMode.store(nullptr);
    if (mode_ != Mode::AsFound) {
        // TCSADRAIN: the last screen is on the terminal before its settings change back.
        while (::tcsetattr(in_, TCSADRAIN, &original_) != 0 && errno == EINTR) {
        }
        mode_ = Mode::AsFound;
    }
    return error;
}

void TerminalConsole::enter(Mode mode) {
    if (mode == mode_) return;
    const termios& t = mode == Mode::Key ? keyMode_ : lineMode_;
    // Named before it is set: a stop and continue in between sets the new mode, not the old.
    readingFd.store(in_);
    readingMode.store(&t);
    // TCSANOW keeps what the user typed ahead; a failure here shows at the read that follows.
    while (::tcsetattr(in_, TCSANOW, &t) != 0 && errno == EINTR) {
    }
    mode_ = mode;
}

void TerminalConsole::inputEnded() { endProgram(kExitInputEnded, "input ended"); }

void TerminalConsole::clearScreen() {
    pending_ += kClearScreen;
    shown_.clear();
}

void TerminalConsole::write(std::string_view text) {
    pending_ += text;
    shown_ += text;
    if (pending_.size() > 8192) flush();
}

void TerminalConsole::lineEnd() {
    pending_ += "\r\n";
    shown_ += "\r\n";
}

void TerminalConsole::redraw() {
    pending_.assign(kClearScreen);
    pending_ += shown_;
    flush();
}

TerminalConsole::Woken TerminalConsole::awaitInput(bool resizeToo) {
    for (;;) {
        if (continued.exchange(false)) redraw();
        if (resizeToo && resized.exchange(false)) return Woken::Resized;
        const int wakeFd = wakeRead.load();
        pollfd p[2] = {{in_, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        int r = ::poll(p, wakeFd >= 0 ? 2 : 1, -1);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return Woken::Input;  // the read that follows tells what is wrong
        if (wakeFd >= 0 && p[1].revents != 0) drainWakePipe(wakeFd);
        // Input, or a hang-up or error, which the read that follows tells.
        if (p[0].revents != 0) return Woken::Input;
    }
}

int TerminalConsole::readByte(int timeoutMs) {
    for (;;) {
        if (timeoutMs < 0) {
            (void)awaitInput(false);
        } else {
            pollfd p{in_, POLLIN, 0};
            int r = ::poll(&p, 1, timeoutMs);
            if (r < 0 && errno == EINTR) continue;
            if (r == 0) return -2;
            if (r < 0) return -1;
            // POLLHUP with nothing to read is the hang-up; read() below tells.
        }
        unsigned char b = 0;
        ssize_t n = ::read(in_, &b, 1);
        if (n == 1) return b;
        // EAGAIN only when someone made the descriptor non-blocking: wait for it again.
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        return -1;  // 0: end of input (Ctrl-D, hang-up); -1: EIO after a hang-up and the like
    }
}

void TerminalConsole::waitForWindowSize(int columns, int lines) {
    resized.store(false);
    for (;;) {
        winsize ws{};
        // A terminal that does not tell its size (0 x 0) is not known to be too small.
        if (::ioctl(out_, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return;
        if (ws.ws_col >= columns && ws.ws_row >= lines) return;
        clearScreen();
        lineEnd();
        write(" This terminal has " + counted(ws.ws_col, "column") + " and " +
              counted(ws.ws_row, "line") + ";");
        lineEnd();
        write(" orvantis needs " + counted(columns, "column") + " and " + counted(lines, "line") +
              ".");
        lineEnd();
        lineEnd();
        write(" Make the window larger, or press a key to go on.");
        enter(Mode::Key);
        flush();
        if (awaitInput(true) == Woken::Resized) continue;  // look at the new size
        (void)readKey();
        return;
    }
}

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
        int b = readByte(-1);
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
        int b = readByte(kSequenceWaitMs);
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
        (void)awaitInput(false);
        // In canonical mode one read returns at most one line.
        ssize_t n = ::read(in_, buf, sizeof buf);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n <= 0) {
            // Ctrl-D on an empty line, or a hang-up. A line ended by Ctrl-D alone still counts.
            if (line.empty()) inputEnded();
            break;
        }
        line.append(buf, static_cast<std::size_t>(n));
        if (line.back() == '\n') break;
        // Ctrl-D in the middle of a line hands over what was typed so far; the line goes on.
    }
    const bool ended = !line.empty() && line.back() == '\n';
    if (ended) line.pop_back();
    appendEcho(shown_, line, lineMode_);
    if (ended) shown_ += "\r\n";  // the echoed line end
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

}  // namespace orv::platform
