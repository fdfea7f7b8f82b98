// The descents G1' > F: states, stabilisers, permutations, classes and twin laws on the
// elements (R, θ), checked over all 1690 against their definitions, and the grey descents
// against the point-group catalogue.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "analysis/descent_analysis.hpp"
#include "analysis/magnetic_analysis.hpp"
#include "analysis/magnetic_descent.hpp"
#include "analysis/magnetic_ferroic.hpp"
#include "analysis/magnetic_types.hpp"
#include "tests/support/scripted.hpp"

namespace orv {
namespace {

const Tables& tables() { return testing::shippedTables(); }

// Multiplies the operations through the family's product table and the time signs as +1 or -1, so
// two reversals cancel: -1 * -1 = 1. The operations do not commute in general, so the order of a
// and b matters. The cast is needed because the product of two int8 values is an int, which the
// braces would refuse to narrow.
MagneticElement times(Family f, MagneticElement a, MagneticElement b) {
    return {tables().product(f, a.e, b.e), static_cast<std::int8_t>(a.theta * b.theta)};
}

// Looks only for products that leave the set. For a finite set that is not empty this already
// proves a group, since powers of an element give its inverse and the identity. An empty set
// passes too, so the callers also check size or contents.
bool closed(Family f, MagneticSet s) {
    for (MagneticElement a : s)
        for (MagneticElement b : s)
            if (!s.contains(times(f, a, b))) return false;
    return true;
}

TEST(MagneticDescents, StatesPermutationsClassesAndTwinLawsOfAll1690) {
    int descents = 0;
    for (int gi = 1; gi <= kPointGroups; ++gi) {
        const PointGroupNo g{gi};
        const Family f = tables().family(g);
        const MagneticSet all = greyGroup(tables(), g);
        for (const MagneticSubgroup& s : magneticSubgroups(tables(), g)) {
            ++descents;
            const MagneticDescent d = analyseMagnetic(tables(), g, s);
            const std::string name =
                std::to_string(gi) + " > " + magneticSymbol(tables(), g, s, Notation::International);
            // |G1'| = states * |F|, written as a product so that a remainder cannot be lost in a
            // division.
            ASSERT_EQ(d.stateCount * s.elements.size(), all.size()) << name;
            // State 1 is F itself, and the twin laws below pair it with a state j. The parentheses
            // keep the comma inside the braces from splitting the macro's arguments.
            EXPECT_EQ(d.rep(StateNo{1}), (MagneticElement{ElementNo{1}, 1})) << name;
            // The states are the left cosets, and every element of G1' lies in exactly one.
            MagneticSet covered;
            for (int i = 1; i <= d.stateCount; ++i) {
                MagneticSet coset;
                for (MagneticElement x : s.elements) coset.insert(times(f, d.rep(StateNo{i}), x));
                // Each coset must miss all earlier ones. With the check after the loop that their
                // union is G1', this makes the states a partition.
                EXPECT_TRUE((coset & covered).empty()) << name;
                covered |= coset;
                // F(i) fixes S(i): g F(i) g^-1 ... F(i) g(i) F = g(i) F.
                for (MagneticElement x : d.stabiliserOf(StateNo{i})) {
                    MagneticSet image;
                    for (MagneticElement y : coset) image.insert(times(f, x, y));
                    EXPECT_EQ(image, coset) << name;
                }
                // The loop above shows only that F(i) lies within the stabiliser of S(i). The full
                // stabiliser is a conjugate of F and so has |F| elements; equal size makes the two
                // the same.
                EXPECT_EQ(d.stabiliserOf(StateNo{i}).size(), s.elements.size()) << name;
            }
            EXPECT_EQ(covered, all) << name;
            // The permutation of the states is an action: (xy)·S = x·(y·S).
            for (std::size_t a = 0; a < d.elements.size(); a += 3)
                for (std::size_t b = 0; b < d.elements.size(); b += 5) {
                    // The strides 3 and 5 sample the pairs: with the 96 elements of m-3m1', 32
                    // values of a and 20 of b, 640 of the 9216 products.
                    const MagneticElement ab = times(f, d.elements[a], d.elements[b]);
                    // image() takes an index into d.elements, so the product has to be looked up
                    // there. On the states b acts first, then a.
                    const std::size_t c = static_cast<std::size_t>(std::find(d.elements.begin(), d.elements.end(), ab) -
                                                                   d.elements.begin());
                    for (int i = 1; i <= d.stateCount; ++i)
                        ASSERT_EQ(d.image(c, StateNo{i}), d.image(a, d.image(b, StateNo{i}))) << name;
                }
            // The classes: one for each double coset F g F other than F, of |FgF| / |F| states.
            int sizes = 0;
            // State 1 belongs to no class, hence one less than the number of states.
            for (const MagneticPairClass& c : d.classes) sizes += c.size();
            EXPECT_EQ(sizes, d.stateCount - 1) << name;
            std::set<MagneticSet> doubleCosets;
            // Every x of one double coset builds the same set, and the std::set keeps it once. For
            // F = G all the reversed elements give one set, so there is one class.
            for (MagneticElement x : all - s.elements) {
                MagneticSet dc;
                for (MagneticElement a : s.elements)
                    for (MagneticElement b : s.elements) dc.insert(times(f, times(f, a, x), b));
                doubleCosets.insert(dc);
            }
            EXPECT_EQ(d.classes.size(), doubleCosets.size()) << name;
            ASSERT_EQ(d.twinLaws.size(), d.classes.size());
            for (const MagneticTwinLaw& law : d.twinLaws) {
                // The elements that fix both states of the pair: F fixes S(1) and F(j) fixes S(j).
                EXPECT_EQ(law.fij, s.elements & d.stabiliserOf(law.j)) << name;
                EXPECT_TRUE(closed(f, law.K) && s.elements.isSubsetOf(law.K) && law.K.contains(law.carrying)) << name;
                // An invalid element number means that no element exchanges the two states. J is
                // then empty, and the checks on it below do not apply.
                if (!law.exchanging.e.valid()) {
                    EXPECT_TRUE(law.J.empty()) << name;
                    continue;
                }
                EXPECT_TRUE(closed(f, law.J)) << name;
                // J is Fij together with the equally many elements that exchange the states. The
                // size also rules out an empty J, which closed() would accept.
                EXPECT_EQ(law.J.size(), 2 * law.fij.size()) << name;
                EXPECT_TRUE(law.J.contains(law.exchanging) && !law.fij.contains(law.exchanging)) << name;
            }
        }
    }
    EXPECT_EQ(descents, 1690);
}

TEST(MagneticDescents, TheOrdinaryGroupGHasTwoStatesExchangedByTimeReversal) {
    for (int gi = 1; gi <= kPointGroups; ++gi) {
        const PointGroupNo g{gi};
        // The first member holds the elements without time reversal and the second, empty here,
        // those with it.
        const MagneticSubgroup s = magneticSubgroup(tables(), g, MagneticSet{tables().elements(g), {}});
        const MagneticDescent d = analyseMagnetic(tables(), g, s);
        ASSERT_EQ(d.stateCount, 2);
        // Any reversed element would represent the second coset; this pins the choice to 1'
        // itself.
        EXPECT_EQ(d.rep(StateNo{2}), (MagneticElement{ElementNo{1}, -1}));
        ASSERT_EQ(d.twinLaws.size(), 1u);
        EXPECT_EQ(d.twinLaws[0].exchanging, (MagneticElement{ElementNo{1}, -1}));
        // G has index 2 and is therefore normal, so it fixes both states: Fij = G, and adding the
        // reversed half gives all of G1'.
        EXPECT_EQ(d.twinLaws[0].J, greyGroup(tables(), g));
    }
}

TEST(MagneticDescents, TheGreyDescentsKeepThePointGroupCatalogue) {
    // G1' > H1' has the states, the classes and the tensor distinctions of G > H: 1' is in
    // every stabiliser, and the time-odd tensors vanish.
    const AnalysisContext pointContext(tables());
    const SpeciesTable& pointSpecies = pointContext.species();
    const MagneticContext magneticContext(tables());
    const MagneticSpeciesTable& magnetic = magneticContext.species();
    std::map<std::pair<int, int>, int> pointTally, greyTally;  // (tensor, kind) -> species
    int greySpecies = 0, descents = 0;
    for (int gi = 1; gi <= kPointGroups; ++gi) {
        const PointGroupNo g{gi};
        const std::vector<MagneticSubgroup> list = magneticSubgroups(tables(), g);
        for (std::size_t k = 0; k < list.size(); ++k) {
            const MagneticSubgroup& s = list[k];
            if (s.kind != MagneticKind::Grey) continue;
            ++descents;
            const ListPosition f = tables().listPosition(g, s.k.sub);
            const DescentAnalysis pointAnalysis = analyse(pointContext, g, f);
            const Descent& point = pointAnalysis.descent;
            // List positions count from 1, the vector from 0.
            const MagneticListPosition p{static_cast<int>(k) + 1};
            const MagneticDescentAnalysis analysis = analyseMagnetic(magneticContext, g, p);
            const MagneticDescent& d = analysis.descent;
            const std::string name =
                std::to_string(gi) + " > " + magneticSymbol(tables(), g, s, Notation::International);
            // Both orders double, so the index stays the same: 2|G| / 2|H| = |G| / |H|.
            EXPECT_EQ(d.stateCount, point.stateCount) << name;
            EXPECT_EQ(d.classes.size(), point.classes.size()) << name;
            // With 1' in F, each coset holds both (R, 1) and (R, -1), so an unreversed
            // representative exists for every state.
            for (int i = 1; i <= d.stateCount; ++i)
                EXPECT_EQ(d.rep(StateNo{i}), (MagneticElement{point.rep(StateNo{i}), 1})) << name;
            const MagneticFerroicProperties& m = analysis.ferroic;
            const FerroicProperties& pf = pointAnalysis.ferroic;
            EXPECT_EQ(m.tensor(MagneticTensor::Polarization).states, pf.tensor(ferroic::Tensor::Polarization).states);
            EXPECT_EQ(m.tensor(MagneticTensor::Strain).states, pf.tensor(ferroic::Tensor::Strain).states);
            EXPECT_EQ(m.polarization, pf.polarization) << name;
            // 1' is in F and changes the sign of these tensors, so t = -t leaves only zero.
            for (MagneticTensor t : {MagneticTensor::Magnetization, MagneticTensor::ToroidalMoment,
                                     MagneticTensor::Magnetoelectric, MagneticTensor::Piezomagnetic})
                EXPECT_EQ(m.tensor(t).dimension, 0) << name;
            // The checks above run for every grey descent, those below once per species; otherwise
            // the tallies would count a species once for each of its descents.
            if (!magnetic.firstOfSpecies(g, p)) continue;
            // One grey species for each point-group species, named as it is with 1' after G and
            // after F (4/mmmF2mm, 4/mmm1'F2mm1'), and the same counts of kinds.
            ++greySpecies;
            EXPECT_TRUE(pointSpecies.firstOfSpecies(g, f)) << name;
            const std::string gSymbol(trimmed(tables().symbol(Notation::International, g)));
            // Must hold before the substr below, which cuts off G and the F after it: "4/mmmF2mm"
            // loses 6 characters and leaves "2mm".
            ASSERT_EQ(pf.species.symbol.substr(0, gSymbol.size() + 1), gSymbol + "F") << name;
            EXPECT_EQ(m.species.symbol, gSymbol + "1'F" + pf.species.symbol.substr(gSymbol.size() + 1) + "1'") << name;
            for (int t = 0; t < 2; ++t) {
                const MagneticTensor mt = t == 0 ? MagneticTensor::Polarization : MagneticTensor::Strain;
                const ferroic::Tensor pt = t == 0 ? ferroic::Tensor::Polarization : ferroic::Tensor::Strain;
                ++greyTally[{t, static_cast<int>(m.tensor(mt).kind)}];
                ++pointTally[{t, static_cast<int>(pf.tensor(pt).kind)}];
            }
        }
    }
    EXPECT_EQ(descents, 433);
    EXPECT_EQ(greySpecies, 212);
    // Compares the counts of every kind for both tensors, not only the full ones fixed below.
    EXPECT_EQ(greyTally, pointTally);
    using ferroic::Distinction;
    EXPECT_EQ((greyTally[{0, static_cast<int>(Distinction::Full)}]), 88);
    EXPECT_EQ((greyTally[{1, static_cast<int>(Distinction::Full)}]), 94);
}

}  // namespace
}  // namespace orv
