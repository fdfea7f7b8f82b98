#include "drawing/stereogram.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "analysis/crystal_directions.hpp"
#include "analysis/element_products.hpp"
#include "analysis/general_positions.hpp"
#include "analysis/symmetry_elements.hpp"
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
constexpr double kSymbolScale = 1.3;

constexpr std::string_view kKept = "#1f5fbf";  // what F keeps
constexpr std::string_view kLost = "#d0342c";  // what G loses in F
// A magnetic group's operations that occur only combined with 1', and its time-reversed positions.
constexpr std::string_view kPrimed = "#c2187a";

// The two inks of a symmetry element in a descent: what the smaller group keeps, what it lacks
// (in a magnetic group: the operations alone, those only combined with 1').
struct Inks {
    std::string_view kept = kKept;
    std::string_view lost = kLost;
};
constexpr std::string_view kInk = "#111111";   // G alone
constexpr std::string_view kFaint = "#b8b8b8";
constexpr std::string_view kWallInk = "#1b8a3a";

struct Point {
    double x = 0, y = 0;
};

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

void axisSymbol(svg::Writer& w, Family f, const SymmetryAxis& a, const Vec3& end, bool descent, const Inks& inks) {
    const Point at = screenOf(f, end);
    const double angle = symbolAngle(f, end, a, at);
    const double squareAngle = atCentre(at) ? 0.0 : degrees(std::atan2(at.y - kCy, at.x - kCx));
    const bool whole = !descent || a.kept == a.symbol;
    const std::string_view outer = !descent ? kInk : whole ? inks.kept : inks.lost;
    w.open("g", {{"class", "symbol"}, {"transform", translate(at, 0.0, kSymbolScale)}});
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

// The symmetry elements; their legend is the caller's.
void drawElements(svg::Writer& w, Family f, const SymmetryElements& s, bool descent, const Inks& inks = {}) {
    const bool mz = std::any_of(s.mirrors.begin(), s.mirrors.end(),
                                [](const SymmetryPlane& m) { return m.plane[0] == 0 && m.plane[1] == 0; });
    if (!mz) primitive(w, "#222222", 1.0, "primitive");
    w.open("g", {{"class", "mirrors"}, {"stroke-width", "2.6"}, {"stroke-linecap", "round"}});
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
            axisSymbol(w, f, a, a.direction, descent, inks);
            axisSymbol(w, f, a, ferroic::negated(a.direction), descent, inks);
        } else {
            axisSymbol(w, f, a, a.direction[2] > 0 ? a.direction : ferroic::negated(a.direction), descent, inks);
        }
        w.close();
    }
    w.close();
    if (s.centre) {
        const std::string_view ink = !descent ? kInk : s.centreKept ? inks.kept : inks.lost;
        w.element("circle", {{"class", std::string("centre ") + (s.centreKept || !descent ? "kept" : "lost")},
                             {"cx", number(kCx)},
                             {"cy", number(kCy)},
                             {"r", "2.8"},
                             {"fill", "#ffffff"},
                             {"stroke", std::string(ink)},
                             {"stroke-width", "1.3"}});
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

// A general position: a dot above the projection plane, an open circle below it, with its
// label as a tooltip and one data attribute.
void positionMark(svg::Writer& w, const Point& at, bool below, const std::string& colour, const svg::Attribute& data,
                  const std::string& label) {
    if (below) {
        w.open("circle", {{"class", "pos below"},
                          {"cx", number(at.x)},
                          {"cy", number(at.y)},
                          {"r", "4.4"},
                          {"fill", "none"},
                          {"stroke", colour},
                          {"stroke-width", "1.3"},
                          data});
    } else {
        w.open(
            "circle",
            {{"class", "pos above"}, {"cx", number(at.x)}, {"cy", number(at.y)}, {"r", "3.2"}, {"fill", colour}, data});
    }
    w.text("title", {}, label);
    w.close();
}

// The first line of the positions' legend.
void aboveAndBelowKey(svg::Writer& w) {
    w.element("circle", {{"cx", "28"}, {"cy", number(kLegendTop - 4)}, {"r", "3.2"}, {"fill", "#444444"}});
    w.text("text", {{"x", "36"}, {"y", number(kLegendTop)}}, "above the plane");
    w.element("circle", {{"cx", "138"},
                         {"cy", number(kLegendTop - 4)},
                         {"r", "4.4"},
                         {"fill", "none"},
                         {"stroke", "#444444"},
                         {"stroke-width", "1.3"}});
    w.text("text", {{"x", "146"}, {"y", number(kLegendTop)}}, "below it");
}

void drawPositions(svg::Writer& w, const Tables& t, Family f, const std::vector<GeneralPosition>& positions, int states,
                   Notation n, const SymmetryElements& s, bool descent) {
    guides(w, f, s);
    w.open("g", {{"class", "positions"}});
    // Circles below first, so that a dot above at the same place stays visible inside one.
    for (int pass = 0; pass < 2; ++pass) {
        for (const GeneralPosition& p : positions) {
            const bool below = p.point[2] < 0;
            if (below != (pass == 0)) continue;
            const Point at = screenOf(f, p.point);
            const std::string colour = descent ? stateColour(p.state.value(), states) : std::string(kInk);
            const std::string label = std::string(trimmed(t.symbol(f, n, p.element))) +
                                      (descent ? " in S(" + std::to_string(p.state.value()) + ")" : "");
            positionMark(w, at, below, colour, {"data-state", std::to_string(p.state.value())}, label);
        }
    }
    w.close();
    w.open("g", {{"class", "legend"}, {"font-family", "sans-serif"}, {"font-size", "10"}});
    aboveAndBelowKey(w);
    if (descent) {
        for (int i = 1; i <= states; ++i) {
            const double x = 24 + 40.0 * ((i - 1) % 8), y = kLegendTop + 20 + 15.0 * ((i - 1) / 8);
            w.element("circle", {{"class", "key"},
                                 {"cx", number(x + 4)},
                                 {"cy", number(y - 4)},
                                 {"r", "4"},
                                 {"fill", stateColour(i, states)}});
            w.text("text", {{"x", number(x + 11)}, {"y", number(y)}}, "S(" + std::to_string(i) + ")");
        }
    }
    w.close();
}

void drawStates(svg::Writer& w, Family f, const SymmetryElements& s, const StereogramOptions& o, int states) {
    guides(w, f, s);
    if (!o.walls.empty()) {
        w.open("g", {{"class", "walls"},
                     {"stroke", std::string(kWallInk)},
                     {"stroke-width", "2"},
                     {"stroke-dasharray", "7 4"}});
        for (const Vec3& h : o.walls) greatCircle(w, f, h, {{"class", "wall"}, {"data-plane", ferroic::displayPlane(f, h)}});
        w.close();
        // Labels at the pole of each wall's normal would be off the picture for vertical walls,
        // so the labels are listed in the legend.
    }
    // The poles: states with the same direction share one, labelled with all their numbers.
    std::vector<std::pair<Vec3, std::vector<int>>> poles;
    for (std::size_t i = 0; i < o.polarization.size(); ++i) {
        const Vec3& v = o.polarization[i];
        auto it = std::find_if(poles.begin(), poles.end(), [&](const auto& p) { return p.first == v; });
        if (it == poles.end()) it = poles.insert(poles.end(), {v, {}});
        it->second.push_back(static_cast<int>(i) + 1);
    }
    w.open("g", {{"class", "poles"}, {"font-family", "sans-serif"}, {"font-size", "10"}});
    for (const auto& [v, which] : poles) {
        const Point at = screenOf(f, v);
        const bool below = v[2] < 0;
        const std::string colour = stateColour(which.front(), states);
        std::string label;
        for (int i : which) {
            if (!label.empty()) label += ',';
            label += std::to_string(i);
        }
        w.open("g", {{"class", std::string("pole ") + (below ? "below" : "above")},
                     {"data-direction", ferroic::displayDirection(f, v)}});
        w.element("path", {{"d", "M 0 -6 L 6 0 L 0 6 L -6 0 Z"},
                           {"transform", translate(at)},
                           {"fill", below ? "#ffffff" : colour},
                           {"stroke", colour},
                           {"stroke-width", "1.6"}});
        // The label outward from the centre, inward for a pole on the primitive; at the centre
        // the pole above is labelled to the right, the one below to the left.
        double dx = at.x - kCx, dy = at.y - kCy;
        const double len = std::sqrt(dx * dx + dy * dy);
        if (len < 1e-6) {
            dx = below ? -1.0 : 1.0;
            dy = 0.0;
        } else {
            const double sense = len > 0.95 * kR ? -1.0 : 1.0;
            dx = sense * dx / len;
            dy = sense * dy / len;
        }
        const Point l{at.x + 10 * dx, at.y + 10 * dy + 3.5};
        const std::string anchor = dx > 0.3 ? "start" : dx < -0.3 ? "end" : "middle";
        w.text("text",
               {{"x", number(l.x)},
                {"y", number(l.y + (anchor == "middle" ? 4 * dy : 0))},
                {"text-anchor", anchor},
                {"fill", colour}},
               "S(" + label + ")");
        w.close();
    }
    w.close();
    w.open("g", {{"class", "legend"}, {"font-family", "sans-serif"}, {"font-size", "11"}});
    double y = kLegendTop;
    if (!o.polarization.empty()) {
        w.text("text", {{"x", "24"}, {"y", number(y)}},
               "poles: polarization of each state (filled above, open below the plane)");
        y += 18;
    } else {
        w.text("text", {{"x", "24"}, {"y", number(y)}}, "no single polar direction: no poles");
        y += 18;
    }
    if (!o.walls.empty()) {
        std::string planes;
        for (const Vec3& h : o.walls) {
            if (!planes.empty()) planes += ", ";
            planes += ferroic::displayPlane(f, h);
        }
        w.element("path", {{"d", "M 24 " + number(y - 4) + " H 40"},
                           {"stroke", std::string(kWallInk)},
                           {"stroke-width", "2"},
                           {"stroke-dasharray", "7 4"}});
        w.text("text", {{"x", "46"}, {"y", number(y)}},
               "W walls of {S(1),S(" + std::to_string(o.wallPair.value()) + ")}: " + planes);
    }
    w.close();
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
        case StereogramKind::DomainStates: subtitle = "domain states: polarization and walls"; break;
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

// HSL to #rrggbb, for the palette beyond its first colours.
std::string hsl(double h, double s, double l) {
    const double c = (1 - std::abs(2 * l - 1)) * s;
    const double hp = std::fmod(h, 360.0) / 60.0;
    const double x = c * (1 - std::abs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1)
        r = c, g = x;
    else if (hp < 2)
        r = x, g = c;
    else if (hp < 3)
        g = c, b = x;
    else if (hp < 4)
        g = x, b = c;
    else if (hp < 5)
        r = x, b = c;
    else
        r = c, b = x;
    const double m = l - c / 2;
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", static_cast<int>(std::lround((r + m) * 255)),
                  static_cast<int>(std::lround((g + m) * 255)), static_cast<int>(std::lround((b + m) * 255)));
    return out;
}

}  // namespace

