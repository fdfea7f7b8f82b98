/*
 * Helpers that build twin laws from one shared space-group source and reduce them to operator
 * texts that tests can compare.
 */
#include "tests/twins/twins_support.hpp"

namespace orv::twin::testing {

const SpaceGroupSource& source() {
    // Loaded on the first call only; later calls return the same object.
    static const SpaceGroupSource s = loadSpaceGroupSource();
    return s;
}

TwinLaws lawsOf(const std::string& group, const UnitCell& cell, double limit) {
    return twinLaws(crystalSymmetry(source(), group), cell, limit);
}

std::vector<std::set<std::string>> cosetsOf(const TwinLaws& laws) {
    std::vector<std::set<std::string>> out;
    for (const TwinLaw& w : laws.laws) {
        // The set ignores operator order, while the outer vector keeps the order of the laws.
        std::set<std::string> s;
        for (const IndexOperator& op : w.operators) s.insert(op.hkl);
        out.push_back(s);
    }
    return out;
}

std::vector<std::string> representativesOf(const TwinLaws& laws) {
    std::vector<std::string> out;
    for (const TwinLaw& w : laws.laws) out.push_back(w.representative().hkl);
    return out;
}

}  // namespace orv::twin::testing
