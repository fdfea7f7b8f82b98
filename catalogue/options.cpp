// The catalogue's command line, and the pairs (G, F) it selects.
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "catalogue/catalogue.hpp"
#include "catalogue/magnetic.hpp"
#include "frontend/lookup.hpp"
#include "frontend/magnetic_lookup.hpp"
#include "platform/escaped_text.hpp"

namespace orv::catalogue {

namespace {

// Giving the same mode twice is accepted; two different ones are an error. modeGiven is needed
// because o.mode holds a value before any option is read and cannot tell a chosen mode from an
// initial one.
void setMode(Options& o, Mode mode, bool& modeGiven) {
    if (modeGiven && o.mode != mode) throw UsageError("choose one of --summary, --json, --forms, --ferroic and --atlas");
    o.mode = mode;
    modeGiven = true;
}

// The digits of --forms=LIST.
void setForms(Options& o, std::string_view list) {
    // The list replaces the earlier selection instead of adding to it. Commas may be left out and
    // digits repeated: "1,3", "13" and "131" all select forms 1 and 3.
    o.forms.fill(false);
    for (char c : list) {
        if (c == ',') continue;
        if (c < '1' || c > '5') {
            throw UsageError("--forms takes digits 1 to 5 (the menu options), not '" + platform::escapedBytes(list) + "'");
        }
        // The digit is the index itself, '3' giving 3, so element 0 is not used.
        o.forms[c - '0'] = true;
    }
    // An empty list, or one of commas only, gets through the loop without an error and is caught
    // here.
    bool any = false;
    for (int k = 1; k <= 5; ++k) any = any || o.forms[k];
    if (!any) throw UsageError("--forms= needs at least one of the digits 1 to 5");
}

// The space-group requests take the outputs --json and --format and the selection --classes;
// the point-group selection belongs to the point groups.
void checkSpaceGroupOptions(const Options& o, bool modeGiven, bool symprecGiven) {
    // The first conflict found is the one reported. parseOptions returns right after these checks,
    // so the ones for point groups further down do not run for a space-group request.
    if (!o.spaceGroup.empty() && !o.structures.empty())
        throw UsageError("--space-group and --structures exclude each other");
    if (!o.group.empty()) throw UsageError("--group names a point group: not with --space-group or --structures");
    if (o.species || o.elements) throw UsageError("--species and --elements are for the point groups, not the space groups");
    // The mode is tested only if an option chose it.
    if (modeGiven && o.mode != Mode::Json && o.mode != Mode::Summary)
        throw UsageError("the space groups are written as a report or table, --json or --format");
    // The parser sets only Tsv or Csv, so a format other than Text means that --format was given.
    if (o.format != Format::Text && o.mode == Mode::Json) throw UsageError("--format and --json exclude each other");
    if (!o.transformation.empty() && o.subgroup.empty()) throw UsageError("--transformation needs --subgroup");
    if (!o.structures.empty() && (!o.subgroup.empty() || o.classes))
        throw UsageError("--structures finds both groups from the structures: no --subgroup or --classes");
    if (symprecGiven && o.structures.empty()) throw UsageError("--symprec needs --structures");
    if (o.spaceGroup == "all" && !o.subgroup.empty()) throw UsageError("--space-group all lists t-subgroups: no --subgroup");
    if (!o.subgroup.empty() && o.classes) throw UsageError("--classes and --subgroup exclude each other");
}

}  // namespace

// Reads the arguments in one loop, then checks the combinations, so the order in which options are
// typed does not matter. Only the form of the values is checked here; whether a group or subgroup
// exists needs the tables and is left to namedGroup, namedPairs and namedMagneticPairs. Conflicts
// and bad values throw UsageError.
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
                throw UsageError("--format is tsv or csv, not '" + platform::escapedBytes(value) + "'");
            }
        } else if (line.flag("--species")) {
            o.species = true;
        } else if (line.optionalValue("--forms", value, hasValue)) {
            setMode(o, Mode::Forms, modeGiven);
            // A bare --forms keeps the selection already in o.forms.
            if (hasValue) setForms(o, value);
        } else if (line.value("--atlas", o.atlasDir)) {
            setMode(o, Mode::Atlas, modeGiven);
            if (o.atlasDir.empty()) throw UsageError("--atlas needs the folder to write the atlas into");
        } else if (line.value("--notation", value)) {
            // Remembered separately because --atlas rejects --notation even when it names the
            // notation already set.
            notationGiven = true;
            if (value == "international") {
                o.notation = Notation::International;
            } else if (value == "schoenflies") {
                o.notation = Notation::Schoenflies;
            } else {
                throw UsageError("--notation is international or schoenflies, not '" + platform::escapedBytes(value) + "'");
            }
        } else if (line.value("--group", o.group) || line.value("--subgroup", o.subgroup) ||
                   line.value("--data", o.dataDir) || line.value("--space-group", o.spaceGroup) ||
                   line.value("--transformation", o.transformation) || line.values("--structures", 2, o.structures)) {
        } else if (line.value("--symprec", value)) {
            symprecGiven = true;
            char* end = nullptr;
            o.symprec = std::strtod(value.c_str(), &end);
            // The end pointer must reach the end of the value, so "0.01x" fails. An empty value
            // converts to 0 and fails the test for a positive number. Writing !(x > 0) instead of
            // x <= 0 also rejects NaN, and isfinite rejects "inf" and overflow such as 1e999.
            if (end != value.c_str() + value.size() || !(o.symprec > 0) || !std::isfinite(o.symprec))
                throw UsageError("--symprec is a positive length in Angstrom, not '" + value + "'");
        } else {
            line.unknown();
        }
    }
    // The two --atlas checks come before the space-group branch, so they hold for both kinds of
    // request.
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
    // namedPairs and namedMagneticPairs rely on this rule: without --group they go through all G
    // and have no single list in which to look up a subgroup.
    if (!o.subgroup.empty() && o.group.empty()) throw UsageError("--subgroup needs --group or --space-group");
    if (!o.subgroup.empty() && o.classes) throw UsageError("--classes and --subgroup exclude each other");
    // --elements needs no test of its own here, as it is a flag beside the mode and not a mode.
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
    // --magnetic changes what the summary, JSON and ferroic outputs cover, so it combines with
    // those modes and is refused with the rest.
    if (o.magnetic && (o.mode == Mode::Forms || o.mode == Mode::Atlas || o.elements || o.magneticGroups)) {
        throw UsageError("--magnetic writes the summary, --json or --ferroic: not with --forms, --atlas, --elements "
                         "or --magnetic-groups");
    }
    // --subgroup is named in the message but not tested: by this point it implies --group, which
    // is. --magnetic together with --magnetic-groups has already been refused above.
    if (o.magneticGroups && (o.mode == Mode::Forms || o.mode == Mode::Ferroic || o.mode == Mode::Atlas || o.elements ||
                             !o.group.empty() || o.classes || o.species)) {
        throw UsageError("--magnetic-groups lists the 122 magnetic point groups, as a table or with --json: not with "
                         "--forms, --ferroic, --atlas, --elements, --group, --subgroup, --classes or --species");
    }
    return o;
}

