#include "drawing/stereogram.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "analysis/crystal_directions.hpp"
#include "analysis/element_products.hpp"
#include "analysis/general_positions.hpp"
#include "analysis/symmetry_elements.hpp"
#include "drawing/label_placement.hpp"
#include "drawing/svg_writer.hpp"

namespace orv {

namespace {

using ferroic::Vec3;
using svg::number;

// The canvas, in user units of 0.25 mm.
constexpr double kWidth = 360, kHeight = 470;
constexpr double kCx = 180, kCy = 206, kR = 140;
constexpr double kMmPerUnit = 0.25;
constexpr double kLegendTop = 368;
constexpr double kStatesLegendTop = 378;  // below the room for the labels of poles at the bottom
constexpr double kSymbolScale = 1.3;

constexpr std::string_view kKept = "#1f5fbf";  // what F keeps
constexpr std::string_view kLost = "#d0342c";  // what G loses in F
constexpr std::string_view kInk = "#111111";   // G alone
constexpr std::string_view kFaint = "#b8b8b8";
// A magnetic group's operations that occur only combined with 1', and its time-reversed
// positions: a violet apart from the ink, the states' palette and the walls' colours, also for
// the common colour-vision deficiencies (the magenta of charged walls would be taken for it).
constexpr std::string_view kPrimed = "#7700ee";
// W walls: neutral ones solid, charged ones dashed, and those of a pair whose states do not
// differ in P (no verdict) dotted, so that the line tells them apart without its colour.
constexpr std::string_view kNeutralWall = "#1b8a3a";
constexpr std::string_view kChargedWall = "#c2185b";
constexpr std::string_view kPlainWall = "#555555";

// The two inks of a symmetry element in a descent: what the smaller group keeps, what it lacks
// (in a magnetic group: the operations alone, those only combined with 1').
struct Inks {
    std::string_view kept = kKept;
    std::string_view lost = kLost;
};

using drawing::Point;

struct Direction {
    double x = 0, y = 0, z = 0;
};

Direction unit(Direction d) {
    const double n = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    return {d.x / n, d.y / n, d.z / n};
}

// A direction of the family's axes in Cartesian axes: x along a1, y in the a1 a2 plane; the
// hexagonal c is drawn as long as a (c/a enters only the drawing of inclined directions).
Direction cartesian(Family f, const Vec3& v) {
    const double u = static_cast<double>(v[0]), w = static_cast<double>(v[1]), z = static_cast<double>(v[2]);
    if (f == Family::Cubic) return unit({u, w, z});
    return unit({u - w / 2.0, w * std::numbers::sqrt3 / 2.0, z});
}

Direction cross(const Direction& a, const Direction& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// The stereographic projection of a unit direction of the upper hemisphere (z >= 0); a
// direction below is drawn where its mirror image in the projection plane falls.
Point screen(Direction d) {
    const double z = std::abs(d.z);
    return {kCx + kR * d.x / (1.0 + z), kCy - kR * d.y / (1.0 + z)};
}

Point screenOf(Family f, const Vec3& v) { return screen(cartesian(f, v)); }

bool atCentre(const Point& p) { return std::abs(p.x - kCx) < 1e-6 && std::abs(p.y - kCy) < 1e-6; }

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

std::string translate(const Point& p, double angle = 0.0, double scale = 1.0) {
    std::string s = "translate(" + number(p.x) + " " + number(p.y) + ")";
    if (number(angle) != "0") s += " rotate(" + number(angle) + ")";
    if (scale != 1.0) s += " scale(" + number(scale) + ")";
    return s;
}

// ---- great circles

// The Cartesian unit normal of the plane (h k l): the cross product of two of its directions.
Direction planeNormal(Family f, const Vec3& h) {
    const Vec3 candidates[3] = {{h[1], -h[0], 0}, {h[2], 0, -h[0]}, {0, h[2], -h[1]}};
    std::vector<Direction> in;
    for (const Vec3& c : candidates) {
        if (ferroic::isZero(c)) continue;
        if (!in.empty()) {
            const Direction n = cross(in.front(), cartesian(f, c));
            if (n.x * n.x + n.y * n.y + n.z * n.z > 1e-12) return unit(n);
            continue;
        }
        in.push_back(cartesian(f, c));
    }
    return {0, 0, 1};
}

// The trace of the plane (h k l) on the upper hemisphere as an SVG shape: the primitive
// circle for (0 0 l), a diameter for a plane through z, else a circular arc between two
// opposite points of the primitive.
void greatCircle(svg::Writer& w, Family f, const Vec3& h, svg::Attributes style) {
    std::string d;
    if (h[0] == 0 && h[1] == 0) {
        w.open("g", style);
        w.element("circle", {{"cx", number(kCx)}, {"cy", number(kCy)}, {"r", number(kR)}, {"fill", "none"}});
        w.close();
        return;
    }
    Direction n = planeNormal(f, h);
    if (n.z < 0) n = {-n.x, -n.y, -n.z};
    const Direction along = unit({-n.y, n.x, 0});
    const Point a = screen(along), b = screen({-along.x, -along.y, 0});
    if (h[2] == 0) {
        d = "M " + number(a.x) + " " + number(a.y) + " L " + number(b.x) + " " + number(b.y);
    } else {
        // The highest direction of the plane fixes the side of the arc.
        const Direction top = unit({-n.z * n.x, -n.z * n.y, 1.0 - n.z * n.z});
        const Point m = screen(top);
        const double turn = (b.x - a.x) * (m.y - a.y) - (b.y - a.y) * (m.x - a.x);
        const double radius = kR / n.z;
        d = "M " + number(a.x) + " " + number(a.y) + " A " + number(radius) + " " + number(radius) + " 0 0 " +
            (turn < 0 ? "1" : "0") + " " + number(b.x) + " " + number(b.y);
    }
    w.open("g", style);
    w.element("path", {{"d", d}, {"fill", "none"}});
    w.close();
}

// The trace of the plane (h k l) on the upper hemisphere as a polyline, for keeping labels off
// it: the half of the great circle with z >= 0, projected (the whole primitive for (0 0 l)).
std::vector<Point> greatCirclePoints(Family f, const Vec3& h) {
    constexpr int kSteps = 72;  // 5 degrees: the chord strays under 0.14 units from the circle
    const Direction n = h[0] == 0 && h[1] == 0 ? Direction{0, 0, 1} : planeNormal(f, h);
    const Direction a = std::abs(n.z) > 1 - 1e-12 ? Direction{1, 0, 0} : unit({-n.y, n.x, 0});
    const Direction b = cross(n, a);
    static const std::array<std::pair<double, double>, kSteps + 1> kTurn = [] {
        std::array<std::pair<double, double>, kSteps + 1> c{};
        for (int i = 0; i <= kSteps; ++i)
            c[static_cast<std::size_t>(i)] = {std::cos(2 * std::numbers::pi * i / kSteps),
                                              std::sin(2 * std::numbers::pi * i / kSteps)};
        return c;
    }();
    std::vector<Point> points;
    for (const auto& [cos, sin] : kTurn) {
        const Direction d{cos * a.x + sin * b.x, cos * a.y + sin * b.y, cos * a.z + sin * b.z};
        if (d.z < -1e-9) {
            if (points.size() > 1) break;  // the upper half is one run
            points.clear();
            continue;
        }
        points.push_back(screen(d));
    }
    return points;
}

// ---- axis symbols

// Each symbol is drawn about the origin with its reference direction along +x: the long axis
// of the lens, a vertex of the triangle and of the hexagon, the middle of a side of the square.
constexpr std::string_view kLens = "M -8 0 Q 0 -7 8 0 Q 0 7 -8 0 Z";
constexpr std::string_view kTriangle = "M 8 0 L -4 6.93 L -4 -6.93 Z";
constexpr std::string_view kBigTriangle = "M 9 0 L -4.5 7.79 L -4.5 -7.79 Z";
constexpr std::string_view kSquare = "M -6 -6 H 6 V 6 H -6 Z";
constexpr std::string_view kBigSquare = "M -6.5 -6.5 H 6.5 V 6.5 H -6.5 Z";
constexpr std::string_view kHexagon = "M 8 0 L 4 6.93 L -4 6.93 L -8 0 L -4 -6.93 L 4 -6.93 Z";
constexpr std::string_view kBigHexagon = "M 9 0 L 4.5 7.79 L -4.5 7.79 L -9 0 L -4.5 -7.79 L 4.5 -7.79 Z";
constexpr std::string_view kInnerLens = "M -4.6 0 Q 0 -4.2 4.6 0 Q 0 4.2 -4.6 0 Z";
constexpr std::string_view kInnerTriangle = "M 4.6 0 L -2.3 3.98 L -2.3 -3.98 Z";

void shape(svg::Writer& w, std::string_view path, std::string_view fill, double angle) {
    const bool white = fill == "#ffffff";
    std::string rotation = number(angle) == "0" ? "" : "rotate(" + number(angle) + ")";
    if (white) {
        w.element("path", {{"d", std::string(path)}, {"fill", std::string(fill)}, {"transform", rotation}});
    } else {
        w.element("path", {{"d", std::string(path)},
                           {"fill", std::string(fill)},
                           {"stroke", "#ffffff"},
                           {"stroke-width", "0.7"},
                           {"transform", rotation}});
    }
}

// The symbol about the origin: `angle` turns the reference direction of the lens, the
// triangle and the hexagon; squares keep their sides along `squareAngle`, the radius (along x
// and y at the centre), whatever the lens of -4 does.
void symbolShapes(svg::Writer& w, AxisSymbol s, std::string_view ink, double angle, double squareAngle) {
    switch (s) {
        case AxisSymbol::None: return;
        case AxisSymbol::Two: shape(w, kLens, ink, angle); return;
        case AxisSymbol::Three: shape(w, kTriangle, ink, angle); return;
        case AxisSymbol::Four: shape(w, kSquare, ink, squareAngle); return;
        case AxisSymbol::Six: shape(w, kHexagon, ink, angle); return;
        case AxisSymbol::BarThree:
            shape(w, kBigTriangle, ink, angle);
            w.element("circle", {{"r", "2.6"}, {"fill", "#ffffff"}});
            return;
        case AxisSymbol::BarFour:
            shape(w, kBigSquare, ink, squareAngle);
            shape(w, kInnerLens, "#ffffff", angle);
            return;
        case AxisSymbol::BarSix:
            shape(w, kBigHexagon, ink, angle);
            shape(w, kInnerTriangle, "#ffffff", angle);
            return;
    }
}

int symmetryOrder(AxisSymbol s) {
    switch (s) {
        case AxisSymbol::Two:
        case AxisSymbol::BarFour: return 2;  // the lens sets the symmetry of -4
        case AxisSymbol::Three:
        case AxisSymbol::BarThree:
        case AxisSymbol::BarSix: return 3;
        case AxisSymbol::Four: return 4;
        case AxisSymbol::Six: return 6;
        case AxisSymbol::None: return 1;
    }
    return 1;
}

// The screen angle (degrees, clockwise from +x) of the symbol's reference direction at the
// end `end` of an axis: along the trace of the symmetry plane through the axis when there is
// one, else radial (vertex up at the centre, and a lens along x there).
double symbolAngle(Family f, const Vec3& end, const SymmetryAxis& axis, const Point& at) {
    double angle = 0;
    const bool centre = atCentre(at);
    const bool lensLike = symmetryOrder(axis.symbol) == 2;
    if (!ferroic::isZero(axis.symmetryLine)) {
        Direction e = cartesian(f, end);
        Direction s = cartesian(f, axis.symmetryLine);
        if (s.z < 0) s = {-s.x, -s.y, -s.z};
        const double eps = 1e-3;
        const Point q = screen(unit({e.x + eps * s.x, e.y + eps * s.y, e.z + eps * s.z}));
        angle = degrees(std::atan2(q.y - at.y, q.x - at.x));
    } else if (centre) {
        angle = symmetryOrder(axis.symbol) == 3 ? -90.0 : 0.0;
    } else {
        angle = degrees(std::atan2(at.y - kCy, at.x - kCx));
    }
    if (lensLike && !centre) {
        // A lens is symmetric about its long and its short axis: lay it along the one nearer
        // the radius.
        const double radial = degrees(std::atan2(at.y - kCy, at.x - kCx));
        double off = std::fmod(std::abs(angle - radial), 180.0);
        if (off > 90.0) off = 180.0 - off;
        if (off > 45.0) angle += 90.0;
    }
    return angle;
}

void axisSymbol(svg::Writer& w, Family f, const SymmetryAxis& a, const Vec3& end, bool descent, const Inks& inks,
                double scale) {
    const Point at = screenOf(f, end);
    const double angle = symbolAngle(f, end, a, at);
    const double squareAngle = atCentre(at) ? 0.0 : degrees(std::atan2(at.y - kCy, at.x - kCx));
    const bool whole = !descent || a.kept == a.symbol;
    const std::string_view outer = !descent ? kInk : whole ? inks.kept : inks.lost;
    w.open("g", {{"class", "symbol"}, {"transform", translate(at, 0.0, scale)}});
    symbolShapes(w, a.symbol, outer, angle, squareAngle);
    if (!whole && a.kept != AxisSymbol::None) {
        w.open("g", {{"class", "kept"}, {"transform", "scale(0.62)"}});
        symbolShapes(w, a.kept, inks.kept, angle, squareAngle);
        w.close();
    }
    w.close();
}

// ---- the frame: title, primitive, axis labels

void frame(svg::Writer& w, Family f, std::string_view title, std::string_view subtitle) {
    w.text("title", {}, title);
    w.element("rect",
              {{"x", "0"}, {"y", "0"}, {"width", number(kWidth)}, {"height", number(kHeight)}, {"fill", "#ffffff"}});
    w.text("text",
           {{"x", number(kCx)},
            {"y", "18"},
            {"text-anchor", "middle"},
            {"font-family", "sans-serif"},
            {"font-size", "14"},
            {"font-weight", "bold"}},
           title);
    w.text("text",
           {{"x", number(kCx)},
            {"y", "34"},
            {"text-anchor", "middle"},
            {"font-family", "sans-serif"},
            {"font-size", "11"},
            {"fill", "#444444"}},
           subtitle);
    // The axes of the projection plane, outside the primitive.
    const bool hex = f == Family::Hexagonal;
    const std::string names[2] = {hex ? "a1" : "x", hex ? "a2" : "y"};
    const Vec3 axes[2] = {Vec3{1, 0, 0}, Vec3{0, 1, 0}};
    w.open("g", {{"class", "axes"},
                 {"font-family", "sans-serif"},
                 {"font-size", "10"},
                 {"fill", "#666666"},
                 {"text-anchor", "middle"}});
    for (int i = 0; i < 2; ++i) {
        const Direction c = cartesian(f, axes[i]);
        const Point p{kCx + (kR + 18) * c.x, kCy - (kR + 18) * c.y + 3.5};
        w.text("text", {{"x", number(p.x)}, {"y", number(p.y)}}, names[i]);
    }
    w.close();
}

void primitive(svg::Writer& w, std::string_view stroke, double width, std::string_view cls) {
    w.element("circle", {{"class", std::string(cls)},
                         {"cx", number(kCx)},
                         {"cy", number(kCy)},
                         {"r", number(kR)},
                         {"fill", "none"},
                         {"stroke", std::string(stroke)},
                         {"stroke-width", number(width)}});
}

void legendSwatch(svg::Writer& w, double x, double y, std::string_view colour, std::string_view label) {
    w.element(
        "rect",
        {{"x", number(x)}, {"y", number(y - 8)}, {"width", "14"}, {"height", "9"}, {"fill", std::string(colour)}});
    w.text("text", {{"x", number(x + 19)}, {"y", number(y)}}, label);
}

// ---- the three kinds

struct Names {
    std::string g, f;  // symbols in the chosen notation
};

// How heavy the symmetry elements are drawn: at page size, or larger for the index's small
// pictures, where the page's symbols would be specks.
struct ElementWeights {
    double symbolScale = kSymbolScale, mirror = 2.6, primitive = 1.0;
};

// The symmetry elements; their legend is the caller's.
void drawElements(svg::Writer& w, Family f, const SymmetryElements& s, bool descent, const Inks& inks = {},
                  const ElementWeights& weights = {}) {
    const bool mz = std::any_of(s.mirrors.begin(), s.mirrors.end(),
                                [](const SymmetryPlane& m) { return m.plane[0] == 0 && m.plane[1] == 0; });
    if (!mz) primitive(w, "#222222", weights.primitive, "primitive");
    w.open("g", {{"class", "mirrors"}, {"stroke-width", number(weights.mirror)}, {"stroke-linecap", "round"}});
    for (const SymmetryPlane& m : s.mirrors) {
        const std::string_view ink = !descent ? kInk : m.kept ? inks.kept : inks.lost;
        greatCircle(w, f, m.plane,
                    {{"class", std::string("mirror ") + (m.kept || !descent ? "kept" : "lost")},
                     {"data-plane", ferroic::displayPlane(f, m.plane)},
                     {"stroke", std::string(ink)}});
    }
    w.close();
    w.open("g", {{"class", "axes-of-symmetry"}});
    for (const SymmetryAxis& a : s.axes) {
        if (a.symbol == AxisSymbol::None) continue;
        w.open("g", {{"class", std::string("axis ") + (a.kept == a.symbol || !descent ? "kept" : "lost")},
                     {"data-symbol", std::string(axisSymbolText(a.symbol))},
                     {"data-kept", std::string(axisSymbolText(a.kept))},
                     {"data-direction", ferroic::displayDirection(f, a.direction)}});
        if (a.direction[2] == 0) {
            axisSymbol(w, f, a, a.direction, descent, inks, weights.symbolScale);
            axisSymbol(w, f, a, ferroic::negated(a.direction), descent, inks, weights.symbolScale);
        } else {
            axisSymbol(w, f, a, a.direction[2] > 0 ? a.direction : ferroic::negated(a.direction), descent, inks,
                       weights.symbolScale);
        }
        w.close();
    }
    w.close();
    if (s.centre) {
        const std::string_view ink = !descent ? kInk : s.centreKept ? inks.kept : inks.lost;
        w.element("circle", {{"class", std::string("centre ") + (s.centreKept || !descent ? "kept" : "lost")},
                             {"cx", number(kCx)},
                             {"cy", number(kCy)},
                             {"r", number(2.8 * weights.symbolScale / kSymbolScale)},
                             {"fill", "#ffffff"},
                             {"stroke", std::string(ink)},
                             {"stroke-width", number(1.3 * weights.symbolScale / kSymbolScale)}});
    }
}

void elementsLegend(svg::Writer& w, bool descent, const Names& names) {
    w.open("g", {{"class", "legend"}, {"font-family", "sans-serif"}, {"font-size", "11"}});
    if (descent) {
        legendSwatch(w, 24, kLegendTop, kKept, "symmetry elements of F = " + names.f);
        legendSwatch(w, 24, kLegendTop + 18, kLost, "those G = " + names.g + " loses in F");
        w.text("text", {{"x", "24"}, {"y", number(kLegendTop + 40)}, {"fill", "#444444"}, {"font-size", "10"}},
               "an axis F keeps in part: G's symbol with F's inside it");
    } else {
        legendSwatch(w, 24, kLegendTop, kInk, "symmetry elements of G = " + names.g);
    }
    w.close();
}

// The primitive and G's vertical and inclined mirrors, faint, for orientation.
void guides(svg::Writer& w, Family f, const SymmetryElements& s) {
    primitive(w, "#222222", 1.0, "primitive");
    w.open("g", {{"class", "guides"}, {"stroke", std::string(kFaint)}, {"stroke-width", "0.8"}});
    for (const SymmetryPlane& m : s.mirrors)
        if (m.plane[0] != 0 || m.plane[1] != 0) greatCircle(w, f, m.plane, {{"class", "guide"}});
    w.close();
}

// ---- marks of the states

// The outline of a state's mark about `at`, its size set by `r` (a circle's radius; the other
// shapes of about the same area), as SVG path data.
std::string markPath(MarkShape shape, Point at, double r) {
    struct Corner {
        double x, y;
    };
    static const std::vector<Corner> kSquare = {{-0.88, -0.88}, {0.88, -0.88}, {0.88, 0.88}, {-0.88, 0.88}};
    static const std::vector<Corner> kTriangle = {{0, -1.25}, {1.08, 0.62}, {-1.08, 0.62}};
    static const std::vector<Corner> kDiamond = {{0, -1.2}, {1.2, 0}, {0, 1.2}, {-1.2, 0}};
    static const std::vector<Corner> kInverted = {{0, 1.25}, {1.08, -0.62}, {-1.08, -0.62}};
    static const std::vector<Corner> kCross = {{-0.4, -1.15}, {0.4, -1.15}, {0.4, -0.4},   {1.15, -0.4},
                                               {1.15, 0.4},   {0.4, 0.4},   {0.4, 1.15},   {-0.4, 1.15},
                                               {-0.4, 0.4},   {-1.15, 0.4}, {-1.15, -0.4}, {-0.4, -0.4}};
    const std::vector<Corner>* corners = nullptr;
    switch (shape) {
        case MarkShape::Circle: {
            return "M " + number(at.x - r) + " " + number(at.y) + " a " + number(r) + " " + number(r) + " 0 1 0 " +
                   number(2 * r) + " 0 a " + number(r) + " " + number(r) + " 0 1 0 " + number(-2 * r) + " 0 Z";
        }
        case MarkShape::Square: corners = &kSquare; break;
        case MarkShape::Triangle: corners = &kTriangle; break;
        case MarkShape::Diamond: corners = &kDiamond; break;
        case MarkShape::InvertedTriangle: corners = &kInverted; break;
        case MarkShape::Cross: corners = &kCross; break;
    }
    std::string d;
    for (const Corner& c : *corners)
        d += (d.empty() ? "M " : " L ") + number(at.x + r * c.x) + " " + number(at.y + r * c.y);
    return d + " Z";
}

// Sizes of the marks: one above the plane fits inside one below at the same point, and both
// inside the ring of a time-reversed position.
constexpr double kAboveRadius = 4.2, kBelowRadius = 6.4, kBelowStroke = 1.4, kReversedRing = 9.0;

// Opens the element of a mark, filled above the plane and open below it; the caller gives it its
// title and closes it.
void stateMarkElement(svg::Writer& w, const StateMark& m, Point at, bool below, std::string_view cls,
                      const svg::Attribute& data) {
    const std::string colour(m.colour);
    const std::string d = markPath(m.shape, at, below ? kBelowRadius : kAboveRadius);
    const std::string shape(markShapeName(m.shape));
    if (below) {
        w.open("path", {{"class", std::string(cls)},
                        {"d", d},
                        {"fill", "none"},
                        {"stroke", colour},
                        {"stroke-width", number(kBelowStroke)},
                        data,
                        {"data-shape", shape}});
    } else {
        w.open("path", {{"class", std::string(cls)}, {"d", d}, {"fill", colour}, data, {"data-shape", shape}});
    }
}

// The first line of the positions' legend: a mark above the plane, one below, one of each.
void aboveAndBelowKey(svg::Writer& w) {
    const StateMark ink{"#444444", MarkShape::Circle};
    w.element("path", {{"d", markPath(MarkShape::Circle, {28, kLegendTop - 4}, kAboveRadius)}, {"fill", "#444444"}});
    w.text("text", {{"x", "37"}, {"y", number(kLegendTop)}}, "above the plane");
    w.element("path", {{"d", markPath(ink.shape, {128, kLegendTop - 4}, kBelowRadius)},
                       {"fill", "none"},
                       {"stroke", std::string(ink.colour)},
                       {"stroke-width", number(kBelowStroke)}});
    w.text("text", {{"x", "139"}, {"y", number(kLegendTop)}}, "below it");
    w.element("path", {{"d", markPath(ink.shape, {218, kLegendTop - 4}, kBelowRadius)},
                       {"fill", "none"},
                       {"stroke", std::string(ink.colour)},
                       {"stroke-width", number(kBelowStroke)}});
    w.element("path", {{"d", markPath(MarkShape::Circle, {218, kLegendTop - 4}, kAboveRadius)}, {"fill", "#444444"}});
    w.text("text", {{"x", "229"}, {"y", number(kLegendTop)}}, "one of each");
}

void drawPositions(svg::Writer& w, const Tables& t, Family f, const std::vector<GeneralPosition>& positions, int states,
                   Notation n, const SymmetryElements& s, bool descent) {
    guides(w, f, s);
    w.open("g", {{"class", "positions"}});
    // Marks below first, so that a mark above at the same place stays visible inside one.
    for (int pass = 0; pass < 2; ++pass) {
        for (const GeneralPosition& p : positions) {
            const bool below = p.point[2] < 0;
            if (below != (pass == 0)) continue;
            const Point at = screenOf(f, p.point);
            const StateMark mark = descent ? stateMark(p.state.value(), states) : StateMark{kInk, MarkShape::Circle};
            const std::string label = std::string(trimmed(t.symbol(f, n, p.element))) +
                                      (descent ? " in S(" + std::to_string(p.state.value()) + ")" : "");
            stateMarkElement(w, mark, at, below, below ? "pos below" : "pos above",
                             {"data-state", std::to_string(p.state.value())});
            w.text("title", {}, label);
            w.close();
        }
    }
    w.close();
    w.open("g", {{"class", "legend"}, {"font-family", "sans-serif"}, {"font-size", "10"}});
    aboveAndBelowKey(w);
    if (descent) {
        for (int i = 1; i <= states; ++i) {
            const double x = 24 + 40.0 * ((i - 1) % 8), y = kLegendTop + 21 + 15.0 * ((i - 1) / 8);
            const StateMark m = stateMark(i, states);
            w.element("path", {{"class", "key"},
                               {"d", markPath(m.shape, {x + 4, y - 4}, kAboveRadius)},
                               {"fill", std::string(m.colour)},
                               {"data-shape", std::string(markShapeName(m.shape))}});
            w.text("text", {{"x", number(x + 11)}, {"y", number(y)}}, "S(" + std::to_string(i) + ")");
        }
    }
    w.close();
}

// ---- poles and walls

struct WallStyle {
    std::string_view cls, ink, dashes, name;
};

WallStyle wallStyle(const ferroic::Wall& wall) {
    if (!wall.neutral) return {"wall", kPlainWall, "2 3", ""};
    if (*wall.neutral) return {"wall neutral", kNeutralWall, "", "neutral"};
    return {"wall charged", kChargedWall, "7 4", "charged"};
}

// The states whose pole vector points to one place of the picture: those above the plane
// (or in it) and those below, at the same point when both are there.
struct PoleGroup {
    Vec3 up;  // the direction above the plane (or in it) that projects to this point
    std::vector<int> above, below;
};

constexpr double kPoleAbove = 5.0, kPoleBelow = 6.6, kPoleBoth = 7.6, kPoleInner = 3.8;

// The radius of the outer mark of a pole: a dot, a circle, or a circle round a dot.
double poleRadius(const PoleGroup& g) {
    if (!g.above.empty() && !g.below.empty()) return kPoleBoth;
    return g.below.empty() ? kPoleAbove : kPoleBelow;
}

std::vector<PoleGroup> poleGroups(const std::vector<Vec3>& poles) {
    std::vector<PoleGroup> groups;
    for (std::size_t i = 0; i < poles.size(); ++i) {
        const Vec3& v = poles[i];
        const bool below = v[2] < 0;
        const Vec3 up{v[0], v[1], below ? -v[2] : v[2]};
        // One point when the upper directions are parallel, exactly.
        auto it = std::find_if(groups.begin(), groups.end(), [&](const PoleGroup& g) {
            return ferroic::isZero(ferroic::cross(g.up, up)) && ferroic::dot(g.up, up) > 0;
        });
        if (it == groups.end()) it = groups.insert(groups.end(), PoleGroup{up, {}, {}});
        (below ? it->below : it->above).push_back(static_cast<int>(i) + 1);
    }
    return groups;
}

// "S(1)", "S(1,4)", "S(1–3,10–12)": the states in increasing order, a run of three or more
// written as its ends.
std::string statesLabel(const std::vector<int>& states) {
    std::string label;
    for (std::size_t a = 0; a < states.size();) {
        std::size_t b = a;
        while (b + 1 < states.size() && states[b + 1] == states[b] + 1) ++b;
        if (!label.empty()) label += ',';
        label += std::to_string(states[a]);
        if (b >= a + 2) {
            label += "\u2013" + std::to_string(states[b]);
        } else if (b == a + 1) {
            label += "," + std::to_string(states[b]);
        }
        a = b + 1;
    }
    return "S(" + label + ")";
}

constexpr double kLabelSize = 10, kLabelHeight = 10, kLabelLead = 11;
// What a label may cover: a faint guide (G's mirrors, the primitive) costs 1, a wall more than
// all the guides a label could cross.
constexpr int kGuideWeight = 1, kMostGuides = 10, kWallWeight = 12;

struct LabelPart {
    std::string text, colour;
};
using LabelLine = std::vector<LabelPart>;

double lineWidth(const LabelLine& line) {
    std::string spaced;
    for (const LabelPart& p : line) spaced += (spaced.empty() ? "" : " ") + p.text;
    return drawing::labelWidth(spaced, kLabelSize);
}

// The label of the pole at `at`: "S(1)", or for a pole above and one below at that point
// "S(1) / S(2)" on one line, or where that finds no clear place the two parts one over the
// other, the one above the plane on top; with the places tried for each form.
struct PoleLabel {
    Point at;
    double radius = 0;
    std::vector<LabelLine> forms[2];           // one line; stacked (empty unless there are two parts)
    std::vector<drawing::LabelPlaces> places;  // for each form there is

    PoleLabel(const drawing::LabelObstacles& obstacles, Point p, double r, const LabelPart& above,
              const LabelPart& below)
        : at(p), radius(r) {
        const LabelPart slash{"/", "#444444"};
        if (above.text.empty() || below.text.empty()) {
            forms[0] = {{above.text.empty() ? below : above}};
        } else {
            forms[0] = {{above, slash, below}};
            forms[1] = {{above, slash}, {below}};
        }
        // Outward from the centre first.
        const double dx = at.x - kCx, dy = at.y - kCy;
        const double preferred = std::hypot(dx, dy) < 1e-6 ? 0.0 : std::atan2(dy, dx);
        for (const std::vector<LabelLine>& form : forms) {
            if (form.empty()) continue;
            double width = 0;
            for (const LabelLine& l : form) width = std::max(width, lineWidth(l));
            const double height = kLabelHeight + kLabelLead * static_cast<double>(form.size() - 1);
            places.emplace_back(obstacles, at, radius, width, height, preferred);
        }
    }
    int clearPlaces() const {
        int n = 0;
        for (const drawing::LabelPlaces& p : places) n = std::max(n, p.clear());
        return n;
    }
};

struct PlacedLabel {
    drawing::Box box;
    int form = 0;
    int cost = 0;
};

// The place of the label among those left by the labels placed: on one line where that is
// clear, else the better of the two forms.
PlacedLabel placeLabel(const PoleLabel& label, const std::vector<drawing::Box>& placed) {
    const drawing::LabelOption one = label.places[0].choose(placed);
    if (one.cost == 0 || label.places.size() < 2) return {one.box, 0, one.cost};
    const drawing::LabelOption two = label.places[1].choose(placed);
    return two.cost < one.cost ? PlacedLabel{two.box, 1, two.cost} : PlacedLabel{one.box, 0, one.cost};
}

// The labels placed one by one as listed and, while that leaves a label over a wall, a pole,
// another label or the edge, in other orders (those on the primitive first, the reverse, those
// with the fewest clear places first): the order that leaves the least covered is kept, so that
// a label that took the room another needed is placed after it. A faint guide crossed is not
// worth another order.
std::vector<PlacedLabel> placeLabels(const std::vector<PoleLabel>& labels) {
    const std::size_t n = labels.size();
    std::vector<PlacedLabel> best;
    int bestCost = -1;
    auto tryOrder = [&](const std::vector<std::size_t>& order) {
        std::vector<PlacedLabel> placed(n);
        std::vector<drawing::Box> boxes;
        int total = 0;
        bool clearOfAllButGuides = true;
        for (std::size_t i : order) {
            placed[i] = placeLabel(labels[i], boxes);
            boxes.push_back(placed[i].box);
            total += placed[i].cost;
            clearOfAllButGuides = clearOfAllButGuides && placed[i].cost < kGuideWeight * kMostGuides;
        }
        if (bestCost < 0 || total < bestCost) {
            best = std::move(placed);
            bestCost = total;
        }
        return clearOfAllButGuides;
    };
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    if (tryOrder(order)) return best;
    auto onPrimitive = [&](std::size_t i) {
        return std::abs(std::hypot(labels[i].at.x - kCx, labels[i].at.y - kCy) - kR) < 1e-6;
    };
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return onPrimitive(a) && !onPrimitive(b); });
    if (tryOrder(order)) return best;
    for (std::size_t i = 0; i < n; ++i) order[i] = n - 1 - i;
    if (tryOrder(order)) return best;
    std::vector<int> clear(n);
    for (std::size_t i = 0; i < n; ++i) {
        order[i] = i;
        clear[i] = labels[i].clearPlaces();
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return clear[a] < clear[b]; });
    tryOrder(order);
    return best;
}

