// The written forms of operations and transformations, as International Tables write them:
// coordinate triplets "-y,x,z+1/2" and transformations "a-b,a+b,2c;0,0,1/2" (the new basis
// vectors in terms of the old, then the new origin in the old coordinates).
//
// The readers take what a user types: blanks anywhere, terms in any order, integer
// coefficients of x, y, z ("2x" is accepted, "x/2" is not: a rotation is integral), rational
// coefficients of a, b, c and rational constants ("1/2", "-3/4", "0.5" is not accepted).
// Anything else is orv::AnalysisError of kind Input that says what was expected.
#pragma once

#include <string>
#include <string_view>

#include "analysis/space_group.hpp"

namespace orv::space {

// "-y,x,z+1/2"; the constant after the variables, "+" written; "0" for an empty component.
std::string tripletText(const AffineOperation& w);
// The same for a map with a rational matrix ("1/2x+1/2y,..."), which is no operation of a
// lattice but may be what a wrong transformation makes of one.
std::string tripletText(const RMat3& rotation, const RVec3& translation);
AffineOperation parseTriplet(std::string_view text);

// "a-b,a+b,2c;0,0,1/2"; ";0,0,0" is written too.
std::string transformationText(const Transformation& t);
// The origin may be left out ("a-b,a+b,2c" is at the same origin). Checks only the form:
// a singular or left-handed P is for checkedTransformation.
Transformation parseTransformation(std::string_view text);
// The transformation read from `text`, refused (Input) when P is singular or det P < 0 (a
// left-handed basis would carry a chiral group into its enantiomorph).
Transformation checkedTransformation(std::string_view text);

// A rational vector "1/2,1/2,0".
std::string vectorText(const RVec3& v);

// `text` with every byte that is not printable ASCII written as \xNN, for messages that
// quote what a user typed.
std::string quoted(std::string_view text);

}  // namespace orv::space
