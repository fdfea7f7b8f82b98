// The twin law of a domain pair {S(i),S(j)}: F(i,j) = F(i) ∩ F(j), the first element of G that
// exchanges the two states and J(i,j) = F(i,j) + g(i,j)*·F(i,j), the first element that carries
// S(i) to S(j) and K(i,j) = < F(i), g(i,j) >. Each group is named by the first subgroup in G's
// list with its elements, or recognised as G itself, which is not in its own list.
#include <array>
#include <cstdint>
#include <string>

#include "analysis/analysis_error.hpp"
#include "analysis/descent.hpp"

namespace orv {

namespace {

// A group of the pair that should be in G's list was not found there: the data do not list
// every subgroup of G.
[[noreturn]] void unlisted(const Tables& t, const Descent& d, const char* group, StateNo i, StateNo j) {
    const std::string ij = std::to_string(i.value()) + "," + std::to_string(j.value());
    const std::string_view g = trimmed(t.symbol(Notation::International, d.g));
    fail(ErrorKind::Data, std::string(group) + "(" + ij + ") of the domain pair {S(" + std::to_string(i.value()) +
                              "),S(" + std::to_string(j.value()) +
                              ")} is not among the subgroups listed for G = " + std::string(g));
}

// K = < F(i), c > for the element c at position `carrying`, found from the permutations of the
// states: its orbit of S(i), and then every element of G that carries S(i) into that orbit.
// K holds F(i), the stabiliser of S(i), so those elements are K itself. The orbit has [K:F(i)]
// states, far fewer than K has elements when F(i) is large.
ElementSet generated(const Tables& t, const Descent& d, StateNo i, PositionInG carrying) {
    std::array<PositionInG, 5> gens;
    std::size_t count = 0;
    for (ElementNo g : t.generators(d.family, d.stabiliserOf(i))) {
        if (g.valid()) gens[count++] = t.position(d.g, g);
    }
    gens[count++] = carrying;
    std::uint64_t orbit = std::uint64_t{1} << (i.value() - 1);
    std::array<StateNo, kMaxElements> queue;
    int head = 0, tail = 0;
    queue[tail++] = i;
    while (head < tail) {
        const StateNo s = queue[head++];
        for (std::size_t k = 0; k < count; ++k) {
            const StateNo image = d.image(gens[k], s);
            const std::uint64_t bit = std::uint64_t{1} << (image.value() - 1);
            if ((orbit & bit) != 0) continue;
            orbit |= bit;
            queue[tail++] = image;
        }
    }
    ElementSet k;
    const int order = t.order(d.g);
    for (int e = 1; e <= order; ++e) {
        if ((orbit >> (d.image(PositionInG{e}, i).value() - 1)) & 1u) k.insert(t.element(d.g, PositionInG{e}));
    }
    return k;
}

}  // namespace

TwinLaw twinLaw(const Tables& t, const Descent& d, StateNo i, StateNo j) {
    const Family f = d.family;
    TwinLaw law;
    law.i = i;
    law.j = j;
    law.fi = d.stabiliserOf(i);
    const FamilySubgroupNo fj = d.stabiliserOf(j);
    if (law.fi == fj) {
        law.fij = law.fi;
    } else {
        const ListPosition k = t.findListed(d.g, t.elements(f, law.fi) & t.elements(f, fj));
        if (!k.valid()) unlisted(t, d, "F", i, j);
        law.fij = t.listed(d.g, k);
    }

    const int order = t.order(d.g);
    for (int e = 1; e <= order && !(law.carrying.valid() && law.exchanging.valid()); ++e) {
        const PositionInG p{e};
        if (d.image(p, i) != j) continue;
        if (!law.carrying.valid()) law.carrying = p;
        if (!law.exchanging.valid() && d.image(p, j) == i) law.exchanging = p;
    }
    if (!law.carrying.valid()) unlisted(t, d, "K", i, j);

    if (law.exchanging.valid()) {
        // J = F(i,j) + t·F(i,j): t exchanges the states, so t^2 and t·F(i,j)·t^-1 lie in F(i,j).
        const ElementNo x = t.element(d.g, law.exchanging);
        ElementSet jSet = t.elements(f, law.fij);
        for (ElementNo y : t.elements(f, law.fij)) jSet.insert(t.product(f, x, y));
        if (jSet == t.elements(d.g)) {
            law.J.isG = true;
        } else {
            const ListPosition k = t.findListed(d.g, jSet);
            if (!k.valid()) unlisted(t, d, "J", i, j);
            law.J.sub = t.listed(d.g, k);
        }
    }

    const ElementSet kSet = generated(t, d, i, law.carrying);
    if (const ListPosition k = t.findListed(d.g, kSet); k.valid()) {
        law.K.sub = t.listed(d.g, k);
    } else if (kSet == t.elements(d.g)) {
        law.K.isG = true;
    } else {
        unlisted(t, d, "K", i, j);
    }
    return law;
}

}  // namespace orv
