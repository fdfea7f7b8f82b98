#include "python/data.hpp"

#include <dlfcn.h>
#include <pybind11/pybind11.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <list>

#include "platform/escaped_text.hpp"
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

// What identifies the contents of the 20 files as read from one folder: a file replaced, edited,
// or a folder deleted and made again, gives another signature. A file that cannot be stat'ed
// counts as absent; the loader then reports it.
// Five numbers per file: device, inode, size, and the times of its last change of contents
// and of inode, in nanoseconds.
using Signature = std::vector<std::int64_t>;

std::int64_t nanoseconds(const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

Signature signatureOf(const std::string& folder) {
    Signature s;
    s.reserve(5 * kDataFileNames.size());
    for (const char* name : kDataFileNames) {
        struct stat st {};
        if (::stat((folder + name).c_str(), &st) != 0) st = {};
        for (std::int64_t v : {std::int64_t(st.st_dev), std::int64_t(st.st_ino), std::int64_t(st.st_size),
                               nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)}) {
            s.push_back(v);
        }
    }
    return s;
}

// The data of the folders read last, the most recent first: each as long as its files are as
// they were read (its folder and stamp say which). A handle keeps its own data whatever leaves
// the cache.
constexpr std::size_t kCachedFolders = 8;
std::list<DataRef>& cache() {
    static std::list<DataRef> entries;
    return entries;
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
        if (dataDir->find('\0') != std::string::npos) throw py::value_error("data_dir: embedded null byte");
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
        raiseFileNotFound("the data folder " + platform::escapedBytes(where.string()) + " does not exist (" + folder.why +
                          ")");
    }
    std::string key = std::filesystem::absolute(where, ec).lexically_normal().string();
    if (key.empty() || key.back() != '/') key += '/';

    // Stamped before reading, so that a file changed while it is read is read again next time.
    const Signature signature = signatureOf(key);
    std::list<DataRef>& entries = cache();
    const auto same = std::find_if(entries.begin(), entries.end(), [&](const DataRef& d) { return d->folder == key; });
    if (same != entries.end()) {
        if ((*same)->stamp == signature) {
            entries.splice(entries.begin(), entries, same);
            return *same;
        }
        entries.erase(same);
    }
    Tables tables;
    loadTablesFrom(DataFolder{key, folder.why}, tables);
    auto data = std::make_shared<const Data>(key, signature, std::move(tables));
    entries.push_front(data);
    if (entries.size() > kCachedFolders) entries.pop_back();
    return data;
}

}  // namespace orv::python
