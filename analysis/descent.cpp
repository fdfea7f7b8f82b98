#include "analysis/descent.hpp"

#include "analysis/stages.hpp"

namespace orv {

Descent analyse(const Tables& t, PointGroupNo g, ListPosition f, Stage upTo) {
    Descent d;
    d.g = g;
    d.f = f;
    d.family = t.family(g);
    d.famF = t.listed(g, f);
    stages::decomposeIntoCosets(t, d);
    d.stage = Stage::Cosets;
    if (upTo >= Stage::DomainStates) {
        stages::findDomainStates(t, d);
        d.stage = Stage::DomainStates;
    }
    if (upTo >= Stage::Permutations) {
        stages::permuteStates(t, d);
        d.stage = Stage::Permutations;
    }
    if (upTo >= Stage::TwinLaws) {
        stages::findPairClasses(t, d);
        d.stage = Stage::TwinLaws;
    }
    return d;
}

}  // namespace orv
