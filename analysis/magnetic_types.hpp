// The 122 types of magnetic point groups, their numbers N1.N2.N3 and symbols, and the
// symbols of a subgroup of G1' in G's orientation.
//
// The types of one point group N1 are the ordinary group (N1.1), the grey group (N1.2) and the
// black-white groups G(H) (N1.3 on), one for each type of an index-2 subgroup H: two such H
// of one type are related by an orthogonal map that keeps G (mx my mz and mxy mx-y mz of
// 4/mmm by the 45-degree rotation about z), so the pair of types (G, H) names a black-white
// type. N3 runs from 1 to 122 through the whole list, in the order of Litvin's
// tables that magCIF's point-group numbers follow (docs/physics.md).
//
// Symbols. The type symbol is International Tables' short symbol with a prime after each
// operation that occurs only combined with 1' ("4/mm'm'", "-6'm2'", "m'-3'm'"), and "1'"
// appended for a grey group ("4/mmm1'", "11'"). The oriented symbol of a subgroup of G1' is the
// oriented symbol of K, its operations, with the prime right after the kind of each component
// whose operation occurs in F only with 1' and before its direction ("4z/mz m'x m'xy",
// "2'x'/mx'"), and "1'" appended without a blank for a grey group ("4z/mz mx mxy1'"). The
// cubic groups keep their positions: m-3m is mx -3p mxy, m-3 mx -3p, 432 4z 3p 2xy, -43m
// -4z 3p mxy, 23 2z 3p. The Schoenflies symbol is K's for an ordinary group, with "1'" for a
// grey one, and K(H) with both oriented for a black-white one ("D4h(z,x)(C4h(z))", "Ci(C1)").
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "analysis/magnetic_group.hpp"
#include "tables/tables.hpp"

namespace orv {

struct MagneticType {
    PointGroupNo pointGroup;  // N1: the type of K
    int inPointGroup = 0;     // N2: 1 ordinary, 2 grey, 3... black-white
    int number = 0;           // N3: 1..122
    MagneticKind kind = MagneticKind::Ordinary;
    PointGroupNo unprimed;  // the type of H (of K when not black-white)
    // The primed symbol of a black-white type; the others' come from the tables.
    std::string_view blackWhiteSymbol;
};

inline constexpr int kMagneticTypes = 122;

// The 122 types in the order of their numbers N3.
std::span<const MagneticType> magneticTypes();
// "15.7.59".
std::string magneticTypeNumber(const MagneticType& m);
// "4/mm'm'", "4/mmm1'", "4/mmm"; Schoenflies "D4h(C4h)", "D4h1'", "D4h".
std::string magneticTypeSymbol(const Tables& t, const MagneticType& m, Notation n);

// The type of a subgroup of G1'. Throws AnalysisError (Data) when K or H is none of the 32
// types, or (K, H) none of the 58 black-white pairs.
const MagneticType& magneticTypeOf(const Tables& t, PointGroupNo g, const MagneticSubgroup& s);

// The group of a type in the standard orientation of its point group N1: G, G1', or G(H)
// with H the first subgroup of G's list whose G(H) reads, without its directions, as the type
// symbol ("m'x my mz" for m'mm, not "mx my m'z"), so that a drawing of it follows the symbol.
MagneticSubgroup representativeOf(const Tables& t, const MagneticType& m);
// An oriented International symbol without its directions: "4z/mz m'x m'xy" -> "4/mm'm'",
// "2'x'/mx'" -> "2'/m".
std::string withoutDirections(std::string_view oriented);

// The oriented symbols of G itself (International "6z/mz mx my", Schoenflies "D6h(z,x)") and
// of a group of G's list, as G's standard orientation writes them.
std::string orientedSymbol(const Tables& t, PointGroupNo g, const GroupOfG& k, Notation n);
// The symbol of a subgroup of G1' in G's orientation, as described above.
std::string magneticSymbol(const Tables& t, PointGroupNo g, const MagneticSubgroup& s, Notation n);
// An element as the symbols write it: the International symbol of its operation with a prime
// after the kind when it is combined with 1': "4'z", "m'x", "-1'", and 1' itself "1'".
std::string magneticElementSymbol(const Tables& t, Family f, MagneticElement x);
// G1' itself: "m-3m1'", "Oh1'".
std::string greySymbol(const Tables& t, PointGroupNo g, Notation n);

}  // namespace orv
