// The loaded data of the Python module: the 20 data files of one folder, read once.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analysis/analysis_context.hpp"
#include "tables/tables.hpp"

namespace orv::python {

struct Data {
    Data(std::string folderName, Tables loaded)
        : folder(std::move(folderName)), tables(std::move(loaded)), context(tables) {}
    Data(const Data&) = delete;
    Data& operator=(const Data&) = delete;

    std::string folder;  // absolute, ending in '/'
    Tables tables;
    AnalysisContext context;  // of `tables`, with the species table made once for them
};
using DataRef = std::shared_ptr<const Data>;

// The data of `dataDir`, or of the folder found as the programs find theirs (ORVANTIS_DATA, the
// current directory when it holds a data file, data/ beside the module, the installed folder).
// A folder that does not exist or misses a file raises FileNotFoundError naming it.
DataRef loadData(const std::optional<std::string>& dataDir);

// Raises a Python exception of this type with this message (throws pybind11::error_already_set).
[[noreturn]] void raiseFileNotFound(const std::string& message);

}  // namespace orv::python
