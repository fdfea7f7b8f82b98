#include "analysis/domain_walls.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "analysis/crystal_directions.hpp"
#include "analysis/element_products.hpp"
#include "analysis/polarization.hpp"

namespace orv::ferroic {

namespace {

// det(sum p_i D_i) is the cubic form sum_{i,j,k} p_i p_j p_k det[row 1 of D_i; row 2 of D_j;
// row 3 of D_k]; it is identically zero when, for every multiset {i, j, k}, the terms of its
// orderings add up to zero.
bool determinantVanishesIdentically(const std::vector<Mat3>& d) {
    const int m = static_cast<int>(d.size());
    // A quick exact evaluation first: most pairs without walls show it at once.
    Mat3 sample{};
    for (int i = 0; i < m; ++i) sample = add(sample, scale(i + 1, d[i]));
    if (determinant(sample) != 0) return false;
    // The term p_k p_j p_i, det[row 1 of D_k; row 2 of D_j; row 3 of D_i], goes to the
    // coefficient of its monomial, kept at the sorted indices (m <= 6).
    std::array<std::array<std::array<Int, 6>, 6>, 6> coefficient{};
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) {
            const Vec3 c = cross(d[j][1], d[i][2]);
            for (int k = 0; k < m; ++k) {
                int a = i, b = j, e = k;
                if (a > b) std::swap(a, b);
                if (b > e) std::swap(b, e);
                if (a > b) std::swap(a, b);
                coefficient[a][b][e] = checkedAdd(coefficient[a][b][e], dot(d[k][0], c));
            }
        }
    for (const auto& plane : coefficient)
        for (const auto& line : plane)
            for (Int x : line)
                if (x != 0) return false;
    return true;
}

bool vanishesOnPlane(const Mat3& d, const Vec3& k, const Vec3& x) {
    return bilinear(k, d, k) == 0 && bilinear(x, d, x) == 0 && bilinear(k, d, x) == 0;
}

// The planes that vanish on every D_i (the W planes), as Miller indices. The D_i are not all
// zero and det(sum p_i D_i) vanishes identically.
std::vector<Vec3> fixedWallPlanes(const std::vector<Mat3>& d) {
    const Mat3& first = *std::find_if(d.begin(), d.end(), [](const Mat3& m) { return !isZero(m); });
    // Every plane of `first` contains its kernel line k; on a complement u, v the form is
    // A a^2 + 2B ab + C b^2.
    const Vec3 k = kernelLine(first);
    const Vec3 unit[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 u{}, v{};
    for (int a = 0; a < 3 && isZero(u); ++a)
        for (int b = a + 1; b < 3; ++b)
            if (dot(k, cross(unit[a], unit[b])) != 0) {
                u = unit[a];
                v = unit[b];
                break;
            }
    const Int A = bilinear(u, first, u), B = bilinear(u, first, v), C = bilinear(v, first, v);
    const Int discriminant = checkedSub(checkedMul(B, B), checkedMul(A, C));
    if (discriminant <= 0) throw std::logic_error("ferroic: a strain difference that is not indefinite");
    Int s = 0;
    if (!isPerfectSquare(discriminant, s)) {
        // The two planes of `first` are irrational. They would be W walls only if every D_i
        // were a multiple of `first`; then no Miller indices could name them.
        for (const Mat3& m : d)
            if (!proportional(m, first)) return {};
        throw std::logic_error("ferroic: fixed wall planes with irrational indices");
    }
    // The two factor lines (a, b) of the binary form.
    std::array<std::array<Int, 2>, 2> lines{};
    if (A != 0) {
        lines = {{{checkedSub(s, B), A}, {checkedSub(checkedSub(0, B), s), A}}};
    } else {
        lines = {{{1, 0}, {C, checkedSub(0, checkedMul(2, B))}}};
    }
    std::vector<Vec3> planes;
    for (const auto& [a, b] : lines) {
        const Vec3 x{checkedAdd(checkedMul(a, u[0]), checkedMul(b, v[0])),
                     checkedAdd(checkedMul(a, u[1]), checkedMul(b, v[1])),
                     checkedAdd(checkedMul(a, u[2]), checkedMul(b, v[2]))};
        if (std::all_of(d.begin(), d.end(), [&](const Mat3& m) { return vanishesOnPlane(m, k, x); }))
            planes.push_back(conventionalPlane(cross(k, x)));
    }
    std::sort(planes.begin(), planes.end());
    return planes;
}

// The covector b with x·m·x = (n·x)(b·x), for an m that vanishes on the plane n: from the row
// r of m with n_r != 0, 2 m_rc = n_r b_c + b_r n_c and m_rr = n_r b_r, so n_r^2 b is the
// integer vector 2 n_r m_r - m_rr n. Returned with that positive factor.
Vec3 turningFactor(const Mat3& m, const Vec3& n) {
    std::size_t r = 0;
    while (n[r] == 0) ++r;
    Vec3 b{};
    for (std::size_t c = 0; c < 3; ++c)
        b[c] = checkedSub(checkedMul(checkedMul(2, n[r]), m[r][c]), checkedMul(m[r][r], n[c]));
    // 2 n_r^2 m = n⊗b + b⊗n, or m does not vanish on the plane.
    const Int s = checkedMul(2, checkedMul(n[r], n[r]));
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            if (checkedMul(s, m[i][j]) != checkedAdd(checkedMul(n[i], b[j]), checkedMul(b[i], n[j])))
                throw std::logic_error("ferroic: a strain difference that does not vanish on its W wall");
    return b;
}

StrainWalls wallsOf(const std::vector<Mat3>& d) {
    StrainWalls w;
    w.ferroelastic = std::any_of(d.begin(), d.end(), [](const Mat3& m) { return !isZero(m); });
    if (!w.ferroelastic || !determinantVanishesIdentically(d)) return w;
    w.compatible = true;
    w.fixed = fixedWallPlanes(d);
    if (w.fixed.size() == 1) {
        for (const Mat3& m : d) w.turning.push_back(turningFactor(m, w.fixed.front()));
    } else if (w.fixed.empty()) {
        w.differences = d;
    }
    return w;
}

// The charge of the S walls of a pair whose polarization changes span `changes` (non-empty):
// for a W and an S wall, one verdict; for two S walls, two, the neutral one first.
std::vector<bool> neutralSWalls(const StrainWalls& set, const std::vector<Vec3>& changes) {
    auto all = [&](auto holds) { return std::all_of(changes.begin(), changes.end(), holds); };
    if (set.fixed.size() == 1) {
        // The S wall of the strain p is normal to sum p_i b_i: it holds v for every p when
        // every b_i vanishes on v.
        return {all([&](const Vec3& v) {
            return std::all_of(set.turning.begin(), set.turning.end(), [&](const Vec3& b) { return dot(b, v) == 0; });
        })};
    }
    const std::vector<Mat3>& d = set.differences;
    // v on both walls for every strain: v is in the kernel of every D_i.
    const bool kernel = all([&](const Vec3& v) {
        return std::all_of(d.begin(), d.end(), [&](const Mat3& m) { return isZero(multiply(m, v)); });
    });
    if (kernel) return {true, true};
    // The changes on one wall or the other for every strain: the form of every D_i vanishes
    // on their span.
    bool onAWall = true;
    for (const Vec3& u : changes)
        for (const Vec3& v : changes)
            for (const Mat3& m : d) onAWall = onAWall && bilinear(u, m, v) == 0;
    if (!onAWall) return {false, false};
    // A plane of changes on a wall for every strain would be a W wall.
    if (changes.size() != 1) throw std::logic_error("ferroic: a plane on which every strain difference vanishes");
    return {true, false};
}

}  // namespace

std::vector<Mat3> strainDifferences(Family f, const TensorDistinction& strain, ElementNo g) {
    // The state g·S has the covariant strain W^-T E W^-1.
    const Mat3& m = matrixOf(f, inverse(f, g));
    const Mat3 mt = transpose(m);
    std::vector<Mat3> d;
    d.reserve(strain.basis.size());
    for (const Components& c : strain.basis) {
        const Mat3 e = asSymmetricMatrix(c);
        d.push_back(subtract(multiply(multiply(mt, e), m), e));
    }
    return d;
}

StrainWalls strainWalls(Family f, const TensorDistinction& strain, ElementNo g) {
    return wallsOf(strainDifferences(f, strain, g));
}

PairWalls pairWalls(Family f, const StrainWalls& set, const TensorDistinction& polarization, ElementNo g) {
    PairWalls out;
    out.ferroelastic = set.ferroelastic;
    const bool ferroelectric = polarization.differs(g);
    if (!set.ferroelastic) {
        if (ferroelectric)
            if (const std::optional<Vec3> zone = polarizationChangeLine(f, polarization, g)) out.neutralZone = *zone;
        return out;
    }
    if (!set.compatible) return out;
    const std::vector<Vec3> changes = ferroelectric ? polarizationChanges(f, polarization, g) : std::vector<Vec3>{};
    for (const Vec3& n : set.fixed) {
        Wall wall;
        wall.kind = WallKind::W;
        wall.normal = n;
        if (ferroelectric)
            wall.neutral = std::all_of(changes.begin(), changes.end(), [&](const Vec3& v) { return dot(n, v) == 0; });
        out.walls.push_back(wall);
    }
    if (set.fixed.size() == 2) return out;
    const std::vector<bool> neutral = ferroelectric ? neutralSWalls(set, changes) : std::vector<bool>(2 - set.fixed.size());
    for (std::size_t i = set.fixed.size(); i < 2; ++i) {
        Wall wall;
        if (ferroelectric) wall.neutral = neutral[i - set.fixed.size()];
        out.walls.push_back(wall);
    }
    return out;
}

PairWalls pairWalls(Family f, const TensorDistinction& strain, const TensorDistinction& polarization, ElementNo g) {
    return pairWalls(f, strainWalls(f, strain, g), polarization, g);
}

WallCounts wallCounts(std::span<const StrainWalls> others) {
    // The pairs {i, j} and {1, k} with g(k) = g(i)^-1 g(j) have the same walls (g(i)^-1 maps
    // one onto the other), and for each k != 1 there are n_e ordered pairs (i, j) with that
    // k; so the totals over unordered pairs are n_e/2 times the sums over k.
    const int na = static_cast<int>(others.size()) + 1;
    int w = 0, s = 0, none = 0;
    for (const StrainWalls& set : others) {
        if (!set.compatible) {
            ++none;
            continue;
        }
        w += static_cast<int>(set.fixed.size());
        s += 2 - static_cast<int>(set.fixed.size());
    }
    WallCounts c;
    c.pairs = na * (na - 1) / 2;
    c.w = na * w / 2;
    c.s = na * s / 2;
    c.none = na * none / 2;
    return c;
}

WallCounts wallCounts(const GroupPair& d, const TensorDistinction& strain) {
    const std::vector<ElementNo> reps = leftCosetRepresentatives(d.family, d.g, strain.stabiliser);
    std::vector<StrainWalls> others;
    for (std::size_t k = 1; k < reps.size(); ++k) others.push_back(strainWalls(d.family, strain, reps[k]));
    return wallCounts(others);
}

StrainStates strainStates(const GroupPair& d, const TensorDistinction& strain) {
    StrainStates out;
    const std::vector<ElementNo> reps = leftCosetRepresentatives(d.family, d.g, strain.stabiliser);
    out.others.reserve(reps.size());
    for (std::size_t k = 0; k < reps.size(); ++k) {
        for (ElementNo e : leftCoset(d.family, reps[k], strain.stabiliser))
            out.stateOf[static_cast<std::size_t>(e.value() - 1)] = static_cast<std::int8_t>(k);
        if (k > 0) out.others.push_back(strainWalls(d.family, strain, reps[k]));
    }
    out.counts = wallCounts(out.others);
    return out;
}

}  // namespace orv::ferroic
