#include "platform/text_file.hpp"
#include "tables/loader.hpp"

#ifndef ORVANTIS_DATA_FROM_BIN
#define ORVANTIS_DATA_FROM_BIN "../share/orvantis"
#endif

namespace orv {

namespace {

bool holdsAnyDataFile(const std::string& dir) {
    for (const char* name : kDataFileNames) {
        if (platform::fileExists(dir + name)) return true;
    }
    return false;
}

}  // namespace

std::string findDataDirectory() {
    if (holdsAnyDataFile("")) return "";
    std::string exeDir = platform::executableDir();
    if (!exeDir.empty()) {
        for (std::string candidate : {exeDir + "/data/", exeDir + "/" ORVANTIS_DATA_FROM_BIN "/"}) {
            if (holdsAnyDataFile(candidate)) return candidate;
        }
    }
    return "";
}

}  // namespace orv
