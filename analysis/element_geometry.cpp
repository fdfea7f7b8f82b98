/*
 * Derives the geometric description of a family's operations from their matrices and renders it as
 * text. The determinant and trace give the kind, a kernel line gives the axis or mirror plane, and
 * a triple product gives the sense of turn. The text functions read only the finished geometry
 * record, while the action on reflection indices comes separately from the reflection matrix. Both
 * paths meet in a table built once per family, from which callers get references.
 */
#include "analysis/element_geometry.hpp"

#include <array>
#include <stdexcept>

#include "analysis/crystal_directions.hpp"
#include "analysis/element_products.hpp"
#include "analysis/reflection_twin_law.hpp"

namespace orv::ferroic {

namespace {

// The trace is that of det·W, so one set of cases serves proper and improper operations. For W =
// diag(1, 1, -1), det is -1 and -W has trace -1, which gives a mirror. Any other trace throws.
OperationKind kindOf(Int det, Int traceOfRotationPart) {
    const bool proper = det == 1;
    switch (traceOfRotationPart) {
        case 3: return proper ? OperationKind::Identity : OperationKind::Inversion;
        case -1: return proper ? OperationKind::Rotation2 : OperationKind::Mirror;
        case 0: return proper ? OperationKind::Rotation3 : OperationKind::Rotoinversion3;
        case 1: return proper ? OperationKind::Rotation4 : OperationKind::Rotoinversion4;
        case 2: return proper ? OperationKind::Rotation6 : OperationKind::Rotoinversion6;
        default: throw std::logic_error("ferroic: not a crystallographic operation");
    }
}

// A sense of 0 adds no sign, so 1, -1, 2 and m stay bare.
std::string kindAndSense(const ElementGeometry& g) {
    std::string s(kindSymbol(g.kind));
    if (g.sense > 0) s += '+';
    if (g.sense < 0) s += '-';
    return s;
}

}  // namespace

std::string_view kindSymbol(OperationKind k) {
    switch (k) {
        case OperationKind::Identity: return "1";
        case OperationKind::Inversion: return "-1";
        case OperationKind::Mirror: return "m";
        case OperationKind::Rotation2: return "2";
        case OperationKind::Rotation3: return "3";
        case OperationKind::Rotation4: return "4";
        case OperationKind::Rotation6: return "6";
        case OperationKind::Rotoinversion3: return "-3";
        case OperationKind::Rotoinversion4: return "-4";
        case OperationKind::Rotoinversion6: return "-6";
    }
    return "";
}

ElementGeometry elementGeometry(Family f, ElementNo e) {
    const Mat3& w = matrixOf(f, e);
    const Int det = determinant(w);
    // As det is 1 or -1, this leaves a proper W alone and turns an improper one into -W.
    const Mat3 rotation = scale(det, w);
    ElementGeometry g;
    g.kind = kindOf(det, trace(rotation));
    switch (g.kind) {
        case OperationKind::Identity:
        case OperationKind::Inversion: return g;
        case OperationKind::Mirror:
            // h W = -h: h spans the kernel of (W + 1)^T.
            g.plane = conventionalPlane(kernelLine(transpose(add(w, kIdentity3))));
            return g;
        default: break;
    }
    // The sense below is relative to this direction as written: reversing the axis would flip the
    // sign, so the axis must be final first.
    g.axis = conventionalDirection(kernelLine(subtract(rotation, kIdentity3)));
    // A twofold turn keeps R x in the plane of the axis and x, so its triple product is zero and
    // it has no sense.
    if (g.kind != OperationKind::Rotation2) {
        // At most one basis vector is parallel to the axis, so the second try at the latest
        // succeeds. For 4+ along [0 0 1], x = [1 0 0] goes to [0 1 0], the product is 1 and the
        // sense +1.
        for (const Vec3& x : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
            if (isZero(cross(g.axis, x))) continue;
            g.sense = dot(g.axis, cross(x, multiply(rotation, x))) > 0 ? 1 : -1;
            break;
        }
    }
    return g;
}

std::string geometryText(const ElementGeometry& g) {
    std::string s = kindAndSense(g);
    if (g.kind == OperationKind::Mirror) return s + ' ' + planeText(g.plane);
    // A zero axis here means identity or inversion, whose symbol stands alone.
    if (!isZero(g.axis)) return s + ' ' + directionText(g.axis);
    return s;
}

std::string geometryTextFourIndex(const ElementGeometry& g) {
    std::string s = kindAndSense(g);
    if (g.kind == OperationKind::Mirror) return s + ' ' + planeText(bravaisMillerIndices(g.plane));
    if (!isZero(g.axis)) return s + ' ' + directionText(weberIndices(g.axis));
    return s;
}

std::string geometryTextOf(Family f, const ElementGeometry& g) {
    return f == Family::Hexagonal ? geometryTextFourIndex(g) : geometryText(g);
}

std::string reflectionAction(Family f, ElementNo e) {
    // Component i of (h k l) W^-1 is sum_j h_j (W^-1)_ji, row i of the reflection matrix.
    const Mat3 m = reflectionMatrix(f, e);
    constexpr char letters[3] = {'h', 'k', 'l'};
    std::string out;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out += ',';
        bool first = true;
        for (int j = 0; j < 3; ++j) {
            const Int c = m[i][j];
            if (c == 0) continue;
            if (c < 0)
                out += '-';
            else if (!first)
                out += '+';
            // A coefficient of 1 or -1 is left unwritten: the row (1, 1, 0) gives "h+k", and (0,
            // -1, 0) gives "-k".
            if (c > 1 || c < -1) out += std::to_string(c < 0 ? -c : c);
            out += letters[j];
            first = false;
        }
        if (first) out += '0';
    }
    return out;
}

// The reference stays valid until the program's static objects are destroyed. Numbers start at 1,
// hence the shift by one.
const OperationDescription& describe(Family f, ElementNo e) {
    using Descriptions = std::array<OperationDescription, kMaxElements>;
    auto build = [](Family f) {
        Descriptions all{};
        for (int n = 1; n <= elementCount(f); ++n) {
            OperationDescription& d = all[static_cast<std::size_t>(n - 1)];
            d.geometry = elementGeometry(f, ElementNo{n});
            d.geometryText = geometryText(d.geometry);
            d.displayText = geometryTextOf(f, d.geometry);
            d.hkl = reflectionAction(f, ElementNo{n});
            d.hklMatrix = reflectionMatrix(f, ElementNo{n});
            d.shelxlTwin = shelxlTwinCard(d.hklMatrix);
        }
        return all;
    };
    static const Descriptions cubic = build(Family::Cubic);
    static const Descriptions hexagonal = build(Family::Hexagonal);
    return (f == Family::Cubic ? cubic : hexagonal)[static_cast<std::size_t>(e.value() - 1)];
}

}  // namespace orv::ferroic
