// The magnetic catalogue: the descents G1' > F to every proper subgroup F of the grey group
// of each G (--magnetic), as a summary table, JSON Lines or the ferroic table, and the table
// of the 122 magnetic point groups (--magnetic-groups).
#pragma once

#include <string>
#include <vector>

#include "analysis/magnetic_analysis.hpp"
#include "catalogue/catalogue.hpp"
#include "frontend/magnetic_selection.hpp"

namespace orv::catalogue {

// The pairs that --group and --subgroup name with --magnetic: F by its place in the list, its
// oriented symbol with primes in either notation, or a type ("4/mm'm'", "15.6.58") naming
// every F of that type. Throws UsageError when G or F is not found.
std::vector<frontend::MagneticPair> namedMagneticPairs(const Tables& t, const Options& options);

// The summary's header, with its columns as wide as the notation's symbols need.
std::string magneticSummaryHeader(Notation n);
void appendMagneticSummaryRow(const Tables& t, const MagneticDescent& d, Notation n, std::string& out);
std::string delimitedMagneticSummaryHeader(Format f);
void appendDelimitedMagneticSummary(const Tables& t, const MagneticDescent& d, Notation n, Format f, std::string& out);

// The block of the ferroic table of one magnetic descent, with a blank line after it.
void appendMagneticFerroicBlock(const Tables& t, const MagneticDescentAnalysis& a, Notation n, std::string& out);
std::string delimitedMagneticFerroicHeader(Format f);
void appendDelimitedMagneticFerroic(const Tables& t, const MagneticDescentAnalysis& a, Notation n, Format f,
                                    std::string& out);

// The selected magnetic descents in the chosen mode.
void writeMagneticCatalogue(const Tables& t, const Options& options, const std::vector<frontend::MagneticPair>& pairs,
                            OutputBuffer& out);

// The 122 magnetic point groups: a table (aligned, TSV or CSV) or, with --json, one object a
// line.
void writeMagneticGroups(const Tables& t, const Options& options, OutputBuffer& out);

}  // namespace orv::catalogue