void writeLabel(svg::Writer& w, const PoleLabel& label, const PlacedLabel& placed) {
    w.open("g", {{"class", "pole-label"}, {"text-anchor", "middle"}});
    const std::vector<LabelLine>& lines = label.forms[placed.form];
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The baseline 2.2 units above the bottom of the line's box, for the descent of ( and ).
        const double base = placed.box.y0 + kLabelHeight - 2.2 + kLabelLead * static_cast<double>(i);
        w.open("text", {{"x", number((placed.box.x0 + placed.box.x1) / 2)}, {"y", number(base)}});
        for (const LabelPart& p : lines[i]) w.text("tspan", {{"fill", p.colour}}, p.text);
        w.close();
    }
    w.close();
}

void drawStates(svg::Writer& w, Family f, const SymmetryElements& s, const StereogramOptions& o, int states) {
    guides(w, f, s);
    drawing::LabelObstacles labels({3, 40, kWidth - 3, kStatesLegendTop - 11});
    labels.addLine(greatCirclePoints(f, {0, 0, 1}), kGuideWeight);
    for (const SymmetryPlane& m : s.mirrors)
        if (m.plane[0] != 0 || m.plane[1] != 0) labels.addLine(greatCirclePoints(f, m.plane), kGuideWeight);
    // The names of the axes, outside the primitive (frame()).
    for (const Vec3& axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}}) {
        const Direction c = cartesian(f, axis);
        const Point p{kCx + (kR + 18) * c.x, kCy - (kR + 18) * c.y};
        labels.addBox({p.x - 7, p.y - 7, p.x + 7, p.y + 7});
    }
    if (!o.walls.empty()) {
        w.open("g", {{"class", "walls"}, {"stroke-width", "2.2"}});
        for (const ferroic::Wall& wall : o.walls) {
            const WallStyle style = wallStyle(wall);
            greatCircle(w, f, wall.normal,
                        {{"class", std::string(style.cls)},
                         {"data-plane", ferroic::displayPlane(f, wall.normal)},
                         {"data-neutral", !wall.neutral   ? ""
                                          : *wall.neutral ? "true"
                                                          : "false"},
                         {"stroke", std::string(style.ink)},
                         {"stroke-dasharray", std::string(style.dashes)}});
            labels.addLine(greatCirclePoints(f, wall.normal), kWallWeight);
        }
        w.close();
    }
    const std::vector<PoleGroup> groups = poleGroups(o.poles);
    bool coinciding = false;
    for (const PoleGroup& g : groups) {
        coinciding = coinciding || (!g.above.empty() && !g.below.empty());
        labels.addDisc(screenOf(f, g.up), poleRadius(g) + 1.5);
    }
    w.open("g", {{"class", "poles"}, {"font-family", "sans-serif"}, {"font-size", "10"}});
    for (const PoleGroup& g : groups) {
        const Point at = screenOf(f, g.up);
        const bool both = !g.above.empty() && !g.below.empty();
        // Below first: a dot above at the same point is drawn inside its circle.
        if (!g.below.empty()) {
            const std::string colour(stateMark(g.below.front(), states).colour);
            w.open("g", {{"class", "pole below"},
                         {"data-direction", ferroic::displayDirection(f, o.poles[g.below.front() - 1])},
                         {"data-states", statesLabel(g.below)}});
            w.element("circle", {{"cx", number(at.x)},
                                 {"cy", number(at.y)},
                                 {"r", number(poleRadius(g))},
                                 {"fill", "#ffffff"},
                                 {"stroke", colour},
                                 {"stroke-width", "1.8"}});
            w.close();
        }
        if (!g.above.empty()) {
            const std::string colour(stateMark(g.above.front(), states).colour);
            w.open("g", {{"class", "pole above"},
                         {"data-direction", ferroic::displayDirection(f, o.poles[g.above.front() - 1])},
                         {"data-states", statesLabel(g.above)}});
            w.element("circle", {{"cx", number(at.x)},
                                 {"cy", number(at.y)},
                                 {"r", number(both ? kPoleInner : kPoleAbove)},
                                 {"fill", colour}});
            w.close();
        }
    }
    // The labels over the marks.
    std::vector<PoleLabel> poleLabels;
    for (const PoleGroup& g : groups) {
        poleLabels.emplace_back(
            labels, screenOf(f, g.up), poleRadius(g),
            LabelPart{g.above.empty() ? "" : statesLabel(g.above),
                      std::string(g.above.empty() ? "" : stateMark(g.above.front(), states).colour)},
            LabelPart{g.below.empty() ? "" : statesLabel(g.below),
                      std::string(g.below.empty() ? "" : stateMark(g.below.front(), states).colour)});
    }
    const std::vector<PlacedLabel> placed = placeLabels(poleLabels);
    for (std::size_t i = 0; i < poleLabels.size(); ++i) writeLabel(w, poleLabels[i], placed[i]);
    w.close();

    w.open("g", {{"class", "legend"}, {"font-family", "sans-serif"}, {"font-size", "11"}});
    double y = kStatesLegendTop;
    auto line = [&](const std::string& text, double x = 24) {
        w.text("text", {{"x", number(x)}, {"y", number(y)}}, text);
        y += 16;
    };
    const bool magnetization = o.poleVector == PoleVector::Magnetization;
    if (o.poles.empty()) {
        // A magnetic descent draws M's poles, else P's: it has neither.
        line(magnetization ? "no single direction of M or P: no poles" : "no single polar direction: no poles");
    } else {
        line(std::string("poles: the ") + (magnetization ? "magnetization" : "polarization") +
             " of each state, a dot above the plane,");
        line(coinciding ? "a circle below, a dot in a circle both (labelled above / below)" : "a circle below it");
    }
    if (!o.walls.empty()) {
        line("W walls of {S(1),S(" + std::to_string(o.wallPair.value()) + ")}:");
        // One line for each kind of wall, its sample beside the planes of that kind.
        for (const std::string_view kind : {"neutral", "charged", ""}) {
            std::string planes;
            WallStyle style{};
            for (const ferroic::Wall& wall : o.walls) {
                if (wallStyle(wall).name != kind) continue;
                style = wallStyle(wall);
                planes += (planes.empty() ? "" : ", ") + ferroic::displayPlane(f, wall.normal);
            }
            if (planes.empty()) continue;
            w.element("path", {{"class", "key"},
                               {"data-wall", kind.empty() ? "plain" : std::string(kind)},
                               {"d", "M 30 " + number(y - 4) + " H 52"},
                               {"stroke", std::string(style.ink)},
                               {"stroke-width", "2.2"},
                               {"stroke-dasharray", std::string(style.dashes)}});
            line(kind.empty()
                     ? planes + " (the states alike in P)"
                     : std::string(kind) + (kind == "neutral" ? ", n\u00b7(P(j) - P(1)) = 0: " : ": ") + planes,
                 58);
        }
    }
    w.close();
}

