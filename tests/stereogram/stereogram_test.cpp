// The stereograms: well-formed SVG whose marks and symbols are those of the analysis, for every
// point group and every descent of the shipped data.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <sstream>

#include "analysis/descent.hpp"
#include "analysis/descent_analysis.hpp"
#include "analysis/magnetic_analysis.hpp"
#include "analysis/magnetic_point_groups.hpp"
#include "drawing/label_placement.hpp"
#include "drawing/stereogram.hpp"
#include "drawing/svg_writer.hpp"
#include "tables/operations.hpp"
#include "tests/support/scripted.hpp"
#include "tests/support/xml_checker.hpp"

namespace orv::testing {
namespace {

XmlElement parsed(const std::string& svg) {
    XmlDocument doc = parseXml(svg);
    EXPECT_TRUE(doc.ok()) << doc.error << "\n" << svg.substr(0, 400);
    EXPECT_EQ(doc.root.name, "svg");
    return doc.root;
}

// ---- the reader used below must refuse what is not well-formed

TEST(XmlChecker, RefusesMalformedDocuments) {
    const struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"<svg a=\"1\"><g/><text>x &amp; &lt;y&gt; &#39;</text></svg>", true},
        {"<!DOCTYPE html>\n<html><!-- c --><p>a</p></html>\n", true},
        {"<svg><g></svg>", false},              // not closed
        {"<svg><g></h></g></svg>", false},      // wrong end tag
        {"<svg a=1/>", false},                  // unquoted
        {"<svg a=\"1\" a=\"2\"/>", false},      // repeated attribute
        {"<svg a=\"x<y\"/>", false},            // '<' in a value
        {"<svg>AT&T</svg>", false},             // bare '&'
        {"<svg>&nbsp;</svg>", false},           // not a predefined entity
        {"<svg/><svg/>", false},                // two roots
        {"<svg><!-- a -- b --></svg>", false},  // '--' in a comment
        {"<svg a=\"1\"b=\"2\"/>", false},       // no blank between attributes
    };
    for (const auto& c : cases) EXPECT_EQ(parseXml(c.text).ok(), c.ok) << c.text;
}

TEST(SvgWriter, EscapesTextAndAttributesAndRoundsNumbers) {
    svg::Writer w(90, 117.5, 360, 470, {{"data-group", "x''<&>\""}});
    w.text("title", {}, "6z > 2x'' & <my>");
    w.element(
        "circle",
        {{"r", svg::number(-0.004)}, {"cx", svg::number(2.005)}, {"cy", svg::number(-12.3456)}, {"data-empty", ""}});
    w.comment("a -- b");
    const XmlElement root = parsed(w.finish());
    EXPECT_EQ(*root.attribute("data-group"), "x''<&>\"");
    EXPECT_EQ(*root.attribute("width"), "90mm");
    EXPECT_EQ(*root.attribute("height"), "117.5mm");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].text, "6z > 2x'' & <my>");
    const XmlElement& c = root.children[1];
    EXPECT_EQ(*c.attribute("r"), "0");  // never "-0"
    EXPECT_EQ(*c.attribute("cy"), "-12.35");
    EXPECT_EQ(c.attribute("data-empty"), nullptr);  // empty values are left out
}

// ---- the symmetry elements of the 32 groups, counted by hand from their symbols

struct GroupElements {
    int g;
    std::map<std::string, int> axes;  // ITA symbol -> number of axes
    int mirrors;
    bool centre;
    int symbols;  // drawn: two for an axis in the projection plane
};

const GroupElements kGroups[] = {
    {1, {}, 0, false, 0},
    {2, {}, 0, true, 0},
    {3, {{"2", 1}}, 0, false, 1},
    {4, {}, 1, false, 0},
    {5, {{"2", 1}}, 1, true, 1},
    {6, {{"2", 3}}, 0, false, 5},
    {7, {{"2", 1}}, 2, false, 1},
    {8, {{"2", 3}}, 3, true, 5},
    {9, {{"4", 1}}, 0, false, 1},
    {10, {{"-4", 1}}, 0, false, 1},
    {11, {{"4", 1}}, 1, true, 1},
    {12, {{"4", 1}, {"2", 4}}, 0, false, 9},
    {13, {{"4", 1}}, 4, false, 1},
    {14, {{"-4", 1}, {"2", 2}}, 2, false, 5},
    {15, {{"4", 1}, {"2", 4}}, 5, true, 9},
    {16, {{"3", 1}}, 0, false, 1},
    {17, {{"-3", 1}}, 0, true, 1},
    {18, {{"3", 1}, {"2", 3}}, 0, false, 7},
    {19, {{"3", 1}}, 3, false, 1},
    {20, {{"-3", 1}, {"2", 3}}, 3, true, 7},
    {21, {{"6", 1}}, 0, false, 1},
    {22, {{"-6", 1}}, 1, false, 1},
    {23, {{"6", 1}}, 1, true, 1},
    {24, {{"6", 1}, {"2", 6}}, 0, false, 13},
    {25, {{"6", 1}}, 6, false, 1},
    {26, {{"-6", 1}, {"2", 3}}, 4, false, 7},
    {27, {{"6", 1}, {"2", 6}}, 7, true, 13},
    {28, {{"2", 3}, {"3", 4}}, 0, false, 9},
    {29, {{"2", 3}, {"-3", 4}}, 3, true, 9},
    {30, {{"4", 3}, {"3", 4}, {"2", 6}}, 0, false, 17},
    {31, {{"-4", 3}, {"3", 4}}, 6, false, 9},
    {32, {{"4", 3}, {"-3", 4}, {"2", 6}}, 9, true, 17},
};

