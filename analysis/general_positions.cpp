/*
 * Applies each element of G to one fixed point of its family and labels the image with a domain
 * state, read from the cosets of a descent.
 */
#include "analysis/general_positions.hpp"

#include "analysis/element_products.hpp"

namespace orv {

ferroic::Vec3 generalPoint(Family f) { return f == Family::Cubic ? ferroic::Vec3{1, 3, 2} : ferroic::Vec3{5, 2, 3}; }

std::vector<GeneralPosition> generalPositions(const Tables& t, const Descent& d) {
    // Indexed by element number, which starts at 1, hence the extra slot; filled once from the
    // cosets, it saves searching them for each element.
    std::array<StateNo, kMaxElements + 1> stateOf{};
    for (int c = 1; c <= d.stateCount; ++c)
        for (int k = 1; k <= d.orderF; ++k) stateOf[d.coset(StateNo{c}, k).value()] = StateNo{c};
    std::vector<GeneralPosition> out = generalPositions(t, d.g);
    // Overwrites the S(1) that the overload for G alone sets.
    for (GeneralPosition& p : out) p.state = stateOf[p.element.value()];
    return out;
}

std::vector<GeneralPosition> generalPositions(const Tables& t, PointGroupNo g) {
    const Family f = t.family(g);
    const ferroic::Vec3 p = generalPoint(f);
    std::vector<GeneralPosition> out;
    out.reserve(static_cast<std::size_t>(t.order(g)));
    for (int e = 1; e <= t.order(g); ++e) {
        const ElementNo x = t.element(g, PositionInG{e});
        out.push_back({PositionInG{e}, x, ferroic::multiply(ferroic::matrixOf(f, x), p), StateNo{1}});
    }
    return out;
}

}  // namespace orv
