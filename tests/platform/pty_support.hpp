// A pseudo-terminal made by a test, so that the terminal console and the program can be
// driven as from a keyboard without the test needing a terminal of its own.
#pragma once

#include <cstring>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace orv::testing {

// How long a test waits for something that should come at once before it gives up, so that
// a fault shows as a failure rather than a hung test.
inline constexpr int kGiveUpMs = 20000;

class Pty {
public:
    // A terminal with the system's usual settings, changed by `adjust`.
    template <typename Adjust>
    explicit Pty(Adjust adjust) {
        if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty failed");
        termios t{};
        ::tcgetattr(slave_, &t);
        adjust(t);
        ::tcsetattr(slave_, TCSANOW, &t);
    }
    Pty() : Pty([](termios&) {}) {}
    ~Pty() {
        closeSlave();
        closeMaster();
    }
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    int master() const { return master_; }
    int slave() const { return slave_; }
    void closeMaster() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }
    void closeSlave() {
        if (slave_ >= 0) ::close(slave_);
        slave_ = -1;
    }

    termios settings() const {
        termios t{};
        ::tcgetattr(slave_ >= 0 ? slave_ : master_, &t);
        return t;
    }

    // Types `bytes` on the keyboard.
    void type(const std::string& bytes) const {
        if (::write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("write to the pseudo-terminal failed");
    }

    // Everything the terminal has shown since the start (what is there now).
    const std::string& shown() {
        drain(0);
        return shown_;
    }

    // Waits until the terminal shows `text` after position `from` of shown(). Returns the
    // position just after it, or std::string::npos when it did not come.
    std::size_t waitFor(const std::string& text, std::size_t from = 0) {
        for (int waited = 0;; waited += 50) {
            std::size_t at = shown_.find(text, from);
            if (at != std::string::npos) return at + text.size();
            if (waited >= kGiveUpMs) return std::string::npos;
            drain(50);
        }
    }

    // Waits until `holds` is true of the terminal's settings (the reader has switched mode).
    template <typename Holds>
    bool waitForSettings(Holds holds) {
        for (int waited = 0; waited < kGiveUpMs; waited += 5) {
            termios t = settings();
            if (holds(t)) return true;
            drain(5);
        }
        return false;
    }

    // Reads what the terminal was sent, waiting at most `ms` for the first bytes.
    void drain(int ms) {
        if (master_ < 0) {
            ::usleep(ms * 1000);
            return;
        }
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0 || !(p.revents & POLLIN)) return;
        char buf[4096];
        ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) shown_.append(buf, static_cast<std::size_t>(n));
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string shown_;
};

// The settings that matter to a user, compared one by one so a failure says which.
inline bool sameSettings(const termios& a, const termios& b, std::string* difference) {
    auto differs = [&](const char* what) {
        if (difference) *difference = what;
        return false;
    };
    if (a.c_iflag != b.c_iflag) return differs("c_iflag");
    if (a.c_oflag != b.c_oflag) return differs("c_oflag");
    if (a.c_cflag != b.c_cflag) return differs("c_cflag");
    if (a.c_lflag != b.c_lflag) return differs("c_lflag");
    if (std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) != 0) return differs("c_cc");
    if (cfgetispeed(&a) != cfgetispeed(&b) || cfgetospeed(&a) != cfgetospeed(&b))
        return differs("speed");
    return true;
}

// Settings a little unlike the usual ones, so that putting back "the usual" instead of what
// was found shows: Enter sends CR untranslated, the erase key is Ctrl-H, no ^X echo, and
// non-canonical reads would wait for 3 bytes.
inline void unusualSettings(termios& t) {
    t.c_iflag &= ~ICRNL;
    t.c_lflag &= ~ECHOCTL;
    t.c_cc[VERASE] = 0x08;
    t.c_cc[VMIN] = 3;
    t.c_cc[VTIME] = 7;
}

}  // namespace orv::testing
