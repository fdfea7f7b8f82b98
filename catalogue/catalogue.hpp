// The catalogue of symmetry descents G > F: the analyses of menu options 1 to 5 run for every
// listed (G, F), or for a chosen few, and written as a summary table, as JSON Lines or as the
// printer forms of the interactive program.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/sinks.hpp"
#include "platform/command_line.hpp"

namespace orv::catalogue {

using platform::UsageError;

enum class Mode { Summary, Json, Forms };

struct Options {
    Mode mode = Mode::Summary;
    std::int16_t notation = 1;  // 1 International, 2 Schoenflies
    std::string group;          // --group as typed, "" for every G
    std::string subgroup;       // --subgroup as typed, "" for every listed F
    bool classes = false;       // one F per class of conjugate subgroups of G
    std::array<bool, 6> forms{false, true, true, true, true, true};  // printer forms [1..5]
    std::string dataDir;        // --data as typed, "" when not given
    bool help = false;
    bool version = false;
};

// Reads the command line (without the program name). Throws UsageError.
Options parseOptions(const std::vector<std::string>& args);

std::string_view helpText();

// One (G, F): the point-group number of G and the position of F in G's subgroup list.
struct Pair {
    std::int16_t groupG = 0;
    std::int16_t subF = 0;
    friend bool operator==(const Pair&, const Pair&) = default;
};

// The pairs that --group and --subgroup name (by number or by symbol in either notation), in
// the order of the point-group numbers and of G's subgroup list. Needs the tables. Throws
// UsageError when a G or an F is not found. --classes is applied later, by writeCatalogue.
std::vector<Pair> namedPairs(const Options& options);

// Symbols as the catalogue writes them: without the blanks that pad them in the tables.
std::string_view trimmed(std::string_view symbol);

// For the pair in orv::selection: the coset decomposition, the domain states, the
// permutations and the twin laws of the representative pairs (the computations of options
// 1, 2, 3 and 5; option 4 lists the classes of the option-5 representatives).
void computeAnalyses();
// After the decomposition and the domain states of the pair in orv::selection: true when no
// subgroup listed before F in G's list is conjugate to F in G. The conjugates of F are the
// stabilisers of its domain states.
bool firstOfItsClass();
// The number of domain states whose stabiliser is F itself, [N_G(F):F].
std::int16_t statesWithSymmetryOfF();

// The column header of the summary table, and the row of the pair in orv::selection after
// computeAnalyses(), each with its line end, in the notation of orv::selection.
std::string summaryHeader();
void appendSummaryRow(std::string& out);
// The JSON object of the pair in orv::selection after computeAnalyses(), with its line end.
void appendJsonLine(std::string& out);

// Writes the selected pairs in the chosen mode. The console and printer must already be the
// catalogue's (InstalledSinks), with the printer writing to `out`.
void writeCatalogue(const Options& options, const std::vector<Pair>& pairs, OutputBuffer& out);

// The whole program: command line, data, output. Returns the exit code.
int run(const std::vector<std::string>& args);
// The same from main()'s arguments, ending with error 203 when memory runs out anywhere.
int main(int argc, char** argv);

}  // namespace orv::catalogue