std::string statesSubtitle(const StereogramOptions& o) {
    if (o.poleVector == PoleVector::Polarization) return "domain states: polarization and walls";
    return o.poles.empty() ? "domain states and walls" : "domain states: magnetization and walls";
}

std::string render(const Tables& t, PointGroupNo g, const Descent* d, StereogramKind kind, const StereogramOptions& o) {
    const Family f = t.family(g);
    const Notation n = o.notation;
    Names names;
    names.g = std::string(trimmed(t.symbol(n, g)));
    names.f = d ? std::string(trimmed(t.symbol(f, n, d->famF))) : names.g;
    const ElementSet gSet = t.elements(g);
    const ElementSet fSet = d ? t.elements(f, d->famF) : gSet;
    const SymmetryElements s = symmetryElements(f, gSet, fSet);
    const std::string pair = d ? names.g + " > " + names.f : names.g;
    std::string subtitle;
    switch (kind) {
        case StereogramKind::SymmetryElements: subtitle = "symmetry elements"; break;
        case StereogramKind::GeneralPositions:
            subtitle = d ? "general positions by domain state, " + std::to_string(d->stateCount) + " states"
                         : "general positions, " + std::to_string(t.order(g));
            break;
        case StereogramKind::DomainStates: subtitle = statesSubtitle(o); break;
    }
    svg::Writer w(kWidth * kMmPerUnit, kHeight * kMmPerUnit, kWidth, kHeight,
                  {{"class", "stereogram " + std::string(stereogramKindName(kind))},
                   {"data-group", names.g},
                   {"data-order", std::to_string(t.order(g))},
                   {"data-states", std::to_string(d ? d->stateCount : 1)}});
    frame(w, f, pair, subtitle);
    switch (kind) {
        case StereogramKind::SymmetryElements:
            drawElements(w, f, s, d != nullptr);
            elementsLegend(w, d != nullptr, names);
            break;
        case StereogramKind::GeneralPositions:
            drawPositions(w, t, f, d ? generalPositions(t, *d) : generalPositions(t, g), d ? d->stateCount : 1, n, s,
                          d != nullptr);
            break;
        case StereogramKind::DomainStates: drawStates(w, f, s, o, d ? d->stateCount : 1); break;
    }
    return w.finish();
}

}  // namespace

