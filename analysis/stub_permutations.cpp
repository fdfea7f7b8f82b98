// Placeholder until the permutations unit is written; delete this file when it lands.
#include "analysis/permutations.hpp"
namespace orv {
void permReportScreen(std::int16_t) {}
void permReportPrinter() {}
}
