#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "analysis/analysis_error.hpp"
#include "analysis/descent.hpp"
#include "fuzz/targets.hpp"
#include "platform/console.hpp"
#include "platform/fatal.hpp"
#include "tables/loader.hpp"
#include "tables/tables.hpp"

namespace orv::fuzz {

namespace {

std::string shippedDir = ORVANTIS_SOURCE_DIR "/data/";

// A console that shows nothing; the analyses below read no key.
class NoConsole : public platform::Console {
public:
    void clearScreen() override {}
    void write(std::string_view) override {}
    void lineEnd() override {}
    platform::Key readKey() override { platform::endProgram(platform::kExitInputEnded, "input ended"); }
    std::string readLine() override { platform::endProgram(platform::kExitInputEnded, "input ended"); }
};

std::string readWhole(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void writeWhole(const std::string& path, std::string_view text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) std::abort();
    if (!text.empty() && std::fwrite(text.data(), 1, text.size(), f) != text.size()) std::abort();
    std::fclose(f);
}

// A private copy of the shipped data, made once, in which one file at a time is replaced.
// Its path is kept in plain storage, so that the clean-up at exit can still read it.
char workPath[64];

void removeWorkDir() {
    for (const char* name : kDataFileNames) std::remove((std::string(workPath) + name).c_str());
    ::rmdir(workPath);
}

std::string workDir() {
    if (workPath[0] == 0) {
        char pattern[] = "/tmp/orvantis-fuzz-XXXXXX";
        if (::mkdtemp(pattern) == nullptr) std::abort();
        std::snprintf(workPath, sizeof workPath, "%s/", pattern);
        for (const char* name : kDataFileNames) writeWhole(workPath + std::string(name), readWhole(shippedDir + name));
        std::atexit(removeWorkDir);
    }
    return workPath;
}

// The loader's exit codes as the README lists them.
bool documented(int code) {
    switch (code) {
    case 2:    // file not found
    case 3:    // path not found
    case 4:    // too many open files
    case 5:    // access denied, or not a regular file
    case 100:  // read failure, a number file that ends early, a symbol file that misses a symbol
    case 106:  // invalid number, or a byte that is not printable ASCII in a symbol file
    case 201:  // a value outside its range, multiplication tables that are no group, a list
               // that is not closed, an order that does not fit its list
        return true;
    default: return false;
    }
}

// What the program computes for a chosen G and F: every analysis of the menu.
void analyseDescent(const Tables& t, int groupG, int subF) {
    const Descent d = analyseUpTo(t, PointGroupNo{groupG}, ListPosition{subF}, Stage::TwinLaws);
    if (d.stateCount >= 2) {
        (void)twinLaw(t, d, StateNo{1}, StateNo{2});
        (void)twinLaw(t, d, StateNo{d.stateCount}, StateNo{1});
    }
}

}  // namespace

void setShippedDataDir(const std::string& dir) { shippedDir = dir; }

int loaderOne(const std::uint8_t* data, std::size_t size) {
    if (size < 3) return 0;
    static NoConsole quiet;
    platform::setConsole(quiet);
    const std::string name = kDataFileNames[data[0] % kDataFileNames.size()];
    const std::string path = workDir() + name;
    const std::string original = readWhole(shippedDir + name);
    writeWhole(path, std::string_view(reinterpret_cast<const char*>(data + 3), size - 3));

    static Tables tables;
    tables = Tables{};
    try {
        loadTablesFrom(workDir(), tables);
        // The program lets only G = 2 .. 32 and F = 1 .. numSub[G] be chosen.
        int groupG = 2 + data[1] % 31;
        int n = tables.numSub[groupG];
        if (n >= 1) analyseDescent(tables, groupG, 1 + data[2] % n);
    } catch (const platform::FatalExit& e) {
        if (!documented(e.code())) {
            std::fprintf(stderr, "undocumented exit %d: %s\n", e.code(), e.what());
            std::abort();
        }
    } catch (const AnalysisError& e) {
        // Faulty data end the programs with error 201; a listed G and F is never a bad request.
        if (e.kind() != ErrorKind::Data) {
            std::fprintf(stderr, "a listed descent is an invalid request: %s\n", e.what());
            std::abort();
        }
    }
    writeWhole(path, original);
    return 0;
}

}  // namespace orv::fuzz
