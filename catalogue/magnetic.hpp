// The magnetic catalogue: the descents G1' > F to every proper subgroup F of the grey group
// of each G (--magnetic), as a summary table, JSON Lines or the ferroic table, and the table
// of the 122 magnetic point groups (--magnetic-groups).
#pragma once

#include <string>
#include <vector>

#include "analysis/magnetic_descent.hpp"
#include "analysis/magnetic_ferroic.hpp"
#include "analysis/magnetic_point_groups.hpp"
#include "catalogue/catalogue.hpp"

namespace orv::catalogue {

// One magnetic descent: G by its number, F by its place in G's magnetic list.
struct MagneticPair {
    PointGroupNo g;
    MagneticListPosition f;
    friend bool operator==(const MagneticPair&, const MagneticPair&) = default;
};

// The pairs that --group and --subgroup name with --magnetic: F by its place in the list, its
// oriented symbol with primes in either notation, or a type ("4/mm'm'", "15.6.58") naming
// every F of that type. Throws UsageError when G or F is not found.
std::vector<MagneticPair> namedMagneticPairs(const Tables& t, const Options& options);

// The subgroups of one G1' and, when the selection needs them, the first of each one's class
// of conjugates, made once per G.
struct MagneticList {
    PointGroupNo g;
    std::vector<MagneticSubgroup> subgroups;
    std::vector<int> firstConjugates;
};
MagneticList magneticList(const Tables& t, PointGroupNo g, bool classes);

// The analysis of `p` (a pair of `list`'s G) when --classes and --species keep it (the first
// F of its class of subgroups conjugate in G; the first of its species); nothing otherwise.
std::optional<MagneticDescent> selectedMagneticDescent(const Tables& t, const MagneticSpeciesTable& species,
                                                       const MagneticList& list, bool classes, bool speciesOnly,
                                                       MagneticPair p);

std::string magneticSummaryHeader();
void appendMagneticSummaryRow(const Tables& t, const MagneticDescent& d, Notation n, std::string& out);
std::string delimitedMagneticSummaryHeader(Format f);
void appendDelimitedMagneticSummary(const Tables& t, const MagneticDescent& d, Notation n, Format f, std::string& out);

// The JSON object of one magnetic descent and its ferroic properties, with its line end.
void appendMagneticJsonLine(const Tables& t, const MagneticDescent& d, const MagneticFerroicProperties& ferroic,
                            std::string& out);
// The block of the ferroic table of one magnetic descent, with a blank line after it.
void appendMagneticFerroicBlock(const Tables& t, const MagneticDescent& d, const MagneticFerroicProperties& ferroic,
                                Notation n, std::string& out);
std::string delimitedMagneticFerroicHeader(Format f);
void appendDelimitedMagneticFerroic(const Tables& t, const MagneticDescent& d, const MagneticFerroicProperties& ferroic,
                                    Notation n, Format f, std::string& out);

// The selected magnetic descents in the chosen mode.
void writeMagneticCatalogue(const Tables& t, const Options& options, const std::vector<MagneticPair>& pairs,
                            OutputBuffer& out);

// The 122 magnetic point groups: a table (aligned, TSV or CSV) or, with --json, one object a
// line. The JSON object of one group, with its line end.
void writeMagneticGroups(const Tables& t, const Options& options, OutputBuffer& out);
void appendMagneticGroupJsonLine(const Tables& t, const MagneticPointGroup& g, std::string& out);

}  // namespace orv::catalogue
