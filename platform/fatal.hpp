// Ending the program with an error number.
//
// A fatal error (a data file that cannot be read, a printer failure outside a printer
// block, a screen that cannot be written, the end of the keyboard input) is thrown as
// FatalExit and caught in main(), which restores the terminal, writes the message to
// standard error and exits with the code.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orv::platform {

// Exit codes of the program.
enum ExitCode : int {
    kExitOk = 0,
    kExitInputEnded = 1,
    kExitFileNotFound = 2,
    kExitPathNotFound = 3,
    kExitTooManyOpenFiles = 4,
    kExitAccessDenied = 5,
    kExitReadFailure = 100,
    kExitInvalidNumber = 106,
    kExitUsage = 64,  // a command line that cannot be run
    kExitBadLines = 65,  // lines of a batch's input that were answered with an error
    kExitDeviceWriteFault = 160,
    kExitRangeError = 201,
    kExitOutOfMemory = 203,
};

class FatalExit : public std::runtime_error {
public:
    FatalExit(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

namespace detail {
inline void appendPart(std::string& s, std::string_view part) { s += part; }
inline void appendPart(std::string& s, char part) { s += part; }
inline void appendPart(std::string& s, int part) { s += std::to_string(part); }
}  // namespace detail

// The FatalExit of `code` with the message "error <code>: " followed by the parts (texts,
// characters, integers) joined. The number is written here and only here.
template <class... Parts>
FatalExit fatalExit(int code, const Parts&... parts) {
    std::string message = "error " + std::to_string(code) + ": ";
    (detail::appendPart(message, parts), ...);
    return FatalExit(code, message);
}

// Ends the program with `code`: throws fatalExit(code, parts...).
template <class... Parts>
[[noreturn]] void fatal(int code, const Parts&... parts) {
    throw fatalExit(code, parts...);
}

// Ends the program with `code` and a message that carries no error number (the end of the
// keyboard input).
[[noreturn]] void endProgram(int code, const std::string& message);

// Called first in main(): sets memory aside, so that when memory runs out there is still room
// to throw std::bad_alloc up to main(), which reports error 203. Without that room the C++
// runtime could not even allocate the exception and would abort. `programName` starts every
// message that reportFatal writes.
void prepareForOutOfMemory(std::string_view programName);

// The descriptor a console writes to when standard output was closed as the program started:
// every write to it fails.
inline constexpr int kClosedScreen = -1;

// Ends the program with error 160 when the screen (standard output) cannot be written;
// `error` is the errno of the failed write to `screenFd`, and a screen that is kClosedScreen
// is reported as closed.
[[noreturn]] void failScreenWrite(int screenFd, int error);

// Writes the message that ends the program to standard error, as "<program>: message".
void reportFatal(const FatalExit& e);
void reportFatal(std::string_view message);
// Writes a note that does not end the program to standard error, in the same form.
void reportNote(std::string_view message);

}  // namespace orv::platform
