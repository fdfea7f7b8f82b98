/*
 * Completes a descent to its twin laws and pairs it with its ferroic properties.
 */
#include "analysis/descent_analysis.hpp"

namespace orv {

DescentAnalysis analyse(const AnalysisContext& c, PointGroupNo g, ListPosition f) {
    return analyse(c, analyseUpTo(c.tables(), g, f, Stage::TwinLaws));
}

DescentAnalysis analyse(const AnalysisContext& c, Descent partial) {
    advance(c.tables(), partial, Stage::TwinLaws);
    FerroicProperties ferroic = ferroicProperties(c.tables(), c.species(), partial);
    // The descent is moved only after ferroicProperties has read it.
    return {std::move(partial), std::move(ferroic)};
}

}  // namespace orv
