// Lines that many report headers share.
#pragma once

#include <string>
#include <string_view>

#include "output/writer.hpp"
#include "tables/tables.hpp"

namespace orv {

// "G= " and G's symbol on one line, then "F= " and F's symbol, both after `indent`.
inline void writeGAndFLines(output::Writer& w, std::string_view indent) {
    w.text(indent);
    w.text("G= ");
    w.line(groupSymbol());
    w.text(indent);
    w.text("F= ");
    w.line(fSymbol());
}

}  // namespace orv
