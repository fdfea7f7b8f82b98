#include "python/data.hpp"

#include <dlfcn.h>
#include <pybind11/pybind11.h>

#include <filesystem>
#include <map>

#include "tables/loader.hpp"

#ifndef ORVANTIS_DATA_FROM_MODULE
#error "ORVANTIS_DATA_FROM_MODULE is set by CMake: the installed data folder relative to the module"
#endif

namespace orv::python {

namespace py = pybind11;

namespace {

// The folder of the shared object that holds this function: the module's own.
std::string moduleDir() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&moduleDir), &info) == 0 || info.dli_fname == nullptr) return {};
    std::error_code ec;
    const auto path = std::filesystem::canonical(info.dli_fname, ec);
    return ec ? std::string{} : path.parent_path().string();
}

}  // namespace

void raiseFileNotFound(const std::string& message) {
    PyErr_SetString(PyExc_FileNotFoundError, message.c_str());
    throw py::error_already_set();
}

DataRef loadData(const std::optional<std::string>& dataDir) {
    DataSearch search;
    if (dataDir) {
        if (dataDir->empty())
            throw py::value_error("data_dir is an empty string: give a folder, or None for the search");
        search.given = *dataDir;
    }
    search.givenWith = "data_dir=";
    search.anchorDir = moduleDir();
    search.anchorName = "the module";
    search.installedFromAnchor = ORVANTIS_DATA_FROM_MODULE;
    const DataFolder folder = findDataFolder(search);

    std::error_code ec;
    const std::filesystem::path where =
        folder.path.empty() ? std::filesystem::current_path(ec) : std::filesystem::path(folder.path);
    if (!std::filesystem::is_directory(where, ec)) {
        raiseFileNotFound("the data folder " + where.string() + " does not exist (" + folder.why + ")");
    }
    std::string key = std::filesystem::absolute(where, ec).lexically_normal().string();
    if (key.empty() || key.back() != '/') key += '/';

    // Read once per folder for the life of the interpreter.
    static std::map<std::string, DataRef> loaded;
    if (auto found = loaded.find(key); found != loaded.end()) return found->second;
    Tables tables;
    loadTablesFrom(DataFolder{key, folder.why}, tables);
    auto data = std::make_shared<const Data>(key, std::move(tables));
    loaded.emplace(key, data);
    return data;
}

}  // namespace orv::python
