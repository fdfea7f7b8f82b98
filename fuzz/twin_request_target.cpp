// The readers of orvantis-twins' input (a line of JSON Lines, a --cell text) and the twin-law
// analysis of whatever they accept.
#include <cstdlib>
#include <string_view>

#include "analysis/analysis_error.hpp"
#include "fuzz/targets.hpp"
#include "twins/solver.hpp"
#include "twins/request.hpp"

namespace orv::fuzz {

namespace {

twins::TwinLawSolver& twinSolver() {
    static const SpaceGroupSource db = loadSpaceGroupSource();
    static twins::TwinLawSolver solver(db);
    return solver;
}

// The cosets of the answer partition the lattice group: L and the laws, |L| operators each.
void checkLaws(const twin::TwinLaws& laws) {
    std::size_t operators = laws.laue.size();
    for (const twin::TwinLaw& w : laws.laws) {
        if (w.operators.size() != laws.laue.size()) std::abort();
        if (w.hasTwofold != (w.representative().order == 2)) std::abort();
        if (!(w.obliquity >= 0.0)) std::abort();
        operators += w.operators.size();
    }
    if (operators != laws.lattice.group.size()) std::abort();
    if (twin::cellBasisGroup(laws.lattice).size() != laws.lattice.group.size()) std::abort();
    if (laws.latticeOrder != 2 * static_cast<int>(laws.lattice.group.size())) std::abort();
    std::string json;
    twins::appendJson(laws, json);
    if (json.empty() || json.front() != '{' || json.back() != '}') std::abort();
}

}  // namespace

int twinRequestOne(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const twins::Request q = twins::parseRequestLine(text);
        checkLaws(twinSolver().solve(q.spaceGroup, q.cell, q.maxObliquity));
    } catch (const AnalysisError& e) {
        if (e.kind() != ErrorKind::Input) std::abort();
    }
    try {
        (void)twins::parseCellText(text);
    } catch (const AnalysisError& e) {
        if (e.kind() != ErrorKind::Input) std::abort();
    }
    return 0;
}

}  // namespace orv::fuzz
