// What every analysis of one run shares: the loaded tables and the Aizu species table, whose
// numbers count the species over the whole catalogue and so are made once, with the context,
// not once per descent. A program makes one context after loading its tables and passes it to
// each analysis it asks for.
#pragma once

#include "analysis/aizu_classification.hpp"
#include "tables/tables.hpp"

namespace orv {

class AnalysisContext {
public:
    // Makes the species table of `t`, which must outlive the context. A listed subgroup that is
    // none of the 32 point-group types is an AnalysisError of the data.
    explicit AnalysisContext(const Tables& t);
    explicit AnalysisContext(const Tables&&) = delete;  // the context keeps a reference

    const Tables& tables() const { return *tables_; }
    const SpeciesTable& species() const { return species_; }

private:
    const Tables* tables_;
    SpeciesTable species_;
};

}  // namespace orv
