#include "analysis/space_descent.hpp"

#include <map>

#include "analysis/affine_text.hpp"
#include "analysis/analysis_error.hpp"
#include "analysis/point_group_orientation.hpp"
#include "analysis/space_group_symbols.hpp"

namespace orv::space {

namespace {

// F in G's basis (fdb, F's setting as a group, carried by t), refused with the first
// operation of F's setting (in the database's order) that G does not hold.
SpaceGroup subgroupInG(const SpaceGroupSource& db, const SpaceGroup& g, int groupHall, int subgroupHall,
                       const SpaceGroup& fdb, const Transformation& t) {
    const SpaceGroupSetting& f = db.setting(subgroupHall);
    auto refuse = [&](const std::string& own, const std::string& inG, const char* why) {
        fail(ErrorKind::Input, settingSymbol(db, subgroupHall), " is not a subgroup of ", settingSymbol(db, groupHall),
             " with the transformation ", transformationText(t), ": its operation ", own, " becomes ", inG,
             " in the basis of ", settingSymbol(db, groupHall), ", ", why);
    };
    // The translations of F's cell first: its basis vectors are P's columns.
    for (int j = 0; j < 3; ++j) {
        RVec3 e{};
        e[static_cast<std::size_t>(j)] = Rational(1);
        const RVec3 v = ferroic::column(t.P, j);
        if (!g.lattice.contains(v)) {
            refuse(tripletText(AffineOperation{ferroic::kIdentity3, e}), tripletText(AffineOperation{ferroic::kIdentity3, v}),
                   "a translation outside G's lattice");
        }
    }
    for (const DatabaseOperation& d : f.operations) {
        const AffineOperation w = affineOf(d);
        const RationalOperation c = conjugateExactly(t, w);
        if (!ferroic::isIntegral(c.rotation))
            refuse(tripletText(w), tripletText(c.rotation, c.translation), "which is no operation of G's lattice");
        const AffineOperation inG{ferroic::toIntegral(c.rotation), c.translation};
        if (g.withRotation(inG.rotation) == nullptr)
            refuse(tripletText(w), tripletText(inG), "whose rotation is not in G's point group");
        if (!g.contains(inG)) refuse(tripletText(w), tripletText(inG), "which G does not hold (its translation is not G's)");
    }
    return transformed(t, fdb);
}

// The translation of G's operation with rotation r as the database first writes it, in [0, 1).
RVec3 shownTranslation(const SpaceGroupSetting& g, const Mat3& r) {
    for (const DatabaseOperation& d : g.operations) {
        const AffineOperation w = affineOf(d);
        if (w.rotation != r) continue;
        return {ferroic::fractionalPart(w.translation[0]), ferroic::fractionalPart(w.translation[1]),
                ferroic::fractionalPart(w.translation[2])};
    }
    fail(ErrorKind::Data, "the database's group ", g.shortSymbol, " lacks an operation of its own point group");
}

// Whether a setting has an improper operation, which conjugates its group onto itself.
bool hasImproperOperation(const SpaceGroup& f) {
    for (const AffineOperation& w : f.operations)
        if (ferroic::determinant(w.rotation) < 0) return true;
    return false;
}

// Among t s for the operations s of the group t carries, the right-handed one of the
// simplest basis (nearest the identity, analysis/space_group_identification.cpp's order).
Transformation simplestBasis(const Transformation& t, const SpaceGroup& setting) {
    std::optional<Transformation> best;
    for (const AffineOperation& s : setting.operations) {
        const Transformation c = compose(t, asTransformation(s));
        if (ferroic::determinant(c.P).sign() <= 0) continue;
        if (!best || simplerBasis(c.P, best->P)) best = c;
    }
    return *best;
}

// Where an element of G sends the states: the state r_k tau_j F that holds g.
class StateIndex {
public:
    StateIndex(const SpaceGroup& f, const std::vector<AffineOperation>& reps, const std::vector<RVec3>& taus) : f_(f) {
        for (std::size_t k = 0; k < reps.size(); ++k) {
            repInverse_.push_back(inverse(reps[k]));
            for (const AffineOperation& w : f.operations) orientationOf_[ferroic::multiply(reps[k].rotation, w.rotation)] = static_cast<int>(k);
        }
        for (std::size_t j = 0; j < taus.size(); ++j) translationOf_[key(f.lattice.reduce(taus[j]))] = static_cast<int>(j);
    }

