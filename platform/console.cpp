/*
 * Keeps the one installed console and lays out integers in fixed-width fields.
 */
#include "platform/console.hpp"

#include "platform/stream_console.hpp"

namespace orv::platform {

namespace {
Console* installed = nullptr;
}

void Console::writeInt(long value, int width) { write(rightAligned(value, width)); }

std::string rightAligned(long value, int width) {
    std::string digits = std::to_string(value);
    // A number wider than its field is never cut: 123 in width 2 stays "123".
    if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

Console& console() {
    if (installed == nullptr) {
        static StreamConsole standardStreams;
        installed = &standardStreams;
    }
    return *installed;
}

Console& setConsole(Console& c) {
    Console& previous = console();
    // Only the address is kept, so `c` must outlive its installation.
    installed = &c;
    return previous;
}

}  // namespace orv::platform