TEST(Stereogram, DrawsEachGroupsAxesMirrorsAndCentre) {
    const Tables& t = shippedTables();
    for (const GroupElements& x : kGroups) {
        const XmlElement svg =
            parsed(groupStereogram(t, PointGroupNo{x.g}, StereogramKind::SymmetryElements, Notation::International));
        std::map<std::string, int> axes;
        int symbols = 0;
        for (const XmlElement* a : svg.find("g", "axis")) {
            ++axes[*a->attribute("data-symbol")];
            const int ends = static_cast<int>(a->find("g", "symbol").size());
            // Both ends on the primitive for an axis in the plane ([u v 0], [u v t 0]).
            const std::string& dir = *a->attribute("data-direction");
            EXPECT_EQ(ends, dir.ends_with(" 0]") ? 2 : 1) << x.g << " " << dir;
            symbols += ends;
        }
        EXPECT_EQ(axes, x.axes) << "point group " << x.g;
        EXPECT_EQ(symbols, x.symbols) << "point group " << x.g;
        EXPECT_EQ(static_cast<int>(svg.find("g", "mirror").size()), x.mirrors) << "point group " << x.g;
        EXPECT_EQ(svg.find("circle", "centre").size(), x.centre ? 1u : 0u) << "point group " << x.g;
        // A mirror normal to z is the primitive circle itself, drawn heavy.
        const bool mz = [&] {
            for (const XmlElement* m : svg.find("g", "mirror"))
                if (*m->attribute("data-plane") == "(0 0 1)" || *m->attribute("data-plane") == "(0 0 0 1)") return true;
            return false;
        }();
        EXPECT_EQ(svg.find("circle", "primitive").size(), mz ? 0u : 1u) << "point group " << x.g;
    }
}

// The index's small pictures: G's symbols and mirrors as in its stereogram, and no text at all
// (a title for the pointer only), which would be unreadable at that size.
TEST(Stereogram, ThumbnailsHoldTheSymbolsAndNoText) {
    const Tables& t = shippedTables();
    for (const GroupElements& x : kGroups) {
        const XmlElement svg = parsed(groupThumbnail(t, PointGroupNo{x.g}, Notation::Schoenflies));
        EXPECT_EQ(*svg.attribute("width"), "40mm");
        EXPECT_EQ(svg.find("text").size(), 0u) << x.g;
        EXPECT_EQ(svg.find("title").size(), 1u) << x.g;
        int symbols = 0;
        for (const XmlElement* a : svg.find("g", "axis")) symbols += static_cast<int>(a->find("g", "symbol").size());
        EXPECT_EQ(symbols, x.symbols) << x.g;
        EXPECT_EQ(static_cast<int>(svg.find("g", "mirror").size()), x.mirrors) << x.g;
        EXPECT_EQ(svg.find("circle", "centre").size(), x.centre ? 1u : 0u) << x.g;
    }
}

// What F keeps of G's elements, for descents worked by hand.
struct Kept {
    int g;
    const char* f;
    int axesKept, axesLost, axesInPart, mirrorsKept, mirrorsLost;
    bool centreKept;
};

const Kept kKept[] = {
    // 4z of m-3m kept; the other axes, 5 mirrors and -1 lost.
    {32, "4z mx mxy", 1, 12, 0, 4, 5, false},
    // The 4-fold becomes the 2-fold of mmm; x, y kept; xy, x-y lost.
    {15, "mx my mz", 2, 3, 1, 3, 2, true},
    {27, "2z", 0, 7, 1, 0, 7, false},
    {2, "1", 0, 0, 0, 0, 0, false},
    {32, "1", 0, 13, 0, 0, 9, false},
    // -6 keeps its 3.
    {26, "3z", 0, 4, 1, 0, 4, false},
    {32, "-3p mx-y", 4, 9, 0, 3, 6, true},
};

