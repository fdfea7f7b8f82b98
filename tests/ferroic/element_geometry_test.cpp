// The geometry of every operation of both families, checked against the element symbols of
// the data (kind, direction name, power) and the direction table of DATA-CONVENTIONS section
// 1, and the text forms the catalogue prints.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "analysis/crystal_directions.hpp"
#include "analysis/element_products.hpp"
#include "analysis/element_geometry.hpp"
#include "analysis/reflection_twin_law.hpp"
#include "tests/ferroic/descents.hpp"

namespace orv::ferroic {
namespace {

using testing::elementSymbol;

// The named directions in the family's direct axes.
const std::map<std::string, Vec3, std::less<>>& directions(Family f) {
    static const std::map<std::string, Vec3, std::less<>> cubic = {
        {"z", {0, 0, 1}},   {"x", {1, 0, 0}},    {"y", {0, 1, 0}},   {"xy", {1, 1, 0}},   {"x-y", {1, -1, 0}},
        {"yz", {0, 1, 1}},  {"y-z", {0, 1, -1}}, {"zx", {1, 0, 1}},  {"z-x", {-1, 0, 1}}, {"p", {1, 1, 1}},
        {"q", {-1, -1, 1}}, {"r", {1, -1, -1}},  {"s", {-1, 1, -1}},
    };
    static const std::map<std::string, Vec3, std::less<>> hexagonal = {
        {"z", {0, 0, 1}}, {"x", {1, 0, 0}},    {"x'", {0, 1, 0}},   {"x''", {-1, -1, 0}},
        {"y", {1, 2, 0}}, {"y'", {-2, -1, 0}}, {"y''", {1, -1, 0}},
    };
    return f == Family::Cubic ? cubic : hexagonal;
}

// Miller indices of the plane normal to direction d: the covector G d with the metric G
// (the identity; for the hexagonal family the basal block [[2, -1], [-1, 2]] up to scale,
// and c alone).
Vec3 planeNormalTo(Family f, const Vec3& d) {
    if (f == Family::Cubic) return d;
    if (d[2] != 0) return {0, 0, 1};
    return {2 * d[0] - d[1], 2 * d[1] - d[0], 0};
}

struct Expected {
    OperationKind kind;
    Vec3 direction{};  // axis, or the plane's normal direction
    int sense = 0;     // for the named direction
};

// Reads "1", "-1", "mxy", "2x''", "4z^3", "-3s^5", "-6z".
Expected fromSymbol(Family f, std::string_view s) {
    if (s == "1") return {OperationKind::Identity};
    if (s == "-1") return {OperationKind::Inversion};
    const bool bar = s.front() == '-';
    if (bar) s.remove_prefix(1);
    const char order = s.front();
    s.remove_prefix(1);
    int power = 1;
    if (const auto caret = s.find('^'); caret != std::string_view::npos) {
        power = std::stoi(std::string(s.substr(caret + 1)));
        s = s.substr(0, caret);
    }
    const auto it = directions(f).find(s);
    EXPECT_NE(it, directions(f).end()) << s;
    Expected e;
    e.direction = it == directions(f).end() ? Vec3{} : it->second;
    if (order == 'm') {
        e.kind = OperationKind::Mirror;
        return e;
    }
    const int n = order - '0';
    switch (n) {
        case 2: e.kind = OperationKind::Rotation2; break;
        case 3: e.kind = bar ? OperationKind::Rotoinversion3 : OperationKind::Rotation3; break;
        case 4: e.kind = bar ? OperationKind::Rotoinversion4 : OperationKind::Rotation4; break;
        case 6: e.kind = bar ? OperationKind::Rotoinversion6 : OperationKind::Rotation6; break;
        default: ADD_FAILURE() << "order " << n;
    }
    // nd^k turns by 360k/n counterclockwise; (-nd)^k for odd k has the rotation part nd^k.
    if (n > 2) e.sense = 2 * (power % n) < n ? 1 : -1;
    return e;
}

TEST(ElementGeometry, EveryOperationMatchesItsSymbolInTheData) {
    for (Family f : {Family::Cubic, Family::Hexagonal}) {
        for (int e = 1; e <= elementCount(f); ++e) {
            const ElementNo no{e};
            const std::string_view symbol = elementSymbol(f, no);
            SCOPED_TRACE(std::string(symbol));
            const Expected x = fromSymbol(f, symbol);
            const ElementGeometry g = elementGeometry(f, no);
            EXPECT_EQ(g.kind, x.kind);
            if (x.kind == OperationKind::Mirror) {
                EXPECT_EQ(g.plane, conventionalPlane(planeNormalTo(f, x.direction)));
                EXPECT_EQ(g.axis, Vec3{});
            } else if (x.kind != OperationKind::Identity && x.kind != OperationKind::Inversion) {
                const Vec3 d = primitive(x.direction);
                ASSERT_TRUE(g.axis == d || g.axis == negated(d)) << directionText(g.axis);
                // Written along -d, the same turn has the other sense.
                EXPECT_EQ(g.sense, g.axis == d ? x.sense : -x.sense);
            } else {
                EXPECT_EQ(g.axis, Vec3{});
                EXPECT_EQ(g.sense, 0);
            }
        }
    }
}

TEST(ElementGeometry, TextFormsInThreeAndFourIndices) {
    struct Case {
        Family f;
        std::string_view symbol;
        std::string_view three;
        std::string_view four;
    };
    const Case cases[] = {
        {Family::Cubic, "1", "1", "1"},
        {Family::Cubic, "-1", "-1", "-1"},
        {Family::Cubic, "2xy", "2 [1 1 0]", ""},
        {Family::Cubic, "mx-y", "m (1 -1 0)", ""},
        {Family::Cubic, "2z-x", "2 [1 0 -1]", ""},
        {Family::Cubic, "4z", "4+ [0 0 1]", ""},
        {Family::Cubic, "4z^3", "4- [0 0 1]", ""},
        {Family::Cubic, "-4z", "-4+ [0 0 1]", ""},
        {Family::Cubic, "-4y^3", "-4- [0 1 0]", ""},
        {Family::Cubic, "3p", "3+ [1 1 1]", ""},
        {Family::Cubic, "3q", "3+ [-1 -1 1]", ""},  // the body diagonals as ITA writes them
        {Family::Cubic, "3s^2", "3- [-1 1 -1]", ""},
        {Family::Cubic, "-3p^5", "-3- [1 1 1]", ""},
        {Family::Hexagonal, "6z", "6+ [0 0 1]", "6+ [0 0 0 1]"},
        {Family::Hexagonal, "6z^5", "6- [0 0 1]", "6- [0 0 0 1]"},
        {Family::Hexagonal, "-6z", "-6+ [0 0 1]", "-6+ [0 0 0 1]"},
        {Family::Hexagonal, "-3z^5", "-3- [0 0 1]", "-3- [0 0 0 1]"},
        {Family::Hexagonal, "2x", "2 [1 0 0]", "2 [2 -1 -1 0]"},
        {Family::Hexagonal, "2x''", "2 [1 1 0]", "2 [1 1 -2 0]"},
        {Family::Hexagonal, "2y", "2 [1 2 0]", "2 [0 1 -1 0]"},
        {Family::Hexagonal, "2y'", "2 [2 1 0]", "2 [1 0 -1 0]"},
        {Family::Hexagonal, "mx", "m (2 -1 0)", "m (2 -1 -1 0)"},
        {Family::Hexagonal, "my", "m (0 1 0)", "m (0 1 -1 0)"},
        {Family::Hexagonal, "my''", "m (1 -1 0)", "m (1 -1 0 0)"},
        {Family::Hexagonal, "mz", "m (0 0 1)", "m (0 0 0 1)"},
    };
    for (const Case& c : cases) {
        const ElementGeometry g = elementGeometry(c.f, testing::elementNamed(c.f, c.symbol));
        EXPECT_EQ(geometryText(g), c.three) << c.symbol;
        if (!c.four.empty()) {
            EXPECT_EQ(geometryTextFourIndex(g), c.four) << c.symbol;
            EXPECT_EQ(geometryTextOf(c.f, g), c.four) << c.symbol;
        } else {
            EXPECT_EQ(geometryTextOf(c.f, g), c.three) << c.symbol;
        }
    }
}

TEST(ReflectionAction, ExamplesAndInvarianceOfThePhase) {
    struct Case {
        Family f;
        std::string_view symbol;
        std::string_view hkl;
    };
    const Case cases[] = {
        {Family::Cubic, "1", "h,k,l"},          {Family::Cubic, "4z", "-k,h,l"},
        {Family::Cubic, "4z^3", "k,-h,l"},      {Family::Cubic, "3p", "l,h,k"},
        {Family::Cubic, "mxy", "-k,-h,l"},      {Family::Cubic, "-1", "-h,-k,-l"},
        {Family::Hexagonal, "6z", "-k,h+k,l"},  {Family::Hexagonal, "3z", "-h-k,h,l"},
        {Family::Hexagonal, "2x", "h,-h-k,-l"}, {Family::Hexagonal, "mx", "-h,h+k,l"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(reflectionAction(c.f, testing::elementNamed(c.f, c.symbol)), c.hkl) << c.symbol;

    // Whatever the element, the new indices of the turned crystal keep h·x: (h W^-1)·(W x) =
    // h·x. Read the triplet back and check it on a few (h k l) and x.
    for (Family f : {Family::Cubic, Family::Hexagonal}) {
        for (int e = 1; e <= elementCount(f); ++e) {
            const std::string text = reflectionAction(f, ElementNo{e});
            // Parse "a,b,c" of signed sums of h, k, l into the matrix of h' = h M.
            Mat3 m{};
            int column = 0, sign = 1;
            for (char ch : text) {
                if (ch == ',')
                    ++column, sign = 1;
                else if (ch == '-')
                    sign = -1;
                else if (ch == '+')
                    sign = 1;
                else {
                    m[ch == 'h' ? 0 : ch == 'k' ? 1 : 2][column] += sign;
                    sign = 1;
                }
            }
            const Mat3& w = matrixOf(f, ElementNo{e});
            for (const Vec3& h : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{1, 2, 3}})
                for (const Vec3& x : {Vec3{0, 0, 1}, Vec3{2, -1, 5}})
                    EXPECT_EQ(dot(applyFromLeft(h, m), multiply(w, x)), dot(h, x))
                        << static_cast<int>(f) << " " << e << " " << text;
        }
    }
}

// The element of the family whose geometry text is `geometry` ("2 [1 1 0]").
ElementNo elementWithGeometry(Family f, std::string_view geometry) {
    for (int e = 1; e <= elementCount(f); ++e)
        if (describe(f, ElementNo{e}).geometryText == geometry) return ElementNo{e};
    ADD_FAILURE() << "no element " << geometry;
    return ElementNo{1};
}

TEST(ReflectionTwinLaw, MatricesAndCardsOfKnownTwinLaws) {
    // The merohedral twin laws of SHELXL's practice: the twofold axis along [1 1 0] of a
    // tetragonal or trigonal crystal, h' = k, k' = h, l' = -l, in either family's axes; the
    // fourfold and sixfold axes along c, whose matrices are those of their triplets.
    struct Case {
        Family f;
        std::string_view geometry;
        Mat3 m;
        std::string_view card;
    };
    const Case cases[] = {
        {Family::Cubic, "2 [1 1 0]", {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}}, "TWIN 0 1 0 1 0 0 0 0 -1 2"},
        {Family::Hexagonal, "2 [1 1 0]", {{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}}, "TWIN 0 1 0 1 0 0 0 0 -1 2"},
        {Family::Cubic, "4+ [0 0 1]", {{{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}}, "TWIN 0 -1 0 1 0 0 0 0 1 2"},
        {Family::Hexagonal, "6+ [0 0 1]", {{{0, -1, 0}, {1, 1, 0}, {0, 0, 1}}}, "TWIN 0 -1 0 1 1 0 0 0 1 2"},
        {Family::Cubic, "m (1 0 -1)", {{{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}}, "TWIN 0 0 1 0 1 0 1 0 0 2"},
        {Family::Cubic, "-1", {{{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}}, "TWIN -1 0 0 0 -1 0 0 0 -1 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.geometry));
        const ElementNo e = elementWithGeometry(c.f, c.geometry);
        EXPECT_EQ(reflectionMatrix(c.f, e), c.m);
        const OperationDescription& d = describe(c.f, e);
        EXPECT_EQ(d.hklMatrix, c.m);
        EXPECT_EQ(d.shelxlTwin, c.card);
    }
    EXPECT_EQ(shelxlTwinCard(kIdentity3, 3), "TWIN 1 0 0 0 1 0 0 0 1 3");
    // A matrix that does not map integer indices onto integer indices both ways.
    EXPECT_THROW(reflectionMatrix(Mat3{{{2, 0, 0}, {0, 1, 0}, {0, 0, 1}}}), std::invalid_argument);
    EXPECT_THROW(reflectionMatrix(Mat3{}), std::invalid_argument);
}

TEST(ReflectionTwinLaw, EveryOperationAgreesWithItsTripletAndKeepsThePhase) {
    for (Family f : {Family::Cubic, Family::Hexagonal}) {
        for (int n = 1; n <= elementCount(f); ++n) {
            const ElementNo e{n};
            SCOPED_TRACE(std::to_string(static_cast<int>(f)) + " " + std::to_string(n));
            const Mat3 m = reflectionMatrix(f, e);
            const Mat3& w = matrixOf(f, e);
            // h' = M h keeps the phase: h'·(W x) = h·x.
            for (const Vec3& h : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}, Vec3{1, 2, 3}})
                for (const Vec3& x : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}})
                    EXPECT_EQ(dot(multiply(m, h), multiply(w, x)), dot(h, x));
            // SHELXL's matrix of the component W·(reference) is W^T, that of the inverse.
            EXPECT_EQ(reflectionMatrix(f, inverse(f, e)), transpose(w));
            // The triplet's component i is row i of the matrix: "-k,h,l" is (0 -1 0; 1 0 0; 0 0 1).
            const std::string& text = describe(f, e).hkl;
            std::size_t start = 0;
            for (std::size_t i = 0; i < 3; ++i) {
                const std::size_t end = i < 2 ? text.find(',', start) : text.size();
                Vec3 row{};
                Int sign = 1, count = 0;
                for (char ch : text.substr(start, end - start)) {
                    if (ch == '-' || ch == '+') {
                        sign = ch == '-' ? -1 : 1;
                    } else if (ch >= '0' && ch <= '9') {
                        count = count * 10 + (ch - '0');
                    } else {
                        row[ch == 'h' ? 0 : ch == 'k' ? 1 : 2] += sign * (count == 0 ? 1 : count);
                        sign = 1;
                        count = 0;
                    }
                }
                EXPECT_EQ(row, m[i]) << text;
                start = end + 1;
            }
        }
    }
}

TEST(CrystalDirections, SignConventionsAndFourIndices) {
    struct DirectionCase {
        Vec3 in;
        Vec3 direction;
        Vec3 plane;
    };
    const DirectionCase cases[] = {
        {{0, 0, -2}, {0, 0, 1}, {0, 0, 1}},      {{-1, 1, 0}, {1, -1, 0}, {1, -1, 0}},
        {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}},       {{1, 1, -1}, {-1, -1, 1}, {1, 1, -1}},
        {{2, -2, -2}, {1, -1, -1}, {1, -1, -1}}, {{1, -2, 3}, {-1, 2, -3}, {1, -2, 3}},
        {{0, -3, 6}, {0, 1, -2}, {0, 1, -2}},
    };
    for (const DirectionCase& c : cases) {
        EXPECT_EQ(conventionalDirection(c.in), c.direction) << directionText(c.in);
        EXPECT_EQ(conventionalPlane(c.in), c.plane) << planeText(c.in);
    }
    EXPECT_EQ(weberIndices({1, 0, 0}), (std::array<Int, 4>{2, -1, -1, 0}));
    EXPECT_EQ(weberIndices({1, 1, 0}), (std::array<Int, 4>{1, 1, -2, 0}));
    EXPECT_EQ(weberIndices({1, 2, 0}), (std::array<Int, 4>{0, 1, -1, 0}));
    EXPECT_EQ(weberIndices({0, 0, 1}), (std::array<Int, 4>{0, 0, 0, 1}));
    EXPECT_EQ(weberIndices({1, 0, 1}), (std::array<Int, 4>{2, -1, -1, 3}));
    EXPECT_EQ(bravaisMillerIndices({1, -1, 0}), (std::array<Int, 4>{1, -1, 0, 0}));
    EXPECT_EQ(bravaisMillerIndices({1, 1, 2}), (std::array<Int, 4>{1, 1, -2, 2}));
    EXPECT_EQ(directionText(Vec3{1, -1, 0}), "[1 -1 0]");
    EXPECT_EQ(planeText(std::array<Int, 4>{1, 1, -2, 0}), "(1 1 -2 0)");
}

TEST(OperationDescription, BothTextsAndTheReflectionAction) {
    struct Case {
        Family f;
        std::string_view symbol;
        std::string_view geometry, display, hkl;
    };
    const Case cases[] = {
        {Family::Cubic, "2z", "2 [0 0 1]", "2 [0 0 1]", "-h,-k,l"},
        {Family::Cubic, "4z", "4+ [0 0 1]", "4+ [0 0 1]", "-k,h,l"},
        {Family::Cubic, "mxy", "m (1 1 0)", "m (1 1 0)", "-k,-h,l"},
        {Family::Hexagonal, "2y", "2 [1 2 0]", "2 [0 1 -1 0]", "-h,h+k,-l"},
        {Family::Hexagonal, "6z", "6+ [0 0 1]", "6+ [0 0 0 1]", "-k,h+k,l"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.symbol));
        const OperationDescription& d = describe(c.f, testing::elementNamed(c.f, c.symbol));
        EXPECT_EQ(d.geometryText, c.geometry);
        EXPECT_EQ(d.displayText, c.display);
        EXPECT_EQ(d.hkl, c.hkl);
    }
}

}  // namespace
}  // namespace orv::ferroic
