// The two rows of a twin law, from column 17 on, as options 5, 6 and 7 write them.
#pragma once

#include <cstdint>

#include "output/writer.hpp"

namespace orv {

// What the J row and the K row of one domain pair show.
struct TwinLawRows {
    std::int16_t transPos = 0;  // position in G of the exchanging element; 0 when none
    bool jIsG = false;          // J is G itself
    std::int16_t jSub = 0;      // J as a family subgroup number (when not G)
    std::int16_t fijSub = 0;    // F(i,j), family subgroup number
    bool kIsG = false;          // K is G itself
    std::int16_t kSub = 0;      // K as a family subgroup number (when not G)
    std::int16_t fiSub = 0;     // F(i), family subgroup number
    std::int16_t gElement = 0;  // element number shown in the K row
};

// J, F(i,j) and the exchanging element, or F(i,j) twice and "None" when no element of G
// exchanges the two states; then the line end. G's symbol is followed by 9 blanks, so that
// the next column starts where a subgroup symbol would end.
void writeJColumns(output::Writer& w, const TwinLawRows& rows);
// K, F(i) and the element that carries S(i) to S(j), then the line end.
void writeKColumns(output::Writer& w, const TwinLawRows& rows);

}  // namespace orv
