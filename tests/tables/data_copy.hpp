// A private copy of the shipped data files, to be made faulty one file at a time, and the
// outcome of loading a data folder.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "platform/fatal.hpp"
#include "tables/loader.hpp"
#include "tests/support/scripted.hpp"
#include "tests/support/temp_dir.hpp"

namespace orv::testing {

inline void writeFile(const std::filesystem::path& p, const std::string& content) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << content;
}

// A copy of the shipped data in a folder of its own.
class DataCopy {
public:
    DataCopy() {
        static int serial = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("orv-data-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(dir_);
        for (const char* name : kDataFileNames) {
            std::filesystem::copy_file(shippedDataDir() + name, dir_ / name);
        }
    }
    ~DataCopy() { std::filesystem::remove_all(dir_); }
    DataCopy(const DataCopy&) = delete;
    DataCopy& operator=(const DataCopy&) = delete;

    std::filesystem::path file(const char* name) const { return dir_ / name; }
    std::string dir() const { return dir_.string() + "/"; }

    // Replaces the first occurrence of `from` after byte `after` in a file.
    void replace(const char* name, const std::string& from, const std::string& to,
                 std::size_t after = 0) {
        std::string content = readFile(file(name));
        std::size_t at = content.find(from, after);
        ASSERT_NE(at, std::string::npos) << name << ": " << from;
        content.replace(at, from.size(), to);
        writeFile(file(name), content);
    }
    void rewrite(const char* name, const std::function<std::string(std::string)>& change) {
        writeFile(file(name), change(readFile(file(name))));
    }

private:
    std::filesystem::path dir_;
};

inline std::unique_ptr<Tables> load(const std::string& dir) {
    auto t = std::make_unique<Tables>();
    loadTablesFrom(dir, *t);
    return t;
}

// The error number of loading `dir`, with its message; 0 when it loads.
inline std::pair<int, std::string> loadError(const std::string& dir) {
    try {
        load(dir);
        return {0, ""};
    } catch (const platform::FatalExit& e) {
        return {e.code(), e.what()};
    }
}

// True when every byte of `s` is printable ASCII, so that it can go to a terminal as it is.
inline bool printableAscii(const std::string& s) {
    for (unsigned char c : s) {
        if (c < 0x20 || c > 0x7e) return false;
    }
    return true;
}

}  // namespace orv::testing
