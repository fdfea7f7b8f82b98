// The program run in a pseudo-terminal of its own, driven by keystrokes as a user would.
//
// A step types some keys and waits until the program is blocked reading its keyboard again
// (seen in /proc/<pid>/syscall: a read of descriptor 0) with all its output taken in, so
// that no test depends on a guessed delay and no key is typed before the program is ready
// for it (a key typed while the echo is off would never be echoed). Every wait gives up
// after kGiveUpMs, so a fault shows as a failure, not as a hung test.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "screen_model.hpp"

namespace orv::e2e {

inline constexpr int kGiveUpMs = 15000;

class PtyProgram {
public:
    // Starts `exe` with the given arguments in directory `cwd`, on a new 80x25 terminal whose
    // settings are the system's usual ones, changed by `adjust`.
    template <typename Adjust>
    PtyProgram(const std::string& exe, const std::string& cwd, Adjust adjust,
               std::vector<std::string> args = {}) {
        winsize ws{};
        ws.ws_row = ScreenModel::kRows;
        ws.ws_col = ScreenModel::kCols;
        termios t{};
        int probeMaster = -1, probeSlave = -1;
        if (::openpty(&probeMaster, &probeSlave, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty failed");
        ::tcgetattr(probeSlave, &t);
        ::close(probeMaster);
        ::close(probeSlave);
        adjust(t);
        started_ = t;

        std::vector<std::string> argvStrings{exe};
        argvStrings.insert(argvStrings.end(), args.begin(), args.end());
        pid_ = ::forkpty(&master_, nullptr, &t, &ws);
        if (pid_ < 0) throw std::runtime_error("forkpty failed");
        if (pid_ == 0) {
            std::vector<char*> argv;
            for (std::string& s : argvStrings) argv.push_back(s.data());
            argv.push_back(nullptr);
            if (::chdir(cwd.c_str()) != 0) ::_exit(126);
            ::setenv("TERM", "xterm", 1);
            ::execv(exe.c_str(), argv.data());
            ::_exit(127);
        }
    }
    PtyProgram(const std::string& exe, const std::string& cwd)
        : PtyProgram(exe, cwd, [](termios&) {}) {}

    ~PtyProgram() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            int st = 0;
            ::waitpid(pid_, &st, 0);
        }
        if (master_ >= 0) ::close(master_);
    }
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    // Types `keys` and waits until the program waits for the next key or line (or ends).
    // Returns false when it did neither in time.
    bool press(std::string_view keys) {
        type(keys);
        return waitIdle();
    }

    void type(std::string_view keys) {
        readsBefore_ = readSyscalls();
        markClears_ = model_.clears();
        markOutput_ = transcript_.size();
        std::size_t done = 0;
        while (done < keys.size()) {
            ssize_t n = ::write(master_, keys.data() + done, keys.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw std::runtime_error("typing on the pseudo-terminal failed");
            done += static_cast<std::size_t>(n);
        }
    }

    // Waits until the program is blocked reading its keyboard, after it has taken in at least
    // one read since the last keys were typed, and all it wrote is taken in.
    bool waitIdle(int timeoutMs = kGiveUpMs) {
        for (int waited = 0; waited <= timeoutMs; waited += 5) {
            if (drain(5)) continue;  // output came: look again
            if (checkExited()) {
                while (drain(20)) {
                }
                return true;
            }
            if (readSyscalls() > readsBefore_ && blockedReadingInput()) {
                if (!drain(0)) return true;
            }
        }
        return false;
    }

    // Waits for the program to end; returns its exit code, 128 + the signal that ended it,
    // or -1 when it did not end in time.
    int waitExit(int timeoutMs = kGiveUpMs) {
        for (int waited = 0; waited <= timeoutMs; waited += 5) {
            drain(5);
            if (checkExited()) {
                while (drain(20)) {
                }
                return status_;
            }
        }
        return -1;
    }

    bool exited() { return checkExited(); }
    int status() const { return status_; }

    // The terminal's settings now (those of its slave side, read through the master).
    termios settings() const {
        termios t{};
        ::tcgetattr(master_, &t);
        return t;
    }
    const termios& startedWith() const { return started_; }

    // Ends the terminal: the program sees a hang-up.
    void hangUp() {
        if (master_ >= 0) ::close(master_);
        master_ = -1;
    }

    void signal(int sig) const { ::kill(pid_, sig); }

    std::string screen() const { return model_.text(); }
    const ScreenModel& model() const { return model_; }
    // Everything the terminal was sent, and the part of it since the last keys were typed.
    const std::string& transcript() const { return transcript_; }
    std::string sinceKeys() const { return transcript_.substr(markOutput_); }
    // Screen clears since the last keys were typed: a redrawn dialogue clears once.
    int clearsSinceKeys() const { return model_.clears() - markClears_; }

private:
    // Takes in what the program wrote, waiting at most `ms` for it; true when bytes came.
    bool drain(int ms) {
        if (master_ < 0) {
            ::usleep(static_cast<useconds_t>(ms) * 1000);
            return false;
        }
        pollfd p{master_, POLLIN, 0};
        int r = ::poll(&p, 1, ms);
        if (r <= 0 || !(p.revents & POLLIN)) {
            if (r > 0 && (p.revents & (POLLHUP | POLLERR)) && ms > 0) ::usleep(ms * 1000);
            return false;
        }
        char buf[8192];
        ssize_t n = ::read(master_, buf, sizeof buf);
        if (n <= 0) return false;
        transcript_.append(buf, static_cast<std::size_t>(n));
        model_.feed(std::string_view(buf, static_cast<std::size_t>(n)));
        return true;
    }

    bool checkExited() {
        if (exited_) return true;
        int st = 0;
        pid_t r = ::waitpid(pid_, &st, WNOHANG);
        if (r != pid_) return false;
        exited_ = true;
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        return true;
    }

    // Read calls the program has made (also those of files); -1 when it cannot be told.
    long readSyscalls() const {
        std::ifstream f("/proc/" + std::to_string(pid_) + "/io");
        std::string key;
        long value = 0;
        while (f >> key >> value) {
            if (key == "syscr:") return value;
        }
        return -1;
    }

    // The program sits in a read of descriptor 0 (x86-64 and arm64 number read as 0 and 63).
    bool blockedReadingInput() const {
        std::ifstream f("/proc/" + std::to_string(pid_) + "/syscall");
        std::string number, fd;
        if (!(f >> number >> fd)) return false;
#if defined(__aarch64__)
        return number == "63" && fd == "0x0";
#else
        return number == "0" && fd == "0x0";
#endif
    }

    pid_t pid_ = -1;
    int master_ = -1;
    bool exited_ = false;
    int status_ = -1;
    termios started_{};
    ScreenModel model_;
    std::string transcript_;
    std::size_t markOutput_ = 0;
    long readsBefore_ = -1;
    int markClears_ = 0;
};

// The settings that matter to a user, compared one by one; "" when they agree.
inline std::string settingsDifference(const termios& a, const termios& b) {
    if (a.c_iflag != b.c_iflag) return "c_iflag";
    if (a.c_oflag != b.c_oflag) return "c_oflag";
    if (a.c_cflag != b.c_cflag) return "c_cflag";
    if (a.c_lflag != b.c_lflag) return "c_lflag";
    if (std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) != 0) return "c_cc";
    if (cfgetispeed(&a) != cfgetispeed(&b) || cfgetospeed(&a) != cfgetospeed(&b)) return "speed";
    return "";
}

}  // namespace orv::e2e
