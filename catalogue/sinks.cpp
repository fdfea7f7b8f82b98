#include "catalogue/sinks.hpp"

#include <cerrno>
#include <cstring>

#include "platform/fatal.hpp"

namespace orv::catalogue {

OutputBuffer::~OutputBuffer() {
    try {
        flush();
    } catch (const platform::FatalExit&) {
        // Too late to report: the run has already ended one way or another.
    }
}

void OutputBuffer::flush() {
    if (!buffer_.empty()) {
        std::size_t written = std::fwrite(buffer_.data(), 1, buffer_.size(), stream_);
        bool complete = written == buffer_.size();
        int error = errno;
        buffer_.clear();
        if (!complete) {
            platform::fatal(platform::kExitDeviceWriteFault,
                            std::string("error 160: cannot write the output (device write fault): ") +
                                std::strerror(error));
        }
    }
    if (std::fflush(stream_) != 0) {
        platform::fatal(platform::kExitDeviceWriteFault,
                        std::string("error 160: cannot write the output (device write fault): ") +
                            std::strerror(errno));
    }
}

platform::Key SilentConsole::readKey() {
    platform::fatal(platform::kExitInputEnded, "the catalogue reads no keyboard input");
}

std::string SilentConsole::readLine() {
    platform::fatal(platform::kExitInputEnded, "the catalogue reads no keyboard input");
}

}  // namespace orv::catalogue
