#include "platform/fatal.hpp"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/stream_console.hpp"

namespace orv::platform {

namespace {

void* reserve = nullptr;
std::string_view programName = "orvantis";  // the name messages start with

void onOutOfMemory() {
    if (reserve != nullptr) {
        std::free(reserve);
        reserve = nullptr;
        throw std::bad_alloc();
    }
    // Out of memory again on the way out: end at once.
    (void)writeAll(2, programName);
    (void)writeAll(2, ": error 203: out of memory\n");
    std::_Exit(kExitOutOfMemory);
}

// Under an address-space limit a stack that must grow after the heap has taken the rest ends
// the program with SIGSEGV. Growing it at the start, by more than the program ever uses, keeps
// later failures where they can be reported: in an allocation. When even that growth is
// refused, the fault is reported as what it is, from a stack of its own.
constexpr std::size_t kStackReserve = 256 * 1024;
alignas(16) char faultStack[16 * 1024];

void onStackRefused(int) {
    (void)writeAll(2, programName);
    (void)writeAll(2, ": error 203: out of memory\n");
    ::_exit(kExitOutOfMemory);
}

[[gnu::noinline]] void touchStack() {
    volatile char pages[kStackReserve];
    for (std::size_t i = 0; i < kStackReserve; i += 1024) pages[i] = 0;
    (void)pages[0];
}

void growStack() {
    stack_t own{}, previousStack{};
    own.ss_sp = faultStack;
    own.ss_size = sizeof faultStack;
    struct sigaction onFault {}, previous {};
    onFault.sa_handler = onStackRefused;
    onFault.sa_flags = SA_ONSTACK;
    sigemptyset(&onFault.sa_mask);
    const bool guarded = ::sigaltstack(&own, &previousStack) == 0 && ::sigaction(SIGSEGV, &onFault, &previous) == 0;
    touchStack();
    if (guarded) {
        ::sigaction(SIGSEGV, &previous, nullptr);
        ::sigaltstack(&previousStack, nullptr);
    }
}

}  // namespace

void prepareForOutOfMemory(std::string_view name) {
    programName = name;
    growStack();
    constexpr std::size_t kReserve = 256 * 1024;
    reserve = std::malloc(kReserve);
    if (reserve != nullptr) std::memset(reserve, 0, kReserve);  // make the pages real
    std::set_new_handler(onOutOfMemory);
}

void endProgram(int code, const std::string& message) { throw FatalExit(code, message); }

void failScreenWrite(int screenFd, int error) {
    if (screenFd == kClosedScreen) fatal(kExitDeviceWriteFault, "cannot write the screen: the standard output is closed");
    fatal(kExitDeviceWriteFault, "cannot write the screen (standard output): ", std::string_view(std::strerror(error)));
}

void reportFatal(const FatalExit& e) { reportFatal(e.what()); }

void reportFatal(std::string_view message) {
    // In pieces, without allocating: this also reports that memory ran out.
    (void)writeAll(2, programName);
    (void)writeAll(2, ": ");
    (void)writeAll(2, message);
    (void)writeAll(2, "\n");
}

}  // namespace orv::platform
