/*
 * Drives the staged analysis of a descent and answers small questions about the finished value.
 * The cosets are computed first; advance then adds domain states, permutations and pair classes in
 * that fixed order, each stage reading what earlier ones stored in the Descent. The stage field
 * records how far it has got, so work already done is not repeated.
 */
#include "analysis/descent.hpp"

#include "analysis/stages.hpp"

namespace orv {

Descent analyseUpTo(const Tables& t, PointGroupNo g, ListPosition f, Stage upTo) {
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

// The stage is raised only after its function returns, so an exception leaves it at the last
// completed one. An upTo at or below the current stage changes nothing.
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

std::vector<std::vector<StateNo>> doubleCosets(const Descent& d) {
    std::vector<std::vector<StateNo>> out;
    bool open = false;
    for (int c = 1; c <= d.stateCount; ++c) {
        if (!open) out.emplace_back();
        out.back().push_back(StateNo{c});
        // Only this separator keeps the list open; both other values make the next coset start a
        // new one.
        open = d.separatorAfter(StateNo{c}) == CosetSeparator::SameDoubleCoset;
    }
    return out;
}

GroupOfG groupOfG(const Tables& t, PointGroupNo g, ElementSet s) {
    GroupOfG out;
    if (s == t.elements(g)) {
        out.isG = true;
    } else if (const ListPosition k = t.findListed(g, s); k.valid()) {
        out.sub = t.listed(g, k);
    }
    return out;
}

// Needs the domain states: with no stabilisers stored the loop is empty and the answer is true.
// Stabilisers that G's list lacks are skipped.
bool firstOfItsClass(const Tables& t, const Descent& d) {
    for (FamilySubgroupNo s : d.stabiliser) {
        const ListPosition k = t.listPosition(d.g, s);
        if (k.valid() && k < d.f) return false;
    }
    return true;
}

int statesWithSymmetryOfF(const Descent& d) {
    int n = 0;
    for (FamilySubgroupNo s : d.stabiliser) n += s == d.famF;
    return n;
}

}  // namespace orv
