// Reading a command line of long options: "--name", "--name value" and "--name=value". Both
// programs follow one rule: every option may be given once, and anything else is an error
// that ends the program with exit code 64 before it does anything.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orv::platform {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CommandLine {
public:
    explicit CommandLine(std::vector<std::string> args) : args_(std::move(args)) {}

    bool done() const { return next_ >= args_.size(); }
    // The next argument is this option without a value (or one of its other spellings).
    bool flag(std::string_view name, std::string_view alias = {});
    // The next argument is this option with a value, as the next argument or after '='.
    bool value(std::string_view name, std::string& out);
    // The next argument is this option followed by `count` values, as the next arguments.
    bool values(std::string_view name, std::size_t count, std::vector<std::string>& out);
    // The next argument is this option, with a value after '=' or without one.
    bool optionalValue(std::string_view name, std::string& out, bool& hasValue);
    // The next argument is not an option of the program.
    [[noreturn]] void unknown() const;

private:
    void given(std::string_view name);

    std::vector<std::string> args_;
    std::size_t next_ = 0;
    std::set<std::string, std::less<>> given_;
};

// The version of both programs, set once in CMake.
std::string_view version();

}  // namespace orv::platform