TEST(Stereogram, ColoursWhatFKeepsAndWhatGLoses) {
    const Tables& t = shippedTables();
    for (const Kept& k : kKept) {
        const ListPosition f = subgroupPosition(t, k.g, k.f);
        ASSERT_TRUE(f.valid()) << k.f;
        const Descent d = analyseUpTo(t, PointGroupNo{k.g}, f, Stage::TwinLaws);
        const XmlElement svg = parsed(stereogram(t, d, StereogramKind::SymmetryElements));
        int kept = 0, lost = 0, inPart = 0;
        for (const XmlElement* a : svg.find("g", "axis")) {
            (a->hasClass("kept") ? kept : lost) += 1;
            if (a->hasClass("lost") && a->attribute("data-kept") != nullptr) {
                ++inPart;
                EXPECT_EQ(a->find("g", "kept").size(), a->find("g", "symbol").size()) << k.f;
            }
        }
        EXPECT_EQ(kept, k.axesKept) << k.g << " > " << k.f;
        EXPECT_EQ(lost, k.axesLost) << k.g << " > " << k.f;
        EXPECT_EQ(inPart, k.axesInPart) << k.g << " > " << k.f;
        int mk = 0, ml = 0;
        for (const XmlElement* m : svg.find("g", "mirror")) (m->hasClass("kept") ? mk : ml) += 1;
        EXPECT_EQ(mk, k.mirrorsKept) << k.g << " > " << k.f;
        EXPECT_EQ(ml, k.mirrorsLost) << k.g << " > " << k.f;
        const auto centre = svg.find("circle", "centre");
        if (!centre.empty()) {
            EXPECT_EQ(centre.front()->hasClass("kept"), k.centreKept) << k.g << " > " << k.f;
        }
    }
}

// ---- the general positions of every descent: |G| marks, |F| in each of the [G:F] colours

TEST(Stereogram, GeneralPositionsAreTheCosetDecompositionOfEveryDescent) {
    const Tables& t = shippedTables();
    int descents = 0;
    for (int gi = 1; gi <= kPointGroups; ++gi) {
        const PointGroupNo g{gi};
        const int order = t.order(g);
        // The same axes in every descent of G as in G's own stereogram.
        const XmlElement own = parsed(groupStereogram(t, g, StereogramKind::SymmetryElements, Notation::Schoenflies));
        for (int k = 1; k <= t.listCount(g); ++k) {
            const Descent d = analyseUpTo(t, g, ListPosition{k}, Stage::Cosets);
            ++descents;
            const XmlElement svg = parsed(stereogram(t, d, StereogramKind::GeneralPositions));
            const auto marks = svg.find("path", "pos");
            ASSERT_EQ(static_cast<int>(marks.size()), order) << gi << " / " << k;
            // A mark is its colour and its shape: [G:F] different ones, |F| of each.
            std::map<std::string, int> perMark;
            std::map<int, std::set<std::string>> marksOfState;
            int above = 0;
            for (const XmlElement* m : marks) {
                const bool isAbove = m->hasClass("above");
                above += isAbove;
                const std::string mark = *m->attribute(isAbove ? "fill" : "stroke") + " " + *m->attribute("data-shape");
                ++perMark[mark];
                marksOfState[std::stoi(*m->attribute("data-state"))].insert(mark);
            }
            EXPECT_EQ(static_cast<int>(perMark.size()), d.stateCount) << gi << " / " << k;
            for (const auto& [mark, n] : perMark) EXPECT_EQ(n, d.orderF) << gi << " / " << k << " " << mark;
            for (const auto& [state, m] : marksOfState) EXPECT_EQ(m.size(), 1u);
            EXPECT_EQ(static_cast<int>(svg.find("path", "key").size()), d.stateCount);
            // A point lies below the plane when the third row of its element's matrix has its
            // one non-zero entry negative (the general point's components are all positive).
            int below = 0;
            for (int e = 1; e <= order; ++e) {
                const IntMatrix& m = operationMatrix(d.family, t.element(g, PositionInG{e}));
                below += m[2][0] < 0 || m[2][1] < 0 || m[2][2] < 0;
            }
            EXPECT_EQ(above, order - below) << gi << " / " << k;
            EXPECT_EQ(parsed(stereogram(t, d, StereogramKind::SymmetryElements)).find("g", "axis").size(),
                      own.find("g", "axis").size());
        }
    }
    EXPECT_EQ(descents, 433);
}

