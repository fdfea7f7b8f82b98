// orvantis-twins: the twin laws of a real crystal from its cell and its space group, for one
// crystal (a readable report, JSON, TSV or CSV) or for many (JSON Lines in, JSON Lines out).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "twins/request.hpp"
#include "twins/solver.hpp"

namespace orv::twins {

using platform::UsageError;

enum class Output { Report, Json, Tsv, Csv };

struct Options {
    std::string cell;        // --cell as typed
    std::string spaceGroup;  // --space-group as typed
    std::string limit;       // --max-obliquity as typed, "" for the default
    std::string input;       // --input FILE, "-" for standard input
    Output output = Output::Report;
    std::string dataDir;
    bool help = false;
    bool version = false;
};

// Throws UsageError.
Options parseOptions(const std::vector<std::string>& args);
std::string_view helpText();

// The readable report, with the catalogue descent of the cosets.
void appendReport(const twin::TwinLaws& laws, const twin::CatalogueDescent& descent, std::string& out);
// One header and one record for each twin law.
void appendDelimited(const twin::TwinLaws& laws, catalogue::Format f, std::string& out);

// The JSON Lines run: each line of `input` answered by one line in `out`, blank lines
// skipped. Returns the number of lines that were in error.
int answerLines(std::string_view input, TwinLawSolver& solver, double defaultLimit, catalogue::OutputBuffer& out);

int run(const std::vector<std::string>& args, bool outputClosed = false);
int main(int argc, char** argv);

}  // namespace orv::twins
