/*
 * Picks the folder the data files are read from, together with a reason worded to follow "because"
 * in a message. A folder given by the caller or by the environment variable is taken without a
 * look inside. After these come the current directory, the data folder beside the anchor and the
 * installed folder, where one known file is enough to settle the choice.
 */
#include <cstdlib>
#include <filesystem>

#include "platform/escaped_text.hpp"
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

// File names are appended directly, so /opt/d becomes /opt/d/, while an empty string stays empty
// and means the current directory.
std::string asFolder(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

}  // namespace

DataFolder findDataFolder(const std::string& given) {
    DataSearch search;
    search.given = given;
    return findDataFolder(search);
}

DataFolder findDataFolder(const DataSearch& search) {
    if (!search.given.empty()) return {asFolder(search.given), "it was given with " + search.givenWith};
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv(kDataEnvironmentVariable); env != nullptr && *env != '\0') {
        return {asFolder(env), std::string("it is named by ") + kDataEnvironmentVariable};
    }
    // A folder that holds any one of the files is the data folder, so that data edited there
    // are never silently replaced by the installed ones.
    if (std::string name = firstDataFileIn(""); !name.empty()) {
        return {"", "it is the current directory and holds " + name};
    }
    const std::string exeDir = search.anchorDir.empty() ? platform::executableDir() : search.anchorDir;
    if (exeDir.empty()) {
        return {"", search.anchorName + "'s own folder cannot be found, so only the current directory is left"};
    }
    const std::string beside = exeDir + "/data/";
    if (!firstDataFileIn(beside).empty()) return {beside, "it is the data folder beside " + search.anchorName};
    const std::string relative = search.installedFromAnchor.empty() ? ORVANTIS_DATA_FROM_BIN : search.installedFromAnchor;
    // The path is normalised as text only, without touching the disk: /usr/bin with
    // ../share/orvantis gives /usr/share/orvantis/.
    const std::string installed = (std::filesystem::path(exeDir) / relative).lexically_normal().string() + "/";
    if (!firstDataFileIn(installed).empty()) return {installed, "it is the installed data folder"};
    // Nothing matched, yet a folder is still returned, so that a later failure to open can name it
    // and list the places tried.
    return {installed,
            "it is the installed data folder: neither " + search.givenWith + " nor " +
                std::string(kDataEnvironmentVariable) + " names a folder, and neither the current directory nor " +
                platform::escapedBytes(beside) + " holds a data file"};
}

}  // namespace orv
