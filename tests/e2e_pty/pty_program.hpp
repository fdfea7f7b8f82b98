// The program run in a pseudo-terminal of its own, driven by keystrokes as a user would.
//
// A step types some keys and waits until the program is blocked reading its keyboard again
// (seen in /proc/<pid>/syscall: a read of descriptor 0 or the wait before it) with all its
// output taken in, so that no test depends on a guessed delay and no key is typed before the
// program is ready for it (a key typed while the echo is off would never be echoed). Every
// wait gives up after kGiveUpMs, so a fault shows as a failure, not as a hung test.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <pty.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "screen_model.hpp"

namespace orv::e2e {

inline constexpr int kGiveUpMs = 15000;

// How the program is started: the size of its terminal, and whether it runs as a job of a
// shell. Without job control the program is the session leader of its terminal, as under
// forkpty(); its process group then belongs to no shell, so the kernel never stops it with
// SIGTSTP. With job control a small stand-in for a shell leads the session and runs the
// program as the foreground job in a process group of its own, as an interactive shell does.
struct Launch {
    std::vector<std::string> args;
    int columns = ScreenModel::kCols;
    int lines = ScreenModel::kRows;
    bool jobControl = false;
};

class PtyProgram {
public:
    // Starts `exe` in directory `cwd` on a new terminal whose settings are the system's usual
    // ones, changed by `adjust`. No core file is written if it crashes.
    template <typename Adjust>
    PtyProgram(const std::string& exe, const std::string& cwd, Adjust adjust, Launch launch) {
        winsize ws{};
        ws.ws_row = static_cast<unsigned short>(launch.lines);
        ws.ws_col = static_cast<unsigned short>(launch.columns);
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
        argvStrings.insert(argvStrings.end(), launch.args.begin(), launch.args.end());
        int report[2] = {-1, -1};  // from the stand-in shell: the program's pid, its wait status
        if (launch.jobControl && ::pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        pid_t child = ::forkpty(&master_, nullptr, &t, &ws);
        if (child < 0) throw std::runtime_error("forkpty failed");
        if (child == 0) {
            rlimit noCore{0, 0};
            ::setrlimit(RLIMIT_CORE, &noCore);
            if (launch.jobControl) runAsJob(report[1]);
            std::vector<char*> argv;
            for (std::string& s : argvStrings) argv.push_back(s.data());
            argv.push_back(nullptr);
            if (::chdir(cwd.c_str()) != 0) ::_exit(126);
            ::setenv("TERM", "xterm", 1);
            ::execv(exe.c_str(), argv.data());
            ::_exit(127);
        }
        pid_ = child;
        if (launch.jobControl) {
            ::close(report[1]);
            shell_ = child;
            report_ = report[0];
            pid_ = -1;
            pollfd p{report_, POLLIN, 0};
            if (::poll(&p, 1, kGiveUpMs) == 1) {
                pid_t program = -1;
                if (::read(report_, &program, sizeof program) == sizeof program) pid_ = program;
            }
            if (pid_ < 0) throw std::runtime_error("the stand-in shell did not start the program");
            ::fcntl(report_, F_SETFL, O_NONBLOCK);
        }
    }
    template <typename Adjust>
    PtyProgram(const std::string& exe, const std::string& cwd, Adjust adjust,
               std::vector<std::string> args = {})
        : PtyProgram(exe, cwd, adjust, Launch{std::move(args)}) {}
    PtyProgram(const std::string& exe, const std::string& cwd)
        : PtyProgram(exe, cwd, [](termios&) {}) {}

    ~PtyProgram() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            int st = 0;
            if (shell_ < 0) ::waitpid(pid_, &st, 0);
        }
        if (shell_ > 0) ::waitpid(shell_, nullptr, 0);
        if (report_ >= 0) ::close(report_);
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

    // Marks the point from which sinceKeys(), clearsSinceKeys() and the waits count.
    void mark() {
        readsBefore_ = readSyscalls();
        markClears_ = model_.clears();
        markOutput_ = transcript_.size();
    }

