// The whole analysis of one magnetic descent G1' > F from one call, in the context every
// magnetic analysis of a run shares: the loaded tables and the magnetic species table, whose
// numbers count the species over the whole magnetic catalogue and so are made once.
#pragma once

#include "analysis/magnetic_descent.hpp"
#include "analysis/magnetic_ferroic.hpp"
#include "tables/tables.hpp"

namespace orv {

class MagneticContext {
public:
    // Makes the magnetic species table of `t`, which must outlive the context.
    explicit MagneticContext(const Tables& t) : tables_(&t), species_(magneticSpeciesTable(t)) {}
    explicit MagneticContext(const Tables&&) = delete;  // the context keeps a reference

    const Tables& tables() const { return *tables_; }
    const MagneticSpeciesTable& species() const { return species_; }

private:
    const Tables* tables_;
    MagneticSpeciesTable species_;
};

struct MagneticDescentAnalysis {
    MagneticListPosition position;  // of F in G's magnetic list
    MagneticDescent descent;
    MagneticFerroicProperties ferroic;
};

// The analysis of G1' > F, F at position `f` of magneticSubgroups(G). Data that contradict it
// are an AnalysisError of the data.
MagneticDescentAnalysis analyseMagnetic(const MagneticContext& c, PointGroupNo g, MagneticListPosition f);
// The same for a descent already analysed, F at position `f`.
MagneticDescentAnalysis analyseMagnetic(const MagneticContext& c, MagneticListPosition f, MagneticDescent d);

}  // namespace orv