namespace {

// The W walls of the representative pair {S(1),S(wallPair)} among `pairs`, into `o`.
template <class Pair>
void addWalls(StereogramOptions& o, const std::vector<Pair>& pairs, StateNo wallPair) {
    if (!wallPair.valid()) return;
    for (const Pair& p : pairs) {
        if (p.j != wallPair) continue;
        for (const ferroic::Wall& wall : p.walls.walls) {
            if (wall.kind == ferroic::WallKind::W) o.walls.push_back(wall);
        }
        o.wallPair = wallPair;
    }
}

}  // namespace

StereogramOptions stereogramOptions(const FerroicProperties& a, Notation n, StateNo wallPair) {
    StereogramOptions o;
    o.notation = n;
    o.poles = a.polarization;
    addWalls(o, a.pairs, wallPair);
    return o;
}

StereogramOptions magneticStereogramOptions(const MagneticFerroicProperties& p, Notation n, StateNo wallPair) {
    StereogramOptions o;
    o.notation = n;
    const bool polarOnly = p.magnetization.empty() && !p.polarization.empty();
    o.poleVector = polarOnly ? PoleVector::Polarization : PoleVector::Magnetization;
    o.poles = polarOnly ? p.polarization : p.magnetization;
    addWalls(o, p.pairs, wallPair);
    return o;
}

