// What every command-line program does around its run: the standard descriptors reserved
// before any file is opened (so that none takes the number of a closed standard stream), memory
// set aside for the out-of-memory message, and error 203 when memory runs out anywhere.
#pragma once

#include <new>
#include <string>
#include <vector>

#include "platform/fatal.hpp"
#include "platform/standard_descriptors.hpp"

namespace orv::platform {

// `run(arguments, outputClosed)` returns the exit code; `outputClosed` says standard output was
// closed as the program started.
template <class Run>
int programMain(const char* programName, int argc, char** argv, Run run) {
    const bool outputClosed = reserveStandardDescriptors().output;
    prepareForOutOfMemory(programName);
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc), outputClosed);
    } catch (const std::bad_alloc&) {
        reportFatal("error 203: out of memory");
        return kExitOutOfMemory;
    }
}

}  // namespace orv::platform
