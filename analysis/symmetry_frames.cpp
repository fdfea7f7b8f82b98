#include "analysis/symmetry_frames.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "analysis/space_group.hpp"

namespace orv::space {

using ferroic::checkedAdd;
using ferroic::checkedMul;
using ferroic::checkedSub;
using ferroic::Int;

namespace {

Vec3 signNormalized(Vec3 v) {
    for (Int x : v) {
        if (x == 0) continue;
        if (x < 0) v = ferroic::negated(v);
        break;
    }
    return v;
}

// x a + y b.
Vec3 combination(Int x, const Vec3& a, Int y, const Vec3& b) {
    return {checkedAdd(checkedMul(x, a[0]), checkedMul(y, b[0])), checkedAdd(checkedMul(x, a[1]), checkedMul(y, b[1])),
            checkedAdd(checkedMul(x, a[2]), checkedMul(y, b[2]))};
}

// The distinct axes of the rotation parts of a group, by order, with one proper rotation of
// that order about each (either sense: the frames take both).
struct Axis {
    Vec3 axis;
    Mat3 rotation;
};

struct Rotations {
    std::vector<Axis> axes2, axes3, axes4, axes6;
    std::vector<Mat3> threes;  // every proper rotation of order 3 among the rotation parts
};

void addAxis(std::vector<Axis>& axes, const Vec3& a, const Mat3& r) {
    for (const Axis& x : axes)
        if (x.axis == a) return;
    axes.push_back({a, r});
}

Rotations rotationsOf(std::span<const Mat3> group) {
    Rotations r;
    for (const Mat3& w : group) {
        const Mat3 p = properPart(w);
        const Int tr = ferroic::trace(p);
        if (tr == 3) continue;
        const Vec3 axis = rotationAxis(w);
        switch (tr) {
            case -1: addAxis(r.axes2, axis, p); break;
            case 0:
                addAxis(r.axes3, axis, p);
                if (std::find(r.threes.begin(), r.threes.end(), p) == r.threes.end()) r.threes.push_back(p);
                break;
            case 1: addAxis(r.axes4, axis, p); break;
            case 2: addAxis(r.axes6, axis, p); break;
            default: throw std::domain_error("not a crystallographic point group");
        }
    }
    auto byAxis = [](const Axis& a, const Axis& b) { return a.axis < b.axis; };
    std::sort(r.axes2.begin(), r.axes2.end(), byAxis);
    std::sort(r.axes4.begin(), r.axes4.end(), byAxis);
    std::sort(r.threes.begin(), r.threes.end());
    return r;
}

// The lattice of the plane that a proper rotation R (not 1) turns, the image of R - 1: integer
// vectors k1, k2 spanning Z^3 ∩ plane, with u = (w, k1, k2) unimodular.
struct PlaneLattice {
    Vec3 k1{}, k2{};
    Mat3 u{};
};

PlaneLattice planeOf(const Mat3& rotation) {
    const Mat3 d = ferroic::subtract(rotation, ferroic::kIdentity3);
    // The covector that vanishes on the image of d spans the kernel of d^T.
    const Vec3 covector = ferroic::primitive(ferroic::kernelLine(ferroic::transpose(d)));
    PlaneLattice p;
    p.u = ferroic::unimodularKernel(covector);
    p.k1 = ferroic::column(p.u, 1);
    p.k2 = ferroic::column(p.u, 2);
    return p;
}

// A shortest vector a0 of the plane lattice of a 3-fold or 4-fold r: a0 and r a0 span that
// lattice. It minimises the definite form det(x, A x), A the action of r on the plane.
Vec3 shortestInPlane(const Mat3& r) {
    const PlaneLattice p = planeOf(r);
    const Mat3 uinv = ferroic::scale(ferroic::determinant(p.u), ferroic::adjugate(p.u));
    const Vec3 r1 = ferroic::multiply(uinv, ferroic::multiply(r, p.k1));  // (0, A11, A21)
    const Vec3 r2 = ferroic::multiply(uinv, ferroic::multiply(r, p.k2));  // (0, A12, A22)
    auto q = [&](Int x, Int y) {
        const Int ax = checkedAdd(checkedMul(r1[1], x), checkedMul(r2[1], y));
        const Int ay = checkedAdd(checkedMul(r1[2], x), checkedMul(r2[2], y));
        return checkedSub(checkedMul(x, ay), checkedMul(y, ax));
    };
    const Int a = q(1, 0), c = q(0, 1), b = checkedSub(checkedSub(q(1, 1), a), c);
    const auto m = ferroic::reducedBasis2(a, b, c);
    return combination(m[0][0], p.k1, m[1][0], p.k2);
}

void addDistinct(std::vector<Mat3>& frames, const Mat3& f) {
    if (std::find(frames.begin(), frames.end(), f) == frames.end()) frames.push_back(f);
}

// A right-handed frame from three vectors: with c reversed when they are left-handed.
void addFrame(std::vector<Mat3>& frames, const Vec3& a, const Vec3& b, const Vec3& c) {
    Mat3 f = ferroic::fromColumns(a, b, c);
    const Int det = ferroic::determinant(f);
    if (det == 0) return;
    if (det < 0) f = ferroic::fromColumns(a, b, ferroic::negated(c));
    addDistinct(frames, f);
}

void monoclinicFrames(const Axis& two, FrameConvention convention, std::vector<Mat3>& frames) {
    const PlaneLattice p = planeOf(two.rotation);
    if (convention == FrameConvention::Catalogue) {
        addFrame(frames, p.k1, p.k2, two.axis);
        return;
    }
    // The six classes of bases of the plane modulo 2 (SL(2,Z) onto GL(2,F2)); the origin and
    // a change of basis congruent to 1 modulo 2 leave the centring and the glides in place.
    static constexpr std::array<std::array<Int, 4>, 6> kClasses = {{
        {1, 0, 0, 1}, {0, -1, 1, 0}, {1, 1, 0, 1}, {1, 0, 1, 1}, {0, -1, 1, 1}, {1, -1, 1, 0}}};
    for (const auto& m : kClasses) {
        const Vec3 a = combination(m[0], p.k1, m[2], p.k2);
        const Vec3 c = combination(m[1], p.k1, m[3], p.k2);
        // (a, b, c) with the unique axis b, in both senses of b (c follows).
        for (Int s : {1, -1}) {
            const Vec3 b = combination(s, two.axis, 0, two.axis);
            Mat3 f = ferroic::fromColumns(a, b, c);
            if (ferroic::determinant(f) < 0) f = ferroic::fromColumns(ferroic::negated(a), b, c);
            addDistinct(frames, f);
        }
    }
}

void orthorhombicFrames(const Rotations& r, std::vector<Mat3>& frames) {
    std::array<int, 3> order{0, 1, 2};
    do {
        for (Int s0 : {1, -1})
            for (Int s1 : {1, -1}) {
                const Vec3 a = combination(s0, r.axes2[static_cast<std::size_t>(order[0])].axis, 0, Vec3{});
                const Vec3 b = combination(s1, r.axes2[static_cast<std::size_t>(order[1])].axis, 0, Vec3{});
                addFrame(frames, a, b, r.axes2[static_cast<std::size_t>(order[2])].axis);
            }
    } while (std::next_permutation(order.begin(), order.end()));
}

// Tetragonal (order 4) and hexagonal (order 3) frames: a1 a shortest vector of the plane (or,
// for the catalogue, one turned by 45 or 30 degrees), a2 its image by the rotation in either
// sense, c the axis.
void planarFrames(const Mat3& r, int order, const Vec3& axis, FrameConvention convention, std::vector<Mat3>& frames) {
    const Vec3 a0 = shortestInPlane(r);
    std::vector<Vec3> starts;
    Vec3 v = a0;
    for (int k = 0; k < order; ++k) {
        starts.push_back(v);
        if (order == 3) starts.push_back(ferroic::negated(v));
        v = ferroic::multiply(r, v);
    }
    if (convention == FrameConvention::Catalogue) {
        const std::size_t n = starts.size();
        const Mat3 back = order == 4 ? r : ferroic::multiply(r, r);
        for (std::size_t k = 0; k < n; ++k) {
            // a + r a (45 degrees, length sqrt 2) or a - r^2 a = 2a1 + a2 (30 degrees, sqrt 3).
            const Vec3 turned = order == 4 ? ferroic::add(starts[k], ferroic::multiply(back, starts[k]))
                                           : ferroic::subtract(starts[k], ferroic::multiply(back, starts[k]));
            starts.push_back(turned);
        }
    }
    const Mat3 inverseSense = order == 4 ? ferroic::multiply(r, ferroic::multiply(r, r)) : ferroic::multiply(r, r);
    for (const Vec3& a : starts) {
        addFrame(frames, a, ferroic::multiply(r, a), axis);
        addFrame(frames, a, ferroic::multiply(inverseSense, a), axis);
    }
}

void cubicFrames(const Rotations& r, std::vector<Mat3>& frames) {
    const std::vector<Axis>& cube = r.axes4.empty() ? r.axes2 : r.axes4;
    for (const Axis& x : cube)
        for (const Mat3& three : r.threes)
            for (Int s : {1, -1}) {
                const Vec3 a = combination(s, x.axis, 0, x.axis);
                const Vec3 b = ferroic::multiply(three, a);
                const Vec3 c = ferroic::multiply(three, b);
                const Mat3 f = ferroic::fromColumns(a, b, c);
                if (ferroic::determinant(f) > 0) addDistinct(frames, f);
            }
}

// The crystal system of a point group (trigonal and hexagonal both Hexagonal).
enum class CrystalSystem : std::int8_t { Triclinic, Monoclinic, Orthorhombic, Tetragonal, Hexagonal, Cubic };

CrystalSystem crystalSystemOf(const Rotations& r) {
    if (r.axes3.size() > 1) return CrystalSystem::Cubic;
    if (r.axes3.size() == 1) return CrystalSystem::Hexagonal;
    if (!r.axes4.empty()) return CrystalSystem::Tetragonal;
    if (r.axes2.size() >= 3) return CrystalSystem::Orthorhombic;
    if (r.axes2.size() == 1) return CrystalSystem::Monoclinic;
    return CrystalSystem::Triclinic;
}

}  // namespace

Vec3 rotationAxis(const Mat3& w) {
    const Mat3 p = properPart(w);
    return signNormalized(ferroic::primitive(ferroic::kernelLine(ferroic::subtract(p, ferroic::kIdentity3))));
}

std::vector<Mat3> symmetryFrames(std::span<const Mat3> group, FrameConvention convention) {
    const Rotations r = rotationsOf(group);
    std::vector<Mat3> frames;
    switch (crystalSystemOf(r)) {
        case CrystalSystem::Triclinic: frames.push_back(ferroic::kIdentity3); break;
        case CrystalSystem::Monoclinic: monoclinicFrames(r.axes2.front(), convention, frames); break;
        case CrystalSystem::Orthorhombic: orthorhombicFrames(r, frames); break;
        case CrystalSystem::Tetragonal: planarFrames(r.axes4.front().rotation, 4, r.axes4.front().axis, convention, frames); break;
        case CrystalSystem::Hexagonal: planarFrames(r.axes3.front().rotation, 3, r.axes3.front().axis, convention, frames); break;
        case CrystalSystem::Cubic: cubicFrames(r, frames); break;
    }
    return frames;
}

}  // namespace orv::space
