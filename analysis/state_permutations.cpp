// The permutation of the domain states under every element of G: g_e·S(i) = S(j) where the
// product g_e·g(i) lies in the j-th left coset.
#include <array>
#include <string>

#include "analysis/analysis_error.hpp"
#include "analysis/stages.hpp"

namespace orv::stages {

void permuteStates(const Tables& t, Descent& d) {
    // The left coset of every element of G.
    std::array<StateNo, kMaxElements + 1> cosetOf{};
    for (int c = 1; c <= d.stateCount; ++c) {
        for (int k = 1; k <= d.orderF; ++k) cosetOf[d.coset(StateNo{c}, k).value()] = StateNo{c};
    }
    const int order = t.order(d.g);
    const int n = d.stateCount;
    d.permutation.assign(static_cast<std::size_t>(order * n), StateNo{});
    // The loaded products lie in the family (checked at load), so they index cosetOf; one
    // that lies in no left coset of F is found after the rows.
    const auto& products = t.mulTable[static_cast<int>(d.family)];
    StateNo* row = d.permutation.data();
    bool allInCosets = true;
    for (int e = 1; e <= order; ++e, row += n) {
        const auto& byG = products[t.element(d.g, PositionInG{e}).value()];
        for (int i = 0; i < n; ++i) {
            const StateNo j = cosetOf[byG[d.stateRep[i].value()]];
            row[i] = j;
            allInCosets = allInCosets && j.valid();
        }
    }
    for (int k = 0; !allInCosets && k < order * n; ++k) {
        if (!d.permutation[k].valid()) {
            fail(ErrorKind::Data, "the image of domain state S(" + std::to_string(k % n + 1) +
                                      ") under an element of G lies in no left coset of F");
        }
    }
}

}  // namespace orv::stages
