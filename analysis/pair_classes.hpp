// The classes of domain pairs: the orbits of G on ordered pairs of domain states (option 4).
#pragma once

#include <cstdint>

namespace orv {

void classReportScreen(std::int16_t show);
void classReportPrinter();

}  // namespace orv
