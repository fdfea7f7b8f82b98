// The command line of orvantis: the program is used at the keyboard, so the command line only
// says where the data are, or asks for the help text or the version.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orv {

struct ProgramOptions {
    std::string dataDir;  // --data DIR, "" when not given
    bool help = false;
    bool version = false;
};

// Reads the command line (without the program name). Throws platform::UsageError.
ProgramOptions parseProgramOptions(const std::vector<std::string>& args);

std::string programHelp();

}  // namespace orv
