/*
 * Computes the descent from a parent structure to a child structure out of their two cells. spglib
 * finds the symmetry of each; the child's lattice and operations are carried into the conventional
 * basis of the parent's setting, and each operation within the tolerance is replaced by the exact
 * element of the parent's group it stands for. The group built from these is rational, and is
 * tested as a subgroup, identified and passed to spaceDescent. Both cells must share one Cartesian
 * frame, since their lattice vectors are compared as they stand.
 */
#include "analysis/structure_descent.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "analysis/affine_text.hpp"
#include "analysis/analysis_error.hpp"

namespace orv::space {

namespace {

using Real3 = std::array<double, 3>;
using RealMat = std::array<std::array<double, 3>, 3>;

// spglib computes its standardisation from integer rotations: its entries are fractions with
// small denominators to within rounding. The fraction is recovered here and checked exactly
// afterwards.
Rational recovered(double x, const char* what) {
    // Denominators rise, so the lowest terms are found first: 0.3333333 fails for 1 and 2 and
    // gives 1/3. Different fractions with denominators up to 24 lie at least 1/552 apart, so 1e-6
    // cannot confuse two of them. NaN fails every comparison and ends in the error.
    for (Int d = 1; d <= 24; ++d) {
        const double n = std::round(x * static_cast<double>(d));
        if (std::fabs(x - n / static_cast<double>(d)) < 1e-6 && std::fabs(n) < 1e9)
            return Rational(static_cast<Int>(n), d);
    }
    fail(ErrorKind::Data, "spglib's ", what, " holds ", std::to_string(x), ", no fraction of denominator at most 24");
}

// The adjugate over the determinant. The cyclic indices already carry the cofactor signs, so no
// alternating sign appears.
RealMat inverse(const RealMat& m) {
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    if (det == 0.0) fail(ErrorKind::Input, "a structure's lattice vectors do not span space");
    RealMat a{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int r1 = (j + 1) % 3, r2 = (j + 2) % 3, c1 = (i + 1) % 3, c2 = (i + 2) % 3;
            a[i][j] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    return a;
}

double length(const Real3& v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The Cartesian vector of coordinates x in the basis whose vectors are the rows of `rows`.
Real3 cartesian(const Real3& x, const RealMat& rows) {
    Real3 r{};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) r[j] += x[i] * rows[i][j];
    return r;
}

RealMat realOf(const RMat3& m) {
    RealMat r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r[i][j] = m[i][j].toDouble();
    return r;
}

// Here m acts on a column of coordinates, whereas cartesian() takes basis vectors as rows;
// exchanging the two would transpose the matrix.
Real3 times(const RealMat& m, const Real3& v) {
    Real3 r{};
    for (int i = 0; i < 3; ++i) r[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
    return r;
}

// For error messages only: the translation is a measured decimal, so it is printed apart from the
// exact triplet of the rotation.
std::string approximateTriplet(const Mat3& r, const Real3& t) {
    std::string s = tripletText(AffineOperation{r, {}});
    s += " with translation (";
    for (int i = 0; i < 3; ++i) s += (i ? ", " : "") + std::to_string(t[i]);
    return s + ")";
}

StructureSymmetry symmetryOf(const CrystalCell& cell, double symprec, const char* which) {
    StructureSymmetry s = structureSymmetry(cell, symprec);
    if (!s.found) fail(ErrorKind::Input, "spglib finds no space group for the ", which, " structure with symprec ",
                       std::to_string(symprec), ": ", s.error);
    return s;
}

// Tests every ordered pair, since a·b and b·a may differ: 48 operations take 2304 products.
bool closed(const SpaceGroup& g) {
    for (const AffineOperation& a : g.operations)
        for (const AffineOperation& b : g.operations)
            if (!g.contains(compose(a, b))) return false;
    return true;
}

}  // namespace

StructureDescent spaceDescentOfCells(const AnalysisContext& c, const SpaceGroupSource& db, const CrystalCell& parent,
                                     const CrystalCell& child, double symprec) {
    // Written as !(symprec > 0) so that NaN is refused too.
    if (!(symprec > 0) || !std::isfinite(symprec)) fail(ErrorKind::Input, "symprec must be a positive length in Angstrom");
    StructureDescent out;
    out.symprec = symprec;
    const double tolerance = 2 * symprec;

    // The parent: its setting and the exact change to its conventional basis.
    const StructureSymmetry ps = symmetryOf(parent, symprec, "parent");
    out.parentHall = ps.hall;
    const SpaceGroup g = spaceGroupOf(db.setting(ps.hall));
    RMat3 toStandard;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) toStandard[i][j] = recovered(ps.transformation[i][j], "transformation matrix");
    if (ferroic::determinant(toStandard) == Rational(0)) fail(ErrorKind::Data, "spglib's transformation matrix is singular");
    const RMat3 fromStandard = ferroic::inverse(toStandard);
    // The exact check of the recovered matrix P: each rotation W of the parent must become an
    // integral P W P^-1 that the setting's group has.
    for (const IntMatrix& r : ps.rotations) {
        const RMat3 c = ferroic::multiply(ferroic::multiply(toStandard, ferroic::toMat3(r)), fromStandard);
        if (!ferroic::isIntegral(c) || g.withRotation(ferroic::toIntegral(c)) == nullptr)
            fail(ErrorKind::Data, "spglib's standardisation of the parent does not give its setting's rotations");
    }

    // The child's lattice in the parent's: integer rows within the tolerance.
    const RealMat parentInverse = inverse(parent.lattice);
    for (int i = 0; i < 3; ++i) {
        Real3 m{};
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) m[j] += child.lattice[i][k] * parentInverse[k][j];
        // What remains of the child's vector after the rounded combination is taken away, as a
        // Cartesian length. With a cubic parent of edge 4, a child vector (0, 0, 8.01) has m = (0,
        // 0, 2.0025), gives the row 0 0 2 and leaves 0.01, within the limit for symprec 0.01.
        Real3 residual = child.lattice[i];
        for (int j = 0; j < 3; ++j) {
            out.supercell[i][j] = static_cast<Int>(std::llround(m[j]));
            for (int k = 0; k < 3; ++k) residual[k] -= static_cast<double>(out.supercell[i][j]) * parent.lattice[j][k];
        }
        // The finite test is needed because a NaN length would compare false with the tolerance
        // and pass.
        if (!std::isfinite(m[0] + m[1] + m[2]) || length(residual) > tolerance) {
            fail(ErrorKind::Input, "the child's lattice vector ", i + 1, " is ", std::to_string(m[0]), ", ",
                 std::to_string(m[1]), ", ", std::to_string(m[2]),
                 " in the parent's lattice vectors: the child is no supercell of the parent, or the two structures "
                 "are not in one Cartesian frame (within 2 symprec = ",
                 std::to_string(tolerance), " Angstrom)");
        }
    }
    // Together with the test of toStandard above, this makes `a` invertible below.
    if (ferroic::determinant(out.supercell) == 0)
        fail(ErrorKind::Input, "the child's lattice vectors, read in the parent's, do not span space");

