#include "analysis/oriented_symbol.hpp"

#include <algorithm>
#include <vector>

#include "analysis/aizu_classification.hpp"
#include "analysis/element_geometry.hpp"
#include "analysis/element_products.hpp"

namespace orv::ferroic {

namespace {

using DirectionSet = std::vector<Vec3>;

const std::vector<DirectionSet>& symmetryDirections(PointGroupNo gType) {
    static const std::vector<DirectionSet> cubic = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
        {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}},
        {{1, -1, 0}, {1, 1, 0}, {0, 1, -1}, {0, 1, 1}, {-1, 0, 1}, {1, 0, 1}},
    };
    static const std::vector<DirectionSet> tetragonal = {
        {{0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}}, {{1, -1, 0}, {1, 1, 0}}};
    static const std::vector<DirectionSet> hexagonal = {
        {{0, 0, 1}}, {{1, 0, 0}, {0, 1, 0}, {-1, -1, 0}}, {{1, -1, 0}, {1, 2, 0}, {-2, -1, 0}}};
    static const std::vector<DirectionSet> orthorhombic = {{{1, 0, 0}}, {{0, 1, 0}}, {{0, 0, 1}}};
    static const std::vector<DirectionSet> triclinic = {};
    const int n = gType.value();
    if (n >= 28) return cubic;
    if (n >= 16) return hexagonal;
    if (n >= 9) return tetragonal;
    if (n >= 3) return orthorhombic;
    return triclinic;
}

// The symmetry F has along d.
std::string symbolAlong(Family f, ElementSet fSet, const Vec3& d, bool fullTwoOverM) {
    bool rotation[7] = {}, rotoinversion[7] = {}, mirror = false;
    for (ElementNo e : fSet) {
        const Mat3& w = matrixOf(f, e);
        const Int det = determinant(w);
        if (multiply(scale(det, w), d) != d) continue;
        switch (elementGeometry(f, e).kind) {
            case OperationKind::Rotation2: rotation[2] = true; break;
            case OperationKind::Rotation3: rotation[3] = true; break;
            case OperationKind::Rotation4: rotation[4] = true; break;
            case OperationKind::Rotation6: rotation[6] = true; break;
            case OperationKind::Mirror: mirror = true; break;
            case OperationKind::Rotoinversion3: rotoinversion[3] = true; break;
            case OperationKind::Rotoinversion4: rotoinversion[4] = true; break;
            case OperationKind::Rotoinversion6: rotoinversion[6] = true; break;
            case OperationKind::Identity:
            case OperationKind::Inversion: break;
        }
    }
    if (rotation[6]) return mirror ? "6/m" : "6";
    if (rotation[4]) return mirror ? "4/m" : "4";
    if (rotoinversion[4]) return "-4";
    if (rotoinversion[6]) return "-6";
    if (rotation[3]) return rotoinversion[3] ? "-3" : "3";
    if (rotation[2]) return !mirror ? "2" : fullTwoOverM ? "2/m" : "m";
    return mirror ? "m" : "";
}

// True when an element of F maps the line of a onto the line of b.
bool equivalent(Family f, ElementSet fSet, const Vec3& a, const Vec3& b) {
    for (ElementNo e : fSet) {
        const Vec3 image = multiply(matrixOf(f, e), a);
        if (image == b || image == negated(b)) return true;
    }
    return false;
}

}  // namespace

std::string orientedSymbol(Family f, PointGroupNo gType, ElementSet fSet) {
    const bool fullTwoOverM = pointGroupType(f, fSet) == PointGroupNo{5};
    const std::vector<DirectionSet>& sets = symmetryDirections(gType);
    std::string out;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        std::vector<std::string> symbols;
        std::vector<Vec3> written;
        for (const Vec3& d : sets[k]) {
            std::string s = symbolAlong(f, fSet, d, fullTwoOverM);
            if (s.empty()) continue;
            bool seen = false;
            for (const Vec3& w : written) seen = seen || equivalent(f, fSet, w, d);
            if (seen) continue;
            written.push_back(d);
            symbols.push_back(std::move(s));
        }
        // G's threefold axes permute the cube axes, so their place records F's symmetry along
        // them, not which axis holds which: it is written as F's own symbol reads, a fourfold
        // or -4 axis first (4m, -42, 4/mm), else the mirrors before the twofold axes (mm2).
        if (gType.value() >= 28 && k == 0) {
            auto rank = [](const std::string& s) { return s.find('4') != std::string::npos ? 0 : s == "m" ? 1 : 2; };
            std::stable_sort(symbols.begin(), symbols.end(),
                             [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
        }
        std::string place;
        for (const std::string& s : symbols) place += s;
        out += place.empty() ? "." : place;
    }
    return out;
}

}  // namespace orv::ferroic