namespace {

std::string groupSymbol(const Tables& t, PointGroupNo g) {
    return std::string(trimmed(t.symbol(Notation::International, g)));
}

// "; did you mean m-3m?" when a symbol is close to what was typed.
std::string didYouMean(const std::string& closest) {
    // The result brings its own "; " so that it can be appended to a finished message, and it is
    // empty when there is no suggestion.
    return closest.empty() ? std::string() : "; did you mean " + closest + "?";
}

// Returns only a reading whose g is valid; everything else throws. The callers can therefore use g
// without testing it.
frontend::PointGroupReading readGroup(const Tables& t, const Options& o) {
    const frontend::PointGroupReading r = frontend::readPointGroup(t, o.group);
    if (r.g.valid()) return r;
    // A marked number can only be meant as a number, so the message gives the range and suggests
    // no symbol.
    if (r.number.marked) {
        throw UsageError("--group: no point group " + platform::escapedBytes(o.group) + ": the numbers are 1 to 32");
    }
    throw UsageError("--group: no point group '" + platform::escapedBytes(o.group) +
                     "' (a number 1 to 32, a symbol such as m-3m or Oh, or an oriented symbol such as 4z mx mxy)" +
                     didYouMean(frontend::closestPointGroupSymbol(t, o.group)));
}

// On return the choice holds at least one position. Three failures are told apart: a marked number
// that is no position, text that cannot be read as a subgroup, and a type that was understood but
// does not occur in the list of this G.
frontend::SubgroupReading readSubgroup(const Tables& t, PointGroupNo g, const Options& o) {
    using frontend::SubgroupChoice;
    const frontend::SubgroupReading r = frontend::readSubgroups(t, g, o.subgroup);
    const int n = t.listCount(g);
    // This case must come before the general one below, which would answer a number with a
    // suggested symbol.
    if (r.number.marked && r.choice.by == SubgroupChoice::By::Nothing) {
        throw UsageError("--subgroup: " + platform::escapedBytes(o.subgroup) + " is not in the subgroup list of G = " +
                         groupSymbol(t, g) + ": the positions are 1 to " + std::to_string(n));
    }
    if (r.choice.by == SubgroupChoice::By::Nothing) {
        throw UsageError("--subgroup: G = " + groupSymbol(t, g) + " lists no subgroup '" +
                         platform::escapedBytes(o.subgroup) + "' (a position 1 to " + std::to_string(n) +
                         ", an oriented symbol or a point-group type such as 4mm)" +
                         didYouMean(frontend::closestSubgroupSymbol(t, g, o.subgroup)));
    }
    // Here the text was understood, so the message names the types that G does list instead of a
    // similar spelling.
    if (r.choice.positions.empty()) {
        throw UsageError("--subgroup: G = " + groupSymbol(t, g) + " lists no subgroup of type " +
                         platform::escapedBytes(frontend::withoutSurroundingBlanks(o.subgroup)) + " (it lists " +
                         frontend::typesListed(t, g, Notation::International) + ")");
    }
    return r;
}

// The note on standard error for a number that is also a symbol.
std::string noteFor(const char* option, const std::string& value, const frontend::ReadingNote& note) {
    // For --subgroup 2 with --magnetic, the end of the note reads "for the subgroups of type 2
    // write --subgroup C2, and --subgroup No.2 keeps this reading without this note".
    return std::string(option) + " " + platform::escapedBytes(value) + " is read as " + note.readAs + "; for " +
           note.otherReading + " write " + option + " " + note.symbolSpelling + ", and " + option + " " +
           note.numberSpelling + " keeps this reading without this note";
}

}  // namespace

