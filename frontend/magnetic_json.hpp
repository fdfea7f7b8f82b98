// The JSON of the magnetic analyses, for orvantis-catalogue --magnetic --json and
// --magnetic-groups --json and the Python module's to_dict(): compact, keys in a fixed order.
#pragma once

#include <string>

#include "analysis/magnetic_analysis.hpp"
#include "analysis/magnetic_point_groups.hpp"

namespace orv::frontend {

// The JSON object of one magnetic descent and its ferroic properties, with its line end.
void appendMagneticJsonLine(const Tables& t, const MagneticDescentAnalysis& a, std::string& out);
// The JSON object of one of the 122 magnetic point groups, with its line end.
void appendMagneticGroupJsonLine(const Tables& t, const MagneticPointGroup& g, std::string& out);

}  // namespace orv::frontend