    // 0-based (k, j) of the coset gF.
    std::pair<int, int> stateOf(const AffineOperation& g) const {
        const auto k = orientationOf_.find(g.rotation);
        if (k == orientationOf_.end()) fail(ErrorKind::Data, "an element of G outside every coset of F");
        const AffineOperation z = compose(repInverse_[static_cast<std::size_t>(k->second)], g);  // in Z = T_G F
        const AffineOperation* own = f_.withRotation(z.rotation);
        const RVec3 tau = ferroic::subtract(z.translation, own->translation);
        const auto j = translationOf_.find(key(f_.lattice.reduce(tau)));
        if (j == translationOf_.end()) fail(ErrorKind::Data, "a translation of G outside every coset of T_F");
        return {k->second, j->second};
    }

private:
    using Key = std::array<std::pair<Int, Int>, 3>;
    static Key key(const RVec3& v) {
        return {{{v[0].numerator(), v[0].denominator()}, {v[1].numerator(), v[1].denominator()},
                 {v[2].numerator(), v[2].denominator()}}};
    }
    const SpaceGroup& f_;
    std::vector<AffineOperation> repInverse_;
    std::map<Mat3, int> orientationOf_;
    std::map<Key, int> translationOf_;
};

}  // namespace

const char* pairKindName(PairKind k) { return k == PairKind::Ferroic ? "ferroic" : "antiphase"; }

SpaceDescent spaceDescent(const AnalysisContext& c, const SpaceGroupSource& db, int groupHall, int subgroupHall,
                          const Transformation& transformation) {
    const Tables& t = c.tables();
    const Rational det = ferroic::determinant(transformation.P);
    if (det == Rational(0))
        fail(ErrorKind::Input, "the transformation ", transformationText(transformation), " is singular (det P = 0)");
    if (det.sign() < 0)
        fail(ErrorKind::Input, "the transformation ", transformationText(transformation), " has det P = ", det.text(),
             " < 0: a left-handed basis would carry a chiral group into its enantiomorph");
    SpaceDescent d;
    d.groupHall = groupHall;
    d.subgroupHall = subgroupHall;
    d.transformation = transformation;
    const SpaceGroupSetting& gs = db.setting(groupHall);
    const SpaceGroup g = spaceGroupOf(gs);
    const SpaceGroup fdb = spaceGroupOf(db.setting(subgroupHall));
    d.subgroup = subgroupInG(db, g, groupHall, subgroupHall, fdb, transformation);
    const SpaceGroup& f = d.subgroup;

    const Int latticeIdx = latticeIndex(g.lattice, f.lattice);
    if (g.order() % f.order() != 0) fail(ErrorKind::Data, "a point subgroup whose order does not divide the group's");
    const Int orientations = g.order() / f.order();
    if (latticeIdx > kMaxSpaceDescentIndex || orientations * latticeIdx > kMaxSpaceDescentIndex)
        fail(ErrorKind::Input, "the descent has index ", orientations, " x ", latticeIdx,
             ", more domain states than are listed (at most ", kMaxSpaceDescentIndex, ")");
    d.orientationStates = static_cast<int>(orientations);
    d.latticeIndex = static_cast<int>(latticeIdx);
    d.index = d.orientationStates * d.latticeIndex;

    // The point descent in the catalogue, whose state representatives give the orientation states.
    const std::vector<Mat3> gRotations = g.rotations();
    const PointGroupOrientation o = catalogueOrientation(t, gRotations);
    d.pointGroup = o.group;
    d.pointBasisChange = o.basisChange;
    std::vector<Mat3> orientationRotations{ferroic::kIdentity3};
    const ElementSet fElements = elementsOf(o.family, o.basisChange, f.rotations());
    if (fElements != t.elements(o.group)) {
        const ListPosition position = t.findListed(o.group, fElements);
        if (!position.valid())
            fail(ErrorKind::Data, "the catalogue does not list the point group of ", settingSymbol(db, subgroupHall),
                 " among the subgroups of ", trimmed(t.symbol(Notation::International, o.group)));
        d.pointDescent = analyse(c, o.group, position);
        orientationRotations.clear();
        const Descent& point = d.pointDescent->descent;
        for (int k = 1; k <= point.stateCount; ++k)
            orientationRotations.push_back(matrixOf(o.family, point.rep(StateNo{k}), o.basisChange));
    }
    if (static_cast<int>(orientationRotations.size()) != d.orientationStates)
        fail(ErrorKind::Data, "the catalogue's descent has not [P_G:P_F] domain states");
    std::vector<AffineOperation> reps;
    for (const Mat3& r : orientationRotations) reps.push_back({r, shownTranslation(gs, r)});
    d.translations = cosetRepresentatives(g.lattice, f.lattice);

    // The states and their stabilisers g F g^-1, from the transformation g (P, p).
    const bool improper = hasImproperOperation(fdb);
    d.states.reserve(static_cast<std::size_t>(d.index));
    for (int k = 0; k < d.orientationStates; ++k) {
        const AffineOperation& r = reps[static_cast<std::size_t>(k)];
        SettingMatch base{subgroupHall, compose(asTransformation(r), transformation)};
        if (k > 0) {
            if (ferroic::determinant(r.rotation) < 0 && !improper) {
                // A chiral F: its mirror image may be of the other type of an enantiomorphic pair.
                base = identifySpaceGroup(db, transformed(base.transformation, fdb));
            } else {
                // g (P, p) s rebuilds the same group for every s of F's setting: the simplest
                // right-handed one.
                base.transformation = simplestBasis(base.transformation, fdb);
            }
        }
        const Lattice stabiliserLattice = f.lattice.transformed(ferroic::toRational(r.rotation));
        for (int j = 0; j < d.latticeIndex; ++j) {
            const RVec3 shift = ferroic::multiply(r.rotation, d.translations[static_cast<std::size_t>(j)]);
            SpaceDomainState s;
            s.number = k * d.latticeIndex + j + 1;
            s.orientationState = k + 1;
            s.translationState = j + 1;
            s.representative = {r.rotation, ferroic::add(r.translation, shift)};
            s.stabiliser = base;
            s.stabiliser.transformation.p =
                shortestRepresentative(ferroic::add(base.transformation.p, shift), stabiliserLattice);
            d.states.push_back(std::move(s));
        }
    }

    // Z = F T_G is F itself when T_F = T_G: written as F is, not in another of its settings.
    d.intermediate = d.latticeIndex == 1 ? SettingMatch{subgroupHall, transformation}
                                         : identifySpaceGroup(db, withLattice(f, g.lattice));

    // The classes of pairs: the orbits of F on the states other than S(1), by the operations of
    // F (one for each rotation) and the translations of its cell.
    const StateIndex where(f, reps, d.translations);
    std::vector<AffineOperation> generators = f.operations;
    for (int c = 0; c < 3; ++c) generators.push_back({ferroic::kIdentity3, ferroic::column(f.lattice.basis(), c)});
    std::vector<int> classOf(static_cast<std::size_t>(d.index), -1);
    classOf[0] = 0;
    for (int start = 1; start < d.index; ++start) {
        if (classOf[static_cast<std::size_t>(start)] >= 0) continue;
        const int cls = static_cast<int>(d.pairClasses.size());
        SpacePairClass pc;
        pc.representative = start + 1;
        pc.kind = d.states[static_cast<std::size_t>(start)].orientationState == 1 ? PairKind::Antiphase : PairKind::Ferroic;
        if (pc.kind == PairKind::Antiphase) pc.translation = d.translations[static_cast<std::size_t>(start)];
        std::vector<int> queue{start};
        classOf[static_cast<std::size_t>(start)] = cls;
        for (std::size_t q = 0; q < queue.size(); ++q) {
            const AffineOperation& gi = d.states[static_cast<std::size_t>(queue[q])].representative;
            for (const AffineOperation& w : generators) {
                const auto [k, j] = where.stateOf(compose(w, gi));
                const int next = k * d.latticeIndex + j;
                if (classOf[static_cast<std::size_t>(next)] < 0) {
                    classOf[static_cast<std::size_t>(next)] = cls;
                    queue.push_back(next);
                }
            }
        }
        pc.size = static_cast<int>(queue.size());
        d.pairClasses.push_back(pc);
    }
    return d;
}

}  // namespace orv::space