// Without --group the result is a default PointGroupNo, which callers must test with valid(). A
// group that was given but cannot be read throws instead, so the two cases are not confused.
PointGroupNo namedGroup(const Tables& t, const Options& o) {
    if (o.group.empty()) return PointGroupNo{};
    return readGroup(t, o).g;
}

// Returns every listed pair without --group, all subgroups of G with --group alone, and the chosen
// ones with --subgroup as well. A subgroup given by its type can select several positions, hence
// several pairs.
std::vector<frontend::Pair> namedPairs(const Tables& t, const Options& o) {
    if (o.group.empty()) return frontend::listedPairs(t);  // --subgroup needs --group
    const PointGroupNo g = namedGroup(t, o);
    // Without this test a G with an empty list would give an empty result and no message.
    if (t.listCount(g) < 1) throw UsageError("--group: the data list no subgroup F of G = " + groupSymbol(t, g));
    std::vector<frontend::Pair> pairs;
    if (o.subgroup.empty()) {
        for (int k = 1; k <= t.listCount(g); ++k) pairs.push_back({g, ListPosition{k}});
        return pairs;
    }
    for (ListPosition k : readSubgroup(t, g, o).choice.positions) pairs.push_back({g, k});
    return pairs;
}

std::vector<frontend::MagneticPair> namedMagneticPairs(const Tables& t, const Options& o) {
    int firstG = 1, lastG = kPointGroups;
    // A named group narrows the range to one value: number 5 makes the loop run from 5 to 5.
    // Without one it covers 1 to kPointGroups.
    if (const PointGroupNo g = namedGroup(t, o); g.valid()) firstG = lastG = g.value();
    std::vector<frontend::MagneticPair> pairs;
    for (int gi = firstG; gi <= lastG; ++gi) {
        const PointGroupNo g{gi};
        const int n = static_cast<int>(magneticSubgroups(t, g).size());
        if (o.subgroup.empty()) {
            for (int k = 1; k <= n; ++k) pairs.push_back({g, MagneticListPosition{k}});
            continue;
        }
        // A plain number is a position only if it lies in 1 to n; otherwise it goes on to be tried
        // as a symbol. With n = 10, "7" is position 7 while "222" is looked up as a type.
        if (const frontend::NumberText k = frontend::numberText(o.subgroup);
            k.present && (k.marked || (k.value >= 1 && k.value <= n))) {
            // Only a marked number can get here out of range, since a plain one has passed the
            // same test above. The check also keeps the cast to int below within range.
            if (k.value < 1 || k.value > n) {
                throw UsageError("--subgroup: " + groupSymbol(t, g) + "1' has no subgroup at position " +
                                 std::to_string(k.value) + " (1 to " + std::to_string(n) + ")");
            }
            pairs.push_back({g, MagneticListPosition{static_cast<int>(k.value)}});
            continue;
        }
        const frontend::MagneticChoice choice = frontend::magneticSubgroupsNamed(t, g, o.subgroup);
        // Nothing means that the text was not understood; an empty positions list, tested next,
        // means a known type that this group does not have.
        if (choice.by == frontend::MagneticChoice::By::Nothing) {
            throw UsageError("--subgroup: " + groupSymbol(t, g) + "1' has no subgroup '" + o.subgroup +
                             "' (a position 1 to " + std::to_string(n) +
                             ", an oriented symbol such as 4z/mz m'x m'xy or a type such as 4/mm'm' or 15.6.58)");
        }
        if (choice.positions.empty()) {
            throw UsageError("--subgroup: " + groupSymbol(t, g) + "1' has no subgroup of type " + o.subgroup);
        }
        for (MagneticListPosition k : choice.positions) pairs.push_back({g, k});
    }
    return pairs;
}