std::string magneticStatesStereogram(const Tables& t, const MagneticDescent& d, std::string_view title,
                                     const StereogramOptions& o) {
    const Family f = d.family;
    const ElementSet gSet = t.elements(d.g);
    const SymmetryElements s = symmetryElements(f, gSet, gSet);
    svg::Writer w(kWidth * kMmPerUnit, kHeight * kMmPerUnit, kWidth, kHeight,
                  {{"class", "stereogram magnetic " + std::string(stereogramKindName(StereogramKind::DomainStates))},
                   {"data-group", std::string(title)},
                   {"data-order", std::to_string(2 * t.order(d.g))},
                   {"data-states", std::to_string(d.stateCount)}});
    frame(w, f, title, statesSubtitle(o));
    drawStates(w, f, s, o, d.stateCount);
    return w.finish();
}

std::string magneticStereogram(const Tables& t, Family f, MagneticSet group, StereogramKind kind,
                               std::string_view title, Notation n) {
    const ElementSet operations = group.operations();
    const bool grey = !group.primed().empty() && group.primed() == group.plain();
    const bool blackWhite = !group.primed().empty() && !grey;
    // What occurs alone is "kept"; in a black-white group the rest occurs only with 1'.
    const SymmetryElements s = symmetryElements(f, operations, blackWhite ? group.plain() : operations);
    const Inks inks{kInk, kPrimed};
    const std::string subtitle =
        kind == StereogramKind::GeneralPositions
            ? "general positions, " + std::to_string(group.size()) + (grey ? ", each also time-reversed" : "")
            : std::string("symmetry elements") + (blackWhite ? ", the primed ones combined with 1'" : "");
    svg::Writer w(kWidth * kMmPerUnit, kHeight * kMmPerUnit, kWidth, kHeight,
                  {{"class", "stereogram magnetic " + std::string(stereogramKindName(kind))},
                   {"data-group", std::string(title)},
                   {"data-order", std::to_string(group.size())}});
    frame(w, f, title, subtitle);
    if (kind != StereogramKind::GeneralPositions) {
        drawElements(w, f, s, blackWhite, inks);
        w.open("g", {{"class", "legend"}, {"font-family", "sans-serif"}, {"font-size", "11"}});
        if (blackWhite) {
            legendSwatch(w, 24, kLegendTop, kInk, "operations of F alone");
            legendSwatch(w, 24, kLegendTop + 18, kPrimed, "only combined with 1' (primed)");
            w.text("text", {{"x", "24"}, {"y", number(kLegendTop + 40)}, {"fill", "#444444"}, {"font-size", "10"}},
                   "an axis primed in part: the primed symbol with the unprimed inside");
        } else {
            legendSwatch(w, 24, kLegendTop, kInk,
                         grey ? "every operation alone and combined with 1'" : "operations alone, none with 1'");
        }
        w.close();
        return w.finish();
    }
    guides(w, f, s);
    const Vec3 p = generalPoint(f);
    w.open("g", {{"class", "positions"}});
    for (int pass = 0; pass < 2; ++pass) {
        // Circles below first, so that a dot above at the same place stays visible inside one.
        for (MagneticElement x : group) {
            const Vec3 point = ferroic::multiply(ferroic::matrixOf(f, x.e), p);
            const bool below = point[2] < 0;
            if (below != (pass == 0)) continue;
            const Point at = screenOf(f, point);
            const std::string label = std::string(trimmed(t.symbol(f, n, x.e))) + (x.timeReversed() ? " with 1'" : "");
            const svg::Attribute theta{"data-time-reversal", x.timeReversed() ? "-1" : "1"};
            if (grey && x.timeReversed()) {
                // The same point as the operation alone: a ring around its mark, clear of the
                // mark of a position below.
                w.open("circle", {{"class", "pos reversed"},
                                  {"cx", number(at.x)},
                                  {"cy", number(at.y)},
                                  {"r", number(kReversedRing)},
                                  {"fill", "none"},
                                  {"stroke", std::string(kPrimed)},
                                  {"stroke-width", number(kBelowStroke)},
                                  theta});
            } else {
                stateMarkElement(w, {x.timeReversed() ? kPrimed : kInk, MarkShape::Circle}, at, below,
                                 below ? "pos below" : "pos above", theta);
            }
            w.text("title", {}, label);
            w.close();
        }
    }
    w.close();
    w.open("g", {{"class", "legend"}, {"font-family", "sans-serif"}, {"font-size", "10"}});
    aboveAndBelowKey(w);
    legendSwatch(w, 24, kLegendTop + 20, kInk, "an operation alone");
    legendSwatch(w, 140, kLegendTop + 20, kPrimed,
                 grey ? "ringed: also with 1' (time-reversed)" : "with 1' (time-reversed)");
    w.close();
    return w.finish();
}

