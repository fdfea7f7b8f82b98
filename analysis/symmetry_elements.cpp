/*
 * Gathers the operations of a point group line by line, condenses each line to one axis symbol,
 * and lists the mirrors and the centre beside the axes. symmetryElements runs linesOf on the group
 * and again on the subgroup, then matches the two results by direction to see what is left of each
 * axis. symbolOf reads the symbol off the highest orders met along a line, and symmetryLineOf
 * finds the direction that orients it.
 */
#include "analysis/symmetry_elements.hpp"

#include <algorithm>

#include "analysis/element_products.hpp"
#include "analysis/element_geometry.hpp"

namespace orv {

namespace {

using ferroic::ElementGeometry;
using ferroic::OperationKind;
using ferroic::Vec3;

// Each element's geometry, as the ferroic outputs describe it (made once per operation).
const ElementGeometry& geometryOf(Family f, ElementNo e) { return ferroic::describe(f, e).geometry; }

// The operations of a group along one line.
struct Line {
    Vec3 direction{};
    int rotation = 1;       // highest proper rotation order
    int rotoinversion = 0;  // highest of -3, -4, -6 (0: none)
};

// The identity, the inversion and mirrors give 0, which makes linesOf skip them. A rotoinversion
// gives the order in its symbol, so -6 counts as 6 although its square is only a 3-fold.
int rotationOrder(OperationKind k) {
    switch (k) {
        case OperationKind::Rotation2: return 2;
        case OperationKind::Rotation3:
        case OperationKind::Rotoinversion3: return 3;
        case OperationKind::Rotation4:
        case OperationKind::Rotoinversion4: return 4;
        case OperationKind::Rotation6:
        case OperationKind::Rotoinversion6: return 6;
        default: return 0;
    }
}

bool proper(OperationKind k) {
    return k == OperationKind::Rotation2 || k == OperationKind::Rotation3 || k == OperationKind::Rotation4 ||
           k == OperationKind::Rotation6;
}

std::vector<Line> linesOf(Family f, ElementSet group) {
    std::vector<Line> lines;
    for (ElementNo e : group) {
        const ElementGeometry& g = geometryOf(f, e);
        const int n = rotationOrder(g.kind);
        if (n == 0) continue;
        // Exact equality works because axes are held in one conventional form; if the two senses
        // of a line were both in use, they would make two entries.
        auto it = std::find_if(lines.begin(), lines.end(), [&](const Line& l) { return l.direction == g.axis; });
        if (it == lines.end()) it = lines.insert(lines.end(), Line{g.axis});
        if (proper(g.kind))
            it->rotation = std::max(it->rotation, n);
        else
            it->rotoinversion = std::max(it->rotoinversion, n);
    }
    return lines;
}

AxisSymbol symbolOf(const Line& l) {
    switch (l.rotation) {
        case 6: return AxisSymbol::Six;
        case 4: return AxisSymbol::Four;
        case 3:
            // A -6 axis holds 3 and -6, so rotation is 3 and rotoinversion 6. In 6/m the proper 6
            // is there as well and case 6 is taken, whatever the rotoinversions.
            return l.rotoinversion == 6   ? AxisSymbol::BarSix
                   : l.rotoinversion == 3 ? AxisSymbol::BarThree
                                          : AxisSymbol::Three;
        case 2: return l.rotoinversion == 4 ? AxisSymbol::BarFour : AxisSymbol::Two;
        default: return AxisSymbol::None;  // no rotation along the line: no axis
    }
}

// A direction in the plane h·x = 0 that is not along `axis`.
Vec3 directionInPlane(const Vec3& h, const Vec3& axis) {
    // Each candidate is perpendicular to h by construction, and together they span the plane when
    // h is not zero, so one of them is off the axis. For h = (0 0 1) and axis [1 0 0] the first is
    // zero, the second lies along the axis, and [0 1 0] is returned.
    const Vec3 candidates[3] = {{h[1], -h[0], 0}, {h[2], 0, -h[0]}, {0, h[2], -h[1]}};
    for (const Vec3& c : candidates)
        if (!ferroic::isZero(c) && !ferroic::isZero(ferroic::cross(c, axis))) return c;
    return {};
}

Vec3 symmetryLineOf(Family f, ElementSet group, const Vec3& axis) {
    for (ElementNo e : group) {
        const ElementGeometry& g = geometryOf(f, e);
        if (g.kind == OperationKind::Mirror && ferroic::dot(g.plane, axis) == 0) return directionInPlane(g.plane, axis);
    }
    // A 2-fold rotation reverses exactly the lines perpendicular to its axis.
    for (ElementNo e : group) {
        const ElementGeometry& g = geometryOf(f, e);
        // The matrix decides, since in hexagonal axes the plain dot product of two directions does
        // not tell whether they are perpendicular.
        if (g.kind == OperationKind::Rotation2 && g.axis != axis &&
            ferroic::multiply(ferroic::matrixOf(f, e), axis) == ferroic::negated(axis))
            return g.axis;
    }
    return {};
}

}  // namespace

std::string_view axisSymbolText(AxisSymbol s) {
    switch (s) {
        case AxisSymbol::None: return "";
        case AxisSymbol::Two: return "2";
        case AxisSymbol::Three: return "3";
        case AxisSymbol::Four: return "4";
        case AxisSymbol::Six: return "6";
        case AxisSymbol::BarThree: return "-3";
        case AxisSymbol::BarFour: return "-4";
        case AxisSymbol::BarSix: return "-6";
    }
    return "";
}

SymmetryElements symmetryElements(Family f, ElementSet group, ElementSet kept) {
    SymmetryElements out;
    const std::vector<Line> keptLines = linesOf(f, kept);
    for (const Line& l : linesOf(f, group)) {
        SymmetryAxis a;
        a.direction = l.direction;
        a.symbol = symbolOf(l);
        const auto k =
            std::find_if(keptLines.begin(), keptLines.end(), [&](const Line& x) { return x.direction == l.direction; });
        // Without a match kept stays None. If the subgroup holds only the square of a 4-fold,
        // symbol is Four and kept is Two.
        if (k != keptLines.end()) a.kept = symbolOf(*k);
        a.symmetryLine = symmetryLineOf(f, group, l.direction);
        out.axes.push_back(a);
    }
    for (ElementNo e : group) {
        const ElementGeometry& g = geometryOf(f, e);
        if (g.kind == OperationKind::Mirror) out.mirrors.push_back({g.plane, kept.contains(e)});
        if (g.kind == OperationKind::Inversion) {
            out.centre = true;
            out.centreKept = kept.contains(e);
        }
    }
    return out;
}

}  // namespace orv
