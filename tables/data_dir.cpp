#include <cstdlib>
#include <filesystem>

#include "platform/text_file.hpp"
#include "tables/loader.hpp"

#ifndef ORVANTIS_DATA_FROM_BIN
#define ORVANTIS_DATA_FROM_BIN "../share/orvantis"
#endif

namespace orv {

namespace {

// The first of the 20 files that `dir` holds, or "".
std::string firstDataFileIn(const std::string& dir) {
    for (const char* name : kDataFileNames) {
        if (platform::fileExists(dir + name)) return name;
    }
    return "";
}

std::string asFolder(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

DataFolder findDataFolder(const std::string& given) {
    if (!given.empty()) return {asFolder(given), "it was given with --data"};
    if (const char* env = std::getenv(kDataEnvironmentVariable); env != nullptr && *env != '\0') {
        return {asFolder(env), std::string("it is named by ") + kDataEnvironmentVariable};
    }
    // A folder that holds any one of the files is the data folder, so that data edited there
    // are never silently replaced by the installed ones.
    if (std::string name = firstDataFileIn(""); !name.empty()) {
        return {"", "it is the current directory and holds " + name};
    }
    const std::string exeDir = platform::executableDir();
    if (exeDir.empty()) {
        return {"", "the program's own folder cannot be found, so only the current directory is left"};
    }
    const std::string beside = exeDir + "/data/";
    if (!firstDataFileIn(beside).empty()) return {beside, "it is the data folder beside the program"};
    const std::string installed =
        (std::filesystem::path(exeDir) / ORVANTIS_DATA_FROM_BIN).lexically_normal().string() + "/";
    if (!firstDataFileIn(installed).empty()) return {installed, "it is the installed data folder"};
    return {installed,
            "it is the installed data folder: neither --data nor " + std::string(kDataEnvironmentVariable) +
                " names a folder, and neither the current directory nor " + beside + " holds a data file"};
}

}  // namespace orv
