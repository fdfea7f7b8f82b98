#include "analysis/space_group_identification.hpp"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

#include "analysis/analysis_error.hpp"
#include "analysis/symmetry_frames.hpp"

namespace orv::space {

using ferroic::checkedMul;

namespace {

// The 32 point groups by the numbers of their operations of each kind (1, 2, 3, 4, 6, -1, m,
// -3, -4, -6), under the symbols the database gives them.
struct KnownPointGroup {
    std::string_view symbol;
    PointGroupSignature signature;
};
constexpr std::array<KnownPointGroup, 32> kPointGroupSignatures = {{
    {"1", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},      {"-1", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"2", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},      {"m", {1, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
    {"2/m", {1, 1, 0, 0, 0, 1, 1, 0, 0, 0}},    {"222", {1, 3, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"mm2", {1, 1, 0, 0, 0, 0, 2, 0, 0, 0}},    {"mmm", {1, 3, 0, 0, 0, 1, 3, 0, 0, 0}},
    {"4", {1, 1, 0, 2, 0, 0, 0, 0, 0, 0}},      {"-4", {1, 1, 0, 0, 0, 0, 0, 0, 2, 0}},
    {"4/m", {1, 1, 0, 2, 0, 1, 1, 0, 2, 0}},    {"422", {1, 5, 0, 2, 0, 0, 0, 0, 0, 0}},
    {"4mm", {1, 1, 0, 2, 0, 0, 4, 0, 0, 0}},    {"-42m", {1, 3, 0, 0, 0, 0, 2, 0, 2, 0}},
    {"4/mmm", {1, 5, 0, 2, 0, 1, 5, 0, 2, 0}},  {"3", {1, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
    {"-3", {1, 0, 2, 0, 0, 1, 0, 2, 0, 0}},     {"32", {1, 3, 2, 0, 0, 0, 0, 0, 0, 0}},
    {"3m", {1, 0, 2, 0, 0, 0, 3, 0, 0, 0}},     {"-3m", {1, 3, 2, 0, 0, 1, 3, 2, 0, 0}},
    {"6", {1, 1, 2, 0, 2, 0, 0, 0, 0, 0}},      {"-6", {1, 0, 2, 0, 0, 0, 1, 0, 0, 2}},
    {"6/m", {1, 1, 2, 0, 2, 1, 1, 2, 0, 2}},    {"622", {1, 7, 2, 0, 2, 0, 0, 0, 0, 0}},
    {"6mm", {1, 1, 2, 0, 2, 0, 6, 0, 0, 0}},    {"-6m2", {1, 3, 2, 0, 0, 0, 4, 0, 0, 2}},
    {"6/mmm", {1, 7, 2, 0, 2, 1, 7, 2, 0, 2}},  {"23", {1, 3, 8, 0, 0, 0, 0, 0, 0, 0}},
    {"m-3", {1, 3, 8, 0, 0, 1, 3, 8, 0, 0}},    {"432", {1, 9, 8, 6, 0, 0, 0, 0, 0, 0}},
    {"-43m", {1, 3, 8, 0, 0, 0, 6, 0, 6, 0}},   {"m-3m", {1, 9, 8, 6, 0, 1, 9, 8, 6, 0}},
}};

// Q^-1 A Q for an integer Q, when integral.
bool conjugateByFrame(const Mat3& q, const Mat3& adj, Int det, const Mat3& a, Mat3& out) {
    const Mat3 m = ferroic::multiply(ferroic::multiply(adj, a), q);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (m[i][j] % det != 0) return false;
            out[i][j] = m[i][j] / det;
        }
    return true;
}

// The group in the coordinates of a primitive basis B of its lattice: integer rotations.
struct LatticeCoordinates {
    RMat3 basis, inverse;
    std::vector<Mat3> rotations;     // in h.operations' order
    std::vector<RVec3> translations;  // likewise
};

LatticeCoordinates latticeCoordinates(const SpaceGroup& h) {
    LatticeCoordinates c;
    c.basis = h.lattice.basis();
    c.inverse = ferroic::inverse(c.basis);
    for (const AffineOperation& w : h.operations) {
        const RMat3 a = ferroic::multiply(ferroic::multiply(c.inverse, w.rotation), c.basis);
        if (!ferroic::isIntegral(a))
            fail(ErrorKind::Data, "a rotation of the group does not keep its lattice: it is no space group");
        c.rotations.push_back(ferroic::toIntegral(a));
        c.translations.push_back(ferroic::multiply(c.inverse, w.translation));
    }
    return c;
}

// One basis to try: its matrix in lattice coordinates and what the group looks like in it.
struct Frame {
    Mat3 y;                       // columns: the new basis in lattice coordinates
    Mat3 adj;                     // adjugate of y
    Int det = 1;                  // det y > 0
    RMat3 p;                      // the new basis in the group's basis: P = B y
    std::vector<Mat3> rotations;  // sorted, in the new basis
    Lattice lattice;              // the group's lattice in the new basis
};

std::vector<Frame> framesOf(const LatticeCoordinates& c) {
    std::vector<Frame> frames;
    for (const Mat3& y : symmetryFrames(c.rotations, FrameConvention::Conventional)) {
        Frame f;
        f.y = y;
        f.adj = ferroic::adjugate(y);
        f.det = ferroic::determinant(y);
        bool integral = true;
        for (const Mat3& a : c.rotations) {
            Mat3 r;
            if (!conjugateByFrame(y, f.adj, f.det, a, r)) {
                integral = false;
                break;
            }
            f.rotations.push_back(r);
        }
        if (!integral) continue;
        std::sort(f.rotations.begin(), f.rotations.end());
        // The lattice Z^3 of the lattice coordinates, in the new basis: the columns of y^-1.
        const RMat3 yinv = ferroic::inverse(ferroic::toRational(y));
        const RVec3 cols[3] = {ferroic::column(yinv, 0), ferroic::column(yinv, 1), ferroic::column(yinv, 2)};
        f.lattice = Lattice::spannedBy(cols);
        f.p = ferroic::multiply(c.basis, y);
        frames.push_back(std::move(f));
    }
    std::stable_sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) { return simplerBasis(a.p, b.p); });
    return frames;
}

// A generating set of a point group, greedy in its order.
std::vector<Mat3> generatorsOf(const std::vector<Mat3>& group) {
    std::vector<Mat3> gens;
    std::vector<Mat3> closure{ferroic::kIdentity3};
    for (const Mat3& g : group) {
        if (std::find(closure.begin(), closure.end(), g) != closure.end()) continue;
        gens.push_back(g);
        // Close again: products of everything so far with the generators.
        for (std::size_t k = 0; k < closure.size(); ++k)
            for (const Mat3& s : gens) {
                const Mat3 p = ferroic::multiply(closure[k], s);
                if (std::find(closure.begin(), closure.end(), p) == closure.end()) closure.push_back(p);
            }
        if (closure.size() == group.size()) break;
    }
    return gens;
}

// One solution x of C x = d modulo 1 (C integer, d rational), when there is one: integer row
// reduction keeps the congruences equivalent; free unknowns are set to 0.
std::optional<RVec3> solveCongruences(std::vector<Vec3> c, std::vector<Rational> d) {
    const std::size_t m = c.size();
    std::size_t rank = 0;
    std::array<int, 3> pivotColumn{-1, -1, -1};
    for (int col = 0; col < 3 && rank < m; ++col) {
        std::size_t pivot = m;
        for (std::size_t r = rank; r < m; ++r) {
            if (c[r][col] == 0) continue;
            if (pivot == m) {
                pivot = r;
                continue;
            }
            // Euclid on the pair of rows, unimodular: the pivot row keeps the gcd.
            while (c[r][col] != 0) {
                const Int q = c[pivot][col] / c[r][col];
                for (int k = 0; k < 3; ++k) c[pivot][k] = ferroic::checkedSub(c[pivot][k], checkedMul(q, c[r][k]));
                d[pivot] = d[pivot] - Rational(q) * d[r];
                std::swap(c[pivot], c[r]);
                std::swap(d[pivot], d[r]);
            }
        }
        if (pivot == m) continue;
        std::swap(c[pivot], c[rank]);
        std::swap(d[pivot], d[rank]);
        pivotColumn[rank] = col;
        ++rank;
    }
    for (std::size_t r = rank; r < m; ++r)
        if (d[r].denominator() != 1) return std::nullopt;
    RVec3 x{};
    for (std::size_t r = rank; r-- > 0;) {
        const int col = pivotColumn[r];
        Rational rhs = d[r];
        for (int k = col + 1; k < 3; ++k) rhs = rhs - Rational(c[r][k]) * x[static_cast<std::size_t>(k)];
        x[static_cast<std::size_t>(col)] = rhs / Rational(c[r][col]);
    }
    return x;
}

// The setting S as a group with what the search needs of it.
struct Setting {
    int hall = 0;
    SpaceGroup group;
    std::vector<Mat3> rotations;  // sorted, as the group's operations are
    std::vector<Mat3> generators;
    RMat3 basisInverse;            // of S's lattice basis
};

Setting settingOf(const SpaceGroupSource& db, int hall) {
    Setting s;
    s.hall = hall;
    s.group = spaceGroupOf(db.setting(hall));
    s.rotations = s.group.rotations();
    s.generators = generatorsOf(s.rotations);
    s.basisInverse = ferroic::inverse(s.group.lattice.basis());
    return s;
}

// The transformation that rebuilds H from S in the frame f, when the origin can be chosen.
std::optional<Transformation> originIn(const Setting& s, const Frame& f, const LatticeCoordinates& c,
                                       const SpaceGroup& h) {
    if (f.rotations != s.rotations || !(f.lattice == s.group.lattice)) return std::nullopt;
    std::vector<Vec3> rows;
    std::vector<Rational> rhs;
    const RMat3 yinv = ferroic::inverse(ferroic::toRational(f.y));
    const RMat3& sb = s.group.lattice.basis();
    for (const Mat3& r : s.generators) {
        // H's operation with rotation r in the frame: (y r y^-1, u) in lattice coordinates.
        const Mat3 a = ferroic::toIntegral(ferroic::multiply(ferroic::multiply(ferroic::toRational(f.y), r), yinv));
        std::size_t k = 0;
        while (k < c.rotations.size() && c.rotations[k] != a) ++k;
        if (k == c.rotations.size()) return std::nullopt;
        const RVec3 tH = ferroic::multiply(yinv, c.translations[k]);
        const RVec3 tS = s.group.withRotation(r)->translation;
        // (1 - r) q = tH - tS modulo S's lattice; in S's lattice coordinates x = B_S^-1 q.
        const RMat3 ar = ferroic::multiply(ferroic::multiply(s.basisInverse, r), sb);
        const RVec3 dv = ferroic::multiply(s.basisInverse, ferroic::subtract(tH, tS));
        const Mat3 ai = ferroic::toIntegral(ar);
        for (int i = 0; i < 3; ++i) {
            Vec3 row{};
            for (int j = 0; j < 3; ++j) row[j] = (i == j ? 1 : 0) - ai[i][j];
            rows.push_back(row);
            rhs.push_back(dv[static_cast<std::size_t>(i)]);
        }
    }
    const std::optional<RVec3> x = solveCongruences(rows, rhs);
    if (!x) return std::nullopt;
    const RVec3 q = ferroic::multiply(sb, *x);
    Transformation t{f.p, ferroic::multiply(f.p, q)};
    t.p = shortestRepresentative(t.p, h.lattice);
    if (!(transformed(t, s.group) == h)) return std::nullopt;
    return t;
}

// A metric that the point group keeps exactly, for spglib's guess: the average of a generic
// one over the group, in lattice coordinates and scaled to integers.
std::array<std::array<std::int64_t, 3>, 3> invariantGram(const SpaceGroup& h, const RMat3& basis) {
    const Mat3 generic{{{60, 7, 3}, {7, 50, 5}, {3, 5, 40}}};
    Mat3 g{};
    for (const AffineOperation& w : h.operations)
        g = ferroic::add(g, ferroic::multiply(ferroic::multiply(ferroic::transpose(w.rotation), generic), w.rotation));
    const RMat3 inLattice = ferroic::multiply(ferroic::multiply(ferroic::transpose(basis), g), basis);
    const Int d = ferroic::denominatorOf(inLattice);
    std::array<std::array<std::int64_t, 3>, 3> out{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) out[i][j] = (inLattice[i][j] * Rational(d)).numerator();
    return out;
}

}  // namespace

int spglibCandidate(const SpaceGroup& h) {
    const LatticeCoordinates c = latticeCoordinates(h);
    std::vector<ExactOperation> ops;
    for (std::size_t k = 0; k < c.rotations.size(); ++k) {
        ExactOperation e;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) e.rotation[i][j] = static_cast<int>(c.rotations[k][i][j]);
        // Translations modulo the lattice, in [0, 1).
        const RVec3 t{ferroic::fractionalPart(c.translations[k][0]), ferroic::fractionalPart(c.translations[k][1]),
                      ferroic::fractionalPart(c.translations[k][2])};
        e.denominator = ferroic::denominatorOf(t);
        for (int i = 0; i < 3; ++i)
            e.numerator[static_cast<std::size_t>(i)] = (t[static_cast<std::size_t>(i)] * Rational(e.denominator)).numerator();
        ops.push_back(e);
    }
    return candidateHallNumber(ops, invariantGram(h, c.basis));
}

bool simplerBasis(const RMat3& a, const RMat3& b) {
    auto distance = [](const RMat3& m) {
        Rational s;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                const Rational d = m[i][j] - Rational(i == j ? 1 : 0);
                s = s + (d.sign() < 0 ? -d : d);
            }
        return s;
    };
    const Rational da = distance(a), db = distance(b);
    if (da != db) return da < db;
    // Then positive entries first, in reading order.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a[i][j] != b[i][j]) return b[i][j] < a[i][j];
    return false;
}

std::string_view pointGroupSymbolOf(const PointGroupSignature& s) {
    for (const KnownPointGroup& k : kPointGroupSignatures)
        if (k.signature == s) return k.symbol;
    return {};
}

bool rebuilds(const SpaceGroupSource& db, int hall, const Transformation& t, const SpaceGroup& h) {
    try {
        return transformed(t, spaceGroupOf(db.setting(hall))) == h;
    } catch (const std::domain_error&) {
        return false;  // a rotation that does not come out integral
    }
}

SettingMatch identifySpaceGroup(const SpaceGroupSource& db, const SpaceGroup& h, int candidateHall) {
    const std::vector<Mat3> rotations = h.rotations();
    const std::string_view symbol = pointGroupSymbolOf(signatureOf(rotations));
    if (symbol.empty()) fail(ErrorKind::Data, "the operations are not those of a crystallographic space group");
    const LatticeCoordinates c = latticeCoordinates(h);
    const std::vector<Frame> frames = framesOf(c);

    // The candidate first, then every type of the point group in the order of the numbers.
    std::vector<int> types;
    if (candidateHall >= 1 && candidateHall <= kHallNumbers) {
        const int number = db.setting(candidateHall).number;
        if (db.setting(db.standardHall(number)).pointGroup == symbol) types.push_back(number);
    }
    for (int n = 1; n <= kSpaceGroupTypes; ++n)
        if (db.setting(db.standardHall(n)).pointGroup == symbol && std::find(types.begin(), types.end(), n) == types.end())
            types.push_back(n);
    for (int n : types) {
        const Setting s = settingOf(db, db.standardHall(n));
        for (const Frame& f : frames)
            if (auto t = originIn(s, f, c, h)) return {s.hall, *t};
    }
    fail(ErrorKind::Data, "no setting of the space-group database rebuilds a group of point group ", symbol);
}

}  // namespace orv::space
