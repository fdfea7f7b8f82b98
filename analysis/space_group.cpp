/*
 * Exact arithmetic for symmetry operations and translation lattices, from which space groups are
 * built and compared. A lattice is kept as an integer Hermite matrix over one denominator;
 * membership, reduction, index and coset listing all work by elimination on that triangular form.
 * A group pairs its lattice with one operation per rotation, sorted by rotation and with reduced
 * translations, so equality of groups is plain equality of members. Each function that builds a
 * group therefore fixes the lattice first, then reduces the translations against it, and keeps or
 * restores the sorting that the binary search needs.
 */
#include "analysis/space_group.hpp"

#include <algorithm>
#include <stdexcept>

namespace orv::space {

using ferroic::checkedAdd;
using ferroic::checkedMul;
using ferroic::checkedSub;

namespace {

// The inverse is the adjugate over the determinant; for a determinant of +-1, dividing by it
// equals multiplying by it, so the result stays integral.
Mat3 integerInverse(const Mat3& r) {
    const Int det = ferroic::determinant(r);
    if (det != 1 && det != -1) throw std::domain_error("a rotation of determinant other than +-1");
    return ferroic::scale(det, ferroic::adjugate(r));
}

}  // namespace

// From a(b x) = Ra (Rb x + tb) + ta. The translation is not reduced modulo any lattice here.
AffineOperation compose(const AffineOperation& a, const AffineOperation& b) {
    return {ferroic::multiply(a.rotation, b.rotation),
            ferroic::add(ferroic::multiply(a.rotation, b.translation), a.translation)};
}

AffineOperation inverse(const AffineOperation& a) {
    const Mat3 r = integerInverse(a.rotation);
    return {r, ferroic::negated(ferroic::multiply(r, a.translation))};
}

Transformation compose(const Transformation& a, const Transformation& b) {
    return {ferroic::multiply(a.P, b.P), ferroic::add(ferroic::multiply(a.P, b.p), a.p)};
}

Transformation inverse(const Transformation& t) {
    const RMat3 q = ferroic::inverse(t.P);
    return {q, ferroic::negated(ferroic::multiply(q, t.p))};
}

// Substituting x' = P^-1 (x - p) into W' gives the rotation P R' P^-1, which need not be integral:
// with P = diag(2,1,1), a fourfold rotation about c gets the entries -2 and 1/2.
RationalOperation conjugateExactly(const Transformation& t, const AffineOperation& w) {
    const RMat3 q = ferroic::inverse(t.P);
    const RMat3 r = ferroic::multiply(ferroic::multiply(t.P, w.rotation), q);
    // t = P t' + p - R p.
    const RVec3 tr = ferroic::subtract(ferroic::add(ferroic::multiply(t.P, w.translation), t.p),
                                       ferroic::multiply(r, t.p));
    return {r, tr};
}

AffineOperation conjugate(const Transformation& t, const AffineOperation& w) {
    const RationalOperation c = conjugateExactly(t, w);
    return {ferroic::toIntegral(c.rotation), c.translation};
}

Transformation asTransformation(const AffineOperation& w) { return {ferroic::toRational(w.rotation), w.translation}; }

// d is the least integer that makes d L integral, whichever vectors span L, so equal lattices get
// the same denominator and the same Hermite rows. For Z^3 with (1/2,1/2,0), d = 2 and the rows are
// (1,1,0), (0,2,0), (0,0,2).
Lattice Lattice::spannedBy(std::span<const RVec3> vectors) {
    Int d = 1;
    for (const RVec3& v : vectors) d = ferroic::lcm(d, ferroic::denominatorOf(v));
    std::vector<Vec3> rows;
    rows.reserve(vectors.size());
    for (const RVec3& v : vectors) rows.push_back(ferroic::toIntegral(ferroic::scale(Rational(d), v)));
    Lattice l;
    l.denominator_ = d;
    l.hermite_ = ferroic::hermiteRows(std::move(rows));
    // The indices swap: row i of the Hermite form becomes column i of the basis.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) l.basis_[j][i] = Rational(l.hermite_[i][j], d);
    return l;
}

Lattice Lattice::integers() { return Lattice{}; }

// Elimination down the triangular rows: only row i can still clear coordinate i, so it must divide
// it exactly. With the rows (1,1,0), (0,2,0), (0,0,2) over 2, (1/2,0,0) scales to (1,0,0), leaves
// (0,-1,0) after the first row and fails at the second.
bool Lattice::contains(const RVec3& v) const {
    RVec3 x = ferroic::scale(Rational(denominator_), v);
    if (!ferroic::isIntegral(x)) return false;
    Vec3 y = ferroic::toIntegral(x);
    for (int i = 0; i < 3; ++i) {
        if (y[i] % hermite_[i][i] != 0) return false;
        const Int c = y[i] / hermite_[i][i];
        for (int k = i; k < 3; ++k) y[k] = checkedSub(y[k], checkedMul(c, hermite_[i][k]));
    }
    return true;
}

// Three basis vectors suffice, since a lattice is closed under integer combinations.
bool Lattice::contains(const Lattice& sub) const {
    for (int j = 0; j < 3; ++j)
        if (!contains(ferroic::column(sub.basis_, j))) return false;
    return true;
}

// Rows are taken top down because row i changes only coordinates from i on, leaving the settled
// ones alone. The floor, unlike truncation, also brings negative coordinates into [0, h_ii). With
// the rows (1,1,0), (0,2,0), (0,0,2) over 2, (3/4,1/4,-1/3) becomes (1/4,3/4,2/3).
RVec3 Lattice::reduce(const RVec3& v) const {
    RVec3 x = ferroic::scale(Rational(denominator_), v);
    for (int i = 0; i < 3; ++i) {
        const Int c = ferroic::floorOf(x[i] / Rational(hermite_[i][i]));
        if (c == 0) continue;
        for (int k = i; k < 3; ++k) x[k] = x[k] - Rational(checkedMul(c, hermite_[i][k]));
    }
    return ferroic::scale(Rational(1, denominator_), x);
}

Lattice Lattice::transformed(const RMat3& m) const {
    const RVec3 v[3] = {ferroic::multiply(m, ferroic::column(basis_, 0)), ferroic::multiply(m, ferroic::column(basis_, 1)),
                        ferroic::multiply(m, ferroic::column(basis_, 2))};
    return spannedBy(v);
}

// The determinant of a triangular matrix is the product of its diagonal; the rows 1, 2, 2 over d =
// 2 give 4/8 = 1/2.
Rational Lattice::cellVolume() const {
    const Int d3 = checkedMul(checkedMul(denominator_, denominator_), denominator_);
    return Rational(checkedMul(checkedMul(hermite_[0][0], hermite_[1][1]), hermite_[2][2]), d3);
}

// Containment is tested first because an integral volume ratio does not prove it: diag(1/2,4,1)
// has twice the volume of Z^3 but is no sublattice.
Int latticeIndex(const Lattice& l, const Lattice& m) {
    if (!l.contains(m)) throw std::domain_error("not a sublattice");
    const Rational r = m.cellVolume() / l.cellVolume();
    if (r.denominator() != 1) throw std::logic_error("the index of a sublattice is an integer");
    return r.numerator();
}

namespace {

// Shorter first: the sum of the absolute coordinates, then fewer negative ones, then the
// larger coordinates earlier (1,0,0 before 0,1,0).
bool shorter(const RVec3& a, const RVec3& b) {
    auto norm = [](const RVec3& v) {
        Rational s;
        for (const Rational& x : v) s = s + (x.sign() < 0 ? -x : x);
        return s;
    };
    auto negatives = [](const RVec3& v) { return (v[0].sign() < 0) + (v[1].sign() < 0) + (v[2].sign() < 0); };
    const Rational na = norm(a), nb = norm(b);
    if (na != nb) return na < nb;
    if (negatives(a) != negatives(b)) return negatives(a) < negatives(b);
    // The operands are reversed so that larger coordinates come first; distinct vectors never tie.
    return b < a;
}

}  // namespace

// Reducing first makes the result depend on the class v + L alone, not on the v given. In Z^3,
// (3/4,0,0) becomes (-1/4,0,0), while (1/2,0,0) ties with (-1/2,0,0) and stays, having fewer
// negatives.
RVec3 shortestRepresentative(const RVec3& v, const Lattice& l) {
    const RVec3 t = l.reduce(v);
    RVec3 best = t;
    for (int e0 = -1; e0 <= 1; ++e0)
        for (int e1 = -1; e1 <= 1; ++e1)
            for (int e2 = -1; e2 <= 1; ++e2) {
                const RVec3 s = ferroic::add(t, ferroic::multiply(l.basis(), ferroic::toRational(Vec3{e0, e1, e2})));
                if (shorter(s, best)) best = s;
            }
    return best;
}

// M's basis is written in L's coordinates, integral because latticeIndex has checked containment.
// The box below the Hermite diagonal then holds one vector of each class, n in all: for M = 2Z x Z
// x Z in Z^3 the diagonal is 2, 1, 1 and the representatives are 0 and (1,0,0).
std::vector<RVec3> cosetRepresentatives(const Lattice& l, const Lattice& m) {
    const Int n = latticeIndex(l, m);
    const RMat3 y = ferroic::multiply(ferroic::inverse(l.basis()), m.basis());
    std::vector<Vec3> rows;
    for (int j = 0; j < 3; ++j) rows.push_back(ferroic::toIntegral(ferroic::column(y, j)));
    const Mat3 h = ferroic::hermiteRows(rows);
    std::vector<RVec3> reps;
    reps.reserve(static_cast<std::size_t>(n));
    for (Int x0 = 0; x0 < h[0][0]; ++x0)
        for (Int x1 = 0; x1 < h[1][1]; ++x1)
            for (Int x2 = 0; x2 < h[2][2]; ++x2)
                reps.push_back(shortestRepresentative(
                    ferroic::multiply(l.basis(), ferroic::toRational(Vec3{x0, x1, x2})), m));
    // The first entry comes from x = 0 and is the zero vector; leaving it out of the sort pins it
    // at the front.
    std::stable_sort(reps.begin() + 1, reps.end(), shorter);
    return reps;
}

// Needs the operations sorted by rotation. The pointer refers into that vector and lasts only
// while it is unchanged.
const AffineOperation* SpaceGroup::withRotation(const Mat3& r) const {
    auto it = std::lower_bound(operations.begin(), operations.end(), r,
                               [](const AffineOperation& w, const Mat3& m) { return w.rotation < m; });
    return it != operations.end() && it->rotation == r ? &*it : nullptr;
}

bool SpaceGroup::contains(const AffineOperation& w) const {
    const AffineOperation* own = withRotation(w.rotation);
    return own != nullptr && lattice.contains(ferroic::subtract(w.translation, own->translation));
}

std::vector<Mat3> SpaceGroup::rotations() const {
    std::vector<Mat3> r;
    r.reserve(operations.size());
    for (const AffineOperation& w : operations) r.push_back(w.rotation);
    return r;
}

SpaceGroup makeSpaceGroup(std::span<const AffineOperation> operations, std::span<const RVec3> lattice) {
    std::vector<RVec3> vectors(lattice.begin(), lattice.end());
    // An identity rotation with a translation is a lattice vector, such as a centring. It must
    // join the lattice before anything is reduced; its operation then reduces to the plain
    // identity and merges with it below.
    for (const AffineOperation& w : operations)
        if (w.rotation == ferroic::kIdentity3) vectors.push_back(w.translation);
    SpaceGroup g;
    g.lattice = Lattice::spannedBy(vectors);
    for (const AffineOperation& w : operations) g.operations.push_back({w.rotation, g.lattice.reduce(w.translation)});
    std::stable_sort(g.operations.begin(), g.operations.end(),
                     [](const AffineOperation& a, const AffineOperation& b) { return a.rotation < b.rotation; });
    // One operation for each rotation: the others must be the same modulo the lattice.
    std::vector<AffineOperation> unique;
    for (const AffineOperation& w : g.operations) {
        if (!unique.empty() && unique.back().rotation == w.rotation) {
            // Reduced translations are canonical, so unequal values mean different classes modulo
            // the lattice.
            if (unique.back().translation != w.translation)
                throw std::domain_error("two operations with one rotation differ by a translation outside the lattice");
            continue;
        }
        unique.push_back(w);
    }
    g.operations = std::move(unique);
    return g;
}

AffineOperation affineOf(const DatabaseOperation& d) {
    AffineOperation w;
    w.rotation = ferroic::toMat3(d.rotation);
    for (int i = 0; i < 3; ++i) w.translation[i] = Rational(d.translation[i], kTranslationDenominator);
    return w;
}

SpaceGroup spaceGroupOf(const SpaceGroupSetting& setting) {
    std::vector<AffineOperation> ops;
    ops.reserve(setting.operations.size());
    for (const DatabaseOperation& d : setting.operations) ops.push_back(affineOf(d));
    // The unit translations give Z^3; centring vectors enter through the setting's operations with
    // identity rotation.
    const RVec3 units[3] = {{Rational(1), Rational(0), Rational(0)},
                            {Rational(0), Rational(1), Rational(0)},
                            {Rational(0), Rational(0), Rational(1)}};
    return makeSpaceGroup(ops, units);
}

SpaceGroup transformed(const Transformation& t, const SpaceGroup& h) {
    SpaceGroup g;
    g.lattice = h.lattice.transformed(t.P);
    g.operations.reserve(h.operations.size());
    for (const AffineOperation& w : h.operations) {
        AffineOperation c = conjugate(t, w);
        c.translation = g.lattice.reduce(c.translation);
        g.operations.push_back(c);
    }
    // Conjugation keeps distinct rotations distinct, so nothing needs merging, but it can change
    // their order.
    std::sort(g.operations.begin(), g.operations.end(),
              [](const AffineOperation& a, const AffineOperation& b) { return a.rotation < b.rotation; });
    return g;
}

// The rotations are untouched, so the sorting carries over. The lattice is taken as given: it must
// contain h's own and be kept by h's rotations for the result to be a group.
SpaceGroup withLattice(const SpaceGroup& h, const Lattice& lattice) {
    SpaceGroup g;
    g.lattice = lattice;
    g.operations.reserve(h.operations.size());
    for (const AffineOperation& w : h.operations) g.operations.push_back({w.rotation, lattice.reduce(w.translation)});
    return g;
}

Mat3 properPart(const Mat3& w) { return ferroic::determinant(w) < 0 ? ferroic::scale(-1, w) : w; }

// A rotation by angle t has trace 1 + 2 cos t in any basis, so 3, -1, 0, 1, 2 mean orders 1, 2, 3,
// 4, 6. The mirror diag(1,1,-1) has the proper part diag(-1,-1,1) of trace -1, hence k = 1 and the
// result 6.
int operationKind(const Mat3& w) {
    const bool improper = ferroic::determinant(w) < 0;
    const Int tr = ferroic::trace(properPart(w));
    int k = 0;
    switch (tr) {
        case 3: k = 0; break;
        case -1: k = 1; break;
        case 0: k = 2; break;
        case 1: k = 3; break;
        case 2: k = 4; break;
        default: throw std::domain_error("not a crystallographic point operation");
    }
    return improper ? k + 5 : k;
}

// Determinant and trace survive a change of basis, so the counts can be compared between groups
// given in different bases.
PointGroupSignature signatureOf(std::span<const Mat3> rotations) {
    PointGroupSignature s{};
    for (const Mat3& r : rotations) ++s[static_cast<std::size_t>(operationKind(r))];
    return s;
}

}  // namespace orv::space
