// How the tables and pages of the front ends write what tells the two states of a pair apart
// and the walls along which they meet.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/ferroic_properties.hpp"

namespace orv::frontend {

// The tensors in which the two states differ, written by `name` (ferroic::tensorName or
// ferroic::tensorSymbol) and joined by `separator`; empty when they differ in none.
template <class Tensor, std::size_t N>
std::string differsText(const std::array<bool, N>& differs, const std::array<Tensor, N>& tensors,
                        std::string_view separator, std::string_view (*name)(Tensor)) {
    std::string s;
    for (std::size_t k = 0; k < N; ++k) {
        if (!differs[k]) continue;
        if (!s.empty()) s += separator;
        s += name(tensors[k]);
    }
    return s;
}
inline std::string differsText(const FerroicPair& p, std::string_view separator,
                               std::string_view (*name)(ferroic::Tensor)) {
    return differsText(p.differs, ferroic::kTensors, separator, name);
}

// "merohedral", "pseudo-merohedral", or "non-transposable" for a pair without a twin law.
inline std::string_view twinText(const FerroicPair& p) {
    return p.twin ? twinKindName(*p.twin) : std::string_view("non-transposable");
}

// "any" when the two states have the same strain, "none" when no wall is compatible, else the
// walls joined by `separator`: "W (1 0 -1) charged", "W (1 1 0)" (a pair that is not
// ferroelectric), "S"; `plane` writes the normal of a W wall.
template <class PlaneText>
std::string wallsText(const ferroic::PairWalls& walls, std::string_view separator, PlaneText plane) {
    if (!walls.ferroelastic) return "any";
    if (walls.walls.empty()) return "none";
    std::string s;
    for (const ferroic::Wall& w : walls.walls) {
        if (!s.empty()) s += separator;
        if (w.kind == ferroic::WallKind::S) {
            s += 'S';
        } else {
            s += "W ";
            s += plane(w.normal);
        }
        if (w.neutral) s += *w.neutral ? " neutral" : " charged";
    }
    return s;
}
template <class PlaneText>
std::string wallsText(const FerroicPair& p, std::string_view separator, PlaneText plane) {
    return wallsText(p.walls, separator, plane);
}

// For a pair that meets along any wall and whose polarization changes lie on one line:
// " (neutral in zone [0 0 1])", the walls that contain that line being the neutral ones;
// `direction` writes it. Empty for every other pair.
template <class DirectionText>
std::string neutralZoneText(const FerroicPair& p, DirectionText direction) {
    if (p.walls.ferroelastic || ferroic::isZero(p.walls.neutralZone)) return {};
    return " (neutral in zone " + direction(p.walls.neutralZone) + ")";
}

}  // namespace orv::frontend
