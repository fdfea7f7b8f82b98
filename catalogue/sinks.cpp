/*
 * Hands the text collected in the output buffer to its descriptor and turns a failed write into a
 * fatal end of the run; a read from the silent console ends the run too.
 */
#include "catalogue/sinks.hpp"

#include <cerrno>
#include <cstring>

#include "platform/fatal.hpp"
#include "platform/stream_console.hpp"

namespace orv::catalogue {

OutputBuffer::~OutputBuffer() {
    try {
        flush();
    } catch (const platform::FatalExit&) {
        // Too late to report: the run has already ended one way or another.
    }
}

void OutputBuffer::flush() {
    if (failed_ || buffer_.empty()) return;
    if (closed_) {
        failed_ = true;
        platform::fatal(platform::kExitDeviceWriteFault,
                        "cannot write the output: the standard output is closed");
    }
    if (!platform::writeAll(fd_, buffer_)) {
        // Set before fatal() throws, so that the flush in the destructor returns at once instead
        // of trying the same write again.
        failed_ = true;
        // Saved first, as building the message may change errno.
        const int error = errno;
        platform::fatal(platform::kExitDeviceWriteFault,
                        std::string("cannot write the output (device write fault): ") +
                            std::strerror(error));
    }
    buffer_.clear();
}

platform::Key SilentConsole::readKey() {
    platform::endProgram(platform::kExitInputEnded, "the catalogue reads no keyboard input");
}

std::string SilentConsole::readLine() {
    platform::endProgram(platform::kExitInputEnded, "the catalogue reads no keyboard input");
}

}  // namespace orv::catalogue
