// The ferroic properties of the magnetic descents against published examples worked by hand:
// Cr2O3, Aizu's (1975) fully ferroelastic non-ferroelectric polar species, the 94 fully
// ferroelastic species, ferromagnetic domains and their magnetization, and over all 1690
// descents the consistency of the magnetization with the states that differ in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "analysis/magnetic_ferroic.hpp"
#include "analysis/magnetic_types.hpp"
#include "tests/support/scripted.hpp"

namespace orv {
namespace {

using ferroic::Distinction;
using ferroic::Vec3;

const Tables& tables() { return testing::shippedTables(); }
const MagneticSpeciesTable& species() {
    static const MagneticSpeciesTable table = magneticSpeciesTable(tables());
    return table;
}

struct Analysed {
    MagneticDescent descent;
    MagneticFerroicProperties ferroic;
};

Analysed analysed(int gi, std::string_view f) {
    const PointGroupNo g{gi};
    const std::vector<MagneticSubgroup> list = magneticSubgroups(tables(), g);
    for (std::size_t k = 0; k < list.size(); ++k) {
        if (magneticSymbol(tables(), g, list[k], Notation::International) != f) continue;
        MagneticDescent d = analyseMagnetic(tables(), g, list[k]);
        MagneticFerroicProperties p =
            magneticFerroicProperties(tables(), species().of(g, MagneticListPosition{static_cast<int>(k) + 1}), d);
        return {std::move(d), std::move(p)};
    }
    ADD_FAILURE() << f << " is no subgroup of the grey group of point group " << gi;
    return {};
}

std::vector<std::string> differs(const MagneticFerroicPair& p) {
    std::vector<std::string> out;
    for (std::size_t k = 0; k < kMagneticTensors.size(); ++k)
        if (p.differs[k]) out.emplace_back(magneticTensorName(kMagneticTensors[k]));
    return out;
}

TEST(MagneticFerroic, Cr2O3HasTwoAntiferromagneticDomainsThatDifferInTheMagnetoelectricTensorOnly) {
    // -3m1' > -3'm': the 180-degree domains, exchanged by 1', with alpha11 = alpha22 and
    // alpha33 of opposite signs; no magnetization, no polarization, the same strain.
    const Analysed a = analysed(20, "-3'z m'x");
    EXPECT_EQ(a.descent.stateCount, 2);
    EXPECT_EQ(a.ferroic.species.symbol, "-3m1'F-3'm'");
    ASSERT_EQ(a.ferroic.pairs.size(), 1u);
    const MagneticFerroicPair& p = a.ferroic.pairs[0];
    EXPECT_EQ(differs(p), std::vector<std::string>{"magnetoelectric"});
    EXPECT_FALSE(p.ferromagnetic);
    EXPECT_FALSE(p.ferroelectric);
    EXPECT_FALSE(p.ferroelastic);
    EXPECT_FALSE(p.walls.ferroelastic);  // any wall
    const MagneticFerroicTensor& alpha = a.ferroic.tensor(MagneticTensor::Magnetoelectric);
    EXPECT_EQ(alpha.dimension, 2);
    EXPECT_EQ(alpha.kind, Distinction::Full);
    EXPECT_EQ(a.ferroic.tensor(MagneticTensor::Magnetization).dimension, 0);
    EXPECT_TRUE(a.ferroic.magnetization.empty());
    // alpha is unchanged by the elements of -3'm' and reversed by 1', which exchanges the two.
    // In the axes a1, a2, c the basal part alpha11 = alpha22 (Cartesian) has the contravariant
    // components of the inverse basal metric, proportional to [[2, 1], [1, 2]].
    const std::vector<ferroic::Components> basis =
        magneticInvariantBasis(MagneticTensor::Magnetoelectric, Family::Hexagonal, a.descent.f.elements);
    const std::vector<ferroic::Components> expected = {{2, 1, 0, 1, 2, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 1}};
    EXPECT_EQ(basis, expected);
}

// The first descent of each of the 774 species, with the kind of its F.
struct SpeciesDescent {
    MagneticKind kind;
    MagneticFerroicProperties ferroic;
};
const std::vector<SpeciesDescent>& firstOfEachSpecies() {
    static const std::vector<SpeciesDescent> all = [] {
        std::vector<SpeciesDescent> out;
        for (int gi = 1; gi <= kPointGroups; ++gi) {
            const PointGroupNo g{gi};
            const std::vector<MagneticSubgroup> list = magneticSubgroups(tables(), g);
            for (std::size_t k = 0; k < list.size(); ++k) {
                const MagneticListPosition p{static_cast<int>(k) + 1};
                if (!species().firstOfSpecies(g, p)) continue;
                out.push_back({list[k].kind, magneticFerroicProperties(tables(), species().of(g, p),
                                                                       analyseMagnetic(tables(), g, list[k]))});
            }
        }
        return out;
    }();
    return all;
}

TEST(MagneticFerroic, AizusSevenFullyFerroelasticNonFerroelectricPolarSpecies) {
    // Aizu, Appl. Phys. Lett. 27 (1975) 103 (LiNH4SO4): F polar, the states all of one
    // polarization and every one of its own strain. Over all 774 species exactly these, all grey
    // (a non-grey F has twice as many states as strains).
    std::set<std::string> found;
    for (const SpeciesDescent& x : firstOfEachSpecies()) {
        const MagneticFerroicTensor& pol = x.ferroic.tensor(MagneticTensor::Polarization);
        if (pol.dimension > 0 && pol.kind == Distinction::Non &&
            x.ferroic.tensor(MagneticTensor::Strain).kind == Distinction::Full)
            found.insert(x.ferroic.species.symbol);
    }
    const std::set<std::string> published = {"mm21'F21'", "41'F21'",     "4mm1'Fmm21'", "4mm1'F21'",
                                             "61'F21'",   "6mm1'Fmm21'", "6mm1'F21'"};
    EXPECT_EQ(found, published);
}

TEST(MagneticFerroic, OverTheSpeciesStrainIsFullIn94AndOnlyInGreyOnes) {
    // A non-grey F has [G1':F] = 2 [G:K] states but at most [G:K] strains.
    int full = 0;
    for (const SpeciesDescent& x : firstOfEachSpecies()) {
        if (x.ferroic.tensor(MagneticTensor::Strain).kind != Distinction::Full) continue;
        ++full;
        EXPECT_EQ(x.kind, MagneticKind::Grey) << x.ferroic.species.symbol;
    }
    EXPECT_EQ(firstOfEachSpecies().size(), 774u);
    EXPECT_EQ(full, 94);
}

TEST(MagneticFerroic, TheCubicFerromagnetAlongZHasSixStatesAlongTheCubeAxes) {
    // m-3m1' > 4/mm'm' (iron below its Curie point, with M along [001]): M along +-x, +-y,
    // +-z; 1' reverses M and keeps the strain (a 180-degree wall of any orientation); the
    // 90-degree pairs differ in strain too, with the walls of m-3m > 4/mmm.
    const Analysed a = analysed(32, "4z/mz m'x m'xy");
    EXPECT_EQ(a.descent.stateCount, 6);
    EXPECT_EQ(a.ferroic.species.symbol, "m-3m1'F4/mm'm'");
    ASSERT_EQ(a.ferroic.magnetization.size(), 6u);
    EXPECT_EQ(a.ferroic.magnetization[0], (Vec3{0, 0, 1}));
    std::set<Vec3> axes(a.ferroic.magnetization.begin(), a.ferroic.magnetization.end());
    EXPECT_EQ(axes, (std::set<Vec3>{{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}));
    const MagneticFerroicTensor& m = a.ferroic.tensor(MagneticTensor::Magnetization);
    EXPECT_EQ(m.dimension, 1);
    EXPECT_EQ(m.kind, Distinction::Full);
    EXPECT_EQ(a.ferroic.tensor(MagneticTensor::Strain).states, 3);
    EXPECT_EQ(magneticSymbol(tables(), PointGroupNo{32}, a.ferroic.tensor(MagneticTensor::Strain).stabiliser,
                             Notation::International),
              "4z/mz mx mxy1'");
    ASSERT_EQ(a.ferroic.pairs.size(), 2u);
    for (const MagneticFerroicPair& p : a.ferroic.pairs) {
        EXPECT_TRUE(p.ferromagnetic);
        EXPECT_FALSE(p.ferroelectric);
        const Vec3 mj = a.ferroic.magnetization[static_cast<std::size_t>(p.j.value() - 1)];
        if (mj == Vec3{0, 0, -1}) {
            EXPECT_FALSE(p.ferroelastic);
            EXPECT_FALSE(p.walls.ferroelastic);
            continue;
        }
        EXPECT_TRUE(p.ferroelastic);
        ASSERT_EQ(p.walls.walls.size(), 2u);
        EXPECT_EQ(p.walls.walls[0].kind, ferroic::WallKind::W);
        EXPECT_EQ(p.walls.walls[1].kind, ferroic::WallKind::W);
    }
    EXPECT_EQ(a.ferroic.wallCounts.pairs, 3);
}

TEST(MagneticFerroic, MagnetizationInTheHexagonalAxes) {
    // M along x' (the axis a2) is [0 1 0]: 2x'/mx' keeps an axial vector along its axis.
    const Analysed a = analysed(27, "2x'/mx'");
    ASSERT_FALSE(a.ferroic.magnetization.empty());
    EXPECT_EQ(a.ferroic.magnetization[0], (Vec3{0, 1, 0}));
    // 6/mmm1' > 6/mm'm': M along c, reversed by 1'; two states.
    const Analysed c = analysed(27, "6z/mz m'x m'y");
    EXPECT_EQ(c.ferroic.magnetization, (std::vector<Vec3>{{0, 0, 1}, {0, 0, -1}}));
    // 2'x'/m'x' allows M in the plane normal to x' only: two components, no single direction.
    const Analysed b = analysed(27, "2'x'/m'x'");
    EXPECT_EQ(b.ferroic.tensor(MagneticTensor::Magnetization).dimension, 2);
    EXPECT_TRUE(b.ferroic.magnetization.empty());
}

TEST(MagneticFerroic, OverAll1690TheMagnetizationOfTheStatesAndTheTimeEvenTensors) {
    for (int gi = 1; gi <= kPointGroups; ++gi) {
        const PointGroupNo g{gi};
        const Family f = tables().family(g);
        const std::vector<MagneticSubgroup> list = magneticSubgroups(tables(), g);
        for (std::size_t k = 0; k < list.size(); ++k) {
            const MagneticDescent d = analyseMagnetic(tables(), g, list[k]);
            const MagneticFerroicProperties p =
                magneticFerroicProperties(tables(), species().of(g, MagneticListPosition{static_cast<int>(k) + 1}), d);
            const std::string name =
                p.species.symbol + " " + magneticSymbol(tables(), g, list[k], Notation::International);
            // The two ways to the stabilisers agree, and the basis has the characters' dimension.
            for (MagneticTensor t : kMagneticTensors) {
                const MagneticTensorDistinction byBasis = distinguishMagnetic(d, t);
                const MagneticTensorDistinction byClasses = distinguishMagneticByClasses(d, t);
                EXPECT_EQ(byBasis.stabiliser, byClasses.stabiliser) << name << " " << magneticTensorName(t);
                EXPECT_EQ(byBasis.dimension, byClasses.dimension) << name << " " << magneticTensorName(t);
                EXPECT_EQ(byBasis.kind, byClasses.kind) << name;
                EXPECT_EQ(p.tensor(t).stabiliser.elements, byBasis.stabiliser) << name;
            }
            const MagneticFerroicTensor& m = p.tensor(MagneticTensor::Magnetization);
            ASSERT_EQ(p.magnetization.empty(), m.dimension != 1) << name;
            if (!p.magnetization.empty()) {
                // One direction per state: as many distinct ones as states that differ in M,
                // each primitive, and each fixed by its state's stabiliser.
                const std::set<Vec3> distinct(p.magnetization.begin(), p.magnetization.end());
                EXPECT_EQ(static_cast<int>(distinct.size()), m.states) << name;
                for (std::size_t i = 0; i < p.magnetization.size(); ++i) {
                    EXPECT_EQ(ferroic::primitive(p.magnetization[i]), p.magnetization[i]) << name;
                    const ferroic::Components v{p.magnetization[i][0], p.magnetization[i][1], p.magnetization[i][2]};
                    for (MagneticElement x : d.stabiliser[i])
                        EXPECT_TRUE(ferroic::fixesAll(spatialAction(MagneticTensor::Magnetization), f, x.e,
                                                      timeSign(MagneticTensor::Magnetization, x), {v}))
                            << name;
                }
            }
            // The time-even tensors see only the operations: G_T is (the point group's G_T) x {1, 1'}.
            const ferroic::GroupPair spatial{f, tables().elements(g), list[k].elements.operations()};
            for (auto [mt, pt] : {std::pair{MagneticTensor::Polarization, ferroic::Tensor::Polarization},
                                  std::pair{MagneticTensor::Strain, ferroic::Tensor::Strain}}) {
                const ferroic::TensorDistinction x = ferroic::distinguish(spatial, pt);
                EXPECT_EQ(p.tensor(mt).stabiliser.elements, greyOf(x.stabiliser)) << name;
                EXPECT_EQ(p.tensor(mt).dimension, x.dimension) << name;
            }
            // A grey F forbids every time-odd tensor, and a class differs in M only when M is allowed.
            for (const MagneticFerroicPair& pair : p.pairs) {
                EXPECT_EQ(pair.ferromagnetic, pair.differs[1]);
                if (m.dimension == 0) {
                    EXPECT_FALSE(pair.ferromagnetic) << name;
                }
            }
        }
    }
}

}  // namespace
}  // namespace orv
