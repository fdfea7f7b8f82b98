// The program: its command line, one crystal's report or the JSON Lines of many.
#include "twins/program.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "analysis/analysis_error.hpp"
#include "platform/fatal.hpp"
#include "platform/program_main.hpp"
#include "tables/loader.hpp"

namespace orv::twins {

namespace {

// A raw string, so the quotes in the examples need no escapes. The default limit, the option names
// and the exit statuses are plain text here: a change to kDefaultMaxObliquity, parseOptions or the
// exit codes has to be repeated in it.
constexpr std::string_view kHelp = R"HELP(Usage: orvantis-twins --cell "a b c alpha beta gamma" --space-group G [OPTION]...
  or:  orvantis-twins --input FILE [--max-obliquity DEGREES]

The twin laws of a real crystal: the merohedral and pseudo-merohedral twin laws
that its cell allows, as operators on the reflection indices with their
obliquity and SHELXL's TWIN card. The cell is reduced, the twofold axes of its
lattice are found by Le Page's method within the obliquity limit, and the
group they generate (the lattice group) is decomposed into left cosets of the
proper rotations of the crystal's Laue class: each coset but the Laue class
itself is one twin law. The lattice group and the cosets are exact integer
matrices; the obliquities are the only measured numbers, and the only decision
taken on them is whether a twofold is within the limit. Inversion twinning is
not a twin law here: it is a separate question for a non-centrosymmetric
crystal.

One crystal:
  --cell "a b c alpha beta gamma"
                   the cell in the setting of the space group: lengths in any
                   unit, angles in degrees, separated by blanks or commas
  --space-group G  a space group by its number 1 to 230, its Hermann-Mauguin
                   symbol in any setting ("P 1 21 1", P21/c, "R -3 m:R",
                   Fd-3m:2) or hall:N; or a point group or Laue class (2/m,
                   -3m, m-3m), taken as its primitive space group (P2/m,
                   P-3m1, Pm-3m)
  --max-obliquity DEGREES
                   the largest obliquity of a twofold of the lattice, the
                   angle between its axis and the normal of its lattice
                   plane (default 3; at least 0)
  --json           one JSON object: "cell", "spaceGroup" {"number", "hall",
                   "symbol"}, "maxObliquity", "latticeGroup" {"symbol",
                   "order"} and "twinLaws", each law with "hkl", "operators",
                   "matrix" (on the column (h k l); a fraction as "p/q"),
                   "obliquity", "kind", "axis", "plane" and "shelx"
  --format FORMAT  tsv or csv: one record for each twin law
Without --json or --format: a readable report, the lattice group with its
twofolds, the descent of the point-group catalogue that the cosets form, and
one row for each twin law.

Many crystals:
  --input FILE     JSON Lines, "-" for standard input: each line one object
                   {"cell": [a, b, c, alpha, beta, gamma], "spaceGroup":
                   "P 31", "maxObliquity": 3.0} ("cell" may also be three
                   lattice vectors as rows, "maxObliquity" may be left out:
                   then --max-obliquity or 3); the answer is one JSON object
                   a line, in the same order, blank lines skipped. A line in
                   error is answered {"error": message, "line": number} and
                   the others go on

Other options:
  --data DIR       the folder of the point-group data files (for the
                   catalogue descent of the report)
  --help           this text
  --version        the version

Exit status: 0 when done; 64 for a command line or a crystal that cannot be
analysed (a cell that is not a cell, a cell that does not fit the space group
within the limit, an unknown symbol), with a message; 65 after a batch in which
some lines were in error; 2 to 5 when the data or the input file cannot be
opened, 201 for a fault of the data, 160 when the output cannot be written.
)HELP";

// The whole of a file, or of standard input for "-"; ends the run for a file that cannot
// be read.
std::string readInput(const std::string& path) {
    // Descriptor 0 doubles as the mark for standard input: it is read like a file, but the closes
    // below leave it open.
    int fd = 0;
    if (path != "-") {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            // Copied at once, because later calls may overwrite errno before the message is built.
            const int e = errno;
            const int code = e == ENOENT ? platform::kExitFileNotFound
                             : e == EACCES ? platform::kExitAccessDenied
                             : e == EMFILE ? platform::kExitTooManyOpenFiles
                                           : platform::kExitReadFailure;
            platform::fatal(code, "cannot open the input ", path, ": ", std::string_view(std::strerror(e)));
        }
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        // A read may return fewer bytes than asked for, notably from a pipe, so only 0 means the
        // end of the input.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A signal interrupted the read before it delivered anything; trying again loses no
            // data.
            if (errno == EINTR) continue;
            const int e = errno;
            if (fd != 0) ::close(fd);
            platform::fatal(platform::kExitReadFailure, "cannot read the input ", path, ": ",
                            std::string_view(std::strerror(e)));
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    if (fd != 0) ::close(fd);
    return text;
}

// An empty line counts as blank, and so does one holding only the '\r' left from a CRLF line end.
bool blank(std::string_view line) {
    for (char c : line)
        if (c != ' ' && c != '\t' && c != '\r') return false;
    return true;
}

// Goes from cheap to costly: help and version need no data, the typed numbers are checked next,
// and only then is the space-group source loaded. A mistyped cell or limit is therefore reported
// without waiting for it.
int runTwins(const Options& o, catalogue::OutputBuffer& out) {
    if (o.help || o.version) {
        // Both branches become a string_view, because a string converts to one implicitly but not
        // the other way round. The temporary version string lives until the end of the whole
        // statement, so the view is still valid inside write.
        out.write(o.help ? helpText() : "orvantis-twins " + std::string(platform::version()) + "\n");
        out.flush();
        return platform::kExitOk;
    }
    double limit = kDefaultMaxObliquity;
    twin::UnitCell cell;
    try {
        // An empty text means the option was not given and keeps the default. In a batch, this
        // limit is handed on as the default for the lines.
        if (!o.limit.empty()) limit = parseLimitText(o.limit);
        if (o.input.empty()) cell = parseCellText(o.cell);
    } catch (const AnalysisError& e) {
        platform::reportFatal(e.what());
        return platform::kExitUsage;
    }
    // Loaded once and shared by all the lines of a batch. It is declared before the solver built
    // from it, so it is also destroyed after it.
    const SpaceGroupSource db = loadSpaceGroupSource();
    TwinLawSolver solver(db);
    if (!o.input.empty()) {
        const std::string input = readInput(o.input);
        // The input is already in memory as a whole here, so no answer is written before the end
        // of the input has been reached.
        const int bad = answerLines(input, solver, limit, out);
        out.flush();
        return bad > 0 ? platform::kExitBadLines : platform::kExitOk;
    }
    twin::TwinLaws laws;
    try {
        laws = solver.solve(o.spaceGroup, cell, limit);
    } catch (const AnalysisError& e) {
        // A fault of the data is kept apart from a crystal that cannot be analysed: the first ends
        // the run through fatal with its own status, the second is reported and returns the usage
        // status.
        if (e.kind() == ErrorKind::Data) platform::fatal(platform::kExitRangeError, e.what());
        platform::reportFatal(e.what());
        return platform::kExitUsage;
    }
    std::string text;
    // The answer is built completely in text before anything is written, so a failure in the cases
    // below leaves no half-written output.
    switch (o.output) {
        case Output::Json:
            appendJson(laws, text);
            text += '\n';
            break;
        case Output::Tsv: appendDelimited(laws, catalogue::Format::Tsv, text); break;
        case Output::Csv: appendDelimited(laws, catalogue::Format::Csv, text); break;
        case Output::Report: {
            // Only the readable report needs the point-group tables, so --data has no effect on
            // the other formats and they run without that folder.
            Tables t;
            loadTablesFrom(findDataFolder(o.dataDir), t);
            twin::CatalogueDescent descent;
            try {
                descent = twin::catalogueDescent(t, laws);
            } catch (const AnalysisError& e) {
                // Whatever its kind, an error here counts as a fault of the data, because the
                // crystal itself has already been solved.
                platform::fatal(platform::kExitRangeError, e.what());
            }
            appendReport(laws, descent, text);
            break;
        }
    }
    out.write(text);
    out.flush();
    return platform::kExitOk;
}

}  // namespace

