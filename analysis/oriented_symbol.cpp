#include "analysis/oriented_symbol.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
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

// The kinds that a symbol writes along a direction.
enum class Kind : std::uint8_t { Two, Three, Four, Six, Mirror, Bar3, Bar4, Bar6 };
constexpr std::size_t kKinds = 8;

std::optional<Kind> kindOf(OperationKind k) {
    switch (k) {
        case OperationKind::Rotation2: return Kind::Two;
        case OperationKind::Rotation3: return Kind::Three;
        case OperationKind::Rotation4: return Kind::Four;
        case OperationKind::Rotation6: return Kind::Six;
        case OperationKind::Mirror: return Kind::Mirror;
        case OperationKind::Rotoinversion3: return Kind::Bar3;
        case OperationKind::Rotoinversion4: return Kind::Bar4;
        case OperationKind::Rotoinversion6: return Kind::Bar6;
        case OperationKind::Identity:
        case OperationKind::Inversion: break;
    }
    return std::nullopt;
}

// The symmetry F has along d. An operation that F holds only combined with 1' primes its
// kind; the elements of one kind along d carry 1' alike (4 and 4^3, -3 and -3^5 are odd
// powers of each other, and a threefold rotation, the square of its inverse, never does).
std::string symbolAlong(Family f, MagneticSet fSet, const Vec3& d, PointGroupNo fType) {
    std::array<bool, kKinds> has{}, primed{};
    for (ElementNo e : fSet.operations()) {
        const Mat3& w = matrixOf(f, e);
        const Int det = determinant(w);
        if (multiply(scale(det, w), d) != d) continue;
        const std::optional<Kind> k = kindOf(elementGeometry(f, e).kind);
        if (!k) continue;
        const auto i = static_cast<std::size_t>(*k);
        has[i] = true;
        primed[i] = primed[i] || !fSet.plain().contains(e);
    }
    auto holds = [&](Kind k) { return has[static_cast<std::size_t>(k)]; };
    // Built by appending: GCC 12 at -O3 misreads "/" + std::string as an overlapping copy.
    auto write = [&](Kind k, std::string_view symbol) {
        std::string s(symbol);
        if (primed[static_cast<std::size_t>(k)]) s += '\'';
        return s;
    };
    std::string overM;
    if (holds(Kind::Mirror)) {
        overM += '/';
        overM += write(Kind::Mirror, "m");
    }
    if (holds(Kind::Six)) return write(Kind::Six, "6") + overM;
    // m-3m writes its 4/m along the cube axes m, as the short symbols do.
    if (holds(Kind::Four)) {
        return holds(Kind::Mirror) && fType == PointGroupNo{32} ? write(Kind::Mirror, "m")
                                                                : write(Kind::Four, "4") + overM;
    }
    if (holds(Kind::Bar4)) return write(Kind::Bar4, "-4");
    if (holds(Kind::Bar6)) return write(Kind::Bar6, "-6");
    if (holds(Kind::Three)) return holds(Kind::Bar3) ? write(Kind::Bar3, "-3") : write(Kind::Three, "3");
    if (holds(Kind::Two)) {
        if (!holds(Kind::Mirror)) return write(Kind::Two, "2");
        return fType == PointGroupNo{5} ? write(Kind::Two, "2") + overM : write(Kind::Mirror, "m");
    }
    return holds(Kind::Mirror) ? write(Kind::Mirror, "m") : "";
}

// True when an element of F maps the line of a onto the line of b.
bool equivalent(Family f, ElementSet fSet, const Vec3& a, const Vec3& b) {
    for (ElementNo e : fSet) {
        const Vec3 image = multiply(matrixOf(f, e), a);
        if (image == b || image == negated(b)) return true;
    }
    return false;
}

// 1 or -1, for a group with no symmetry direction.
std::string withoutDirections(Family f, MagneticSet fSet) {
    for (ElementNo e : fSet.operations())
        if (elementGeometry(f, e).kind == OperationKind::Inversion) return fSet.plain().contains(e) ? "-1" : "-1'";
    return "1";
}

}  // namespace

std::string orientedSymbol(Family f, PointGroupNo gType, MagneticSet fSet) {
    const ElementSet operations = fSet.operations();
    const PointGroupNo fType = pointGroupType(f, operations);
    const std::vector<DirectionSet>& sets = symmetryDirections(gType);
    std::vector<std::string> places;
    for (std::size_t k = 0; k < sets.size(); ++k) {
        std::vector<std::string> symbols;
        std::vector<Vec3> written;
        for (const Vec3& d : sets[k]) {
            std::string s = symbolAlong(f, fSet, d, fType);
            if (s.empty()) continue;
            bool seen = false;
            for (const Vec3& w : written) seen = seen || equivalent(f, operations, w, d);
            if (seen) continue;
            written.push_back(d);
            symbols.push_back(std::move(s));
        }
        // G's threefold axes permute the cube axes, so their place records F's symmetry along
        // them, not which axis holds which: it is written as F's own symbol reads, a fourfold
        // or -4 axis first (4m, -42, 4/mm), else the mirrors before the twofold axes (mm2),
        // and among one kind the primed first (m'm2', 2'2'2, m'mm), as the type symbols.
        if (gType.value() >= 28 && k == 0) {
            auto rank = [](const std::string& s) {
                const int kind = s.find('4') != std::string::npos ? 0 : s[0] == 'm' ? 1 : 2;
                return 2 * kind + (s.find('\'') != std::string::npos ? 0 : 1);
            };
            std::stable_sort(symbols.begin(), symbols.end(),
                             [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
        }
        std::string place;
        for (const std::string& s : symbols) place += s;
        places.push_back(std::move(place));
    }
    // The dots at the end say nothing that the number of places would not.
    while (!places.empty() && places.back().empty()) places.pop_back();
    std::string out;
    for (const std::string& p : places) out += p.empty() ? "." : p;
    if (out.empty()) out = withoutDirections(f, fSet);
    if (fSet.primed().contains(ElementNo{1})) out += "1'";
    return out;
}

}  // namespace orv::ferroic