std::string_view stereogramKindName(StereogramKind k) {
    switch (k) {
        case StereogramKind::SymmetryElements: return "elements";
        case StereogramKind::GeneralPositions: return "positions";
        case StereogramKind::DomainStates: return "states";
    }
    return "";
}

std::string_view markShapeName(MarkShape s) {
    switch (s) {
        case MarkShape::Circle: return "circle";
        case MarkShape::Square: return "square";
        case MarkShape::Triangle: return "triangle";
        case MarkShape::Diamond: return "diamond";
        case MarkShape::InvertedTriangle: return "inverted-triangle";
        case MarkShape::Cross: return "cross";
    }
    return "";
}

StateMark stateMark(int i, int n) {
    // Okabe and Ito's palette for colour-blind readers, its yellow (too faint on white for a
    // small mark) replaced by a dark brown; neighbours in the order differ in hue and lightness.
    static constexpr std::string_view kPalette[kStateColours] = {"#0072b2", "#e69f00", "#009e73", "#cc79a7",
                                                                 "#000000", "#56b4e9", "#d55e00", "#8c510a"};
    static constexpr MarkShape kShapes[kMarkShapes] = {MarkShape::Circle,           MarkShape::Square,
                                                       MarkShape::Triangle,         MarkShape::Diamond,
                                                       MarkShape::InvertedTriangle, MarkShape::Cross};
    const int k = i - 1;
    return {kPalette[k % kStateColours],
            n <= kStateColours ? MarkShape::Circle : kShapes[(k / kStateColours) % kMarkShapes]};
}

