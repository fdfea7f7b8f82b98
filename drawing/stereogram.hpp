// Stereograms of a descent G > F as SVG text, drawn as International Tables Vol. A draws the
// point groups: the stereographic projection of the upper hemisphere on the plane normal to z,
// x (a1 in the hexagonal family) to the right, y up.
//
//  - SymmetryElements: G's axes by their graphical symbols (2 lens, 3 triangle, 4 square, 6
//    hexagon, -3 triangle with an open circle, -4 square with a lens, -6 hexagon with a
//    triangle), the centre of symmetry as a small open circle in the middle, mirrors as heavy
//    great circles (the primitive circle heavy for a mirror normal to z). An axis in the
//    projection plane has its symbol at both ends on the primitive, an inclined one at its upper
//    end. What F keeps is drawn in one colour, what G loses in F in another; an axis that F
//    keeps in part shows G's symbol in the second colour with F's inside it in the first.
//  - GeneralPositions: one mark for each element g of G at g·p, filled above the projection
//    plane and open (larger) below it, so that two at one point show as ITA's dot in a circle,
//    in the mark of the domain state S(i) of g's coset (stateMark), with the legend S(1) ...
//    S(n).
//  - DomainStates: the polarization direction of each state (of a magnetic descent: its
//    magnetization) as a labelled pole (a dot above, a circle below, a dot in a circle for one
//    of each at one point, labelled "above / below"), and W walls as great circles, neutral ones
//    solid, charged ones dashed, listed with their Miller indices in the legend. Labels are set
//    clear of the lines and of each other.
//
// The geometry is the analyses' (symmetry_elements.hpp, general_positions.hpp, exact
// integer vectors); only the drawing coordinates are floating point. The picture has one size
// (90 mm x 117.5 mm, two fit side by side on A4) and symbols of one size for every group.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/descent.hpp"
#include "analysis/exact_arithmetic.hpp"
#include "analysis/ferroic_properties.hpp"
#include "analysis/magnetic_ferroic.hpp"
#include "analysis/magnetic_group.hpp"

namespace orv {

enum class StereogramKind : std::int8_t { SymmetryElements, GeneralPositions, DomainStates };
// "elements", "positions", "states".
std::string_view stereogramKindName(StereogramKind k);

// The vector whose direction in each state the poles of a DomainStates stereogram show.
enum class PoleVector : std::int8_t { Polarization, Magnetization };

struct StereogramOptions {
    Notation notation = Notation::International;
    // DomainStates: the direction of `poleVector` in every state S(i), i = 1..[G:F], in the
    // family's axes; empty when the states have no single direction of it (dim V^F != 1).
    std::vector<ferroic::Vec3> poles;
    PoleVector poleVector = PoleVector::Polarization;
    // DomainStates: the W walls of the pair {S(1), S(wallPair)}, with their verdict on charge.
    std::vector<ferroic::Wall> walls;
    StateNo wallPair;
};

// The stereogram of a descent analysed at least to its cosets.
std::string stereogram(const Tables& t, const Descent& d, StereogramKind kind, const StereogramOptions& options = {});
// The options that draw what the ferroic properties say: the poles of the states'
// polarization and, when `wallPair` is valid, the W walls of the class of {S(1),S(wallPair)}.
StereogramOptions stereogramOptions(const FerroicProperties& a, Notation n, StateNo wallPair = {});
// The stereogram of G alone (SymmetryElements or GeneralPositions), in the ink of ITA.
std::string groupStereogram(const Tables& t, PointGroupNo g, StereogramKind kind, Notation n);
// G's symmetry elements in a small square picture (40 mm), the primitive circle and the
// symbols only: no text, which would be too small to read.
std::string groupThumbnail(const Tables& t, PointGroupNo g, Notation n);

// The stereogram of a magnetic group of family f (a subgroup of a grey group G1', or one of the
// 122): SymmetryElements, the symmetry elements of its operations, those that occur in it only
// combined with 1' in a second colour (an axis primed in part, as 4' with its unprimed 2, shows
// the primed symbol with the unprimed one inside); GeneralPositions, the image of the general
// point under each element, those combined with 1' (the time-reversed positions) in the second
// colour, ringed where the point is taken both ways (a grey group). The legend names both
// colours; `title` heads the picture.
std::string magneticStereogram(const Tables& t, Family f, MagneticSet group, StereogramKind kind,
                               std::string_view title, Notation n);
// The symmetry elements of a magnetic group as groupThumbnail draws G's, those only combined
// with 1' in the second colour; no text.
std::string magneticThumbnail(Family f, MagneticSet group, std::string_view title);
// The DomainStates stereogram of a magnetic descent G1' > F, as a descent's: G's mirrors as
// guides, the poles and walls of `options`, `title` heading it.
std::string magneticStatesStereogram(const Tables& t, const MagneticDescent& d, std::string_view title,
                                     const StereogramOptions& options);
// Its options: the poles of the states' magnetization where F allows one direction of M, else
// of their polarization where F allows one of P, else none; when `wallPair` is valid, the W
// walls of the class of {S(1),S(wallPair)} (those of G > K, strain being time-even).
StereogramOptions magneticStereogramOptions(const MagneticFerroicProperties& p, Notation n, StateNo wallPair = {});

// How the marks of the domain states are told apart: by colour, and where a descent has more
// states than colours, by shape as well.
enum class MarkShape : std::int8_t { Circle, Square, Triangle, Diamond, InvertedTriangle, Cross };
inline constexpr int kStateColours = 8;
inline constexpr int kMarkShapes = 6;  // kStateColours * kMarkShapes >= 48, the most states
struct StateMark {
    std::string_view colour;  // #rrggbb
    MarkShape shape = MarkShape::Circle;
    friend bool operator==(const StateMark&, const StateMark&) = default;
};
// The mark of domain state i of n: the i-th colour of a palette of kStateColours that stay
// apart at page size and for the common colour-vision deficiencies, cycled; circles up to
// kStateColours states, beyond that the shape changes with each cycle of the colours, so that
// all n marks differ (n <= 48).
StateMark stateMark(int i, int n);
std::string_view markShapeName(MarkShape s);

}  // namespace orv
