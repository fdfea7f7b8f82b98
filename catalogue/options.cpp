// The catalogue's command line, and the pairs (G, F) it selects.
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "catalogue/catalogue.hpp"
#include "catalogue/magnetic.hpp"
#include "frontend/lookup.hpp"
#include "frontend/magnetic_lookup.hpp"

namespace orv::catalogue {

namespace {

// A whole decimal number, or -1.
int wholeNumber(std::string_view s) {
    int value = 0;
    if (s.empty() || s.size() > 4) return -1;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || value < 0) return -1;
    return value;
}

void setMode(Options& o, Mode mode, bool& modeGiven) {
    if (modeGiven && o.mode != mode) throw UsageError("choose one of --summary, --json, --forms, --ferroic and --atlas");
    o.mode = mode;
    modeGiven = true;
}

// The digits of --forms=LIST.
void setForms(Options& o, std::string_view list) {
    o.forms.fill(false);
    for (char c : list) {
        if (c == ',') continue;
        if (c < '1' || c > '5') {
            throw UsageError("--forms takes digits 1 to 5 (the menu options), not '" + std::string(list) + "'");
        }
        o.forms[c - '0'] = true;
    }
    bool any = false;
    for (int k = 1; k <= 5; ++k) any = any || o.forms[k];
    if (!any) throw UsageError("--forms= needs at least one of the digits 1 to 5");
}

// The space-group requests take the outputs --json and --format and the selection --classes;
// the point-group selection belongs to the point groups.
void checkSpaceGroupOptions(const Options& o, bool modeGiven, bool symprecGiven) {
    if (!o.spaceGroup.empty() && !o.structures.empty())
        throw UsageError("--space-group and --structures exclude each other");
    if (!o.group.empty()) throw UsageError("--group names a point group: not with --space-group or --structures");
    if (o.species || o.elements) throw UsageError("--species and --elements are for the point groups, not the space groups");
    if (modeGiven && o.mode != Mode::Json && o.mode != Mode::Summary)
        throw UsageError("the space groups are written as a report or table, --json or --format");
    if (o.format != Format::Text && o.mode == Mode::Json) throw UsageError("--format and --json exclude each other");
    if (!o.transformation.empty() && o.subgroup.empty()) throw UsageError("--transformation needs --subgroup");
    if (!o.structures.empty() && (!o.subgroup.empty() || o.classes))
        throw UsageError("--structures finds both groups from the structures: no --subgroup or --classes");
    if (symprecGiven && o.structures.empty()) throw UsageError("--symprec needs --structures");
    if (o.spaceGroup == "all" && !o.subgroup.empty()) throw UsageError("--space-group all lists t-subgroups: no --subgroup");
    if (!o.subgroup.empty() && o.classes) throw UsageError("--classes and --subgroup exclude each other");
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    bool modeGiven = false;
    bool notationGiven = false;
    bool symprecGiven = false;
    platform::CommandLine line(args);
    std::string value;
    bool hasValue = false;
    while (!line.done()) {
        if (line.flag("--help", "-h")) {
            o.help = true;
        } else if (line.flag("--version")) {
            o.version = true;
        } else if (line.flag("--summary")) {
            setMode(o, Mode::Summary, modeGiven);
        } else if (line.flag("--json")) {
            setMode(o, Mode::Json, modeGiven);
        } else if (line.flag("--ferroic")) {
            setMode(o, Mode::Ferroic, modeGiven);
        } else if (line.flag("--classes")) {
            o.classes = true;
        } else if (line.flag("--elements")) {
            o.elements = true;
        } else if (line.flag("--magnetic")) {
            o.magnetic = true;
        } else if (line.flag("--magnetic-groups")) {
            o.magneticGroups = true;
        } else if (line.value("--format", value)) {
            if (value == "tsv") {
                o.format = Format::Tsv;
            } else if (value == "csv") {
                o.format = Format::Csv;
            } else {
                throw UsageError("--format is tsv or csv, not '" + value + "'");
            }
        } else if (line.flag("--species")) {
            o.species = true;
        } else if (line.optionalValue("--forms", value, hasValue)) {
            setMode(o, Mode::Forms, modeGiven);
            if (hasValue) setForms(o, value);
        } else if (line.value("--atlas", o.atlasDir)) {
            setMode(o, Mode::Atlas, modeGiven);
            if (o.atlasDir.empty()) throw UsageError("--atlas needs the folder to write the atlas into");
        } else if (line.value("--notation", value)) {
            notationGiven = true;
            if (value == "international") {
                o.notation = Notation::International;
            } else if (value == "schoenflies") {
                o.notation = Notation::Schoenflies;
            } else {
                throw UsageError("--notation is international or schoenflies, not '" + value + "'");
            }
        } else if (line.value("--group", o.group) || line.value("--subgroup", o.subgroup) ||
                   line.value("--data", o.dataDir) || line.value("--space-group", o.spaceGroup) ||
                   line.value("--transformation", o.transformation) || line.values("--structures", 2, o.structures)) {
        } else if (line.value("--symprec", value)) {
            symprecGiven = true;
            char* end = nullptr;
            o.symprec = std::strtod(value.c_str(), &end);
            if (end != value.c_str() + value.size() || !(o.symprec > 0) || !std::isfinite(o.symprec))
                throw UsageError("--symprec is a positive length in Angstrom, not '" + value + "'");
        } else {
            line.unknown();
        }
    }
    if (o.mode == Mode::Atlas && (!o.group.empty() || !o.subgroup.empty() || o.classes || o.species || notationGiven)) {
        throw UsageError(
            "--atlas writes every G and F in both notations: no --group, --subgroup, --classes, --species or --notation");
    }
    if (o.mode == Mode::Atlas && (o.elements || o.format != Format::Text)) {
        throw UsageError("--atlas writes web pages: not with --elements or --format");
    }
    if (o.spaceGroups()) {
        checkSpaceGroupOptions(o, modeGiven, symprecGiven);
        return o;
    }
    if (!o.transformation.empty()) throw UsageError("--transformation needs --space-group and --subgroup");
    if (symprecGiven) throw UsageError("--symprec needs --structures");
    if (!o.subgroup.empty() && o.group.empty()) throw UsageError("--subgroup needs --group or --space-group");
    if (!o.subgroup.empty() && o.classes) throw UsageError("--classes and --subgroup exclude each other");
    if (o.format != Format::Text && o.mode != Mode::Summary && o.mode != Mode::Ferroic) {
        throw UsageError("--format writes the summary, the ferroic table or the element table, not --json, --forms or --atlas");
    }
    if (o.elements) {
        if (o.mode == Mode::Forms) throw UsageError("--elements and --forms exclude each other");
        if (!o.subgroup.empty()) throw UsageError("--elements lists the elements of G: not with --subgroup");
        if (o.classes) throw UsageError("--elements and --classes exclude each other");
        if (o.species) throw UsageError("--elements and --species exclude each other");
        if (o.mode == Mode::Ferroic) throw UsageError("--elements and --ferroic exclude each other");
    }
    if (!o.subgroup.empty() && o.species) throw UsageError("--species and --subgroup exclude each other");
    if (o.magnetic && (o.mode == Mode::Forms || o.mode == Mode::Atlas || o.elements || o.magneticGroups)) {
        throw UsageError("--magnetic writes the summary, --json or --ferroic: not with --forms, --atlas, --elements "
                         "or --magnetic-groups");
    }
    if (o.magneticGroups && (o.mode == Mode::Forms || o.mode == Mode::Ferroic || o.mode == Mode::Atlas || o.elements ||
                             !o.group.empty() || o.classes || o.species)) {
        throw UsageError("--magnetic-groups lists the 122 magnetic point groups, as a table or with --json: not with "
                         "--forms, --ferroic, --atlas, --elements, --group, --subgroup, --classes or --species");
    }
    return o;
}

PointGroupNo namedGroup(const Tables& t, const Options& o) {
    if (o.group.empty()) return PointGroupNo{};
    // A whole number in range is a point-group number; anything else a symbol.
    const int number = wholeNumber(o.group);
    const PointGroupNo g =
        number >= 1 && number <= kPointGroups ? PointGroupNo{number} : frontend::pointGroupBySymbol(t, o.group);
    if (!g.valid()) {
        throw UsageError("--group: no point group '" + o.group +
                         "' (a number 1 to 32, a symbol such as m-3m or Oh, or an oriented symbol such as 4z mx mxy)");
    }
    return g;
}

std::vector<frontend::Pair> namedPairs(const Tables& t, const Options& o) {
    using frontend::SubgroupChoice;
    if (o.group.empty()) return frontend::listedPairs(t);  // --subgroup needs --group
    auto groupSymbol = [&](PointGroupNo g) { return std::string(trimmed(t.symbol(Notation::International, g))); };
    int firstG = 1, lastG = kPointGroups;
    if (const PointGroupNo g = namedGroup(t, o); g.valid()) {
        if (t.listCount(g) < 1) throw UsageError("--group: the data list no subgroup F of G = " + groupSymbol(g));
        firstG = lastG = g.value();
    }

    std::vector<frontend::Pair> pairs;
    for (int gi = firstG; gi <= lastG; ++gi) {
        const PointGroupNo g{gi};
        const int n = t.listCount(g);
        if (o.subgroup.empty()) {
            for (int k = 1; k <= n; ++k) pairs.push_back({g, ListPosition{k}});
            continue;
        }
        // A whole number in range is a position in G's list; anything else a symbol.
        if (const int k = wholeNumber(o.subgroup); k >= 1 && k <= n) {
            pairs.push_back({g, ListPosition{k}});
            continue;
        }
        const SubgroupChoice choice = frontend::subgroupsBySymbol(t, g, o.subgroup);
        if (choice.by == SubgroupChoice::By::Nothing) {
            throw UsageError("--subgroup: G = " + groupSymbol(g) + " lists no subgroup '" + o.subgroup +
                             "' (a position 1 to " + std::to_string(n) +
                             ", an oriented symbol or a point-group type such as 4mm)");
        }
        if (choice.positions.empty()) {
            throw UsageError("--subgroup: G = " + groupSymbol(g) + " lists no subgroup of type " + o.subgroup +
                             " (it lists " + frontend::typesListed(t, g, Notation::International) + ")");
        }
        for (ListPosition k : choice.positions) pairs.push_back({g, k});
    }
    return pairs;
}

std::vector<frontend::MagneticPair> namedMagneticPairs(const Tables& t, const Options& o) {
    auto groupSymbol = [&](PointGroupNo g) { return std::string(trimmed(t.symbol(Notation::International, g))); };
    int firstG = 1, lastG = kPointGroups;
    if (const PointGroupNo g = namedGroup(t, o); g.valid()) firstG = lastG = g.value();
    std::vector<frontend::MagneticPair> pairs;
    for (int gi = firstG; gi <= lastG; ++gi) {
        const PointGroupNo g{gi};
        const int n = static_cast<int>(magneticSubgroups(t, g).size());
        if (o.subgroup.empty()) {
            for (int k = 1; k <= n; ++k) pairs.push_back({g, MagneticListPosition{k}});
            continue;
        }
        if (const int k = wholeNumber(o.subgroup); k >= 1 && k <= n) {
            pairs.push_back({g, MagneticListPosition{k}});
            continue;
        }
        const frontend::MagneticChoice choice = frontend::magneticSubgroupsNamed(t, g, o.subgroup);
        if (choice.by == frontend::MagneticChoice::By::Nothing) {
            throw UsageError("--subgroup: " + groupSymbol(g) + "1' has no subgroup '" + o.subgroup +
                             "' (a position 1 to " + std::to_string(n) +
                             ", an oriented symbol such as 4z/mz m'x m'xy or a type such as 4/mm'm' or 15.6.58)");
        }
        if (choice.positions.empty()) {
            throw UsageError("--subgroup: " + groupSymbol(g) + "1' has no subgroup of type " + o.subgroup);
        }
        for (MagneticListPosition k : choice.positions) pairs.push_back({g, k});
    }
    return pairs;
}

}  // namespace orv::catalogue
