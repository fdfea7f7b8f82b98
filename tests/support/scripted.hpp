// Test doubles for the console and the printer, and fixtures that install them.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <string>
#include <vector>

#include "platform/console.hpp"
#include "platform/printer.hpp"
#include "tables/tables.hpp"

namespace orv::testing {

// A console fed from a script of input bytes, as a pipe would feed the real program: a key
// is the next byte (ESC stands for a key that sends an escape sequence), a line runs up to
// LF. Output is recorded: "\f" for a clear screen, "\n" for a line end.
class ScriptedConsole : public platform::Console {
public:
    explicit ScriptedConsole(std::string input = {}) : input_(std::move(input)) {}

    void clearScreen() override { output += '\f'; }
    void write(std::string_view text) override { output += text; }
    void lineEnd() override { output += '\n'; }
    platform::Key readKey() override;
    std::string readLine() override;

    void feed(const std::string& more) { input_ += more; }
    std::size_t unread() const { return input_.size() - pos_; }

    // The screens written so far: the output split at every clear screen. The text before the
    // first clear is screen 0.
    std::vector<std::string> screens() const { return screensOf(output); }
    // Any recorded output split at its clear screens.
    static std::vector<std::string> screensOf(const std::string& recorded);
    // Lines of one screen.
    static std::vector<std::string> lines(const std::string& screen);

    std::string output;
    int keysRead = 0;
    int linesRead = 0;

private:
    std::string input_;
    std::size_t pos_ = 0;
};

// A printer that records what was printed and can be told to fail. It keeps what the
// printer interface promises: a failed append prints nothing of its text, and a failed print
// keeps the pages that ended before the point of failure.
class FakePrinter : public platform::Printer {
public:
    std::size_t print(std::string_view text, std::span<const std::size_t> pageEnds) override;
    std::string lastFailure() const override { return "test printer off line"; }

    // Makes the appends and prints with these 1-based numbers fail at their first byte
    // (counting every call).
    void failAppends(std::vector<int> numbers) { failing_ = std::move(numbers); }
    // Makes the print with this number fail after `bytes` bytes of its text.
    void failPrintAfter(int number, std::size_t bytes) { partial_.push_back({number, bytes}); }
    // While off line every append fails.
    bool offline = false;

    std::string printed;
    int appends = 0;

private:
    std::vector<int> failing_;
    std::vector<std::pair<int, std::size_t>> partial_;
};

// Installs a scripted console and a fake printer for the life of the object.
class ScriptedSession {
public:
    explicit ScriptedSession(std::string input = {});
    ~ScriptedSession();
    ScriptedSession(const ScriptedSession&) = delete;
    ScriptedSession& operator=(const ScriptedSession&) = delete;

    ScriptedConsole console;
    FakePrinter printer;

private:
    platform::Console* previousConsole_;
    platform::Printer* previousPrinter_;
};

// Splits printer output (CR LF line ends) into lines.
std::vector<std::string> printedLines(const std::string& printed);

// The shipped data directory of the source tree, ending in '/'.
std::string shippedDataDir();
// The shipped data, loaded once per test program.
const Tables& shippedTables();
// The position in G's subgroup list of the subgroup with this International symbol (trailing
// blanks ignored); invalid when G lists none.
ListPosition subgroupPosition(const Tables& t, int groupG, std::string_view internationalSymbol);

}  // namespace orv::testing
