// The catalogue of symmetry descents G > F: the analyses of menu options 1 to 5 run for every
// listed (G, F), or for a chosen few, and written as a summary table, as JSON Lines or as the
// printer forms of the interactive program.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/descent.hpp"
#include "analysis/descent_analysis.hpp"
#include "catalogue/sinks.hpp"
#include "frontend/selection.hpp"
#include "platform/command_line.hpp"
#include "tables/tables.hpp"

namespace orv::catalogue {

using platform::UsageError;

enum class Mode { Summary, Json, Forms, Ferroic, Atlas };
// How the summary, the ferroic table and the element table are written: aligned in
// blank-separated columns for reading, or with one value a cell for programs.
enum class Format { Text, Tsv, Csv };

struct Options {
    Mode mode = Mode::Summary;
    Notation notation = Notation::International;
    std::string group;     // --group as typed, "" for every G
    std::string subgroup;  // --subgroup as typed, "" for every listed F
    bool classes = false;  // one F per class of conjugate subgroups of G
    bool species = false;  // one F per Aizu species
    std::array<bool, 6> forms{false, true, true, true, true, true};  // printer forms [1..5]
    Format format = Format::Text;
    bool elements = false;  // the elements of G (or of both families) instead of the descents
    bool magnetic = false;  // the descents G1' > F instead of G > F
    bool magneticGroups = false;  // the 122 magnetic point groups instead of the descents
    std::string dataDir;   // --data as typed, "" when not given
    std::string atlasDir;  // --atlas DIR
    // The space groups: --space-group G ("all" for every type) with --subgroup F and
    // --transformation, or --structures PARENT CHILD with --symprec.
    std::string spaceGroup;
    std::string transformation;           // "" for a,b,c;0,0,0
    std::vector<std::string> structures;  // empty, or the two files
    double symprec = 1e-3;                // Angstrom, as spglib takes it
    bool help = false;
    bool version = false;

    bool spaceGroups() const { return !spaceGroup.empty() || !structures.empty(); }
};

// Reads the command line (without the program name). Throws UsageError.
Options parseOptions(const std::vector<std::string>& args);

std::string_view helpText();

// The pairs that --group and --subgroup name (by number or by symbol in either notation; a
// subgroup's type, "4mm", names every listed subgroup of that type), in the order of the
// point-group numbers and of G's subgroup list. Throws UsageError when a G or an F is not
// found. --classes and --species are applied later, by writeCatalogue.
std::vector<frontend::Pair> namedPairs(const Tables& t, const Options& options);
// The G that --group names; invalid when --group is not given. Throws UsageError when none.
PointGroupNo namedGroup(const Tables& t, const Options& options);

// The column header of the summary table, and the row of one descent, each with its line end.
std::string summaryHeader();
void appendSummaryRow(const Tables& t, const Descent& d, Notation n, std::string& out);
// The summary as TSV or CSV: one header, then one record for each class of domain pairs other
// than the trivial one (every descent has at least one), each with the columns of its descent.
std::string delimitedSummaryHeader(Format f);
void appendDelimitedSummary(const Tables& t, const Descent& d, Notation n, Format f, std::string& out);
// One record of TSV (cells between tabs, which no cell may hold, LF) or CSV (RFC 4180: commas,
// a cell quoted when it holds a comma, a quote or a line break, CR LF).
void appendRecord(Format f, std::initializer_list<std::string_view> cells, std::string& out);
void appendRecord(Format f, std::span<const std::string_view> cells, std::string& out);
// The ferroic table as TSV or CSV: one header, then one record for each class of domain pairs
// other than the trivial one, with the columns of its descent: the species, the four tensors
// (dimension, states, kind, stabiliser), the wall counts; then those of the representative
// pair {S(1),S(j)}.
std::string delimitedFerroicHeader(Format f);
void appendDelimitedFerroic(const Tables& t, const DescentAnalysis& a, Notation n, Format f, std::string& out);

// The elements of G (in G's order), or of both families when `g` is invalid: as a table in the
// chosen format or, with --json, one JSON object a line.
void writeElements(const Tables& t, const Options& options, PointGroupNo g, OutputBuffer& out);

// The block of the ferroic table of one descent, with a blank line after it.
void appendFerroicBlock(const Tables& t, const DescentAnalysis& a, Notation n, std::string& out);
// The printer forms chosen in `forms` of one descent, to the installed printer.
void writeForms(const Tables& t, const Descent& d, Notation n, const std::array<bool, 6>& forms);

// Writes the selected pairs in the chosen mode. The console and printer must already be the
// catalogue's (InstalledSinks), with the printer writing to `out`.
void writeCatalogue(const Tables& t, const Options& options, const std::vector<frontend::Pair>& pairs,
                    OutputBuffer& out);

// The whole program: command line, data, output. Returns the exit code. `outputClosed`: the
// standard output was closed at start (now /dev/null), so that any output ends with 160.
int run(const std::vector<std::string>& args, bool outputClosed = false);
// The same from main()'s arguments, ending with error 203 when memory runs out anywhere.
int main(int argc, char** argv);

}  // namespace orv::catalogue
