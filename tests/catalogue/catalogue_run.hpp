// Running the built orvantis-catalogue and reading its summary table.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/support/temp_dir.hpp"

namespace orv::testing {

struct CatalogueRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'') {
            q += "'\\''";
        } else {
            q += c;
        }
    }
    return q + "'";
}

// Runs the catalogue with these arguments, in `dir` when given.
inline CatalogueRun runCatalogue(const std::vector<std::string>& args, const std::string& dir = {},
                                 const std::string& exe = ORVANTIS_CATALOGUE) {
    static int serial = 0;
    const std::string errFile = ::testing::TempDir() + "catalogue_err_" + std::to_string(getpid()) + "_" +
                                std::to_string(++serial);
    std::string cmd;
    if (!dir.empty()) cmd = "cd " + shellQuoted(dir) + " && ";
    cmd += shellQuoted(exe);
    for (const std::string& a : args) {
        cmd += ' ';
        cmd += shellQuoted(a);
    }
    cmd += " </dev/null 2>";
    cmd += shellQuoted(errFile);

    CatalogueRun run;
    std::FILE* p = popen(cmd.c_str(), "r");
    if (p == nullptr) return run;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) run.out.append(buffer, n);
    const int status = pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.err = readFile(errFile);
    std::remove(errFile.c_str());
    return run;
}

inline bool havePython() { return std::system("command -v python3 >/dev/null 2>&1") == 0; }

inline std::string writeTemp(const std::string& name, const std::string& text) {
    // Tests of this program run in parallel processes: each writes files of its own.
    const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "-" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Runs a python3 script on the catalogue's output (its arguments: a file of the JSON Lines, a
// file of the help text); returns its exit code, with its output.
inline int runPython(const std::string& script, const std::string& jsonLines, const std::string& help,
                     std::string& output) {
    const std::string s = writeTemp("catalogue_check.py", script);
    const std::string j = writeTemp("catalogue.jsonl", jsonLines);
    const std::string h = writeTemp("catalogue_help.txt", help);
    const std::string o = ::testing::TempDir() + std::to_string(::getpid()) + "-catalogue_check.out";
    const std::string cmd = "python3 " + shellQuoted(s) + " " + shellQuoted(j) + " " + shellQuoted(h) + " >" +
                            shellQuoted(o) + " 2>&1";
    const int status = std::system(cmd.c_str());
    output = readFile(o);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

inline std::string trimmedCopy(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    while (!s.empty() && s.front() == ' ') s.erase(s.begin());
    return s;
}

// One twin-law entry "S(j): F(1,j); J(1,j); K(1,j)" of a summary row.
struct TwinLawEntry {
    int j = 0;
    std::string fij, j1j, k1j;
};

// One data row of the summary table, read by the documented columns: G and F in fields of
// 7 and 17 characters, then order, index, N:F and classes, then the twin laws.
struct SummaryRow {
    std::string line;
    std::string g, f;
    int order = 0, index = 0, sameSymmetry = 0, classes = 0;
    std::vector<TwinLawEntry> laws;
};

inline SummaryRow parseSummaryRow(const std::string& line) {
    SummaryRow r;
    r.line = line;
    if (line.size() < 48) {
        ADD_FAILURE() << "short summary row: '" << line << "'";
        return r;
    }
    r.g = trimmedCopy(line.substr(0, 7));
    r.f = trimmedCopy(line.substr(7, 17));
    std::istringstream numbers(line.substr(24, 24));
    numbers >> r.order >> r.index >> r.sameSymmetry >> r.classes;
    EXPECT_FALSE(numbers.fail()) << line;
    if (line.size() == 48) return r;
    EXPECT_EQ(line.substr(48, 2), "  ") << line;
    std::string rest = line.substr(50);
    std::size_t start = 0;
    for (;;) {
        std::size_t end = rest.find(" | ", start);
        std::string entry = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        TwinLawEntry e;
        std::size_t colon = entry.find("): ");
        std::size_t s1 = entry.find("; ");
        std::size_t s2 = s1 == std::string::npos ? s1 : entry.find("; ", s1 + 2);
        if (entry.rfind("S(", 0) != 0 || colon == std::string::npos || s2 == std::string::npos) {
            ADD_FAILURE() << "twin-law entry '" << entry << "' in: " << line;
            return r;
        }
        e.j = std::stoi(entry.substr(2, colon - 2));
        e.fij = entry.substr(colon + 3, s1 - colon - 3);
        e.j1j = entry.substr(s1 + 2, s2 - s1 - 2);
        e.k1j = entry.substr(s2 + 2);
        r.laws.push_back(e);
        if (end == std::string::npos) break;
        start = end + 3;
    }
    return r;
}

// The header line and the data rows of a summary table.
struct SummaryTable {
    std::string header;
    std::vector<SummaryRow> rows;
};

inline SummaryTable parseSummary(const std::string& out) {
    SummaryTable t;
    std::vector<std::string> lines = splitLines(out);
    if (lines.empty()) return t;
    t.header = lines[0];
    for (std::size_t i = 1; i < lines.size(); ++i) t.rows.push_back(parseSummaryRow(lines[i]));
    return t;
}

}  // namespace orv::testing