std::string_view helpText() { return kHelp; }

// Keeps the cell, the limit and the space group as typed and checks only which options go
// together; runTwins parses the numbers. A repeated option overwrites its earlier value.
Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    platform::CommandLine line(args);
    std::string value;
    bool json = false;
    bool format = false;
    while (!line.done()) {
        if (line.flag("--help", "-h")) {
            o.help = true;
        } else if (line.flag("--version")) {
            o.version = true;
        } else if (line.flag("--json")) {
            json = true;
        } else if (line.value("--format", value)) {
            // Remembered separately because o.output cannot show later that --format was given
            // once --json is to be applied as well.
            format = true;
            if (value == "tsv") {
                o.output = Output::Tsv;
            } else if (value == "csv") {
                o.output = Output::Csv;
            } else {
                throw UsageError("--format is tsv or csv, not '" + value + "'");
            }
        } else if (line.value("--cell", o.cell) || line.value("--space-group", o.spaceGroup) ||
                   line.value("--max-obliquity", o.limit) || line.value("--input", o.input) ||
                   line.value("--data", o.dataDir)) {
        } else {
            line.unknown();
        }
    }
    // Tested after the loop, so the order of the two options does not matter, and before the
    // return for help, so the clash is an error even with --help.
    if (json && format) throw UsageError("choose one of --json and --format");
    if (json) o.output = Output::Json;
    // Returns before the checks for required options, so that --help or --version works alone.
    if (o.help || o.version) return o;
    // An option given as an empty text counts as not given. --json is accepted along with --input
    // but changes nothing, since the batch answers in JSON anyway.
    if (!o.input.empty()) {
        if (!o.cell.empty() || !o.spaceGroup.empty())
            throw UsageError("--input reads the cells and space groups from its lines: not with --cell or --space-group");
        if (format) throw UsageError("--input writes JSON Lines: not with --format");
        return o;
    }
    if (o.cell.empty() || o.spaceGroup.empty())
        throw UsageError("give --cell and --space-group (or --input FILE for JSON Lines)");
    return o;
}

