// The ferroic properties of a magnetic descent G1' > F as one value: the magnetic Aizu
// species, which domain states differ in the six tensors below, the magnetization of every
// state, the walls between ferroelastic states, and for the representative pair {S(1),S(j)}
// of every class what tells the two states apart and how they can meet.
//
// An element (R, θ) acts on a tensor as R does on its form (tensor_distinction.hpp), times
// det R for an axial tensor and times θ for a time-odd one:
//   polarization P     polar vector, time-even
//   magnetization M    axial vector, time-odd
//   toroidalMoment T   polar vector, time-odd
//   strain e           symmetric polar rank 2, time-even (covariant, as for the point groups)
//   magnetoelectric α  polar x axial rank 2, time-odd (9 components)
//   piezomagnetic Q    axial rank 3 symmetric in its last two indices, time-odd
// V^F(T), G_T, n_T = [G1':G_T] and full / partial / non are as for the point groups
// (docs/physics.md). The time-even P and e are the point-group tensors of K, F's operations,
// so the walls and their neutrality are those of the point-group descent G > K.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/domain_walls.hpp"
#include "analysis/exact_arithmetic.hpp"
#include "analysis/magnetic_descent.hpp"
#include "analysis/tensor_distinction.hpp"

namespace orv {

enum class MagneticTensor : std::int8_t {
    Polarization,
    Magnetization,
    ToroidalMoment,
    Strain,
    Magnetoelectric,
    Piezomagnetic,
};
inline constexpr std::array<MagneticTensor, 6> kMagneticTensors = {
    MagneticTensor::Polarization, MagneticTensor::Magnetization,   MagneticTensor::ToroidalMoment,
    MagneticTensor::Strain,       MagneticTensor::Magnetoelectric, MagneticTensor::Piezomagnetic,
};
// "polarization", "magnetization", "toroidalMoment", "strain", "magnetoelectric", "piezomagnetic".
std::string_view magneticTensorName(MagneticTensor t);
// "P", "M", "T", "e", "alpha", "Q".
std::string_view magneticTensorSymbol(MagneticTensor t);
ferroic::TensorAction spatialAction(MagneticTensor t);
bool timeOdd(MagneticTensor t);
// The sign with which (R, θ) acts beyond its spatial action: θ for a time-odd tensor.
inline ferroic::Int timeSign(MagneticTensor t, MagneticElement x) { return timeOdd(t) ? x.theta : 1; }

// The canonical basis of V^F(T) for a magnetic group F.
std::vector<ferroic::Components> magneticInvariantBasis(MagneticTensor t, Family f, MagneticSet group);
// Its dimension from the characters alone: (1/|F|) sum over F of θ-signed characters.
int magneticInvariantDimension(MagneticTensor t, Family f, MagneticSet group);

struct MagneticTensorDistinction {
    MagneticTensor tensor = MagneticTensor::Polarization;
    int dimension = 0;       // dim V^F(T)
    MagneticSet stabiliser;  // G_T, between F and G1'
    int states = 1;          // n_T = [G1':G_T]
    ferroic::Distinction kind = ferroic::Distinction::Non;
    std::vector<ferroic::Components> basis;

    bool differs(MagneticElement g) const { return !stabiliser.contains(g); }
};

// How the states of G1' > F differ in T, from an exact basis of V^F(T): g(i) fixes it or not.
MagneticTensorDistinction distinguishMagnetic(const MagneticDescent& d, MagneticTensor t);
// The same from the characters alone, without a basis: g(j) lies in G_T exactly when
// K(1,j) = < F, g(j) > leaves as many components free as F (V^K lies in V^F), and with it its
// double coset F g(j) F.
MagneticTensorDistinction distinguishMagneticByClasses(const MagneticDescent& d, MagneticTensor t);

struct MagneticSpecies {
    int number = 0;      // 1..774, in the order in which the species first appear in the catalogue
    std::string symbol;  // "m-3m1'F4/mm'm'"
    bool aizu = true;    // false for 11'F1 only, which Aizu's 773 leave out
};

// The species of every magnetic descent, computed once for the whole catalogue: the classes
// of G1' > F under G's normaliser in O(3), which commutes with 1'.
struct MagneticSpeciesTable {
    std::vector<MagneticSpecies> species;  // species[number - 1]
    // For G1' > F (F at position k of G's magnetic list): its species number, and the position
    // of the first subgroup of the list of that species.
    Table1<std::vector<std::int16_t>, kPointGroups> numbers{};
    Table1<std::vector<MagneticListPosition>, kPointGroups> firsts{};

    const MagneticSpecies& of(PointGroupNo g, MagneticListPosition f) const {
        return species[static_cast<std::size_t>(numbers[g.value()][static_cast<std::size_t>(f.value() - 1)] - 1)];
    }
    bool firstOfSpecies(PointGroupNo g, MagneticListPosition f) const {
        return firsts[g.value()][static_cast<std::size_t>(f.value() - 1)] == f;
    }
};

MagneticSpeciesTable magneticSpeciesTable(const Tables& t);

struct MagneticFerroicTensor {
    MagneticTensor tensor = MagneticTensor::Polarization;
    int dimension = 0;
    MagneticSubgroup stabiliser;  // G_T; G1' itself is the grey group of K = G
    int states = 1;
    ferroic::Distinction kind = ferroic::Distinction::Non;
};

// The representative pair {S(1),S(j)} of a class of domain pairs.
struct MagneticFerroicPair {
    StateNo j;
    std::array<bool, 6> differs{};  // for each tensor of kMagneticTensors
    bool ferroelectric = false;     // differs in P
    bool ferromagnetic = false;     // differs in M
    bool ferrotoroidic = false;     // differs in T
    bool ferroelastic = false;      // differs in e
    ferroic::PairWalls walls;       // as for the point groups: strain is time-even
};

struct MagneticFerroicProperties {
    MagneticSpecies species;
    std::array<MagneticFerroicTensor, 6> tensors;  // in the order of kMagneticTensors
    // The magnetization of every state, g(i) applied to S(1)'s, in the family's axes (a
    // primitive integer vector); empty unless dim V^F(M) = 1. Likewise the polarization.
    std::vector<ferroic::Vec3> magnetization;
    std::vector<ferroic::Vec3> polarization;
    ferroic::WallCounts wallCounts;
    std::vector<MagneticFerroicPair> pairs;  // one for each of the descent's classes

    const MagneticFerroicTensor& tensor(MagneticTensor t) const { return tensors[static_cast<std::size_t>(t)]; }
};

MagneticFerroicProperties magneticFerroicProperties(const Tables& t, const MagneticSpecies& species,
                                                    const MagneticDescent& d);

}  // namespace orv
