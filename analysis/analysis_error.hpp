// What an analysis cannot do: the tables it reads are not those of a group (or miss a group it
// needs), or the input it was asked about names nothing or is no valid request (an unknown
// symbol, a transformation that does not make F a subgroup of G, a cell that is not a cell).
//
// The analyses throw AnalysisError and know nothing of exit codes or Python: each program's
// main() maps the kind to its exit code (Data: error 201, Input: the command line's 64), and the
// Python module to an exception (Data: RuntimeError, Input: ValueError).
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orv {

enum class ErrorKind : std::int8_t {
    Data,   // the loaded tables (or the space-group database) contradict the analysis
    Input,  // the request itself is wrong; the message says what is accepted
};

class AnalysisError : public std::runtime_error {
public:
    AnalysisError(ErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    ErrorKind kind() const { return kind_; }

private:
    ErrorKind kind_;
};

namespace detail {
inline void appendFailPart(std::string& s, std::string_view part) { s += part; }
inline void appendFailPart(std::string& s, const char* part) { s += part; }
inline void appendFailPart(std::string& s, char part) { s += part; }
template <std::integral I>
    requires(!std::same_as<I, char> && !std::same_as<I, bool>)
void appendFailPart(std::string& s, I part) {
    s += std::to_string(part);
}
}  // namespace detail

// Throws AnalysisError of `kind` with the parts (texts, characters, integers) joined. The
// message carries no error number: the front end that reports it adds its own.
template <class... Parts>
[[noreturn]] void fail(ErrorKind kind, const Parts&... parts) {
    std::string message;
    (detail::appendFailPart(message, parts), ...);
    throw AnalysisError(kind, message);
}

}  // namespace orv
