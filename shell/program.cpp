#include <cerrno>
#include <cstring>
#include <new>
#include <string>

#include "output/analysis_failure.hpp"
#include "output/writer.hpp"
#include "platform/command_line.hpp"
#include "platform/fatal.hpp"
#include "platform/printer.hpp"
#include "platform/session.hpp"
#include "platform/standard_descriptors.hpp"
#include "platform/stream_console.hpp"
#include "shell/command_line.hpp"
#include "shell/menu.hpp"
#include "tables/loader.hpp"

namespace orv {

namespace {

constexpr std::string_view kOutOfMemory = "error 203: out of memory";

bool outputWasClosed = false;  // standard output was closed when the program started

// What the command line asks to be written instead of running the program.
int writeAndEnd(std::string_view text) {
    if (outputWasClosed) {
        // /dev/null stands in for it now; the text would be lost without a word.
        platform::reportFatal("error 160: cannot write the output: the standard output is closed");
        return platform::kExitDeviceWriteFault;
    }
    if (platform::writeAll(1, text)) return platform::kExitOk;
    const int error = errno;
    platform::reportFatal(std::string("error 160: cannot write the output (device write fault): ") +
                          std::strerror(error));
    return platform::kExitDeviceWriteFault;
}

int runInteractive(const ProgramOptions& options) {
    // A closed standard output is a screen that cannot be written (error 160), whatever
    // stands in for it since reserveStandardDescriptors().
    platform::ConsoleSession session(outputWasClosed);
    try {
        (void)platform::printer();  // the printer stream, opened once for the whole run
        Tables tables;              // read once, then only read
        output::clearScreen();      // the screen the program starts from
        loadTablesFrom(findDataFolder(options.dataDir), tables);
        Shell shell(tables);
        session.waitForFullScreen();
        shell.showTitle();
        shell.chooseGroupAndSubgroup();
        do {
            shell.showMainMenu();
            shell.dispatchMenuKey();
        } while (!shell.ended());
        output::clearScreen();
        session.finish();
        return platform::kExitOk;
    } catch (const platform::FatalExit& e) {
        session.restore();
        platform::reportFatal(e);
        return e.code();
    } catch (const AnalysisError& e) {
        session.restore();
        const platform::FatalExit exit = output::exitFor(e);
        platform::reportFatal(exit);
        return exit.code();
    } catch (const std::bad_alloc&) {
        session.restore();
        platform::reportFatal(kOutOfMemory);
        return platform::kExitOutOfMemory;
    }
}

}  // namespace

int runProgram(const std::vector<std::string>& args) {
    ProgramOptions options;
    try {
        options = parseProgramOptions(args);
    } catch (const platform::UsageError& e) {
        platform::writeAll(2, "orvantis: " + std::string(e.what()) + "\nTry 'orvantis --help'.\n");
        return platform::kExitUsage;
    }
    if (options.help) return writeAndEnd(programHelp());
    if (options.version) return writeAndEnd("orvantis " + std::string(platform::version()) + "\n");
    return runInteractive(options);
}

int programMain(int argc, char** argv) {
    // Before any file is opened, so that none takes the number of a closed standard stream.
    outputWasClosed = platform::reserveStandardDescriptors().output;
    platform::prepareForOutOfMemory("orvantis");
    try {
        return runProgram(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::bad_alloc&) {
        platform::reportFatal(kOutOfMemory);
        return platform::kExitOutOfMemory;
    }
}

}  // namespace orv
