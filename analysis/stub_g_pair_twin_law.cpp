// Placeholder until the g_pair_twin_law unit is written; delete this file when it lands.
#include "analysis/g_pair_twin_law.hpp"
namespace orv {
void chooseGElement() {}
void gPairTwinReportScreen(std::int16_t) {}
void gPairTwinReportPrinter() {}
}
