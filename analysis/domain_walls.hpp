// Permissible domain walls between two ferroelastic domain states (Fousek and Janovec 1969,
// Sapriel 1975).
//
// Two states with spontaneous strains S(1) and S(j) can meet along a stress-free planar wall
// of normal n when x·dS·x = 0 for every direction x in the wall, dS = S(j) - S(1). For a
// generic strain of S(1) in V^F(e), dS(p) = sum p_i D_i with D_i = g·E_i - E_i over the basis
// E_i of V^F(e), linear in the strain parameters p. dS is traceless in Cartesian axes (an
// orthogonal g keeps the trace), so its eigenvalues are l, 0, -l when det dS = 0, and then
// x·dS·x factors into two real linear forms: two wall planes through the kernel of dS. So
// walls exist exactly when det dS(p) vanishes for every p, a cubic polynomial in p that is
// tested to be identically zero coefficient by coefficient.
//
// A wall plane is W when it is the same for all p, S when it turns with p. A W plane vanishes
// on every D_i (and conversely), so it is one of the two factor planes of any non-zero D_i;
// those are found exactly from the kernel line of D_i and the binary form on a complement,
// whose discriminant is a rational square exactly when the planes are rational. Each
// candidate is kept when it vanishes on every D_j.
//
// With the strain taken as covariant components in the family's axes (tensor_distinction.hpp)
// all this is integer arithmetic in the axes a1, a2, c as well, and a plane's normal is its
// Miller indices (h k l), with no metric. The trace argument is made in Cartesian axes: the
// covariant E = A^T e A in the axes A has another trace than e, but the rank of e and
// det E = (det A)^2 det e, all that is used here (det dS = 0, the factor planes), carry over.
//
// Charge. A wall is neutral when n·(P(j) - P(1)) = 0 for every polarization P(1) that F allows
// and, for an S wall, for every strain: it contains the space of the changes P(j) - P(1)
// (polarization.hpp). Otherwise it is charged for all but particular values. In Cartesian
// axes the two walls of a pair have perpendicular normals (dS = (n⊗b + b⊗n)/2 is traceless,
// so n·b = 0). So the S wall beside a W wall (n) turns about n's normal direction, and is
// neutral exactly when every change P(j) - P(1) is along that direction: then the W wall is
// charged. Found without a metric: x·D_i·x = (n·x)(b_i·x) for every D_i, the S wall of the
// strain p is normal to sum p_i b_i, and it is neutral when every b_i vanishes on the changes.
// Of two S walls, both hold a change v for every strain when D_i v = 0 for all i; when only
// x·D_i·x vanishes at v (one of them holds it for every strain), the two walls factor over
// the strain parameters and one of them is neutral (written first), the other charged; else
// both are charged.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "analysis/exact_arithmetic.hpp"
#include "analysis/tensor_distinction.hpp"

namespace orv::ferroic {

enum class WallKind : std::int8_t { W, S };

struct Wall {
    WallKind kind = WallKind::S;
    Vec3 normal{};  // W walls: the plane's Miller indices (conventional plane); S walls: zero
    // For a ferroelectric pair: n·(P(j) - P(1)) = 0 for every P(1) in V^F(P) (and, for an S
    // wall, every strain). Empty when the pair does not differ in P.
    std::optional<bool> neutral;
};

struct PairWalls {
    // False: the two states have the same strain, and are compatible along a wall of any
    // orientation ("any"). True: `walls` lists the compatible walls, W walls first in
    // increasing order of their indices, then S walls (a neutral one first); empty when none
    // is compatible.
    bool ferroelastic = false;
    std::vector<Wall> walls;
    // A pair that is not ferroelastic but ferroelectric, with the changes P(j) - P(1) along
    // one line (always so for one polar direction, the 180-degree pairs): that direction. A
    // wall of any orientation is neutral exactly when it contains it. Zero otherwise.
    Vec3 neutralZone{};
};

// D_i = g·E_i - E_i for the basis E_i of V^F(e), as covariant symmetric matrices.
std::vector<Mat3> strainDifferences(Family f, const TensorDistinction& strain, ElementNo g);

// How the strain states S_e(1) and g·S_e(1) can meet: this depends on g only through its
// left coset g·G_e, so it is found once for each pair of strain states.
struct StrainWalls {
    bool ferroelastic = false;  // the strains differ
    bool compatible = false;    // det dS vanishes for every strain: two walls
    std::vector<Vec3> fixed;    // the W planes (0, 1 or 2), in increasing order; the rest are S
    // For the charge of the S walls. Two S walls: the differences D_i. A W wall n and an S
    // wall: the covectors b_i with x·D_i·x = (n·x)(b_i·x), whose combinations are the normals
    // of the S wall. Empty otherwise.
    std::vector<Mat3> differences;
    std::vector<Vec3> turning;
};
StrainWalls strainWalls(Family f, const TensorDistinction& strain, ElementNo g);

// The walls between S(1) and g·S(1), from the walls of their strain states (with g's neutrality
// of each W wall), or all at once.
PairWalls pairWalls(Family f, const StrainWalls& walls, const TensorDistinction& polarization, ElementNo g);
PairWalls pairWalls(Family f, const TensorDistinction& strain, const TensorDistinction& polarization, ElementNo g);

// Over the unordered pairs of distinct ferroelastic domain states of a descent (the n_e cosets
// of G_e in G): how many pairs, how many W and S walls they have in all, and how many pairs
// have no compatible wall.
struct WallCounts {
    int pairs = 0;
    int w = 0;
    int s = 0;
    int none = 0;
    friend bool operator==(const WallCounts&, const WallCounts&) = default;
};

WallCounts wallCounts(const GroupPair& d, const TensorDistinction& strain);

// The walls of S_e(1) with every other strain state of a descent, found once, and the strain
// state of every element of G: what both the counts and the pairs of a descent read.
struct StrainStates {
    std::vector<StrainWalls> others;                  // one for each left coset of G_e but G_e
    std::array<std::int8_t, kMaxElements> stateOf{};  // 0 for G_e, k for the k-th other coset
    WallCounts counts;

    // The walls of S_e(1) with g·S_e(1): none to find (not ferroelastic) for g in G_e.
    StrainWalls walls(ElementNo g) const {
        const int k = stateOf[static_cast<std::size_t>(g.value() - 1)];
        return k == 0 ? StrainWalls{} : others[static_cast<std::size_t>(k - 1)];
    }
};
StrainStates strainStates(const GroupPair& d, const TensorDistinction& strain);
// The same from the walls of S_e(1) with each other strain state, one for each left coset of
// G_e other than G_e itself.
WallCounts wallCounts(std::span<const StrainWalls> others);

}  // namespace orv::ferroic
