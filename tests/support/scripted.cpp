/*
 * Replays a string of input bytes as console input and records screen and printer output in
 * strings for tests to inspect. A ScriptedSession swaps both doubles into the platform layer and
 * puts the previous ones back when it ends. Key and line reads advance one shared position, and a
 * read after the last byte goes to platform::endProgram.
 */
#include "tests/support/scripted.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/fatal.hpp"
#include "tables/loader.hpp"
#include "tables/tables.hpp"

namespace orv::testing {

platform::Key ScriptedConsole::readKey() {
    if (pos_ >= input_.size()) platform::endProgram(platform::kExitInputEnded, "input ended");
    ++keysRead;
    char c = input_[pos_++];
    if (c == '\x1b') return platform::Key{true, 0};
    return platform::Key{false, c};
}

// Shares pos_ with readKey, so a key read leaves the rest of its line, LF included, for this call.
// "ab\r\ncd" gives "ab", then "cd", as the script's end also ends a line.
std::string ScriptedConsole::readLine() {
    if (pos_ >= input_.size()) platform::endProgram(platform::kExitInputEnded, "input ended");
    ++linesRead;
    std::size_t end = input_.find('\n', pos_);
    std::string line;
    if (end == std::string::npos) {
        line = input_.substr(pos_);
        pos_ = input_.size();
    } else {
        line = input_.substr(pos_, end - pos_);
        pos_ = end + 1;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Each clear opens a new entry, so "\fA" gives an empty screen 0 and then "A".
std::vector<std::string> ScriptedConsole::screensOf(const std::string& recorded) {
    std::vector<std::string> result(1);
    for (char c : recorded) {
        if (c == '\f') result.emplace_back();
        else result.back() += c;
    }
    return result;
}

std::vector<std::string> ScriptedConsole::lines(const std::string& screen) {
    std::vector<std::string> result(1);
    for (char c : screen) {
        if (c == '\n') result.emplace_back();
        else result.back() += c;
    }
    return result;
}

std::size_t FakePrinter::print(std::string_view text, std::span<const std::size_t> pageEnds) {
    ++appends;
    std::size_t reached = text.size();
    if (offline || std::find(failing_.begin(), failing_.end(), appends) != failing_.end()) reached = 0;
    for (const auto& [number, bytes] : partial_)
        if (number == appends) reached = std::min(bytes, text.size());
    // With page ends 40 and 80 and a failure after 60 bytes, 40 bytes are recorded but 60
    // returned. The last page end within reach wins, so pageEnds must ascend.
    std::size_t kept = reached == text.size() ? reached : 0;
    for (std::size_t end : pageEnds)
        if (end <= reached) kept = end;
    printed += text.substr(0, kept);
    return reached;
}

ScriptedSession::ScriptedSession(std::string input) : console(std::move(input)) {
    previousConsole_ = &platform::setConsole(console);
    previousPrinter_ = &platform::setPrinter(printer);
}

// Runs before the members are destroyed, so the platform never refers to a dead double. Nested
// sessions must end in reverse order.
ScriptedSession::~ScriptedSession() {
    platform::setConsole(*previousConsole_);
    platform::setPrinter(*previousPrinter_);
}

std::vector<std::string> printedLines(const std::string& printed) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = printed.find("\r\n", start);
        // Text after the last CR LF counts as a line only when it isn't empty.
        if (end == std::string::npos) {
            if (start < printed.size()) result.push_back(printed.substr(start));
            return result;
        }
        result.push_back(printed.substr(start, end - start));
        start = end + 2;
    }
}

std::string shippedDataDir() { return std::string(ORVANTIS_SOURCE_DIR) + "/data/"; }

const Tables& shippedTables() {
    static const Tables shipped = [] {
        Tables t{};
        loadTablesFrom(shippedDataDir(), t);
        return t;
    }();
    return shipped;
}

ListPosition subgroupPosition(const Tables& t, int groupG, std::string_view internationalSymbol) {
    const PointGroupNo g{groupG};
    for (int k = 1; k <= t.listCount(g); ++k) {
        // Only the table's symbol is trimmed, so the argument must come without trailing blanks.
        std::string_view s = t.symbol(t.family(g), Notation::International, t.listed(g, ListPosition{k}));
        while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
        if (s == internationalSymbol) return ListPosition{k};
    }
    return ListPosition{};
}

}  // namespace orv::testing
