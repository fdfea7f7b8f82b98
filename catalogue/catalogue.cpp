// The whole catalogue: the selected descents, each analysed once and written in the chosen
// form.
#include "catalogue/catalogue.hpp"

#include <new>

#include "catalogue/atlas.hpp"
#include "catalogue/magnetic.hpp"
#include "catalogue/space_groups.hpp"
#include "frontend/json.hpp"
#include "output/analysis_failure.hpp"
#include "platform/fatal.hpp"
#include "platform/program_main.hpp"
#include "platform/stream_console.hpp"
#include "tables/loader.hpp"

namespace orv::catalogue {

namespace {

using frontend::Pair;

// The outputs of the descents alone (the menu's options 1 to 5), which need no species table
// unless --species selects by it.
void writeDescents(const Tables& t, const Options& o, const std::vector<Pair>& pairs, OutputBuffer& out) {
    const SpeciesTable species = o.species ? speciesTable(t) : SpeciesTable{};
    std::string text;
    text.reserve(4096);
    // Summary is the one mode here with a header; the forms go out without one.
    if (o.mode == Mode::Summary)
        out.write(o.format == Format::Text ? summaryHeader() : delimitedSummaryHeader(o.format));
    for (const Pair& pair : pairs) {
        // An empty result means that --classes or --species leaves this pair out; it adds nothing
        // to the output.
        const std::optional<Descent> selected =
            frontend::selectedDescent(t, species, frontend::Selection{o.classes, o.species}, pair);
        if (!selected) continue;
        const Descent& d = *selected;
        text.clear();
        if (o.mode == Mode::Forms) {
            // writeForms prints through the installed printer, which itself writes to out, so text
            // stays empty and the write below adds nothing.
            writeForms(t, d, o.notation, o.forms);
        } else if (o.format == Format::Text) {
            appendSummaryRow(t, d, o.notation, text);
        } else {
            appendDelimitedSummary(t, d, o.notation, o.format, text);
        }
        out.write(text);
    }
}

// The outputs of the whole analysis: the JSON Lines and the ferroic table.
void writeAnalyses(const Tables& t, const Options& o, const std::vector<Pair>& pairs, OutputBuffer& out) {
    const AnalysisContext c(t);
    std::string text;
    text.reserve(4096);
    if (o.mode == Mode::Ferroic && o.format != Format::Text) out.write(delimitedFerroicHeader(o.format));
    for (const Pair& pair : pairs) {
        const std::optional<DescentAnalysis> selected =
            frontend::selectedAnalysis(c, frontend::Selection{o.classes, o.species}, pair);
        if (!selected) continue;
        text.clear();
        if (o.mode == Mode::Json) {
            frontend::appendJsonLine(t, *selected, text);
        } else if (o.format == Format::Text) {
            appendFerroicBlock(t, *selected, o.notation, text);
        } else {
            appendDelimitedFerroic(t, *selected, o.notation, o.format, text);
        }
        out.write(text);
    }
}

}  // namespace

void writeCatalogue(const Tables& t, const Options& o, const std::vector<frontend::Pair>& pairs, OutputBuffer& out) {
    if (o.mode == Mode::Json || o.mode == Mode::Ferroic) {
        writeAnalyses(t, o, pairs, out);
    } else if (o.mode != Mode::Atlas) {  // the atlas is written by writeAtlas, not pair by pair
        writeDescents(t, o, pairs, out);
    }
}

namespace {

// The requests are tried in a fixed order and the first that applies decides. Help and version
// come before the tables are loaded and so need no data folder; space groups, the atlas and the
// magnetic groups return early, and just the descents and the element table go on to the selection
// below.
int runCatalogue(const Options& o, OutputBuffer& out) {
    if (o.help || o.version) {
        out.write(o.help ? helpText() : "orvantis-catalogue " + std::string(platform::version()) + "\n");
        out.flush();
        return platform::kExitOk;
    }
    // Declared in this order so that sinks, which refers to the other two, is destroyed first.
    SilentConsole console;
    StreamPrinter printer(out);
    InstalledSinks sinks(console, printer);
    Tables t;
    loadTablesFrom(findDataFolder(o.dataDir), t);
    if (o.spaceGroups()) return runSpaceGroups(t, o, out);
    if (o.mode == Mode::Atlas) {
        AtlasReport r;
        try {
            // writeAtlas may refuse its folder with a UsageError. The handlers in run name only
            // FatalExit and AnalysisError around this call, so it is turned into an exit code
            // here.
            r = writeAtlas(t, o.atlasDir);
        } catch (const UsageError& e) {
            platform::reportFatal(e.what());
            return platform::kExitUsage;
        }
        out.write("orvantis-catalogue: wrote the atlas, " + std::to_string(r.files) + " files, into " + o.atlasDir +
                  "; open " + o.atlasDir + "/index.html\n");
        out.flush();
        return platform::kExitOk;
    }
    if (o.magneticGroups) {
        writeMagneticGroups(t, o, out);
        out.flush();
        return platform::kExitOk;
    }
    std::vector<frontend::Pair> pairs;
    std::vector<frontend::MagneticPair> magneticPairs;
    // Set only when o.elements holds without o.magnetic, the same condition under which
    // writeElements reads it.
    PointGroupNo g;
    // Names are resolved and notes reported before a single record is written, so a mistyped group
    // ends with the usage code and no partial table.
    try {
        if (o.magnetic) {
            magneticPairs = namedMagneticPairs(t, o);
        } else if (o.elements) {
            g = namedGroup(t, o);
        } else {
            pairs = namedPairs(t, o);
        }
        for (const std::string& note : readingNotes(t, o)) platform::reportNote(note);
    } catch (const UsageError& e) {
        platform::reportFatal(e.what());
        return platform::kExitUsage;
    }
    if (o.magnetic) {
        writeMagneticCatalogue(t, o, magneticPairs, out);
    } else if (o.elements) {
        writeElements(t, o, g, out);
    } else {
        writeCatalogue(t, o, pairs, out);
    }
    // Flushed here rather than left to the buffer, so that a failed write still reaches the
    // handlers in run and changes the exit code.
    out.flush();
    return platform::kExitOk;
}

// The output written before a failure goes out; a failure to write it is no longer reported.
void flushWhatWasWritten(OutputBuffer& out) {
    // Runs while another failure is being handled: a second exception from here would replace the
    // first one's message and code.
    try {
        out.flush();
    } catch (const platform::FatalExit&) {
    }
}

}  // namespace

int run(const std::vector<std::string>& args, bool outputClosed) {
    Options o;
    try {
        o = parseOptions(args);
    } catch (const UsageError& e) {
        platform::reportFatal(e.what());
        platform::reportFatal("Try 'orvantis-catalogue --help'.");
        return platform::kExitUsage;
    }
    // Stands outside the try block so that the handlers can still flush it.
    OutputBuffer out(1);
    if (outputClosed) out.markClosed();
    try {
        return runCatalogue(o, out);
    } catch (const platform::FatalExit& e) {
        flushWhatWasWritten(out);
        platform::reportFatal(e.what());
        return e.code();
    } catch (const AnalysisError& e) {
        flushWhatWasWritten(out);
        // exitFor gives a FatalExit that is used as a value, for its message and code, and not
        // thrown.
        const platform::FatalExit exit = output::exitFor(e);
        platform::reportFatal(exit.what());
        return exit.code();
    }
}

// A default argument is lost when run is passed as a function, so programMain has to supply
// outputClosed itself.
int main(int argc, char** argv) { return platform::programMain("orvantis-catalogue", argc, argv, run); }

}  // namespace orv::catalogue
