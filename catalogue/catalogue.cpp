// The whole catalogue: the selected descents, each analysed once and written in the chosen
// form.
#include "catalogue/catalogue.hpp"

#include <new>

#include "catalogue/atlas.hpp"
#include "catalogue/space_groups.hpp"
#include "platform/fatal.hpp"
#include "platform/standard_descriptors.hpp"
#include "platform/stream_console.hpp"
#include "tables/loader.hpp"

namespace orv::catalogue {

std::optional<Descent> selectedDescent(const Tables& t, const SpeciesTable& species, bool classes, bool speciesOnly,
                                       Pair p, Stage upTo) {
    if (speciesOnly && !species.firstOfSpecies(p.g, p.f)) return std::nullopt;
    // The domain states tell whether F is the first of its class.
    Descent d = analyse(t, p.g, p.f, classes ? Stage::DomainStates : upTo);
    if (classes && !firstOfItsClass(t, d)) return std::nullopt;
    advance(t, d, upTo);
    return d;
}

void writeCatalogue(const Tables& t, const Options& o, const std::vector<Pair>& pairs, OutputBuffer& out) {
    // The species are numbered over the whole catalogue: their table is made once, and only
    // for the outputs and the selection that need it.
    const bool ferroic = o.mode == Mode::Json || o.mode == Mode::Ferroic;
    const SpeciesTable species = ferroic || o.species ? speciesTable(t) : SpeciesTable{};
    std::string text;
    text.reserve(4096);
    if (o.mode == Mode::Summary) out.write(o.format == Format::Text ? summaryHeader() : delimitedSummaryHeader(o.format));
    if (o.mode == Mode::Ferroic && o.format != Format::Text) out.write(delimitedFerroicHeader(o.format));
    for (const Pair& pair : pairs) {
        const std::optional<Descent> selected = selectedDescent(t, species, o.classes, o.species, pair);
        if (!selected) continue;
        const Descent& d = *selected;
        text.clear();
        switch (o.mode) {
            case Mode::Summary:
                if (o.format == Format::Text) {
                    appendSummaryRow(t, d, o.notation, text);
                } else {
                    appendDelimitedSummary(t, d, o.notation, o.format, text);
                }
                break;
            case Mode::Json: appendJsonLine(t, d, ferroicProperties(t, species, d), text); break;
            case Mode::Forms: writeForms(t, d, o.notation, o.forms); break;
            case Mode::Ferroic:
                if (o.format == Format::Text) {
                    appendFerroicBlock(t, d, ferroicProperties(t, species, d), o.notation, text);
                } else {
                    appendDelimitedFerroic(t, d, ferroicProperties(t, species, d), o.notation, o.format, text);
                }
                break;
            case Mode::Atlas: break;  // written by writeAtlas, not pair by pair
        }
        out.write(text);
    }
}

namespace {

int runCatalogue(const Options& o, OutputBuffer& out) {
    if (o.help || o.version) {
        out.write(o.help ? helpText() : "orvantis-catalogue " + std::string(platform::version()) + "\n");
        out.flush();
        return platform::kExitOk;
    }
    SilentConsole console;
    StreamPrinter printer(out);
    InstalledSinks sinks(console, printer);
    Tables t;
    loadTablesFrom(findDataFolder(o.dataDir), t);
    if (o.spaceGroups()) return runSpaceGroups(t, o, out);
    if (o.mode == Mode::Atlas) {
        const AtlasReport r = writeAtlas(t, o.atlasDir);
        out.write("orvantis-catalogue: wrote the atlas, " + std::to_string(r.files) + " files, into " + o.atlasDir +
                  "; open " + o.atlasDir + "/index.html\n");
        out.flush();
        return platform::kExitOk;
    }
    std::vector<Pair> pairs;
    PointGroupNo g;
    try {
        if (o.elements) {
            g = namedGroup(t, o);
        } else {
            pairs = namedPairs(t, o);
        }
    } catch (const UsageError& e) {
        platform::reportFatal(e.what());
        return platform::kExitUsage;
    }
    if (o.elements) {
        writeElements(t, o, g, out);
    } else {
        writeCatalogue(t, o, pairs, out);
    }
    out.flush();
    return platform::kExitOk;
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
    OutputBuffer out(1);
    if (outputClosed) out.markClosed();
    try {
        return runCatalogue(o, out);
    } catch (const platform::FatalExit& e) {
        try {
            out.flush();  // the pairs written before the failure
        } catch (const platform::FatalExit&) {
        }
        platform::reportFatal(e.what());
        return e.code();
    }
}

int main(int argc, char** argv) {
    // Before any file is opened, so that none takes the number of a closed standard stream.
    const bool outputClosed = platform::reserveStandardDescriptors().output;
    platform::prepareForOutOfMemory("orvantis-catalogue");
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc), outputClosed);
    } catch (const std::bad_alloc&) {
        platform::reportFatal("error 203: out of memory");
        return platform::kExitOutOfMemory;
    }
}

}  // namespace orv::catalogue
