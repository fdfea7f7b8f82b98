// Placeholder until the domain_states unit is written; delete this file when it lands.
#include "analysis/domain_states.hpp"
namespace orv {
void stateReportScreen(std::int16_t) {}
void stateReportPrinter() {}
}
