// The stereograms: well-formed SVG whose marks and symbols are those of the analysis, for every
// point group and every descent of the shipped data.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "analysis/descent.hpp"
#include "analysis/descent_analysis.hpp"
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
            const auto marks = svg.find("circle", "pos");
            ASSERT_EQ(static_cast<int>(marks.size()), order) << gi << " / " << k;
            std::map<std::string, int> perColour;
            std::map<int, std::set<std::string>> coloursOfState;
            int above = 0;
            for (const XmlElement* m : marks) {
                const bool isAbove = m->hasClass("above");
                above += isAbove;
                const std::string colour = *m->attribute(isAbove ? "fill" : "stroke");
                ++perColour[colour];
                coloursOfState[std::stoi(*m->attribute("data-state"))].insert(colour);
            }
            EXPECT_EQ(static_cast<int>(perColour.size()), d.stateCount) << gi << " / " << k;
            for (const auto& [colour, n] : perColour) EXPECT_EQ(n, d.orderF) << gi << " / " << k << " " << colour;
            for (const auto& [state, colours] : coloursOfState) EXPECT_EQ(colours.size(), 1u);
            EXPECT_EQ(static_cast<int>(svg.find("circle", "key").size()), d.stateCount);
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

TEST(Stereogram, StateColoursAreDistinctForUpTo48States) {
    for (int n = 1; n <= 48; ++n) {
        std::set<std::string> colours;
        for (int i = 1; i <= n; ++i) colours.insert(stateColour(i, n));
        EXPECT_EQ(static_cast<int>(colours.size()), n) << n;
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
    o.polarization = a.polarization;
    // Class 3 is the 90-degree pair {S(1), S(3)}: P along [0 0 1] and [1 0 0].
    ASSERT_EQ(d.classes.size(), 2u);
    const FerroicPair& ninety = a.pairs[1];
    for (const ferroic::Wall& w : ninety.walls.walls)
        if (w.kind == ferroic::WallKind::W) o.walls.push_back(w.normal);
    o.wallPair = ninety.j;
    const XmlElement svg = parsed(stereogram(t, d, StereogramKind::DomainStates, o));
    std::multiset<std::string> above, below;
    for (const XmlElement* p : svg.find("g", "pole"))
        (p->hasClass("below") ? below : above).insert(*p->attribute("data-direction"));
    EXPECT_EQ(above, (std::multiset<std::string>{"[0 0 1]", "[1 0 0]", "[-1 0 0]", "[0 1 0]", "[0 -1 0]"}));
    EXPECT_EQ(below, (std::multiset<std::string>{"[0 0 -1]"}));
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

}  // namespace
}  // namespace orv::testing
