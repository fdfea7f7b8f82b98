// What a user asks orvantis-twins: a cell, a space group and an obliquity limit, from the
// command line or from one line of JSON Lines.
#pragma once

#include <string>
#include <string_view>

#include "analysis/unit_cell.hpp"

namespace orv::twins {

inline constexpr double kDefaultMaxObliquity = 3.0;

struct Request {
    twin::UnitCell cell;
    std::string spaceGroup;  // as given; a JSON number is written in decimal
    double maxObliquity = kDefaultMaxObliquity;
};

// "a b c alpha beta gamma": six numbers separated by blanks or commas. Throws
// orv::AnalysisError (Input) for anything else.
twin::UnitCell parseCellText(std::string_view text);
// A number of degrees, "3" or "0.5". Throws orv::AnalysisError (Input).
double parseLimitText(std::string_view text);

// One JSON object {"cell": [a, b, c, alpha, beta, gamma] or [[x, y, z], [x, y, z], [x, y, z]]
// (the lattice vectors as rows), "spaceGroup": "P 31" or 144, "maxObliquity": 3.0}, the limit
// optional (then `defaultLimit`), nothing else. Throws orv::AnalysisError (Input) saying what
// is wrong.
Request parseRequestLine(std::string_view line, double defaultLimit = kDefaultMaxObliquity);

}  // namespace orv::twins
