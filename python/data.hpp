// The loaded data of the Python module: the 20 data files of one folder, read again only when
// they have changed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_context.hpp"
#include "tables/tables.hpp"

namespace orv::python {

struct Data {
    Data(std::string folderName, std::vector<std::int64_t> filesStamp, Tables loaded)
        : folder(std::move(folderName)), stamp(std::move(filesStamp)), tables(std::move(loaded)), context(tables) {}
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    // The same data: of one folder, whose files were as they are for both.
    bool sameAs(const Data& other) const { return this == &other || (folder == other.folder && stamp == other.stamp); }

    std::string folder;               // absolute, ending in '/'
    std::vector<std::int64_t> stamp;  // what identified the files' contents when they were read
    Tables tables;
    AnalysisContext context;  // of `tables`, with the species table made once for them
};
using DataRef = std::shared_ptr<const Data>;

// The data of `dataDir`, or of the folder found as the programs find theirs (ORVANTIS_DATA, the
// current directory when it holds a data file, data/ beside the module, the installed folder).
// A folder that does not exist or misses a file raises FileNotFoundError naming it. The last few
// folders read are kept for as long as their files stay as they were read (device, inode, size
// and times of each).
DataRef loadData(const std::optional<std::string>& dataDir);

// Raises a Python exception of this type with this message (throws pybind11::error_already_set).
[[noreturn]] void raiseFileNotFound(const std::string& message);

}  // namespace orv::python