    // The child's operations in G's conventional basis: x_std = A x_child + a.
    const StructureSymmetry cs = symmetryOf(child, symprec, "child");
    out.childHall = cs.hall;
    // The supercell's rows are vectors, so coordinates change by its transpose: with c doubled,
    // the child's z = 1/2 is the parent's z = 1.
    const RMat3 a = ferroic::multiply(toStandard, ferroic::transpose(ferroic::toRational(out.supercell)));
    const RMat3 aInverse = ferroic::inverse(a);
    const RealMat aReal = realOf(a);
    // This is the "a" of the formula above, while the variable `a` is its matrix A. It can stay a
    // double, because it enters only the measured translation, which an exact one replaces later.
    const Real3 origin = ps.originShift;
    const RMat3& gBasis = g.lattice.basis();
    const RealMat gBasisReal = realOf(gBasis);
    const RealMat gBasisInverse = realOf(ferroic::inverse(gBasis));
    const RealMat standardToInput = realOf(fromStandard);
    std::vector<AffineOperation> ops;
    for (std::size_t k = 0; k < cs.rotations.size(); ++k) {
        // Within this loop `c` hides the analysis context of the same name.
        const RMat3 c = ferroic::multiply(ferroic::multiply(a, ferroic::toMat3(cs.rotations[k])), aInverse);
        const Real3& tc = cs.translations[k];
        if (!ferroic::isIntegral(c) || g.withRotation(ferroic::toIntegral(c)) == nullptr) {
            fail(ErrorKind::Input, "the child's operation ", approximateTriplet(ferroic::toMat3(cs.rotations[k]), tc),
                 " has no rotation of the parent's point group: the child is no subgroup of the parent, or the two "
                 "structures are not in one Cartesian frame");
        }
        const Mat3 r = ferroic::toIntegral(c);
        // t = A t_c + a - R a, then read as t_G(R) + a lattice vector of G.
        Real3 ts = times(aReal, tc);
        // Putting x_child = A^-1 (x_std - a) into the child's operation leaves R x_std + A t_c + a
        // - R a, hence the two origin terms.
        const Real3 ra = times(realOf(ferroic::toRational(r)), origin);
        for (int i = 0; i < 3; ++i) ts[i] += origin[i] - ra[i];
        const RVec3& tg = g.withRotation(r)->translation;
        Real3 d{};
        for (int i = 0; i < 3; ++i) d[i] = ts[i] - tg[static_cast<std::size_t>(i)].toDouble();
        // In the basis of G's lattice a lattice vector has integer coordinates, so rounding splits
        // d into a lattice vector n and a misfit.
        const Real3 y = times(gBasisInverse, d);
        Vec3 n{};
        Real3 rest{};
        for (int i = 0; i < 3; ++i) {
            n[i] = static_cast<Int>(std::llround(y[i]));
            rest[i] = y[i] - static_cast<double>(n[i]);
        }
        // The misfit goes back to the parent's input basis and then to Cartesian axes, because
        // only there is it a length to hold against the tolerance.
        const Real3 restStandard = times(gBasisReal, rest);
        const double off = length(cartesian(times(standardToInput, restStandard), parent.lattice));
        if (!std::isfinite(off) || off > tolerance) {
            fail(ErrorKind::Input, "the child's operation ", approximateTriplet(ferroic::toMat3(cs.rotations[k]), tc),
                 " is ", std::to_string(off), " Angstrom from every operation of the parent (more than 2 symprec): "
                 "the child is no subgroup of the parent, or the two structures are not in one Cartesian frame");
        }
        // The misfit is dropped here: the operation kept is t_G(R) plus a lattice vector, exact
        // and a member of G by construction.
        ops.push_back({r, ferroic::add(tg, ferroic::multiply(gBasis, ferroic::toRational(n)))});
    }
    std::vector<RVec3> lattice;
    // Column j of A is the child's j-th lattice vector in G's conventional basis.
    for (int j = 0; j < 3; ++j) lattice.push_back(ferroic::column(a, j));
    SpaceGroup f;
    try {
        f = makeSpaceGroup(ops, lattice);
    } catch (const std::domain_error&) {
        fail(ErrorKind::Input, "the child's operations, read as the parent's, are not a group");
    }
    // The operations are already elements of G, so a lattice inside G's and closure under products
    // are what is left to test.
    if (!g.lattice.contains(f.lattice) || !closed(f))
        fail(ErrorKind::Input, "the child's operations, read as the parent's, are not a subgroup of the parent's group");
    // spglib's Hall number serves only as the first candidate. The setting found may differ from
    // out.childHall, and the descent uses the one found, with its transformation.
    const SettingMatch m = identifySpaceGroup(db, f, cs.hall);
    out.descent = spaceDescent(c, db, ps.hall, m.hall, m.transformation);
    return out;
}

}  // namespace orv::space