    void type(std::string_view keys) {
        mark();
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

    // Waits until the terminal was sent `text` since the mark and the program waits for its
    // keyboard again, with nothing more to take in; for what comes without a key (a screen
    // drawn again after a continue or a resize).
    bool waitShown(std::string_view text, int timeoutMs = kGiveUpMs) {
        for (int waited = 0; waited <= timeoutMs; waited += 5) {
            if (drain(5)) continue;
            if (checkExited()) return false;
            if (transcript_.find(text, markOutput_) != std::string::npos && blockedReadingInput() &&
                !drain(0))
                return true;
        }
        return false;
    }

    // Waits until the program is stopped (true) or gives up (false).
    bool waitStopped(int timeoutMs = kGiveUpMs) {
        for (int waited = 0; waited <= timeoutMs; waited += 5) {
            if (processState() == 'T') return true;
            drain(5);
        }
        return false;
    }

    // Gives the terminal a new size; the program gets SIGWINCH.
    void resize(int columns, int lines) {
        mark();
        winsize ws{};
        ws.ws_row = static_cast<unsigned short>(lines);
        ws.ws_col = static_cast<unsigned short>(columns);
        ::ioctl(master_, TIOCSWINSZ, &ws);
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
    // The wait status itself, once it ended: tells an exit with 128 + n from a death by n.
    int waitStatus() const { return waitStatus_; }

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
    // The program's state letter in /proc (R, S, T stopped, ...), for the message of a failure.
    char state() const { return processState(); }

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
        if (shell_ > 0) {
            if (::read(report_, &st, sizeof st) != sizeof st) return false;
        } else if (::waitpid(pid_, &st, WNOHANG) != pid_) {
            return false;
        }
        exited_ = true;
        waitStatus_ = st;
        status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
        return true;
    }

    // The stand-in shell, in the child of forkpty(): starts the program as the foreground job
    // of the terminal, reports its pid, waits for its end and reports its wait status. A stop
    // of the program is not waited for, so the program stays the foreground job.
    static void runAsJob(int report) {
        pid_t program = ::fork();
        if (program < 0) ::_exit(125);
        if (program > 0) {
            ::setpgid(program, program);
            (void)!::write(report, &program, sizeof program);
            int st = 0;
            while (::waitpid(program, &st, 0) < 0 && errno == EINTR) {
            }
            (void)!::write(report, &st, sizeof st);
            ::_exit(0);
        }
        ::setpgid(0, 0);
        ::signal(SIGTTOU, SIG_IGN);  // a background group taking the terminal is told to stop
        ::tcsetpgrp(STDIN_FILENO, ::getpid());
        ::signal(SIGTTOU, SIG_DFL);
    }

    // The state letter of /proc/<pid>/stat: R, S, T (stopped), Z, ...; 0 when unknown.
    char processState() const {
        std::ifstream f("/proc/" + std::to_string(pid_) + "/stat");
        std::string stat((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        std::size_t close = stat.rfind(')');
        return close != std::string::npos && close + 2 < stat.size() ? stat[close + 2] : 0;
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

    // The program waits for its keyboard: it sits in a read of descriptor 0, or in the wait
    // for input without a time limit that watches the terminal and the wake-up pipe of its
    // signal handlers (poll or ppoll of two descriptors). The short wait for the rest of an
    // escape sequence has a time limit and does not count.
    bool blockedReadingInput() const {
        std::ifstream f("/proc/" + std::to_string(pid_) + "/syscall");
        std::string number, a0, a1, a2;
        if (!(f >> number >> a0)) return false;
        f >> a1 >> a2;
#if defined(__aarch64__)
        if (number == "63") return a0 == "0x0";
        return number == "73" && a1 == "0x2" && a2 == "0x0";  // ppoll(fds, 2, NULL, ...)
#else
        if (number == "0") return a0 == "0x0";
        if (number == "7") {  // poll(fds, 2, -1): the int timeout, in a 64-bit register
            return a1 == "0x2" && (a2 == "0xffffffff" || a2 == "0xffffffffffffffff");
        }
        return number == "271" && a1 == "0x2" && a2 == "0x0";  // ppoll(fds, 2, NULL, ...)
#endif
    }

    pid_t pid_ = -1;
    pid_t shell_ = -1;  // the stand-in shell under job control
    int report_ = -1;
    int master_ = -1;
    bool exited_ = false;
    int status_ = -1;
    int waitStatus_ = 0;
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
