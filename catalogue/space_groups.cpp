// The space-group outputs of the catalogue.
#include "catalogue/space_groups.hpp"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "analysis/affine_text.hpp"
#include "analysis/analysis_error.hpp"
#include "analysis/space_group_symbols.hpp"
#include "catalogue/columns.hpp"
#include "catalogue/structure_file.hpp"
#include "platform/fatal.hpp"

namespace orv::catalogue {

using space::SettingMatch;
using space::SpaceDescent;
using space::TSubgroup;
using space::TSubgroups;
using frontend::axesText;
using frontend::pointGroupSymbol;
using frontend::pointSubgroupSymbol;
using frontend::tSubgroupSymbol;

namespace {

// "221 P m -3 m (hall 517)".
std::string settingLabel(const SpaceGroupSource& db, int hall) {
    return std::to_string(db.setting(hall).number) + " " + space::settingSymbol(db, hall) + " (hall " +
           std::to_string(hall) + ")";
}

std::string matchLabel(const SpaceGroupSource& db, const SettingMatch& m) {
    return settingLabel(db, m.hall) + ", " + space::transformationText(m.transformation);
}

// Adds up the firstOfClass flags, true counting as 1, so the result is the number of classes as
// long as exactly one member of each class carries the flag.
int classCount(const TSubgroups& ts) {
    int n = 0;
    for (const TSubgroup& s : ts.subgroups) n += s.firstOfClass;
    return n;
}

}  // namespace

// Appends to out and leaves what is already there. The heading and the facts of the descent come
// first, then the domain states, then the pair classes if there are any.
void appendSpaceDescentReport(const Tables& t, const SpaceGroupSource& db, const SpaceDescent& d, Notation n,
                              std::string& out) {
    out += space::settingSymbol(db, d.groupHall) + " > " + space::settingSymbol(db, d.subgroupHall) + " with " +
           space::transformationText(d.transformation) + "\n";
    out += "  group              " + settingLabel(db, d.groupHall) + "\n";
    out += "  subgroup           " + settingLabel(db, d.subgroupHall) + ", " + space::transformationText(d.transformation) + "\n";
    // The index is shown with its two factors, for example "6 = 3 x 2" for three orientation
    // states and a lattice index of 2. All three numbers are taken from the descent; nothing is
    // multiplied here.
    out += "  index              " + std::to_string(d.index) + " = " + std::to_string(d.orientationStates) + " x " +
           std::to_string(d.latticeIndex) + " (orientation states [P_G:P_F] x lattice index [T_G:T_F])\n";
    out += "  intermediate Z     " + matchLabel(db, d.intermediate) + "\n";
    // Without a point descent F has the same point group as G, so there is no species to name and
    // the other branch prints the common point group instead.
    if (d.pointDescent) {
        out += "  point descent      " + pointGroupSymbol(t, d.pointGroup, n) + " > " + pointSubgroupSymbol(t, d, n) +
               " (species " + d.pointDescent->ferroic.species.symbol + ")";
        // The axes are mentioned only when the catalogue's basis differs from G's; for the
        // identity the line ends after the species.
        if (d.pointBasisChange != ferroic::kRationalIdentity3)
            out += ", the catalogue's axes " + axesText(d.pointBasisChange) + " in G's basis";
        out += "\n";
    } else {
        out += "  point descent      none: F has G's point group " + pointGroupSymbol(t, d.pointGroup, n) + "\n";
    }
    // The triplets are measured in a pass of their own, because the column width must be known
    // before the first state is written.
    std::size_t width = 0;
    for (const space::SpaceDomainState& s : d.states) width = std::max(width, space::tripletText(s.representative).size());
    // The label column is as wide as the label of the highest state number, taken to be the index.
    // With index 12 it is the 5 characters of "S(12)", and "S(3)" is padded by one space. The
    // narrowest case, "S(1)", still has room for the heading "S(j)" used below.
    const std::size_t labelWidth = std::string("S(" + std::to_string(d.index) + ")").size();
    // Starts at 0 so that a first state with orientation state 1 already gets its heading. A
    // heading is written whenever the number changes, so the states must come sorted by
    // orientation state: 1, 1, 2, 2 gives two headings, while 1, 2, 1, 2 would give four.
    int orientation = 0;
    for (const space::SpaceDomainState& s : d.states) {
        if (s.orientationState != orientation) {
            orientation = s.orientationState;
            out += "  orientation state " + std::to_string(orientation) + "\n";
        }
        out += "    ";
        appendPadded(out, "S(" + std::to_string(s.number) + ")", labelWidth);
        out += "  ";
        appendPadded(out, space::tripletText(s.representative), width);
        out += "  stabiliser " + matchLabel(db, s.stabiliser) + "\n";
    }
    if (d.pairClasses.empty()) return;
    out += "  pair classes\n";
    out += "    ";
    appendPadded(out, "S(j)", labelWidth);
    // The spaces in this heading match the rows below: the kind is padded to 9 and followed by two
    // spaces, so "size" begins 11 characters after "kind". Change the widths in both places
    // together.
    out += "  kind       size  translation\n";
    for (const space::SpacePairClass& c : d.pairClasses) {
        out += "    ";
        appendPadded(out, "S(" + std::to_string(c.representative) + ")", labelWidth);
        out += "  ";
        appendPadded(out, space::pairKindName(c.kind), 9);
        out += "  ";
        appendRight(out, std::to_string(c.size), 4);
        // A class without a translation ends after its size, so the last column may be missing
        // from a row.
        if (c.translation) out += "  " + space::vectorText(*c.translation);
        out += "\n";
    }
}

// The header record is written on every call, and its names must stay in the order of the fields
// below. The symbol is the database's international field as it stands, not the settingSymbol()
// text that the report shows.
void appendSpaceDescentRecords(const SpaceGroupSource& db, const SpaceDescent& d, Format f, std::string& out) {
    appendRecord(f,
                 {"number", "representative", "orientationState", "translationState", "stabiliserNumber",
                  "stabiliserHall", "stabiliserSymbol", "stabiliserTransformation"},
                 out);
    for (const space::SpaceDomainState& s : d.states) {
        appendRecord(f,
                     {std::to_string(s.number), space::tripletText(s.representative),
                      std::to_string(s.orientationState), std::to_string(s.translationState),
                      std::to_string(db.setting(s.stabiliser.hall).number), std::to_string(s.stabiliser.hall),
                      db.setting(s.stabiliser.hall).international,
                      space::transformationText(s.stabiliser.transformation)},
                     out);
    }
}

void appendTSubgroupsJson(const Tables& t, const SpaceGroupSource& db, const TSubgroups& ts, bool classesOnly,
                          std::string& out) {
    for (const TSubgroup& s : ts.subgroups) {
        // firstOfClass picks one representative for each class, so the choice rests with whoever
        // filled the list and the order of the list is kept.
        if (classesOnly && !s.firstOfClass) continue;
        frontend::appendTSubgroupJson(t, db, ts, s, out);
        out += '\n';
    }
}

void appendTSubgroupsTable(const Tables& t, const SpaceGroupSource& db, const TSubgroups& ts, Notation n, Format f,
                           bool classesOnly, bool header, std::string& out) {
    // The formats for programs are finished in this branch and return early; everything after it
    // lays out the text table, which ignores the header flag and writes its headings each time.
    if (f != Format::Text) {
        if (header)
            appendRecord(f,
                         {"G", "GHall", "K", "class", "firstOfClass", "index", "number", "hall", "symbol",
                          "transformation"},
                         out);
        for (const TSubgroup& s : ts.subgroups) {
            if (classesOnly && !s.firstOfClass) continue;
            appendRecord(f,
                         {db.setting(ts.groupHall).international, std::to_string(ts.groupHall),
                          tSubgroupSymbol(t, ts, s, n), std::to_string(s.conjugacyClass),
                          s.firstOfClass ? "true" : "false", std::to_string(s.index),
                          std::to_string(db.setting(s.setting.hall).number), std::to_string(s.setting.hall),
                          db.setting(s.setting.hall).international, space::transformationText(s.setting.transformation)},
                         out);
        }
        return;
    }
    // Both counts describe the whole list, even when classesOnly leaves rows out below. A reader
    // of the shortened table can thus still see how many subgroups there are.
    out += "t-subgroups of " + settingLabel(db, ts.groupHall) + ": " + std::to_string(ts.subgroups.size()) +
           ", one for each subgroup K of " + pointGroupSymbol(t, ts.pointGroup, n) + ", in " + std::to_string(classCount(ts)) +
           " classes of conjugate subgroups (* the first of each class)";
    if (ts.pointBasisChange != ferroic::kRationalIdentity3)
        out += "; K in the catalogue's axes, " + axesText(ts.pointBasisChange) + " in G's basis";
    out += "\n";
    // The starting widths are the lengths of the headings "K" and "symbol", so a column never
    // becomes narrower than its heading. The loop measures all subgroups, including those that
    // classesOnly skips.
    std::size_t kWidth = 1, symbolWidth = 6;
    for (const TSubgroup& s : ts.subgroups) {
        kWidth = std::max(kWidth, tSubgroupSymbol(t, ts, s, n).size());
        symbolWidth = std::max(symbolWidth, space::settingSymbol(db, s.setting.hall).size());
    }
    out += "  ";
    appendPadded(out, "K", kWidth);
    out += "  class  index  type  hall  ";
    appendPadded(out, "symbol", symbolWidth);
    out += "  transformation\n";
    for (const TSubgroup& s : ts.subgroups) {
        if (classesOnly && !s.firstOfClass) continue;
        out += "  ";
        appendPadded(out, tSubgroupSymbol(t, ts, s, n), kWidth);
        out += "  ";
        // The star is joined to the number before padding, so that it counts towards the 5
        // characters of the heading "class": class 3 gives "3*" and three spaces for its first
        // member.
        appendPadded(out, std::to_string(s.conjugacyClass) + (s.firstOfClass ? "*" : ""), 5);
        out += "  ";
        appendRight(out, std::to_string(s.index), 5);
        out += "  ";
        appendRight(out, std::to_string(db.setting(s.setting.hall).number), 4);
        out += "  ";
        appendRight(out, std::to_string(s.setting.hall), 4);
        out += "  ";
        appendPadded(out, space::settingSymbol(db, s.setting.hall), symbolWidth);
        out += "  " + space::transformationText(s.setting.transformation) + "\n";
    }
}

// Chooses between three requests: two structure files, the t-subgroups of all types, or one named
// group with or without a subgroup. Each branch fills text in the wanted format, and the shared
// end writes and flushes it. Only an overflow is translated here; other exceptions pass to the
// caller.
int runSpaceGroups(const Tables& t, const Options& o, OutputBuffer& out) {
    try {
        const SpaceGroupSource db = loadSpaceGroupSource();
        std::string text;
        if (!o.structures.empty()) {
            // The order of the paths carries meaning: the first file is the parent structure and
            // the second the child.
            const CrystalCell parent = readStructureFile(o.structures[0]);
            const CrystalCell child = readStructureFile(o.structures[1]);
            const AnalysisContext c(t);
            const space::StructureDescent s = space::spaceDescentOfCells(c, db, parent, child, o.symprec);
            if (o.mode == Mode::Json) {
                frontend::appendStructureDescentJson(t, db, s, text);
                text += '\n';
            } else if (o.format != Format::Text) {
                appendSpaceDescentRecords(db, s.descent, o.format, text);
            } else {
                // Large enough for any double: "%g" gives at most 6 significant digits, so even
                // -1.23457e-308 takes only 13 characters and the closing null.
                char symprec[32];
                std::snprintf(symprec, sizeof symprec, "%g", s.symprec);
                text += "structures " + o.structures[0] + " > " + o.structures[1] + " with symprec " + symprec +
                        " Angstrom: parent " + settingLabel(db, s.parentHall) + ", child " +
                        settingLabel(db, s.childHall) + " as spglib finds them\n";
                appendSpaceDescentReport(t, db, s.descent, o.notation, text);
            }
        } else if (o.spaceGroup == "all") {
            for (int number = 1; number <= kSpaceGroupTypes; ++number) {
                const TSubgroups ts = space::tSubgroups(t, db, db.standardHall(number));
                if (o.mode == Mode::Json) {
                    appendTSubgroupsJson(t, db, ts, o.classes, text);
                } else {
                    // The tables of the types one after another, a blank line between them.
                    if (number > 1 && o.format == Format::Text) text += '\n';
                    // Only the first type asks for the header, so that TSV or CSV output is one
                    // table with a single header record.
                    appendTSubgroupsTable(t, db, ts, o.notation, o.format, o.classes, number == 1, text);
                }
                // Each type is passed on and text is emptied before the next, so that text holds
                // the output of one type at a time. After the last type it is empty, and the write
                // at the end adds nothing.
                out.write(text);
                text.clear();
            }
        } else {
            const int g = space::hallNumberOf(db, o.spaceGroup);
            if (o.subgroup.empty()) {
                const TSubgroups ts = space::tSubgroups(t, db, g);
                if (o.mode == Mode::Json) {
                    appendTSubgroupsJson(t, db, ts, o.classes, text);
                } else {
                    appendTSubgroupsTable(t, db, ts, o.notation, o.format, o.classes, true, text);
                }
            } else {
                const int f = space::hallNumberOf(db, o.subgroup);
                // A request without a transformation is read as the identity, so F is then
                // described in G's own axes and origin.
                const space::Transformation tr =
                    space::checkedTransformation(o.transformation.empty() ? "a,b,c;0,0,0" : o.transformation);
                const AnalysisContext c(t);
                const SpaceDescent d = space::spaceDescent(c, db, g, f, tr);
                if (o.mode == Mode::Json) {
                    frontend::appendSpaceDescentJson(t, db, d, text);
                    text += '\n';
                } else if (o.format != Format::Text) {
                    appendSpaceDescentRecords(db, d, o.format, text);
                } else {
                    appendSpaceDescentReport(t, db, d, o.notation, text);
                }
            }
        }
        out.write(text);
        // Flushed here and not left to the destructor, which swallows the failure: a write fault
        // must still end the run with its own exit code rather than with kExitOk.
        out.flush();
        return platform::kExitOk;
    } catch (const std::overflow_error& e) {
        // The database's numbers are small: only a request's own can grow this far.
        fail(ErrorKind::Input, "the numbers of the request grow beyond 64-bit integers (", e.what(), ")");
    }
}

}  // namespace orv::catalogue