// Cuts one line at a time off the front of the view without copying it. Each line that is not
// blank gives exactly one line of output, a result or an error object, so answers stay in input
// order.
int answerLines(std::string_view input, TwinLawSolver& solver, double defaultLimit, catalogue::OutputBuffer& out) {
    int bad = 0;
    int number = 0;
    // One buffer serves all the lines; clear keeps its capacity, so most answers need no new
    // allocation.
    std::string text;
    text.reserve(4096);
    while (!input.empty()) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        // A last line without a line end is still answered: find gives npos, substr takes the rest
        // and the input becomes empty. A final '\n' adds no extra line, as nothing is left after
        // it.
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
        // Counted before the blank test, so the number in an error matches the line in the input:
        // with a blank second line, the next one is still 3.
        ++number;
        if (blank(line)) continue;
        text.clear();
        try {
            const Request q = parseRequestLine(line, defaultLimit);
            appendJson(solver.solve(q.spaceGroup, q.cell, q.maxObliquity), text);
        } catch (const AnalysisError& e) {
            // A fault of the data does not belong to this one line, so it ends the batch instead
            // of becoming an error object.
            if (e.kind() == ErrorKind::Data) platform::fatal(platform::kExitRangeError, e.what());
            // Drops anything appended before the exception, so the line holds the error object
            // alone.
            text.clear();
            appendErrorJson(e.what(), number, text);
            ++bad;
        }
        text += '\n';
        out.write(text);
    }
    return bad;
}

// Turns every outcome into an exit status: usage errors are reported with a hint to --help, and a
// FatalExit thrown anywhere in runTwins brings its own code.
int run(const std::vector<std::string>& args, bool outputClosed) {
    Options o;
    try {
        o = parseOptions(args);
    } catch (const UsageError& e) {
        platform::reportFatal(e.what());
        platform::reportFatal("Try 'orvantis-twins --help'.");
        return platform::kExitUsage;
    }
    // Declared outside the try block so that the handler can still flush what it holds.
    catalogue::OutputBuffer out(1);
    if (outputClosed) out.markClosed();
    try {
        return runTwins(o, out);
    } catch (const platform::FatalExit& e) {
        try {
            // A second failure in this flush is swallowed, so the message and the status reported
            // are those of the first one.
            out.flush();  // the lines answered before the failure
        } catch (const platform::FatalExit&) {
        }
        platform::reportFatal(e.what());
        return e.code();
    }
}

// Inside a namespace main is an ordinary function, which the global main calls by its qualified
// name.
int main(int argc, char** argv) { return platform::programMain("orvantis-twins", argc, argv, run); }

}  // namespace orv::twins
