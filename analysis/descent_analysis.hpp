// The whole analysis of one descent G > F from one call: what menu options 1 to 5 show (the
// Descent, up to its twin laws) with the ferroic properties of the descent, as one value that
// the renderers read (the catalogue's JSON and ferroic table, the atlas, the Python module).
//
// The interactive program computes a descent only as far as the option asked for; it keeps the
// staged analyseUpTo() and advance() of descent.hpp.
#pragma once

#include "analysis/analysis_context.hpp"
#include "analysis/descent.hpp"
#include "analysis/ferroic_properties.hpp"

namespace orv {

struct DescentAnalysis {
    Descent descent;           // at Stage::TwinLaws
    FerroicProperties ferroic;  // of the descent, with its species from the context's table
};

// The analysis of G > F, F by its position in G's list. Data that contradict it are an
// AnalysisError of the data.
DescentAnalysis analyse(const AnalysisContext& c, PointGroupNo g, ListPosition f);
// The same for a descent already analysed part of the way (its stages are not computed again).
DescentAnalysis analyse(const AnalysisContext& c, Descent partial);

}  // namespace orv