StereogramOptions stereogramOptions(const FerroicProperties& a, Notation n, StateNo wallPair) {
    StereogramOptions o;
    o.notation = n;
    o.polarization = a.polarization;
    if (!wallPair.valid()) return o;
    for (const FerroicPair& p : a.pairs) {
        if (p.j != wallPair) continue;
        for (const ferroic::Wall& wall : p.walls.walls) {
            if (wall.kind == ferroic::WallKind::W) o.walls.push_back(wall.normal);
        }
        o.wallPair = wallPair;
    }
    return o;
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
                // The same point as the operation alone: a ring around its mark.
                w.open("circle", {{"class", "pos reversed"},
                                  {"cx", number(at.x)},
                                  {"cy", number(at.y)},
                                  {"r", "6.6"},
                                  {"fill", "none"},
                                  {"stroke", std::string(kPrimed)},
                                  {"stroke-width", "1.3"},
                                  theta});
                w.text("title", {}, label);
                w.close();
                continue;
            }
            positionMark(w, at, below, std::string(x.timeReversed() ? kPrimed : kInk), theta, label);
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

std::string stateColour(int i, int n) {
    // Up to ten states: colours that stay apart in print; beyond, hues spread round the
    // circle with three lightnesses, so that neighbours differ in both.
    static constexpr std::string_view kPalette[10] = {"#1f77b4", "#ff7f0e", "#2ca02c", "#d62728", "#9467bd",
                                                      "#8c564b", "#e377c2", "#17becf", "#bcbd22", "#7f7f7f"};
    if (n <= 10) return std::string(kPalette[i - 1]);
    static constexpr double kLightness[3] = {0.38, 0.55, 0.46};
    return hsl(360.0 * (i - 1) / n, 0.75, kLightness[(i - 1) % 3]);
}

std::string stereogram(const Tables& t, const Descent& d, StereogramKind kind, const StereogramOptions& options) {
    return render(t, d.g, &d, kind, options);
}

std::string groupStereogram(const Tables& t, PointGroupNo g, StereogramKind kind, Notation n) {
    StereogramOptions o;
    o.notation = n;
    return render(t, g, nullptr, kind, o);
}

}  // namespace orv
