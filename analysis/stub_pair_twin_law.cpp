// Placeholder until the pair_twin_law unit is written; delete this file when it lands.
#include "analysis/pair_twin_law.hpp"
namespace orv {
void chooseStatePair() {}
void pairTwinReportScreen(std::int16_t) {}
void pairTwinReportPrinter() {}
}
