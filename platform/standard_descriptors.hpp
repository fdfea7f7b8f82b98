// The standard descriptors 0, 1 and 2 of the process.
#pragma once

namespace orv::platform {

// Which of the standard descriptors were closed when the program started.
struct ClosedStandardDescriptors {
    bool input = false;
    bool output = false;
    bool error = false;
};

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that no file the
// program opens later (a data file, PRINTER.TXT) is given one of their numbers and then
// written by the screen or an error message. Call it first thing in main(). Returns which
// were closed; a descriptor that could not be opened either stays closed.
ClosedStandardDescriptors reserveStandardDescriptors() noexcept;

}  // namespace orv::platform
