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
    StateNo* row = d.permutation.data();
    for (int e = 1; e <= order; ++e, row += n) {
        const ElementNo g = t.element(d.g, PositionInG{e});
        for (int i = 1; i <= n; ++i) {
            const ElementNo x = t.product(d.family, g, d.stateRep[i - 1]);
            const StateNo j = x.value() >= 1 && x.value() <= kMaxElements ? cosetOf[x.value()] : StateNo{};
            if (!j.valid()) {
                fail(ErrorKind::Data, "the image of domain state S(" + std::to_string(i) +
                                          ") under an element of G lies in no left coset of F");
            }
            row[i - 1] = j;
        }
    }
}

}  // namespace orv::stages
