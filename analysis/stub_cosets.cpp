// Placeholder until the cosets unit is written; delete this file when it lands.
#include "analysis/cosets.hpp"
namespace orv {
std::int16_t orderF, indexGF, stateCount;
StateTable cosetTable;
Table1<std::int16_t, kMaxStates> cosetMarker;
void cosetReportScreen(std::int16_t) {}
void cosetReportPrinter() {}
}
