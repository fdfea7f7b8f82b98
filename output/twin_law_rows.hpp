// The two rows of a twin law from column 17 on, as options 5, 6 and 7 write them.
#pragma once

#include "analysis/descent.hpp"
#include "output/report.hpp"

namespace orv::output {

// J(i,j), F(i,j) and the exchanging element, or F(i,j) twice and "None" when no element of G
// exchanges the two states; then the line end. G's symbol is followed by 9 blanks, so that the
// next column starts where a subgroup symbol would end.
void writeJColumns(Writer& w, const Report& r, const TwinLaw& law);
// K(i,j), F(i) and `g`, the element that carries S(i) to S(j), then the line end.
void writeKColumns(Writer& w, const Report& r, const TwinLaw& law, ElementNo g);

}  // namespace orv::output
