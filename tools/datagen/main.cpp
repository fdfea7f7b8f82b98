// Usage: orvantis-datagen OUTDIR [--notation-doc FILE]
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/datagen/datagen.hpp"

// Reads the arguments, derives both families and writes the output, returning 2 for bad usage. The
// order of calls matters: subgroups need the multiplication table from buildOperations, and the
// examples and point groups need the named subgroups. The tables point into cub and hex, so both
// must stay alive and unchanged until the writers finish.
int main(int argc, char** argv) {
    using namespace orv::datagen;
    std::string outDir, docPath;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--notation-doc" && i + 1 < argc) {
            docPath = argv[++i];
        } else if (!a.empty() && a[0] != '-' && outDir.empty()) {
            outDir = a;
        } else {
            std::fprintf(stderr, "usage: orvantis-datagen OUTDIR [--notation-doc FILE]\n");
            return 2;
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "usage: orvantis-datagen OUTDIR [--notation-doc FILE]\n");
        return 2;
    }
    if (outDir.back() != '/') outDir += '/';
    std::error_code ec;
    // The error is not examined here; if the directory is unusable, the first Writer fails to
    // create its file and ends the run.
    std::filesystem::create_directories(outDir, ec);

    Family cub = makeCubic();
    Family hex = makeHex();
    buildOperations(cub, kCubicSymbolCheck);
    buildOperations(hex, kHexSymbolCheck);
    buildSubgroups(cub);
    buildSubgroups(hex);
    checkExamples(cub, hex);
    Tables t = buildPointGroups(cub, hex);
    writeDataFiles(outDir, cub, hex, t);
    if (!docPath.empty()) writeNotationDoc(docPath, cub, hex, t);
    return 0;
}
