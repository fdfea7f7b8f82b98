/*
 * Reads the arguments once from left to right. Each matcher tests the argument at next_ and
 * returns false without moving when it is something else; on a match it records the name through
 * given() and steps past what it used. unknown() reads args_[next_] unchecked, so it needs done()
 * to be false.
 */
#include "platform/command_line.hpp"

#ifndef ORVANTIS_VERSION
#error "ORVANTIS_VERSION is set by CMake from the project's version"
#endif

namespace orv::platform {

void CommandLine::given(std::string_view name) {
    if (!given_.emplace(name).second) throw UsageError("option " + std::string(name) + " is given twice");
}

bool CommandLine::flag(std::string_view name, std::string_view alias) {
    if (done()) return false;
    const std::string& a = args_[next_];
    if (a != name && (alias.empty() || a != alias)) return false;
    // Recorded under the main name even when the alias matched, so one spelling after the other
    // counts as a repeat.
    given(name);
    ++next_;
    return true;
}

bool CommandLine::value(std::string_view name, std::string& out) {
    if (done()) return false;
    std::string_view a = args_[next_];
    // A matching prefix is not enough, the next character decides: for "--out", "--out=a" gives
    // "a" but "--output" returns false.
    if (a.substr(0, name.size()) != name) return false;
    if (a.size() == name.size()) {
        if (next_ + 1 >= args_.size()) throw UsageError("option " + std::string(name) + " needs a value");
        // Taken as it stands, even when it begins with '-'.
        out = args_[next_ + 1];
        next_ += 2;
    } else if (a[name.size()] == '=') {
        out = std::string(a.substr(name.size() + 1));
        next_ += 1;
    } else {
        return false;
    }
    given(name);
    if (out.empty()) throw UsageError("option " + std::string(name) + " needs a value");
    return true;
}

bool CommandLine::values(std::string_view name, std::size_t count, std::vector<std::string>& out) {
    if (done() || args_[next_] != name) return false;
    // With 4 arguments and next_ at 1, two values fit (1 + 2 < 4) and three do not.
    if (next_ + count >= args_.size())
        throw UsageError("option " + std::string(name) + " needs " + std::to_string(count) + " values");
    out.assign(args_.begin() + static_cast<std::ptrdiff_t>(next_ + 1),
               args_.begin() + static_cast<std::ptrdiff_t>(next_ + 1 + count));
    for (const std::string& v : out)
        if (v.empty()) throw UsageError("option " + std::string(name) + " needs " + std::to_string(count) + " values");
    next_ += 1 + count;
    given(name);
    return true;
}

bool CommandLine::optionalValue(std::string_view name, std::string& out, bool& hasValue) {
    if (done()) return false;
    std::string_view a = args_[next_];
    if (a == name) {
        // `out` keeps its old content here, so callers must look at hasValue first. "--name=" sets
        // hasValue with an empty `out` and, unlike value(), is no error.
        hasValue = false;
    } else if (a.size() > name.size() && a.substr(0, name.size()) == name && a[name.size()] == '=') {
        hasValue = true;
        out = std::string(a.substr(name.size() + 1));
    } else {
        return false;
    }
    given(name);
    ++next_;
    return true;
}

void CommandLine::unknown() const {
    const std::string& a = args_[next_];
    if (!a.empty() && a[0] == '-') throw UsageError("unknown option '" + a + "'");
    throw UsageError("unexpected argument '" + a + "' (the program takes options only)");
}

std::string_view version() { return ORVANTIS_VERSION; }

}  // namespace orv::platform
