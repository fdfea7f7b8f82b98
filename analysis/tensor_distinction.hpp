// Which domain states of a descent G > F differ in a property tensor T.
//
// V^F(T) is the space of values of T that every element of F leaves unchanged: the possible
// values of T in the state S(1). State g·S(1) has the value g·T. The stabiliser G_T is the
// subgroup of the elements of G that fix every vector of V^F(T); F <= G_T <= G, and the
// n_T = [G:G_T] cosets of G_T are the states that differ in T. The descent is full for T when
// n_T = [G:F], non when n_T = 1, partial in between.
//
// Frames. The matrices of the hexagonal family are integral in the axes a1, a2, c but not
// orthogonal. Whether a tensor is invariant, and which elements fix it, does not depend on the
// basis the components are taken in (a change of basis conjugates the whole representation),
// so all four tensors are handled in the family's own axes with integer matrices. Only the
// component convention matters where the values are used later:
//   - P is a direction: contravariant components, x' = W x.
//   - e is taken as the symmetric bilinear form it is on direction vectors (the change of
//     x·x under the deformation), with covariant components E_ij = e(a_i, a_j), so that
//     x·e·x = x^T E x for the coordinates x of a direction, in any basis, with no metric:
//     E' = W^-T E W^-1 for the state W·S. The wall condition is then metric-free.
//   - d (polar, rank 3, symmetric in its last two indices) and g (axial: the sign of det W
//     enters) only need their dimension and stabiliser; their components are contravariant.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "analysis/exact_arithmetic.hpp"
#include "tables/element_set.hpp"
#include "tables/indices.hpp"

namespace orv::ferroic {

// A descent G > F: both as element sets of one family, F a subgroup of G.
struct GroupPair {
    Family family = Family::Cubic;
    ElementSet g;
    ElementSet f;
    int index() const { return g.size() / f.size(); }  // n = [G:F]
};

enum class Tensor : std::int8_t { Polarization, Strain, Piezoelectric, OpticalActivity };
inline constexpr std::array<Tensor, 4> kTensors = {Tensor::Polarization, Tensor::Strain, Tensor::Piezoelectric,
                                                   Tensor::OpticalActivity};
// "polarization", "strain", "piezoelectric", "opticalActivity".
std::string_view tensorName(Tensor t);
// The symbol of the literature: "P", "e", "d", "g".
std::string_view tensorSymbol(Tensor t);
// In words, as a page writes it: "polarization", "strain", "piezoelectric", "optical activity".
std::string_view tensorWords(Tensor t);
// The primary ferroic whose domain states differ in t: "ferroelectric" (P), "ferroelastic" (e);
// empty for the tensors of the secondary ferroics (d, g), which the pages do not name.
std::string_view ferroicName(Tensor t);
// The number of components: 3, 6, 18, 6.
int componentCount(Tensor t);

// How a tensor's components transform under an operation W:
//   Vector               W (P; with the axial sign M)
//   CovariantSymmetric   the symmetric square of W^-T (the strain, see above)
//   Symmetric            the symmetric square of W (g)
//   VectorSymmetric      W ⊗ the symmetric square of W, components as d's below (d; axial Q)
//   VectorVector         W ⊗ W, components ij in the order 11, 12, 13, 21, ..., 33 (axial α)
// and, for an axial tensor, times det W.
enum class TensorForm : std::int8_t { Vector, CovariantSymmetric, Symmetric, VectorSymmetric, VectorVector };
struct TensorAction {
    TensorForm form = TensorForm::Vector;
    bool axial = false;
};
int componentCount(TensorForm f);
TensorAction actionOf(Tensor t);

enum class Distinction : std::int8_t { Full, Partial, Non };
// "full", "partial", "non".
std::string_view distinctionName(Distinction d);
// Non when the states all have one value of the tensor (n_T = 1), full when each has its own
// (n_T = [G:F], `index`), partial in between.
constexpr Distinction distinctionOf(int states, int index) {
    return states == 1 ? Distinction::Non : states == index ? Distinction::Full : Distinction::Partial;
}

// Components of a tensor value, in this order:
//   P: P1, P2, P3;
//   e and g: 11, 22, 33, 23, 13, 12 (the symmetric matrix with these entries);
//   d: i = 1..3 major, then the pair jk in the order of e: d_i11, d_i22, d_i33, d_i23, d_i13,
//      d_i12 (the coefficient of the basis tensor a_i ⊗ (a_j ⊗ a_k + a_k ⊗ a_j) for j != k).
using Components = IntVector;

struct TensorDistinction {
    Tensor tensor = Tensor::Polarization;
    int dimension = 0;      // dim V^F(T)
    ElementSet stabiliser;  // G_T
    int states = 1;         // n_T = [G:G_T]
    Distinction kind = Distinction::Non;
    // An exact basis of V^F(T): the canonical one (reduced echelon form in the component
    // order above, each vector made of coprime integers with its leading component positive).
    std::vector<Components> basis;

    // True when the states S(1) and g·S(1) differ in T.
    bool differs(ElementNo g) const { return !stabiliser.contains(g); }
};

TensorDistinction distinguish(const GroupPair& d, Tensor t);
// The canonical basis of V^H(T) alone, for a group H.
std::vector<Components> invariantBasis(Tensor t, Family f, ElementSet h);
// The same for a group whose elements act with a sign: the values v with ρ(e) v = v for e in
// `plus` and ρ(e) v = -v for e in `minus` (a time-odd tensor under a magnetic group: the
// operations combined with 1' reverse it). The signs must be a homomorphism of the group.
std::vector<Components> invariantBasis(TensorAction action, Family f, ElementSet plus, ElementSet minus);
// The character of an action at e: tr W for a vector, (tr^2 W + tr W^2)/2 for either
// symmetric form (W^-T and W have one character: it is real), their product for
// VectorSymmetric, tr^2 W for VectorVector; times det W when axial.
Int character(TensorAction action, Family f, ElementNo e);
// True when sign·ρ(e) fixes every one of the values.
bool fixesAll(TensorAction action, Family f, ElementNo e, Int sign, const std::vector<Components>& values);
// sign·ρ(e) applied to a value.
Components actOn(TensorAction action, Family f, ElementNo e, Int sign, const Components& value);
// The character of T's representation at element e: tr W for P, the trace (tr^2 W + tr W^2)/2
// of the symmetric square for e, their product for d, and det W times the symmetric square's
// for the axial g.
Int character(Tensor t, Family f, ElementNo e);
// dim V^H(T) = (1/|H|) sum over H of the character, for a group H: no basis needed.
int invariantDimension(Tensor t, Family f, ElementSet h);
// The same for a group whose elements act with a sign, as invariantBasis's: the characters
// of `minus` counted negative.
int invariantDimension(TensorAction action, Family f, ElementSet plus, ElementSet minus);
// The four tensors in the order of kTensors.
std::array<TensorDistinction, 4> distinguishAll(const GroupPair& d);

// The value of a tensor in the state g·S when it is `value` in S (components as above).
Components actOn(Tensor t, Family f, ElementNo g, const Components& value);
// P components as a vector, e components as the symmetric matrix E_ij.
Vec3 asVector(const Components& c);
Mat3 asSymmetricMatrix(const Components& c);

}  // namespace orv::ferroic
