/*
 * Looks for the documentation relative to the executable's folder and builds the help text from
 * the result.
 */
#include "platform/documentation.hpp"

#include <filesystem>

#include "platform/text_file.hpp"

#ifndef ORVANTIS_DOC_FROM_BIN
#error "ORVANTIS_DOC_FROM_BIN is set by CMake: the installed documentation relative to the executable"
#endif

namespace orv::platform {

std::string documentationFolder() {
    namespace fs = std::filesystem;
    const std::string exeDir = executableDir();
    if (exeDir.empty()) return "";
    const fs::path beside = fs::path(exeDir) / "doc";
    // Folds ".." in the text alone, without asking the disk, so it also works for a folder that
    // does not exist: "/p/bin/../share" becomes "/p/share".
    const fs::path installed = (fs::path(exeDir) / ORVANTIS_DOC_FROM_BIN).lexically_normal();
    for (const fs::path& folder : {beside, installed}) {
        if (fileExists((folder / "docs/guide.md").string())) return folder.string();
    }
    return installed.string();
}

std::string documentationHelp() {
    const std::string folder = documentationFolder();
    // Empty only when the executable's folder is unknown; a missing guide still yields the
    // installed path.
    if (folder.empty()) return "The documentation is installed in <prefix>/share/doc/orvantis.\n";
    return "The documentation (README.md, docs/guide.md the user guide, docs/physics.md,\n"
           "docs/notation.md, docs/python.md, catalogue/README.md) is in\n  " +
           folder + "\n";
}

}  // namespace orv::platform
