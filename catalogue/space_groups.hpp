// The catalogue's space-group outputs: a descent G > F of two space groups (a readable report,
// its states for programs as TSV or CSV, or one JSON object), the t-subgroups of a space group
// or of every standard setting (a table, TSV, CSV or JSON Lines), and the descent of two
// crystal structures. The renderers only read the values of analysis/space_descent.hpp,
// analysis/t_subgroups.hpp and analysis/structure_descent.hpp.
#pragma once

#include <string>

#include "analysis/space_descent.hpp"
#include "analysis/structure_descent.hpp"
#include "analysis/t_subgroups.hpp"
#include "catalogue/catalogue.hpp"
#include "frontend/space_group_json.hpp"

namespace orv::catalogue {

// The readable report, the states grouped by orientation state.
void appendSpaceDescentReport(const Tables& t, const SpaceGroupSource& db, const space::SpaceDescent& d, Notation n,
                              std::string& out);
// One record for each domain state.
void appendSpaceDescentRecords(const SpaceGroupSource& db, const space::SpaceDescent& d, Format f, std::string& out);

// The t-subgroups: as JSON Lines (one object each), or a table; `header` writes the column
// header first. With `classesOnly` only the first of each class of conjugate subgroups.
void appendTSubgroupsJson(const Tables& t, const SpaceGroupSource& db, const space::TSubgroups& ts, bool classesOnly,
                          std::string& out);
void appendTSubgroupsTable(const Tables& t, const SpaceGroupSource& db, const space::TSubgroups& ts, Notation n,
                           Format f, bool classesOnly, bool header, std::string& out);

// The space-group mode of the program (--space-group, --structures). Returns 0; a wrong request
// (unknown symbol, not a subgroup, not a supercell, ...) is an AnalysisError of the input (64),
// a fault of the database one of the data (201), as run() maps them.
int runSpaceGroups(const Tables& t, const Options& o, OutputBuffer& out);

}  // namespace orv::catalogue