std::string stereogram(const Tables& t, const Descent& d, StereogramKind kind, const StereogramOptions& options) {
    return render(t, d.g, &d, kind, options);
}

std::string groupStereogram(const Tables& t, PointGroupNo g, StereogramKind kind, Notation n) {
    StereogramOptions o;
    o.notation = n;
    return render(t, g, nullptr, kind, o);
}

namespace {

// Symmetry elements in a small square picture: the primitive and the symbols on it, which reach
// about 18 units beyond it, drawn heavier.
std::string thumbnail(Family f, const SymmetryElements& s, bool descent, const Inks& inks, const std::string& group,
                      std::string_view title) {
    constexpr double kPad = 22, kSide = 2 * (kR + kPad);
    svg::Writer w(40, 40, kSide, kSide, {{"class", "stereogram thumbnail"}, {"data-group", group}});
    w.text("title", {}, title);
    w.open("g", {{"transform", "translate(" + number(kPad + kR - kCx) + " " + number(kPad + kR - kCy) + ")"}});
    drawElements(w, f, s, descent, inks, {.symbolScale = 2.2, .mirror = 4.5, .primitive = 2.0});
    w.close();
    return w.finish();
}

}  // namespace

std::string groupThumbnail(const Tables& t, PointGroupNo g, Notation n) {
    const Family f = t.family(g);
    const std::string name(trimmed(t.symbol(n, g)));
    const ElementSet gSet = t.elements(g);
    return thumbnail(f, symmetryElements(f, gSet, gSet), false, {}, name, name + ", symmetry elements");
}

std::string magneticThumbnail(Family f, MagneticSet group, std::string_view title) {
    const bool blackWhite = !group.primed().empty() && group.primed() != group.plain();
    const ElementSet operations = group.operations();
    const SymmetryElements s = symmetryElements(f, operations, blackWhite ? group.plain() : operations);
    return thumbnail(f, s, blackWhite, {kInk, kPrimed}, std::string(title),
                     std::string(title) + ", symmetry elements" + (blackWhite ? ", the primed ones in violet" : ""));
}

}  // namespace orv
