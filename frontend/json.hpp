// Writing the JSON of the analyses, for orvantis-catalogue --json and the Python module's
// to_dict(): compact (no blanks between tokens), keys in a fixed order, symbols without their
// padding blanks.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/descent_analysis.hpp"
#include "tables/tables.hpp"

namespace orv::frontend {

// The JSON object of one descent and its ferroic properties, with its line end.
void appendJsonLine(const Tables& t, const DescentAnalysis& a, std::string& out);
// The JSON object of one element of a family, with its line end.
void appendElementJsonLine(const Tables& t, Family f, ElementNo e, std::string& out);

}  // namespace orv::frontend

namespace orv::frontend::json {

// A JSON string: quotes and backslashes escaped, control characters as \u00XX.
void appendString(std::string& out, std::string_view s);

// ,"international":"...","schoenflies":"..."
void appendSymbols(std::string& out, std::string_view international, std::string_view schoenflies);

// An element of G's family: {"number","international","schoenflies"}.
void appendElement(std::string& out, const Tables& t, Family f, ElementNo e);

// A group of G: {"isG","subgroup","position","order","international","schoenflies"}.
void appendSubgroup(std::string& out, const Tables& t, PointGroupNo g, FamilySubgroupNo s);
void appendG(std::string& out, const Tables& t, PointGroupNo g);
void appendGroup(std::string& out, const Tables& t, PointGroupNo g, const GroupOfG& group);

// [u,v,w].
void appendVector(std::string& out, const ferroic::Vec3& v);
// The walls of a pair: "any" when the two states have the same strain, else the list of
// {"kind":"W","normal":[h,k,l],"neutral":true|false|null} and {"kind":"S"}.
void appendWalls(std::string& out, const ferroic::PairWalls& walls);

// [each(first), ..., each(last)]
template <typename Each>
void appendList(std::string& out, int first, int last, Each each) {
    out += '[';
    for (int i = first; i <= last; ++i) {
        if (i > first) out += ',';
        each(i);
    }
    out += ']';
}

// The names of the tensors in which the two states of a pair differ: ["polarization",...].
template <class Tensor, std::size_t N>
void appendDiffers(std::string& out, const std::array<bool, N>& differs, const std::array<Tensor, N>& tensors,
                   std::string_view (*name)(Tensor)) {
    out += '[';
    bool first = true;
    for (std::size_t k = 0; k < N; ++k) {
        if (!differs[k]) continue;
        if (!first) out += ',';
        first = false;
        appendString(out, name(tensors[k]));
    }
    out += ']';
}

}  // namespace orv::frontend::json
