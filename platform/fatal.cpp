#include "platform/fatal.hpp"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/stream_console.hpp"

namespace orv::platform {

namespace {

void* reserve = nullptr;
std::string_view outOfMemoryProgram = "orvantis";

void onOutOfMemory() {
    if (reserve != nullptr) {
        std::free(reserve);
        reserve = nullptr;
        throw std::bad_alloc();
    }
    // Out of memory again on the way out: end at once.
    (void)writeAll(2, outOfMemoryProgram);
    (void)writeAll(2, ": error 203: out of memory\n");
    std::_Exit(kExitOutOfMemory);
}

}  // namespace

void prepareForOutOfMemory(std::string_view programName) {
    outOfMemoryProgram = programName;
    constexpr std::size_t kReserve = 256 * 1024;
    reserve = std::malloc(kReserve);
    if (reserve != nullptr) std::memset(reserve, 0, kReserve);  // make the pages real
    std::set_new_handler(onOutOfMemory);
}

void fatal(int code, const std::string& message) { throw FatalExit(code, message); }

void reportFatal(const FatalExit& e) { reportFatal(e.what()); }

void reportFatal(std::string_view message) {
    // In pieces, without allocating: this also reports that memory ran out.
    (void)writeAll(2, "orvantis: ");
    (void)writeAll(2, message);
    (void)writeAll(2, "\n");
}

}  // namespace orv::platform
