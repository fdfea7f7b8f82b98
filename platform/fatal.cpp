#include "platform/fatal.hpp"

#include "platform/stream_console.hpp"

namespace orv::platform {

void fatal(int code, const std::string& message) { throw FatalExit(code, message); }

void reportFatal(const FatalExit& e) {
    std::string text = "orvantis: ";
    text += e.what();
    text += '\n';
    (void)writeAll(2, text);
}

}  // namespace orv::platform
