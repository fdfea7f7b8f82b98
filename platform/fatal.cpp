#include "platform/fatal.hpp"

#include <cstring>

#include "platform/stream_console.hpp"

namespace orv::platform {

void fatal(int code, const std::string& message) { throw FatalExit(code, message); }

FatalExit screenWriteFailure(int error) {
    return FatalExit(kExitDeviceWriteFault,
                     std::string("error 160: cannot write the screen (standard output): ") +
                         std::strerror(error));
}

void reportFatal(const FatalExit& e) {
    std::string text = "orvantis: ";
    text += e.what();
    text += '\n';
    (void)writeAll(2, text);
}

}  // namespace orv::platform
