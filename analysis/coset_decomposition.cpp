// The coset and double coset decomposition of G with respect to F.
//
// F comes first; then, repeatedly, the first element of G (in G's order) not yet covered opens
// a double coset F·g·F, whose left cosets follow in the order F_1·g, F_2·g, ... of the elements
// of F that first reach them; when the inverse double coset is another one, it follows at
// once, opened by the inverse of the representative of the last-but-one left coset found (of
// g itself when the double coset is one left coset). Every later report numbers the domain
// states by these rows, so this order is binding.
#include <string>

#include "analysis/analysis_error.hpp"
#include "analysis/stages.hpp"

namespace orv::stages {

namespace {

class Decomposition {
public:
    Decomposition(const Tables& t, Descent& d) : t_(t), d_(d), index_(t.order(d.g) / d.orderF) {}

    void run() {
        const Family f = d_.family;
        addRow([&](int k) { return t_.element(f, d_.famF, k); });
        while (d_.stateCount < index_) {
            // A new double coset, opened by the first element of G not yet covered.
            bool grown = false;
            const ElementNo g = firstUncovered();
            addRow([&](int k) { return t_.product(f, g, fElement(k)); });
            for (;;) {
                // Expand the last row into the left cosets F_p·g(c)·F of its double coset.
                const StateNo c{d_.stateCount};
                for (int p = 1; p <= d_.orderF; ++p) {
                    const ElementNo fp = fElement(p);
                    if (covered_.contains(t_.product(f, fp, d_.coset(c, 1)))) continue;
                    grown = true;
                    d_.separators.back() = CosetSeparator::SameDoubleCoset;
                    addRow([&](int k) { return t_.product(f, fp, d_.coset(c, k)); });
                }
                const int h = grown ? d_.stateCount - 1 : d_.stateCount;
                const ElementNo w = t_.inverse(f, d_.coset(StateNo{h}, 1));
                if (covered_.contains(w)) break;  // its own inverse, or the pair is complete
                d_.separators.back() = CosetSeparator::InverseFollows;
                addRow([&](int k) { return t_.product(f, w, fElement(k)); });
                if (!grown) break;  // a single left coset: nothing to expand
                d_.separators.back() = CosetSeparator::SameDoubleCoset;
            }
        }
    }

private:
    ElementNo fElement(int k) const { return t_.element(d_.family, d_.famF, k); }

    template <typename Element>
    void addRow(Element element) {
        if (d_.stateCount >= index_) {
            fail(ErrorKind::Data, "the decomposition of G with respect to F runs past its " + std::to_string(index_) +
                                      " cosets: the group tables in the data are not consistent");
        }
        ++d_.stateCount;
        for (int k = 1; k <= d_.orderF; ++k) {
            const ElementNo x = element(k);
            d_.cosetElements.push_back(x);
            covered_.insert(x);
        }
        d_.separators.push_back(CosetSeparator::EndOfDoubleCoset);
    }

    ElementNo firstUncovered() const {
        for (int e = 1; e <= t_.order(d_.g); ++e) {
            const ElementNo x = t_.element(d_.g, PositionInG{e});
            if (!covered_.contains(x)) return x;
        }
        fail(ErrorKind::Data, "every element of G is covered after " + std::to_string(d_.stateCount) + " of " +
                                  std::to_string(index_) + " left cosets of F: the data do not make F a subgroup of G");
    }

    const Tables& t_;
    Descent& d_;
    const int index_;
    ElementSet covered_;
};

}  // namespace

void decomposeIntoCosets(const Tables& t, Descent& d) {
    d.orderF = t.order(d.family, d.famF);
    if (d.orderF < 1 || t.order(d.g) / d.orderF > kMaxElements) {
        fail(ErrorKind::Data, "the data give the subgroup F of G the order " + std::to_string(d.orderF));
    }
    d.cosetElements.reserve(static_cast<std::size_t>(t.order(d.g)));
    d.separators.reserve(static_cast<std::size_t>(t.order(d.g) / d.orderF));
    Decomposition(t, d).run();
}

}  // namespace orv::stages
