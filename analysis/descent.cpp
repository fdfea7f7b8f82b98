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
    advance(t, d, upTo);
    return d;
}

void advance(const Tables& t, Descent& d, Stage upTo) {
    if (d.stage < Stage::DomainStates && upTo >= Stage::DomainStates) {
        stages::findDomainStates(t, d);
        d.stage = Stage::DomainStates;
    }
    if (d.stage < Stage::Permutations && upTo >= Stage::Permutations) {
        stages::permuteStates(t, d);
        d.stage = Stage::Permutations;
    }
    if (d.stage < Stage::TwinLaws && upTo >= Stage::TwinLaws) {
        stages::findPairClasses(t, d);
        d.stage = Stage::TwinLaws;
    }
}

}  // namespace orv
