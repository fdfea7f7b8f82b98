// The domain states S(i) = g(i)·S(1), g(i) the representative of the i-th left coset, and
// their stabilisers F(i) = g(i)·F·g(i)^-1, each named by the first subgroup in G's list with
// its elements.
#include <string>

#include "analysis/analysis_error.hpp"
#include "analysis/stages.hpp"

namespace orv::stages {

void findDomainStates(const Tables& t, Descent& d) {
    const Family f = d.family;
    d.stateRep.clear();
    d.stabiliser.clear();
    for (int i = 1; i <= d.stateCount; ++i) d.stateRep.push_back(d.coset(StateNo{i}, 1));
    d.stabiliser.push_back(d.famF);  // F(1) = F
    for (int i = 2; i <= d.stateCount; ++i) {
        const ElementNo g = d.stateRep[i - 1];
        const ElementNo gInverse = t.inverse(f, g);
        ElementSet conjugate;
        for (int k = 1; k <= d.orderF; ++k) {
            conjugate.insert(t.product(f, t.product(f, g, t.element(f, d.famF, k)), gInverse));
        }
        const ListPosition k = t.findListed(d.g, conjugate);
        if (!k.valid()) {
            // The data should list every conjugate of F among the subgroups of G.
            std::string elements;
            for (ElementNo e : conjugate) {
                elements += (elements.empty() ? "" : ", ") + std::string(trimmed(t.symbol(f, Notation::International, e)));
            }
            const std::string n = std::to_string(i);
            fail(ErrorKind::Data, "the point group F(" + n + ") = {" + elements + "} of domain state S(" + n +
                                      ") is not in the data: they list no subgroup of G equal to it");
        }
        d.stabiliser.push_back(t.listed(d.g, k));
    }
}

}  // namespace orv::stages
