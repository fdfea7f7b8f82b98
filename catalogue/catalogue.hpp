// The catalogue of symmetry descents G > F: the analyses of menu options 1 to 5 run for every
// listed (G, F), or for a chosen few, and written as a summary table, as JSON Lines or as the
// printer forms of the interactive program.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/descent.hpp"
#include "analysis/ferroic_properties.hpp"
#include "catalogue/sinks.hpp"
#include "platform/command_line.hpp"
#include "tables/tables.hpp"

namespace orv::catalogue {

using platform::UsageError;

enum class Mode { Summary, Json, Forms, Ferroic, Atlas };

struct Options {
    Mode mode = Mode::Summary;
    Notation notation = Notation::International;
    std::string group;     // --group as typed, "" for every G
    std::string subgroup;  // --subgroup as typed, "" for every listed F
    bool classes = false;  // one F per class of conjugate subgroups of G
    bool species = false;  // one F per Aizu species
    std::array<bool, 6> forms{false, true, true, true, true, true};  // printer forms [1..5]
    std::string dataDir;   // --data as typed, "" when not given
    std::string atlasDir;  // --atlas DIR
    bool help = false;
    bool version = false;
};

// Reads the command line (without the program name). Throws UsageError.
Options parseOptions(const std::vector<std::string>& args);

std::string_view helpText();

// One (G, F): G by its point-group number, F by its position in G's subgroup list.
struct Pair {
    PointGroupNo g;
    ListPosition f;
    friend bool operator==(const Pair&, const Pair&) = default;
};

// The pairs that --group and --subgroup name (by number or by symbol in either notation), in
// the order of the point-group numbers and of G's subgroup list. Throws UsageError when a G or
// an F is not found. --classes and --species are applied later, by writeCatalogue.
std::vector<Pair> namedPairs(const Tables& t, const Options& options);

// Symbols as the catalogue writes them: without the blanks that pad them in the tables.
std::string_view trimmed(std::string_view symbol);

// True when no subgroup listed before F in G's list is conjugate to F in G. The conjugates of
// F are the stabilisers of its domain states.
bool firstOfItsClass(const Tables& t, const Descent& d);
// The number of domain states whose stabiliser is F itself, [N_G(F):F].
int statesWithSymmetryOfF(const Descent& d);

// The column header of the summary table, and the row of one descent, each with its line end.
std::string summaryHeader();
void appendSummaryRow(const Tables& t, const Descent& d, Notation n, std::string& out);
// The JSON object of one descent and its ferroic properties, with its line end.
void appendJsonLine(const Tables& t, const Descent& d, const FerroicProperties& ferroic, std::string& out);
// The block of the ferroic table of one descent, with a blank line after it.
void appendFerroicBlock(const Tables& t, const Descent& d, const FerroicProperties& ferroic, Notation n,
                        std::string& out);
// The printer forms chosen in `forms` of one descent, to the installed printer.
void writeForms(const Tables& t, const Descent& d, Notation n, const std::array<bool, 6>& forms);

// Writes the selected pairs in the chosen mode. The console and printer must already be the
// catalogue's (InstalledSinks), with the printer writing to `out`.
void writeCatalogue(const Tables& t, const Options& options, const std::vector<Pair>& pairs, OutputBuffer& out);

// The whole program: command line, data, output. Returns the exit code. `outputClosed`: the
// standard output was closed at start (now /dev/null), so that any output ends with 160.
int run(const std::vector<std::string>& args, bool outputClosed = false);
// The same from main()'s arguments, ending with error 203 when memory runs out anywhere.
int main(int argc, char** argv);

}  // namespace orv::catalogue