// CIE L*a*b* of an sRGB colour "#rrggbb" (D65).
std::array<double, 3> lab(std::string_view hex) {
    double rgb[3];
    for (int c = 0; c < 3; ++c) {
        const double v = std::stoi(std::string(hex.substr(1 + 2 * c, 2)), nullptr, 16) / 255.0;
        rgb[c] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    const double xyz[3] = {(0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047,
                           0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2],
                           (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883};
    double f[3];
    for (int c = 0; c < 3; ++c) f[c] = xyz[c] > 0.008856 ? std::cbrt(xyz[c]) : 7.787 * xyz[c] + 16.0 / 116;
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

double deltaE(std::string_view a, std::string_view b) {
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Every state of a descent has a mark of its own, and two marks of one shape differ plainly in
// colour (CIE76 difference of at least 25, where neighbouring hues of a wheel of 48 differ by
// about 5); each colour stands out from the white page. Beyond the colours, shapes tell apart.
TEST(Stereogram, StateMarksStayDistinguishableForUpTo48States) {
    for (int n = 1; n <= 48; ++n) {
        std::vector<StateMark> marks;
        for (int i = 1; i <= n; ++i) marks.push_back(stateMark(i, n));
        for (int i = 0; i < n; ++i) {
            EXPECT_GE(deltaE(marks[i].colour, "#ffffff"), 35) << marks[i].colour;
            if (n <= kStateColours) {
                EXPECT_EQ(marks[i].shape, MarkShape::Circle) << n;
            }
            for (int j = 0; j < i; ++j) {
                EXPECT_FALSE(marks[i] == marks[j]) << "states " << j + 1 << " and " << i + 1 << " of " << n;
                if (marks[i].shape == marks[j].shape) {
                    EXPECT_GE(deltaE(marks[i].colour, marks[j].colour), 25)
                        << marks[i].colour << " " << marks[j].colour << " of " << n;
                }
            }
        }
    }
}

// ---- poles and walls: BaTiO3, m-3m > 4mm, its six polar states and the 90-degree pair

TEST(Stereogram, PolesAndWallsOfTheTetragonalBariumTitanateDescent) {
    const Tables& t = shippedTables();
    const AnalysisContext context(t);
    const DescentAnalysis whole = analyse(context, PointGroupNo{32}, subgroupPosition(t, 32, "4z mx mxy"));
    const Descent& d = whole.descent;
    const FerroicProperties& a = whole.ferroic;
    ASSERT_EQ(a.polarization.size(), 6u);
    StereogramOptions o;
    o.poles = a.polarization;
    // Class 3 is the 90-degree pair {S(1), S(3)}: P along [0 0 1] and [1 0 0].
    ASSERT_EQ(d.classes.size(), 2u);
    const FerroicPair& ninety = a.pairs[1];
    for (const ferroic::Wall& w : ninety.walls.walls)
        if (w.kind == ferroic::WallKind::W) o.walls.push_back(w);
    o.wallPair = ninety.j;
    const XmlElement svg = parsed(stereogram(t, d, StereogramKind::DomainStates, o));
    std::multiset<std::string> above, below;
    for (const XmlElement* p : svg.find("g", "pole"))
        (p->hasClass("below") ? below : above).insert(*p->attribute("data-direction"));
    EXPECT_EQ(above, (std::multiset<std::string>{"[0 0 1]", "[1 0 0]", "[-1 0 0]", "[0 1 0]", "[0 -1 0]"}));
    EXPECT_EQ(below, (std::multiset<std::string>{"[0 0 -1]"}));
    // S(1) up and S(2) down both project to the centre: ITA's dot in a circle, the dot inside the
    // circle and drawn after it, one label naming both, the state above first.
    const XmlElement* up = nullptr;
    const XmlElement* down = nullptr;
    for (const XmlElement* p : svg.find("g", "pole")) {
        if (*p->attribute("data-direction") == "[0 0 1]") up = p;
        if (*p->attribute("data-direction") == "[0 0 -1]") down = p;
    }
    ASSERT_TRUE(up != nullptr && down != nullptr);
    const XmlElement& dot = *up->find("circle")[0];
    const XmlElement& ring = *down->find("circle")[0];
    EXPECT_EQ(*dot.attribute("cx"), *ring.attribute("cx"));
    EXPECT_EQ(*dot.attribute("cy"), *ring.attribute("cy"));
    EXPECT_LT(std::stod(*dot.attribute("r")) + 1, std::stod(*ring.attribute("r")));
    EXPECT_EQ(*ring.attribute("fill"), "#ffffff");
    const auto poles = svg.find("g", "pole");
    EXPECT_LT(std::find(poles.begin(), poles.end(), down), std::find(poles.begin(), poles.end(), up));
    std::vector<std::string> labels;
    for (const XmlElement* l : svg.find("g", "pole-label")) {
        std::string text;
        for (const XmlElement* span : l->find("tspan")) text += (text.empty() ? "" : " ") + span->text;
        labels.push_back(text);
    }
    EXPECT_EQ(labels.size(), 5u);
    EXPECT_NE(std::find(labels.begin(), labels.end(), "S(1) / S(2)"), labels.end());
    // The head-to-tail wall (1 0 1) neutral and solid, the head-to-head (1 0 -1) charged and
    // dashed, and the legend says which is which.
    for (const XmlElement* w : svg.find("g", "wall")) {
        const bool neutral = *w->attribute("data-plane") == "(1 0 1)";
        EXPECT_EQ(w->hasClass("neutral"), neutral);
        EXPECT_EQ(w->hasClass("charged"), !neutral);
        EXPECT_EQ(w->attribute("stroke-dasharray") == nullptr, neutral);
    }
    std::string legend;
    for (const XmlElement* l : svg.find("g", "legend"))
        for (const XmlElement* text : l->find("text")) legend += text->text + "\n";
    EXPECT_NE(legend.find("neutral, n\u00b7(P(j) - P(1)) = 0: (1 0 1)\n"), std::string::npos) << legend;
    EXPECT_NE(legend.find("charged: (1 0 -1)\n"), std::string::npos) << legend;
    EXPECT_NE(legend.find("a dot in a circle both"), std::string::npos) << legend;
    std::set<std::string> walls;
    for (const XmlElement* w : svg.find("g", "wall")) walls.insert(*w->attribute("data-plane"));
    EXPECT_EQ(walls, (std::set<std::string>{"(1 0 1)", "(1 0 -1)"}));
    // An inclined wall is an arc of the projected circle; a wall through z would be a diameter.
    for (const XmlElement* w : svg.find("g", "wall")) {
        const auto paths = w->find("path");
        ASSERT_EQ(paths.size(), 1u);
        EXPECT_NE(paths.front()->attribute("d")->find(" A "), std::string::npos);
    }
}

TEST(LabelPlacement, ASegmentCrossesABoxWhenAnyOfItLiesInside) {
    const drawing::Box box{10, 20, 30, 25};
    const struct {
        drawing::Point a, b;
        bool crosses;
    } cases[] = {
        {{0, 22}, {40, 22}, true},   // straight through
        {{15, 21}, {16, 24}, true},  // wholly inside
        {{0, 0}, {40, 45}, true},    // through a corner's region, diagonally
        {{0, 19}, {40, 19}, false},  // parallel, above
        {{31, 0}, {31, 40}, false},  // parallel, right of it
        {{0, 30}, {9, 21}, false},   // stops short of it
        {{25, 0}, {40, 18}, false},  // passes the corner outside
        {{20, 22}, {20, 22}, true},  // a point inside
    };
    for (const auto& c : cases) {
        EXPECT_EQ(drawing::crosses(c.a, c.b, box), c.crosses) << c.a.x << "," << c.a.y << " " << c.b.x << "," << c.b.y;
        EXPECT_EQ(drawing::crosses(c.b, c.a, box), c.crosses);
    }
}

// The points of an SVG path "M x y L x y" or "M x y A r r 0 0 s x y" (an arc of less than a half
// turn), read as SVG defines them.
std::vector<drawing::Point> pathPoints(const std::string& d) {
    std::istringstream in(d);
    std::string m, op;
    double x1, y1, x2, y2;
    in >> m >> x1 >> y1 >> op;
    if (op == "L") {
        in >> x2 >> y2;
        return {{x1, y1}, {x2, y2}};
    }
    double rx, ry, rotation;
    int large, sweep;
    in >> rx >> ry >> rotation >> large >> sweep >> x2 >> y2;
    EXPECT_EQ(op, "A");
    EXPECT_EQ(large, 0);
    // The centre (SVG's implementation notes, for a circle without rotation).
    const double hx = (x1 - x2) / 2, hy = (y1 - y2) / 2, h2 = hx * hx + hy * hy;
    const double coef = (large != sweep ? 1 : -1) * std::sqrt(std::max(0.0, (rx * rx - h2) / h2));
    const double cx = coef * hy + (x1 + x2) / 2, cy = -coef * hx + (y1 + y2) / 2;
    const double t1 = std::atan2(y1 - cy, x1 - cx);
    double dt = std::atan2(y2 - cy, x2 - cx) - t1;
    if (sweep == 1 && dt < 0) dt += 2 * std::numbers::pi;
    if (sweep == 0 && dt > 0) dt -= 2 * std::numbers::pi;
    std::vector<drawing::Point> points;
    for (int i = 0; i <= 60; ++i)
        points.push_back({cx + rx * std::cos(t1 + dt * i / 60), cy + rx * std::sin(t1 + dt * i / 60)});
    return points;
}

// Over every class of every descent that has W walls, no label of a pole lies on a wall, nor
// on another label, and each pole keeps its label of the states there.
TEST(Stereogram, PoleLabelsStayClearOfTheWallsAndOfEachOther) {
    const Tables& t = shippedTables();
    const AnalysisContext context(t);
    int drawn = 0;
    for (int gi = 1; gi <= kPointGroups; ++gi) {
        for (int k = 1; k <= t.listCount(PointGroupNo{gi}); ++k) {
            const DescentAnalysis x = analyse(context, PointGroupNo{gi}, ListPosition{k});
            for (const FerroicPair& p : x.ferroic.pairs) {
                const StereogramOptions o = stereogramOptions(x.ferroic, Notation::International, p.j);
                if (o.walls.empty() || o.poles.empty()) continue;
                ++drawn;
                const XmlElement svg = parsed(stereogram(t, x.descent, StereogramKind::DomainStates, o));
                std::vector<std::vector<drawing::Point>> walls;
                for (const XmlElement* w : svg.find("g", "wall")) {
                    if (const auto paths = w->find("path"); !paths.empty()) {
                        walls.push_back(pathPoints(*paths[0]->attribute("d")));
                        continue;
                    }
                    // (0 0 1): the primitive circle.
                    const XmlElement& c = *w->find("circle").at(0);
                    const double cx = std::stod(*c.attribute("cx")), cy = std::stod(*c.attribute("cy"));
                    const double r = std::stod(*c.attribute("r"));
                    walls.emplace_back();
                    for (int i = 0; i <= 120; ++i)
                        walls.back().push_back({cx + r * std::cos(i * std::numbers::pi / 60),
                                                cy + r * std::sin(i * std::numbers::pi / 60)});
                }
                ASSERT_EQ(walls.size(), o.walls.size());
                std::vector<drawing::Box> boxes;
                std::string labels;
                for (const XmlElement* label : svg.find("g", "pole-label")) {
                    // One or two lines, each centred on its x with its baseline at y.
                    for (const XmlElement* l : label->find("text")) {
                        const double cx = std::stod(*l->attribute("x")), base = std::stod(*l->attribute("y"));
                        std::string spaced;
                        for (const XmlElement& span : l->children) spaced += (spaced.empty() ? "" : " ") + span.text;
                        const double w = drawing::labelWidth(spaced, 10);
                        const drawing::Box box{cx - w / 2, base - 7.5, cx + w / 2, base + 2};
                        for (const auto& wall : walls)
                            for (std::size_t i = 1; i < wall.size(); ++i)
                                EXPECT_FALSE(drawing::crosses(wall[i - 1], wall[i], box))
                                    << gi << " / " << k << " walls of S(" << p.j.value() << "): " << spaced;
                        for (const drawing::Box& b : boxes)
                            EXPECT_FALSE(b.overlaps(box)) << gi << " / " << k << " " << spaced;
                        boxes.push_back(box);
                        labels += spaced + " ";
                    }
                    labels += "; ";
                }
                for (const XmlElement* pole : svg.find("g", "pole"))
                    EXPECT_NE(labels.find(*pole->attribute("data-states")), std::string::npos) << labels;
            }
        }
    }
    EXPECT_GT(drawn, 50);
}

// ---- magnetic groups: operations alone in ink, those only combined with 1' in a second colour

// The radius of a mark drawn as the path of a circle, "M x y a r r 0 1 0 ...".
double markRadius(const XmlElement& mark) {
    std::istringstream in(*mark.attribute("d"));
    std::string m, a;
    double x, y, r;
    in >> m >> x >> y >> a >> r;
    return r;
}

// Over the 122 groups, each general position is drawn once in the colour of its θ; the
// time-reversed ones (ringed in a grey group, where the point is also taken alone) in a colour
// that stands apart from the ink, from every colour of the states' palette and from the walls'
// (a magenta beside the charged walls' is within 18 of it, and fails); and where a position
// above and one below share a point, the dot lies inside the circle and a ring outside both.
TEST(Stereogram, MagneticGroupsDrawTheTimeReversedPositionsInAColourOfTheirOwn) {
    const Tables& t = shippedTables();
    const AnalysisContext context(t);
    const DescentAnalysis batio3 = analyse(context, PointGroupNo{32}, subgroupPosition(t, 32, "4z mx mxy"));
    const XmlElement walls = parsed(
        stereogram(t, batio3.descent, StereogramKind::DomainStates, stereogramOptions(batio3.ferroic, {}, StateNo{3})));
    std::set<std::string> others;
    for (const XmlElement* w : walls.find("g", "wall")) others.insert(*w->attribute("stroke"));
    ASSERT_EQ(others.size(), 2u);  // neutral and charged
    for (int i = 1; i <= kStateColours; ++i) others.insert(std::string(stateMark(i, kStateColours).colour));
    std::set<std::string> reversedColours, plainColours;
    int grey = 0, blackWhite = 0;
    for (const MagneticPointGroup& g : magneticPointGroups(t)) {
        const MagneticSet set = g.group.elements;
        const Family f = t.family(g.type->pointGroup);
        const std::string name = magneticTypeSymbol(t, *g.type, Notation::International);
        const XmlElement svg =
            parsed(magneticStereogram(t, f, set, StereogramKind::GeneralPositions, name, Notation::International));
        int plain = 0, reversed = 0;
        // The marks by the point they stand at, in hundredths of a unit.
        std::map<std::pair<long, long>, std::vector<const XmlElement*>> atPoint;
        std::vector<const XmlElement*> marks = svg.find("path", "pos");
        for (const XmlElement* ring : svg.find("circle", "pos")) marks.push_back(ring);
        for (const XmlElement* m : marks) {
            const bool timeReversed = *m->attribute("data-time-reversal") == "-1";
            (timeReversed ? reversed : plain) += 1;
            const bool open = m->hasClass("below") || m->hasClass("reversed");
            (timeReversed ? reversedColours : plainColours).insert(*m->attribute(open ? "stroke" : "fill"));
            double x = 0, y = 0;
            if (m->name == "path") {
                std::istringstream in(*m->attribute("d"));
                std::string move, arc;
                double r = 0;
                in >> move >> x >> y >> arc >> r;
                x += r;
            } else {
                x = std::stod(*m->attribute("cx"));
                y = std::stod(*m->attribute("cy"));
            }
            atPoint[{std::lround(100 * x), std::lround(100 * y)}].push_back(m);
        }
        EXPECT_EQ(plain, set.plain().size()) << name;
        EXPECT_EQ(reversed, set.primed().size()) << name;
        const bool isGrey = set.plain() == set.primed();
        grey += isGrey;
        blackWhite += !isGrey && !set.primed().empty();
        EXPECT_EQ(static_cast<int>(svg.find("circle", "reversed").size()), isGrey ? reversed : 0) << name;
        for (const auto& [point, marks] : atPoint) {
            double dot = 0, circleInner = 0, circleOuter = 0, ringInner = 0;
            for (const XmlElement* m : marks) {
                const double halfStroke = m->hasClass("above") ? 0 : std::stod(*m->attribute("stroke-width")) / 2;
                if (m->hasClass("reversed")) {
                    ringInner = std::stod(*m->attribute("r")) - halfStroke;
                } else if (m->hasClass("below")) {
                    circleInner = markRadius(*m) - halfStroke;
                    circleOuter = markRadius(*m) + halfStroke;
                } else {
                    dot = markRadius(*m);
                }
            }
            if (dot > 0 && circleInner > 0) {
                EXPECT_LT(dot + 1, circleInner) << name;
            }
            if (ringInner > 0) {
                EXPECT_GT(ringInner, std::max(dot, circleOuter) + 0.5) << name;
            }
        }
    }
    EXPECT_EQ(grey, 32);
    EXPECT_EQ(blackWhite, 58);
    ASSERT_EQ(plainColours.size(), 1u);
    ASSERT_EQ(reversedColours.size(), 1u);
    const std::string second = *reversedColours.begin();
    EXPECT_GE(deltaE(second, *plainColours.begin()), 35);
    EXPECT_GE(deltaE(second, "#ffffff"), 35);
    for (const std::string& c : others) EXPECT_GE(deltaE(second, c), 25) << second << " against " << c;
}

// The symmetry elements a picture draws: each mirror's plane and ink, each axis's direction,
// symbols and class, the centre's class and ink.
std::multiset<std::string> drawnElements(const XmlElement& svg) {
    // The writer leaves out an empty attribute.
    const auto value = [](const XmlElement& e, std::string_view name) {
        const std::string* v = e.attribute(name);
        return v ? *v : std::string();
    };
    std::multiset<std::string> drawn;
    for (const XmlElement* m : svg.find("g", "mirror"))
        drawn.insert("mirror " + value(*m, "data-plane") + " " + value(*m, "stroke"));
    for (const XmlElement* a : svg.find("g", "axis")) {
        std::string inks;
        for (const XmlElement* p : a->find("path")) inks += " " + value(*p, "fill");
        drawn.insert("axis " + value(*a, "data-direction") + " " + value(*a, "data-symbol") + "/" +
                     value(*a, "data-kept") + " " + value(*a, "class") + inks);
    }
    for (const XmlElement* c : svg.find("circle", "centre"))
        drawn.insert("centre " + value(*c, "class") + " " + value(*c, "stroke"));
    return drawn;
}

// The magnetic index's small pictures: each of the 122 groups' elements as its page draws them,
// the primed ones in the second colour, and no text.
TEST(Stereogram, MagneticThumbnailsHoldTheElementsOfTheGroupsPageAndNoText) {
    const Tables& t = shippedTables();
    for (const MagneticPointGroup& g : magneticPointGroups(t)) {
        const Family f = t.family(g.type->pointGroup);
        const std::string name = magneticTypeSymbol(t, *g.type, Notation::International);
        const XmlElement small = parsed(magneticThumbnail(f, g.group.elements, name));
        EXPECT_EQ(*small.attribute("width"), "40mm");
        EXPECT_EQ(small.find("text").size(), 0u) << name;
        const XmlElement page = parsed(magneticStereogram(t, f, g.group.elements, StereogramKind::SymmetryElements,
                                                          name, Notation::International));
        EXPECT_EQ(drawnElements(small), drawnElements(page)) << name;
    }
}

// The magnetic descent G1' > F whose F has this International symbol.
MagneticDescentAnalysis magneticDescent(const MagneticContext& c, int g, std::string_view symbol) {
    const std::vector<MagneticSubgroup> list = magneticSubgroups(shippedTables(), PointGroupNo{g});
    for (std::size_t k = 0; k < list.size(); ++k)
        if (magneticSymbol(shippedTables(), PointGroupNo{g}, list[k], Notation::International) == symbol)
            return analyseMagnetic(c, PointGroupNo{g}, MagneticListPosition{static_cast<int>(k) + 1});
    ADD_FAILURE() << g << " has no " << symbol;
    return analyseMagnetic(c, PointGroupNo{g}, MagneticListPosition{1});
}

std::string legendText(const XmlElement& svg) {
    std::string legend;
    for (const XmlElement* l : svg.find("g", "legend"))
        for (const XmlElement* text : l->find("text")) legend += text->text + "\n";
    return legend;
}

// A cubic ferromagnet with its moments along <100> (iron), m-3m1' > 4z/mz m'x m'xy: six states,
// M(i) = g(i) M(1) along +-x, +-y, +-z, S(1) and S(2) at the centre as a dot in a circle; the
// 90-degree pair {S(1),S(3)} meets on (1 0 1) and (1 0 -1), walls without a charge verdict (P is
// zero in every state). The grey descent of BaTiO3, m-3m1' > 4z mx mxy1', draws the poles and
// walls of m-3m > 4mm; Cr2O3, -3m1' > -3'z m'x, has neither poles nor W walls to draw.
TEST(Stereogram, MagneticDomainStatesShowTheMagnetizationAndTheWalls) {
    const Tables& t = shippedTables();
    const MagneticContext context(t);
    const MagneticDescentAnalysis iron = magneticDescent(context, 32, "4z/mz m'x m'xy");
    ASSERT_EQ(iron.descent.stateCount, 6);
    const StereogramOptions poles = magneticStereogramOptions(iron.ferroic, Notation::International);
    EXPECT_EQ(poles.poleVector, PoleVector::Magnetization);
    EXPECT_TRUE(poles.walls.empty());
    const StereogramOptions o = magneticStereogramOptions(iron.ferroic, Notation::International, StateNo{3});
    EXPECT_EQ(o.wallPair, StateNo{3});
    const XmlElement svg = parsed(magneticStatesStereogram(t, iron.descent, "m-3m1' > 4z/mz m'x m'xy", o));
    EXPECT_TRUE(svg.hasClass("magnetic") && svg.hasClass("states"));
    std::multiset<std::string> above, below;
    for (const XmlElement* p : svg.find("g", "pole"))
        (p->hasClass("below") ? below : above).insert(*p->attribute("data-direction"));
    EXPECT_EQ(above, (std::multiset<std::string>{"[0 0 1]", "[1 0 0]", "[-1 0 0]", "[0 1 0]", "[0 -1 0]"}));
    EXPECT_EQ(below, (std::multiset<std::string>{"[0 0 -1]"}));
    std::vector<std::string> labels;
    for (const XmlElement* l : svg.find("g", "pole-label")) {
        std::string text;
        for (const XmlElement* span : l->find("tspan")) text += (text.empty() ? "" : " ") + span->text;
        labels.push_back(text);
    }
    EXPECT_NE(std::find(labels.begin(), labels.end(), "S(1) / S(2)"), labels.end());
    std::set<std::string> walls;
    for (const XmlElement* w : svg.find("g", "wall")) {
        walls.insert(*w->attribute("data-plane"));
        EXPECT_FALSE(w->hasClass("neutral") || w->hasClass("charged"));
    }
    EXPECT_EQ(walls, (std::set<std::string>{"(1 0 1)", "(1 0 -1)"}));
    const std::string legend = legendText(svg);
    EXPECT_NE(legend.find("poles: the magnetization of each state"), std::string::npos) << legend;
    EXPECT_NE(legend.find("(1 0 -1), (1 0 1) (the states alike in P)"), std::string::npos) << legend;

    const MagneticDescentAnalysis grey = magneticDescent(context, 32, "4z mx mxy1'");
    const StereogramOptions g = magneticStereogramOptions(grey.ferroic, Notation::International, StateNo{3});
    EXPECT_EQ(g.poleVector, PoleVector::Polarization);
    const AnalysisContext pointContext(t);
    const DescentAnalysis batio3 = analyse(pointContext, PointGroupNo{32}, subgroupPosition(t, 32, "4z mx mxy"));
    const std::string magnetic = magneticStatesStereogram(t, grey.descent, "m-3m1' > 4z mx mxy1'", g);
    const std::string point =
        stereogram(t, batio3.descent, StereogramKind::DomainStates, stereogramOptions(batio3.ferroic, {}, StateNo{3}));
    const auto drawing = [](const std::string& svgText) { return svgText.substr(svgText.find("<g class=\"guides\"")); };
    EXPECT_EQ(drawing(magnetic), drawing(point));

    const MagneticDescentAnalysis cr2o3 = magneticDescent(context, 20, "-3'z m'x");
    const StereogramOptions none = magneticStereogramOptions(cr2o3.ferroic, Notation::International, StateNo{2});
    EXPECT_TRUE(none.poles.empty());
    EXPECT_TRUE(none.walls.empty());
    const XmlElement bare = parsed(magneticStatesStereogram(t, cr2o3.descent, "-3m1' > -3'z m'x", none));
    EXPECT_NE(legendText(bare).find("no single direction of M or P: no poles"), std::string::npos);
}

}  // namespace
}  // namespace orv::testing
