// A space group as exact values: its affine operations (R, t), x -> R x + t, one for each
// element of its point group with t reduced modulo the lattice, and its lattice of
// translations (with the centring), all in one basis. Built from a setting of the database
// (tables/space_group_source.hpp) and carried into other bases by a transformation (P, p).
//
// Conventions (International Tables Vol. A, 1.5): a transformation (P, p) takes the basis
// (a, b, c) to (a', b', c') = (a, b, c) P and the origin to O + p, so that coordinates change
// as x = P x' + p; an operation W' of the new basis is W = (P, p) W' (P, p)^-1 in the old.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/rational_matrix.hpp"
#include "tables/space_group_source.hpp"

namespace orv::space {

using ferroic::Int;
using ferroic::Mat3;
using ferroic::Rational;
using ferroic::RMat3;
using ferroic::RVec3;
using ferroic::Vec3;

struct AffineOperation {
    Mat3 rotation = ferroic::kIdentity3;
    RVec3 translation{};
    friend bool operator==(const AffineOperation&, const AffineOperation&) = default;
};

// a · b: first b, then a.
AffineOperation compose(const AffineOperation& a, const AffineOperation& b);
AffineOperation inverse(const AffineOperation& a);

// (P, p): x = P x' + p.
struct Transformation {
    RMat3 P = ferroic::kRationalIdentity3;
    RVec3 p{};
    friend bool operator==(const Transformation&, const Transformation&) = default;
};

// T1 · T2: coordinates of T2's basis to T1's basis' basis, x = P1 (P2 x'' + p2) + p1.
Transformation compose(const Transformation& a, const Transformation& b);
// Throws std::domain_error for a singular P.
Transformation inverse(const Transformation& t);
// W = (P, p) W' (P, p)^-1; the rotation must come out integral (std::domain_error otherwise).
AffineOperation conjugate(const Transformation& t, const AffineOperation& w);
// The same with a rational rotation, for the test whether it is integral.
struct RationalOperation {
    RMat3 rotation;
    RVec3 translation;
};
RationalOperation conjugateExactly(const Transformation& t, const AffineOperation& w);
// An operation as a transformation (its matrix is a basis change of determinant +-1).
Transformation asTransformation(const AffineOperation& w);

// A lattice of translations in canonical form: `denominator` D and the Hermite rows H of
// D L, so that equal lattices have equal forms. basis() gives three vectors spanning it.
class Lattice {
public:
    Lattice() = default;
    // The lattice spanned by these vectors (at least three, spanning space).
    static Lattice spannedBy(std::span<const RVec3> vectors);
    static Lattice integers();  // Z^3

    // The basis as the columns of a matrix: the rows of H divided by D. det > 0.
    const RMat3& basis() const { return basis_; }
    bool contains(const RVec3& v) const;
    bool contains(const Lattice& sub) const;
    // The canonical representative of v + L: coordinates in the reduced triangular box.
    RVec3 reduce(const RVec3& v) const;
    // The lattice M L for a non-singular M.
    Lattice transformed(const RMat3& m) const;
    // The volume of a cell (det of a basis), a positive rational.
    Rational cellVolume() const;
    friend bool operator==(const Lattice& a, const Lattice& b) {
        return a.denominator_ == b.denominator_ && a.hermite_ == b.hermite_;
    }

private:
    Int denominator_ = 1;
    Mat3 hermite_ = ferroic::kIdentity3;
    RMat3 basis_ = ferroic::kRationalIdentity3;
};

// The shortest vector of v + L that a small search finds: v reduced, then moved by at most one
// step along each basis vector; shorter is a smaller sum of absolute coordinates, then fewer
// negative ones, then larger coordinates first (1,0,0 before 0,1,0).
RVec3 shortestRepresentative(const RVec3& v, const Lattice& l);

// [L : M] for a sublattice M of L (std::domain_error when M is not one).
Int latticeIndex(const Lattice& l, const Lattice& m);
// Representatives of L / M for a sublattice M of L, the zero vector first, each the shortest
// of its class that a small search finds (fewest and smallest steps along a, b, c).
std::vector<RVec3> cosetRepresentatives(const Lattice& l, const Lattice& m);

struct SpaceGroup {
    // One operation for each element of the point group, sorted by rotation, each with its
    // translation reduced modulo the lattice (Lattice::reduce), so that equal groups compare
    // equal.
    std::vector<AffineOperation> operations;
    Lattice lattice;

    int order() const { return static_cast<int>(operations.size()); }
    // The operation with this rotation; nullptr when the point group lacks it.
    const AffineOperation* withRotation(const Mat3& r) const;
    bool contains(const AffineOperation& w) const;
    std::vector<Mat3> rotations() const;
    friend bool operator==(const SpaceGroup&, const SpaceGroup&) = default;
};

// The group of operations modulo the lattice spanned by `lattice` together with the pure
// translations among `operations`; throws std::domain_error when the operations do not close
// into a group modulo that lattice.
SpaceGroup makeSpaceGroup(std::span<const AffineOperation> operations, std::span<const RVec3> lattice);
// An operation of the database, exact: its translation in 24ths as a rational.
AffineOperation affineOf(const DatabaseOperation& d);
// A setting of the database as a space group in its own basis.
SpaceGroup spaceGroupOf(const SpaceGroupSetting& setting);
// The group (P, p) H (P, p)^-1, in the old basis, of a group H given in the new one; throws
// std::domain_error when a rotation does not come out integral.
SpaceGroup transformed(const Transformation& t, const SpaceGroup& h);
// The same group with a larger lattice (L contained in `lattice`): G L' for G with lattice L.
SpaceGroup withLattice(const SpaceGroup& h, const Lattice& lattice);

// The rotation part det(W) W of an integer matrix of determinant +-1.
Mat3 properPart(const Mat3& w);
// The number of the kind of a point operation by det and trace: 0..9 for 1, 2, 3, 4, 6, -1,
// m, -3, -4, -6 (the trace of the rotation part gives the order).
int operationKind(const Mat3& w);
// A point group's counts of each kind: equal for point groups of one geometric class.
using PointGroupSignature = std::array<int, 10>;
PointGroupSignature signatureOf(std::span<const Mat3> rotations);

}  // namespace orv::space
