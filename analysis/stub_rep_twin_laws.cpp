// Placeholder until the rep_twin_laws unit is written; delete this file when it lands.
#include "analysis/rep_twin_laws.hpp"
namespace orv {
void repTwinReportScreen(std::int16_t) {}
void repTwinReportPrinter() {}
}
namespace orv {
std::int16_t repCount;
Table1<std::int16_t, 50> repState;
void findPairClasses() {}
void computeRepTwinLaws() {}
}
