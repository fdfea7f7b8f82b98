// Placeholder until the pair_classes unit is written; delete this file when it lands.
#include "analysis/pair_classes.hpp"
namespace orv {
void classReportScreen(std::int16_t) {}
void classReportPrinter() {}
}