// Collects a note for each of --group and --subgroup whose number could also be meant as a symbol.
// It repeats the lookups of the pair functions, so it can throw the same UsageErrors for a bad
// group or subgroup.
std::vector<std::string> readingNotes(const Tables& t, const Options& o) {
    std::vector<std::string> notes;
    if (o.group.empty()) return notes;
    const frontend::PointGroupReading group = readGroup(t, o);
    if (const frontend::ReadingNote note = frontend::readingNote(t, group); !note.empty()) {
        notes.push_back(noteFor("--group", o.group, note));
    }
    // This branch returns on every path, so the ordinary subgroup list below is not consulted for
    // a magnetic request.
    if (o.magnetic) {
        // Digits that are a position in G1''s list and also a type symbol ("2", "222").
        const frontend::NumberText k = frontend::numberText(o.subgroup);
        // A marked number is unambiguous and needs no note.
        if (o.subgroup.empty() || !k.present || k.marked) return notes;
        // The note is due only if the same digits also name a subgroup type, and that type has a
        // point-group symbol from which another spelling can be offered.
        const frontend::MagneticChoice other = frontend::magneticSubgroupsNamed(t, group.g, o.subgroup);
        if (other.by == frontend::MagneticChoice::By::Nothing) return notes;
        const PointGroupNo type = frontend::pointGroupBySymbol(t, o.subgroup);
        if (!type.valid()) return notes;
        frontend::ReadingNote note;
        const std::vector<MagneticSubgroup> listed = magneticSubgroups(t, group.g);
        // Outside the list, namedMagneticPairs has already taken the digits as a symbol, so there
        // is no second reading to point out.
        if (k.value < 1 || k.value > static_cast<long>(listed.size())) return notes;
        // Positions count from 1 and the vector from 0, so position 2 is listed[1].
        note.readAs = "position " + std::to_string(k.value) + " of the subgroup list of G1' = " +
                      groupSymbol(t, group.g) + "1' (" +
                      magneticSymbol(t, group.g, listed[static_cast<std::size_t>(k.value - 1)],
                                     Notation::International) +
                      ")";
        note.otherReading = "the subgroups of type " + o.subgroup;
        // The Schoenflies symbol begins with a letter and cannot be taken for a position: type 2
        // is offered as C2, and 222 as D2.
        note.symbolSpelling = std::string(trimmed(t.symbol(Notation::Schoenflies, type)));
        note.numberSpelling = "No." + std::to_string(k.value);
        notes.push_back(noteFor("--subgroup", o.subgroup, note));
        return notes;
    }
    // With an empty list there is no position to explain; namedPairs reports that case as an
    // error.
    if (!o.subgroup.empty() && t.listCount(group.g) >= 1) {
        const frontend::SubgroupReading sub = readSubgroup(t, group.g, o);
        if (const frontend::ReadingNote note = frontend::readingNote(t, group.g, sub); !note.empty()) {
            notes.push_back(noteFor("--subgroup", o.subgroup, note));
        }
    }
    return notes;
}

}  // namespace orv::catalogue
