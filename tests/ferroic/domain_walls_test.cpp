// Permissible walls between ferroelastic domain states: the published worked examples
// (Fousek and Janovec 1969; Sapriel 1975; Gorfman et al. 2024), each also worked by hand in
// docs/physics.md, and checks over every pair of every descent of the data.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "analysis/crystal_directions.hpp"
#include "analysis/domain_walls.hpp"
#include "analysis/element_products.hpp"
#include "analysis/ferroic_properties.hpp"
#include "analysis/polarization.hpp"
#include "analysis/element_geometry.hpp"
#include "tests/ferroic/descents.hpp"

namespace orv::ferroic {
namespace {

// The representative pair {S(1), S(j)} of one class of domain pairs, as the ferroic properties
// of the descent give it.
struct PairClass {
    ElementNo g;        // g(j)
    std::string angle;  // "" when P is not one-dimensional
    Vec3 p1{}, pj{};
    PairWalls walls;
    std::vector<std::string> twins;  // the twin operations' three-index texts
};

std::vector<PairClass> pairClasses(int groupG, std::string_view f) {
    const DescentAnalysis a = testing::analysed(groupG, f);
    const Descent& d = a.descent;
    const FerroicProperties& p = a.ferroic;
    std::vector<PairClass> out;
    for (const FerroicPair& x : p.pairs) {
        PairClass c;
        c.g = d.rep(x.j);
        if (x.cosine) {
            c.p1 = p.polarization.front();
            c.pj = p.polarization.at(static_cast<std::size_t>(x.j.value() - 1));
            c.angle = angleText(*x.cosine);
        }
        c.walls = x.walls;
        for (ElementNo e : x.twinOperations) c.twins.push_back(describe(d.family, e).geometryText);
        out.push_back(std::move(c));
    }
    return out;
}

bool isForm(const Vec3& h, int zeros) {
    int z = 0;
    for (Int x : h) {
        if (x == 0)
            ++z;
        else if (x != 1 && x != -1)
            return false;
    }
    return z == zeros;
}
bool is100(const Vec3& h) { return isForm(h, 2); }
bool is110(const Vec3& h) { return isForm(h, 1); }

Vec3 sum(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }

// The W walls of a ferroelectric pair whose two polarizations have the same length: the
// planes normal to P(1) + P(j), neutral (n·(P(j) - P(1)) = |P(j)|^2 - |P(1)|^2 = 0: the
// polarizations meet head to tail), and normal to P(1) - P(j), charged.
void expectNeutralAndChargedWalls(const PairClass& c) {
    ASSERT_TRUE(c.walls.ferroelastic);
    ASSERT_EQ(c.walls.walls.size(), 2u);
    std::set<std::pair<Vec3, bool>> got;
    for (const Wall& w : c.walls.walls) {
        ASSERT_EQ(w.kind, WallKind::W);
        ASSERT_TRUE(w.neutral.has_value());
        got.insert({w.normal, *w.neutral});
    }
    const std::set<std::pair<Vec3, bool>> expected = {{conventionalPlane(sum(c.p1, c.pj)), true},
                                                      {conventionalPlane(subtract(c.p1, c.pj)), false}};
    EXPECT_EQ(got, expected) << "P(1) " << directionText(c.p1) << " P(j) " << directionText(c.pj);
}

const Wall& neutralWall(const PairClass& c) {
    for (const Wall& w : c.walls.walls)
        if (w.neutral == true) return w;
    return c.walls.walls.front();
}

std::set<std::string> twinTexts(const PairClass& c) { return {c.twins.begin(), c.twins.end()}; }

TEST(DomainWalls, TetragonalBariumTitanate) {
    const std::vector<PairClass> classes = pairClasses(32, "4z mx mxy");
    ASSERT_EQ(classes.size(), 2u);
    int seen180 = 0, seen90 = 0;
    for (const PairClass& c : classes) {
        SCOPED_TRACE(c.angle);
        if (c.angle == "180.00") {
            // Merohedral: the same strain, compatible along a wall of any orientation.
            ++seen180;
            EXPECT_FALSE(c.walls.ferroelastic);
            EXPECT_TRUE(c.walls.walls.empty());
        } else {
            ASSERT_EQ(c.angle, "90.00");
            ++seen90;
            expectNeutralAndChargedWalls(c);
            for (const Wall& w : c.walls.walls) EXPECT_TRUE(is110(w.normal)) << planeText(w.normal);
            // The twin operations: the mirror that exchanges the two polarizations and the
            // twofold axis along their sum.
            EXPECT_EQ(twinTexts(c),
                      (std::set<std::string>{"m " + planeText(conventionalPlane(subtract(c.p1, c.pj))),
                                             "2 " + directionText(conventionalDirection(sum(c.p1, c.pj)))}));
        }
    }
    EXPECT_EQ(seen180, 1);
    EXPECT_EQ(seen90, 1);
}

TEST(DomainWalls, RhombohedralBariumTitanate) {
    const std::vector<PairClass> classes = pairClasses(32, "3p mx-y");
    std::multiset<std::string> angles;
    for (const PairClass& c : classes) {
        SCOPED_TRACE(c.angle);
        angles.insert(c.angle);
        if (c.angle == "180.00") {
            EXPECT_FALSE(c.walls.ferroelastic);
            continue;
        }
        // One W wall of each of the forms {100} and {110}.
        expectNeutralAndChargedWalls(c);
        ASSERT_EQ(c.walls.walls.size(), 2u);
        EXPECT_NE(is100(c.walls.walls[0].normal), is100(c.walls.walls[1].normal));
        EXPECT_NE(is110(c.walls.walls[0].normal), is110(c.walls.walls[1].normal));
        // The neutral one is {100} for the 109-degree pairs, {110} for the 71-degree pairs.
        if (c.angle == "109.47") {
            EXPECT_TRUE(is100(neutralWall(c).normal));
        } else {
            ASSERT_EQ(c.angle, "70.53");
            EXPECT_TRUE(is110(neutralWall(c).normal));
        }
    }
    EXPECT_EQ(angles, (std::multiset<std::string>{"180.00", "109.47", "70.53"}));
}

TEST(DomainWalls, NonPolarAndHexagonalExamples) {
    struct Case {
        int groupG;
        std::string_view f;
        std::set<Vec3> w;  // the W normals of the one ferroelastic class
    };
    const Case cases[] = {
        // Cubic to tetragonal: the pair z, x has W walls (101) and (10-1), by the same rule
        // as BaTiO3 ({110} in all).
        {32, "4z/mz mx mxy", {}},
        // Tetragonal to orthorhombic: dS = (b - a) diag(-1, 1, 0) or -2d·(x1 x2 + x2 x1).
        {15, "mx my mz", {{1, 1, 0}, {1, -1, 0}}},
        {15, "mxy mx-y mz", {{1, 0, 0}, {0, 1, 0}}},
        // Hexagonal to orthorhombic (a one-parameter dS in the basal plane): walls normal to
        // the directions at 60 and 150 degrees from a1, (1 1 0) and (1 -1 0) in a1, a2, c,
        // (1 1 -2 0) and (1 -1 0 0) in four indices.
        {27, "mx my mz", {{1, 1, 0}, {1, -1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(testing::groupSymbol(c.groupG)) + " > " + std::string(c.f));
        const std::vector<PairClass> classes = pairClasses(c.groupG, c.f);
        ASSERT_EQ(classes.size(), 1u);
        const PairWalls& walls = classes[0].walls;
        ASSERT_TRUE(walls.ferroelastic);
        ASSERT_EQ(walls.walls.size(), 2u);
        std::set<Vec3> normals;
        for (const Wall& w : walls.walls) {
            EXPECT_EQ(w.kind, WallKind::W);
            EXPECT_FALSE(w.neutral.has_value());  // not a ferroelectric pair
            normals.insert(w.normal);
        }
        if (c.w.empty()) {
            for (const Vec3& n : normals) EXPECT_TRUE(is110(n)) << planeText(n);
        } else {
            EXPECT_EQ(normals, c.w);
        }
    }
}

TEST(DomainWalls, HexagonalWallsNeedTheCovariantStrain) {
    // 6/mmm > mx my mz, the three orthorhombic states turned by 0, 120 and 240 degrees. In
    // Cartesian axes dS is proportional to [[cos 2t - 1, sin 2t], [sin 2t, 1 - cos 2t]] in the
    // basal plane, and x·dS·x = -2 sin t sin(t - 2f) for the direction at angle f: the walls
    // hold c and the bisectors of the two states' axes, at t/2 and t/2 + 90 degrees. For
    // t = 120 the normals lie at 60 and 150 degrees from a1, (1 1 0) and (1 -1 0); for t = 240
    // at 30 and 120 degrees, (1 0 0) and (1 -2 0). The basal metric maps the first two planes
    // onto themselves but not the second two: taking the strain's components the wrong way
    // round (contravariant) turns those.
    const GroupPair d = testing::descent(27, "mx my mz");
    const TensorDistinction p = distinguish(d, Tensor::Polarization);
    const TensorDistinction e = distinguish(d, Tensor::Strain);
    struct Case {
        std::string_view g;
        std::set<Vec3> normals;
    };
    const Case cases[] = {{"3z", {{1, 1, 0}, {1, -1, 0}}}, {"3z^2", {{1, 0, 0}, {1, -2, 0}}}};
    for (const Case& c : cases) {
        const PairWalls w = pairWalls(d.family, e, p, testing::elementNamed(d.family, c.g));
        ASSERT_EQ(w.walls.size(), 2u) << c.g;
        std::set<Vec3> normals;
        for (const Wall& x : w.walls) {
            EXPECT_EQ(x.kind, WallKind::W);
            normals.insert(x.normal);
        }
        EXPECT_EQ(normals, c.normals) << c.g;
    }
}

TEST(DomainWalls, DescentsWithoutFerroelasticPairs) {
    for (const auto& [g, f] : {std::pair{27, "6z mx my"}, std::pair{32, "432"}, std::pair{15, "4z/mz"}}) {
        SCOPED_TRACE(f);
        for (const PairClass& c : pairClasses(g, f)) {
            EXPECT_FALSE(c.walls.ferroelastic);
            EXPECT_TRUE(c.walls.walls.empty());
        }
        const GroupPair d = testing::descent(g, f);
        EXPECT_EQ(wallCounts(d, distinguish(d, Tensor::Strain)), (WallCounts{0, 0, 0, 0}));
    }
}

TEST(DomainWalls, StrainDependentAndMissingWalls) {
    // 2/m > -1: dS = -2(e13 (x1 x3 + x3 x1) + e23 (x2 x3 + x3 x2)), so x·dS·x = -4 x3 (e13 x1 +
    // e23 x2): the plane (0 0 1) for every strain (W) and one that turns with e13 : e23 (S).
    const std::vector<PairClass> mono = pairClasses(5, "-1");
    ASSERT_EQ(mono.size(), 1u);
    ASSERT_EQ(mono[0].walls.walls.size(), 2u);
    EXPECT_EQ(mono[0].walls.walls[0].kind, WallKind::W);
    EXPECT_EQ(mono[0].walls.walls[0].normal, (Vec3{0, 0, 1}));
    EXPECT_EQ(mono[0].walls.walls[1].kind, WallKind::S);
    EXPECT_EQ(mono[0].walls.walls[1].normal, Vec3{});
    // 4/m > 2/m: dS = (e22 - e11)(x1^2 - x2^2) - 4 e12 x1 x2 turns with e12 : (e22 - e11): two S.
    const std::vector<PairClass> tetra = pairClasses(11, "2z/mz");
    ASSERT_EQ(tetra.size(), 1u);
    ASSERT_EQ(tetra[0].walls.walls.size(), 2u);
    EXPECT_EQ(tetra[0].walls.walls[0].kind, WallKind::S);
    EXPECT_EQ(tetra[0].walls.walls[1].kind, WallKind::S);
    // 3 > 1: the three triclinic states are pairwise incompatible (det dS is not zero).
    for (const PairClass& c : pairClasses(16, "1")) {
        EXPECT_TRUE(c.walls.ferroelastic);
        EXPECT_TRUE(c.walls.walls.empty());
    }
}

TEST(DomainWalls, MonoclinicFromCubicAfterGorfman) {
    // Either orientation of the mirror: 12 ferroelastic states, 66 pairs, 84 walls (48 W and
    // 36 S), 24 pairs with no compatible wall.
    for (std::string_view m : {"mz", "mxy"}) {
        SCOPED_TRACE(m);
        const GroupPair d = testing::descent(32, m);
        const TensorDistinction e = distinguish(d, Tensor::Strain);
        EXPECT_EQ(e.states, 12);
        EXPECT_EQ(wallCounts(d, e), (WallCounts{66, 48, 36, 24}));
    }
}

TEST(DomainWalls, WallCountsOfTheBariumTitanateDescents) {
    struct Case {
        int groupG;
        std::string_view f;
        WallCounts counts;
    };
    const Case cases[] = {
        {32, "4z mx mxy", {3, 6, 0, 0}},  // 3 tetragonal strain states, every pair two W walls
        {32, "3p mx-y", {6, 12, 0, 0}},   // 4 rhombohedral strain states
        {15, "mx my mz", {1, 2, 0, 0}},  {5, "-1", {1, 1, 1, 0}}, {16, "1", {3, 0, 0, 3}},
    };
    for (const Case& c : cases) {
        const GroupPair d = testing::descent(c.groupG, c.f);
        EXPECT_EQ(wallCounts(d, distinguish(d, Tensor::Strain)), c.counts) << c.f;
    }
}

// Two independent directions of the plane h·x = 0.
std::array<Vec3, 2> directionsIn(const Vec3& h) {
    std::vector<Vec3> found;
    for (const Vec3& u : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
        const Vec3 x = cross(h, u);
        if (isZero(x)) continue;
        if (found.empty() || !isZero(cross(found[0], x))) found.push_back(x);
        if (found.size() == 2) break;
    }
    return {found.at(0), found.at(1)};
}

// The trace of a covariant strain in Cartesian axes, up to a positive factor: the plain trace
// for the cubic family; for the hexagonal family the basal part (with the inverse basal
// metric, proportional to [[2, 1], [1, 2]]) and the c part must vanish on their own, as c/a
// is free.
bool traceless(Family f, const Mat3& d) {
    if (f == Family::Cubic) return trace(d) == 0;
    return 2 * d[0][0] + 2 * d[1][1] + 2 * d[0][1] == 0 && d[2][2] == 0;
}

TEST(DomainWalls, EveryPairOfEveryDescent) {
    for (const testing::Listed& l : testing::allDescents()) {
        const GroupPair& d = l.descent;
        SCOPED_TRACE("G " + std::to_string(l.groupG) + " F " + std::to_string(l.position));
        const TensorDistinction p = distinguish(d, Tensor::Polarization);
        const TensorDistinction e = distinguish(d, Tensor::Strain);
        for (ElementNo g : testing::cosetRepresentatives(d.family, d.g, d.f)) {
            const std::vector<Mat3> diffs = strainDifferences(d.family, e, g);
            bool zero = true;
            for (const Mat3& m : diffs) {
                EXPECT_EQ(m, transpose(m));
                EXPECT_TRUE(traceless(d.family, m));
                zero = zero && isZero(m);
            }
            const PairWalls walls = pairWalls(d.family, e, p, g);
            EXPECT_EQ(walls.ferroelastic, e.differs(g));
            EXPECT_EQ(zero, !walls.ferroelastic);
            if (!walls.ferroelastic) {
                EXPECT_TRUE(walls.walls.empty());
                continue;
            }
            // Compatible exactly when det dS vanishes at every parameter value: try a grid.
            bool detVanishes = true;
            for (int a = -2; a <= 2; ++a)
                for (int b = -2; b <= 2; ++b) {
                    const Int coefficient[6] = {1, a, b, a + 2 * b, 3 * a - b, a * b + 1};
                    Mat3 s{};
                    for (std::size_t i = 0; i < diffs.size(); ++i) s = add(s, scale(coefficient[i], diffs[i]));
                    detVanishes = detVanishes && determinant(s) == 0;
                }
            if (!detVanishes) {
                EXPECT_TRUE(walls.walls.empty());
            }
            if (walls.walls.empty()) continue;
            ASSERT_EQ(walls.walls.size(), 2u);
            for (const Wall& w : walls.walls) {
                EXPECT_EQ(w.neutral.has_value(), p.differs(g));
                if (w.kind == WallKind::S) continue;
                // A W plane: x·D·y = 0 for all x, y in the plane and every D_i.
                const auto [x, y] = directionsIn(w.normal);
                for (const Mat3& m : diffs) {
                    EXPECT_EQ(bilinear(x, m, x), 0);
                    EXPECT_EQ(bilinear(y, m, y), 0);
                    EXPECT_EQ(bilinear(x, m, y), 0);
                }
                if (w.neutral) {
                    bool neutral = true;
                    for (const Components& b : p.basis) {
                        const Vec3 p1 = asVector(b);
                        neutral = neutral && dot(w.normal, subtract(multiply(matrixOf(d.family, g), p1), p1)) == 0;
                    }
                    EXPECT_EQ(*w.neutral, neutral);
                }
            }
        }
    }
}

// The direction normal to a plane (h k l) in the family's Cartesian sense, as integers: the
// plane itself in the cubic family; in the hexagonal one, with the basal metric (its inverse
// is proportional to [[2, 1], [1, 2]]), for the basal plane and the planes that hold c, the
// only ones a wall of the family can have (c/a would enter otherwise).
Vec3 normalDirection(Family f, const Vec3& h) {
    if (f == Family::Cubic) return h;
    if (h[0] == 0 && h[1] == 0) return {0, 0, 1};
    EXPECT_EQ(h[2], 0) << "a hexagonal wall inclined to c: " << planeText(h);
    return {2 * h[0] + h[1], h[0] + 2 * h[1], 0};
}

// Strain parameters to sample a pair's S walls with: p_i for the basis vector i.
std::vector<std::vector<Int>> strainSamples(std::size_t m) {
    std::vector<std::vector<Int>> out;
    for (Int a = 1; a <= 3; ++a)
        for (Int b = -2; b <= 2; ++b) {
            std::vector<Int> p(m);
            for (std::size_t i = 0; i < m; ++i) p[i] = i == 0 ? a : i == 1 ? b : (a * Int(i) + b) % 5 - 2;
            out.push_back(p);
        }
    return out;
}

TEST(DomainWalls, SWallChargeFromThePerpendicularWall) {
    // Independently of the engine's covectors: in Cartesian axes the two walls of a pair have
    // perpendicular normals, so the S wall beside a W wall is the plane through the kernel
    // line of dS (the line both walls hold) and the W wall's normal direction, and it is
    // neutral exactly when it holds every change P(j) - P(1) at every strain. Of two S walls,
    // each holds the kernel line: both are neutral when every change lies on it at every
    // strain, and they are never found charged where every change lies on it.
    int neutral = 0, charged = 0;
    for (const testing::Listed& l : testing::allDescents()) {
        const GroupPair& d = l.descent;
        SCOPED_TRACE("G " + std::to_string(l.groupG) + " F " + std::to_string(l.position));
        const TensorDistinction p = distinguish(d, Tensor::Polarization);
        const TensorDistinction e = distinguish(d, Tensor::Strain);
        for (ElementNo g : testing::cosetRepresentatives(d.family, d.g, d.f)) {
            if (!p.differs(g)) continue;
            const PairWalls walls = pairWalls(d.family, e, p, g);
            std::vector<const Wall*> sWalls, wWalls;
            for (const Wall& w : walls.walls) (w.kind == WallKind::S ? sWalls : wWalls).push_back(&w);
            if (sWalls.empty()) continue;
            // The changes P(j) - P(1) over a basis of V^F(P).
            std::vector<Vec3> changes;
            for (const Components& b : p.basis) {
                const Vec3 p1 = asVector(b);
                changes.push_back(subtract(multiply(matrixOf(d.family, g), p1), p1));
            }
            const std::vector<Mat3> diffs = strainDifferences(d.family, e, g);
            bool everyStrain = true;  // every change on every sampled S wall (or kernel line)
            for (const std::vector<Int>& sample : strainSamples(diffs.size())) {
                Mat3 ds{};
                for (std::size_t i = 0; i < diffs.size(); ++i) ds = add(ds, scale(sample[i], diffs[i]));
                if (isZero(ds)) continue;
                const Vec3 kernel = kernelLine(ds);
                for (const Vec3& v : changes) {
                    if (wWalls.size() == 1) {
                        const Vec3 sNormal = cross(kernel, normalDirection(d.family, wWalls[0]->normal));
                        everyStrain = everyStrain && dot(sNormal, v) == 0;
                    } else {
                        everyStrain = everyStrain && isZero(cross(kernel, v));
                    }
                }
            }
            for (const Wall* w : sWalls) {
                ASSERT_TRUE(w->neutral.has_value());
                ++(*w->neutral ? neutral : charged);
            }
            if (wWalls.size() == 1) {
                EXPECT_EQ(*sWalls[0]->neutral, everyStrain);
                // The two cannot both be neutral: the changes would lie on the W wall and on
                // its normal.
                EXPECT_FALSE(*sWalls[0]->neutral && *wWalls[0]->neutral);
                // In Cartesian axes: neutral exactly when every change is along the W normal.
                if (d.family == Family::Cubic) {
                    bool along = true;
                    for (const Vec3& v : changes) along = along && isZero(cross(v, wWalls[0]->normal));
                    EXPECT_EQ(*sWalls[0]->neutral, along);
                }
            } else if (everyStrain) {
                EXPECT_TRUE(*sWalls[0]->neutral && *sWalls[1]->neutral);
            } else {
                EXPECT_FALSE(*sWalls[1]->neutral);
            }
        }
    }
    // Over the representative pairs of the cosets of F (every domain state), not the classes.
    EXPECT_GT(neutral, 0);
    EXPECT_GT(charged, 0);
}

TEST(DomainWalls, SWallsOfOrthorhombicAndMonoclinicBariumTitanate) {
    struct Case {
        int groupG;
        std::string_view f;
        Vec3 pj;                            // P(j) of the pair (for a polar direction), or zero
        std::string_view twin;              // else a twin operation of the pair by its geometry
        std::vector<std::string> expected;  // the walls as the tables write them
    };
    // Orthorhombic BaTiO3 and KNbO3 (m-3m > mm2, P along [1 1 0]): the 60-degree pair with
    // P(j) = [0 1 1] has P(j) - P(1) = [-1 0 1], normal to its W wall (1 0 -1): that wall is
    // charged and the S wall neutral. The 120-degree pair, P(j) = [0 -1 -1], has
    // P(j) - P(1) = [-1 -2 -1], on the W wall (1 0 -1) (neutral) and not along its normal, so
    // the S wall is charged. Monoclinic MA/MB (m-3m > m, mirror (1 1 0)): P(1) = [u -u w]; the
    // mirror m (1 0 -1) maps it to [w -u u], P(j) - P(1) = (w - u)[1 0 -1], again along the W
    // normal: W charged, S neutral.
    const auto walls = [](const PairWalls& w) {
        std::vector<std::string> out;
        for (const Wall& x : w.walls) {
            std::string s = x.kind == WallKind::W ? "W " + planeText(x.normal) : "S";
            if (x.neutral) s += *x.neutral ? " neutral" : " charged";
            out.push_back(s);
        }
        return out;
    };
    const Case cases[] = {
        {32, "2xy mx-y mz", {0, 1, 1}, "", {"W (1 0 -1) charged", "S neutral"}},
        {32, "2xy mx-y mz", {0, -1, -1}, "", {"W (1 0 -1) neutral", "S charged"}},
        {32, "mxy", {}, "m (1 0 -1)", {"W (1 0 -1) charged", "S neutral"}},
        {32, "mxy", {}, "2 [0 1 0]", {"W (0 1 0) neutral", "S charged"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.f) + " " + std::string(c.twin));
        const DescentAnalysis a = testing::analysed(c.groupG, c.f);
        const FerroicProperties& p = a.ferroic;
        bool found = false;
        for (const FerroicPair& x : p.pairs) {
            bool match = false;
            if (isZero(c.pj)) {
                for (ElementNo e : x.twinOperations) match = match || describe(a.descent.family, e).geometryText == c.twin;
            } else {
                match = p.polarization.at(static_cast<std::size_t>(x.j.value() - 1)) == c.pj;
            }
            if (!match) continue;
            found = true;
            EXPECT_EQ(walls(x.walls), c.expected);
        }
        EXPECT_TRUE(found);
    }
}

TEST(DomainWalls, NeutralZoneOfPairsThatMeetAlongAnyWall) {
    // 180-degree pairs: P(j) - P(1) = -2 P(1), so the walls that hold P(1)'s direction are
    // neutral. With two or three free components (2/m > m, -1 > 1) the changes span a plane or
    // all space and no single zone serves every polarization.
    struct Case {
        int groupG;
        std::string_view f;
        Vec3 zone;
    };
    const Case cases[] = {
        {32, "4z mx mxy", {0, 0, 1}},  // tetragonal BaTiO3: the walls parallel to c
        {32, "3p mx-y", {1, 1, 1}},    // rhombohedral BaTiO3
        {27, "6z mx my", {0, 0, 1}},   // 6/mmm > 6mm: along c
        {5, "mz", {}},                 // 2/m > m: P free in the mirror plane
        {2, "1", {}},                  // -1 > 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f);
        const DescentAnalysis a = testing::analysed(c.groupG, c.f);
        int any = 0;
        for (const FerroicPair& x : a.ferroic.pairs) {
            if (x.walls.ferroelastic) continue;
            ++any;
            ASSERT_TRUE(x.ferroelectric);
            EXPECT_EQ(x.walls.neutralZone, c.zone);
        }
        EXPECT_EQ(any, 1);
    }
}

TEST(DomainWalls, WallCountsAddUpOverAllPairsOfFerroelasticStates) {
    for (const testing::Listed& l : testing::allDescents()) {
        const GroupPair& d = l.descent;
        SCOPED_TRACE("G " + std::to_string(l.groupG) + " F " + std::to_string(l.position));
        const TensorDistinction p = distinguish(d, Tensor::Polarization);
        const TensorDistinction e = distinguish(d, Tensor::Strain);
        // Every unordered pair {i, j} of strain states, by its walls: those of {1, g_i^-1 g_j}.
        const std::vector<ElementNo> reps = testing::cosetRepresentatives(d.family, d.g, e.stabiliser);
        WallCounts direct;
        for (std::size_t i = 0; i < reps.size(); ++i)
            for (std::size_t j = i + 1; j < reps.size(); ++j) {
                ++direct.pairs;
                const ElementNo rel = testing::times(d.family, inverse(d.family, reps[i]), reps[j]);
                const PairWalls w = pairWalls(d.family, e, p, rel);
                ASSERT_TRUE(w.ferroelastic);
                if (w.walls.empty()) ++direct.none;
                for (const Wall& x : w.walls) ++(x.kind == WallKind::W ? direct.w : direct.s);
            }
        EXPECT_EQ(wallCounts(d, e), direct);
    }
}

}  // namespace
}  // namespace orv::ferroic
