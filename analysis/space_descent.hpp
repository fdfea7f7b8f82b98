// The descent G > F of two space groups as one value: its domain states with their
// translations, the orientation (ferroelastic or ferroelectric) states they fall into, the
// classes of domain pairs with the antiphase ones and their translations, the intermediate
// group Z = F T_G of Hermann's theorem, and the descent of the point groups P_G > P_F as one
// of the catalogue's, with its analysis and ferroic properties.
//
// G is a setting of the database in its own conventional basis; F a setting carried into G's
// basis by (P, p) (analysis/space_group.hpp): every operation of F is (P, p) W' (P, p)^-1 for
// an operation W' of F's setting, and F's lattice T_F is spanned by P's columns and P applied
// to F's centring vectors. docs/physics.md defines every quantity; everything is exact.
//
// The computation is finite without forming G / T_F (no group when T_F is not normal in G):
// the left cosets gF are r_k tau_j F, r_k a representative of the point part of each coset of
// P_F in P_G (the catalogue's g(k), carried into G's basis) and tau_j one of T_G / T_F, and F
// acts on them through F / m T_G for the m with m T_G in T_F.
#pragma once

#include <optional>
#include <vector>

#include "analysis/analysis_context.hpp"
#include "analysis/descent_analysis.hpp"
#include "analysis/space_group.hpp"
#include "analysis/space_group_identification.hpp"

namespace orv::space {

struct SpaceDomainState {
    int number = 0;                  // i, 1..n; state 1 is F itself
    AffineOperation representative;  // g_i, in G's basis: S(i) = g_i S(1)
    int orientationState = 0;        // k, 1..[P_G:P_F]: the coset g_i Z
    int translationState = 0;        // j, 1..[T_G:T_F]: g_i = r_k tau_j
    SettingMatch stabiliser;         // rebuilds g_i F g_i^-1 exactly, with its lattice g_i T_F
};

enum class PairKind : std::int8_t {
    Ferroic,    // g's point part lies outside P_F: the two states differ in orientation
    Antiphase,  // g's point part lies in P_F: the states differ by a translation of T_G
};
const char* pairKindName(PairKind k);  // "ferroic", "antiphase"

// The orbit of G on ordered pairs of distinct states that holds (S(1), S(j)): the double coset
// F g_j F.
struct SpacePairClass {
    int representative = 0;  // the smallest j with (S(1), S(j)) in the class
    PairKind kind = PairKind::Ferroic;
    int size = 0;            // the states S(k) with (S(1), S(k)) in the class
    // For an antiphase class: tau in T_G with S(j) = tau S(1) (modulo T_F).
    std::optional<RVec3> translation;
};

struct SpaceDescent {
    int groupHall = 0;
    int subgroupHall = 0;
    Transformation transformation;  // F's setting into G's basis, as given
    SpaceGroup subgroup;            // F in G's basis
    int index = 0;                  // [G:F] = orientationStates x latticeIndex
    int orientationStates = 0;      // [P_G:P_F]
    int latticeIndex = 0;           // [T_G:T_F]
    SettingMatch intermediate;      // Z = F T_G
    std::vector<SpaceDomainState> states;       // by orientation state, then by translation
    std::vector<SpacePairClass> pairClasses;    // by representative
    std::vector<RVec3> translations;            // tau_1 = 0, ..., tau_latticeIndex

    // P_G > P_F in the catalogue: G's point group carried onto the catalogue's orientation of
    // its type by x = Q x_catalogue; absent when P_F = P_G (F has G's point group, as a
    // k-subgroup has: the catalogue has no descent G > G).
    ferroic::RMat3 pointBasisChange;
    PointGroupNo pointGroup;  // the catalogue's G
    std::optional<DescentAnalysis> pointDescent;  // with its ferroic properties
};

// Throws orv::AnalysisError: Input when the transformation is singular or left-handed, when
// it does not make F a subgroup of G (naming F's first operation, or the translation, that G
// does not hold) or when the index is beyond what can be listed; Data for the database's faults.
SpaceDescent spaceDescent(const AnalysisContext& c, const SpaceGroupSource& db, int groupHall, int subgroupHall,
                          const Transformation& transformation);

// The largest index analysed, for the message that refuses more.
inline constexpr int kMaxSpaceDescentIndex = 100000;

}  // namespace orv::space
