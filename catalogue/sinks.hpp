// Where the catalogue's output goes: a buffered standard output, a console that shows nothing,
// and a printer that sends the printer forms to the same buffered output.
//
// The catalogue runs the very printer forms of the interactive program. They write their
// pages through platform::printer() and clear the screen through platform::console(); here
// the pages go to standard output, byte for byte as a line printer would receive them, and
// the screen is dropped.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/console.hpp"
#include "platform/printer.hpp"

namespace orv::catalogue {

// Output collected in memory and written to a file descriptor in large pieces. A failed write
// ends the run with error 160, as a failing printer ends the interactive program; after it,
// nothing more is written.
class OutputBuffer {
public:
    explicit OutputBuffer(int fd) : fd_(fd) { buffer_.reserve(kChunk * 2); }
    ~OutputBuffer();  // flushes; a failure there is no longer reported
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;

    void write(std::string_view text) {
        buffer_.append(text);
        if (buffer_.size() >= kChunk) flush();
    }
    // Writes what is buffered; throws FatalExit (160) on failure.
    void flush();
    // The descriptor was found closed at start-up: every write fails.
    void markClosed() { closed_ = true; }

private:
    static constexpr std::size_t kChunk = 64 * 1024;
    int fd_;
    bool failed_ = false;
    bool closed_ = false;
    std::string buffer_;
};

// A console with no screen and no keyboard. Reading from it ends the run: the printer forms
// read a key only in the printer recovery dialogue, which cannot arise here (see below).
class SilentConsole : public platform::Console {
public:
    void clearScreen() override {}
    void write(std::string_view) override {}
    void lineEnd() override {}
    platform::Key readKey() override;
    std::string readLine() override;
};

// A printer whose pages go to an OutputBuffer. It never reports a failure: a failing
// standard output ends the run at once with error 160 (OutputBuffer::flush), so no printer
// block ever waits for a user to repair the printer.
class StreamPrinter : public platform::Printer {
public:
    explicit StreamPrinter(OutputBuffer& out) : out_(out) {}
    std::size_t print(std::string_view text, std::span<const std::size_t>) override {
        out_.write(text);
        return text.size();
    }
    std::string lastFailure() const override { return {}; }

private:
    OutputBuffer& out_;
};

// Installs a console and a printer for the life of the object and puts the previous ones
// back afterwards.
class InstalledSinks {
public:
    InstalledSinks(platform::Console& console, platform::Printer& printer)
        : previousConsole_(platform::setConsole(console)), previousPrinter_(platform::setPrinter(printer)) {}
    ~InstalledSinks() {
        platform::setConsole(previousConsole_);
        platform::setPrinter(previousPrinter_);
    }
    InstalledSinks(const InstalledSinks&) = delete;
    InstalledSinks& operator=(const InstalledSinks&) = delete;

private:
    platform::Console& previousConsole_;
    platform::Printer& previousPrinter_;
};

}  // namespace orv::catalogue
