/*
 * Computes the species table at construction and points to the caller's tables.
 */
#include "analysis/analysis_context.hpp"

namespace orv {

AnalysisContext::AnalysisContext(const Tables& t) : tables_(&t), species_(speciesTable(t)) {}

}  // namespace orv
