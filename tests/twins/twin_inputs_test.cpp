// What a user may give and what is refused: cells, limits, symbols, the lines of a batch; and
// the written forms of the operators and cards.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/analysis_error.hpp"
#include "analysis/cell_reduction.hpp"
#include "analysis/twin_cards.hpp"
#include "tests/twins/twins_support.hpp"
#include "twins/request.hpp"

namespace orv::twin::testing {
namespace {

using ferroic::Rational;

// One input that must be refused, and what the refusal has to say. Each fragment is looked up on
// its own, so the message may be reworded around them without breaking the test.
struct Refused {
    const char* name;
    const char* group;
    UnitCell cell;
    double limit;
    std::vector<std::string> fragments;
};

// Rows where the cell or the limit itself is at fault use P 1, which asks nothing of the metric,
// so the refusal cannot come from a misfit with the group. Whether three angles close shows in 1 -
// cos²α - cos²β - cos²γ + 2 cosα cosβ cosγ, the squared volume for unit lengths: 60, 60, 120 give
// 1 - 0.75 - 0.25 = 0, and 30, 30, 100 give about -0.79, whose root is imaginary.
const std::vector<Refused> kRefused = {
    {"zero length", "P 1", {0, 50, 60, 90, 90, 90}, 3, {"length a", "positive"}},
    {"negative length", "P 1", {50, -50, 60, 90, 90, 90}, 3, {"length b", "positive"}},
    {"not a number", "P 1", {50, 50, std::numeric_limits<double>::quiet_NaN(), 90, 90, 90}, 3, {"length c"}},
    {"angle 180", "P 1", {50, 50, 60, 90, 90, 180}, 3, {"gamma", "between 0 and 180"}},
    {"angle 0", "P 1", {50, 50, 60, 0, 90, 90}, 3, {"alpha", "between 0 and 180"}},
    // 60 + 60 = 120: the three vectors are coplanar.
    {"flat cell", "P 1", {50, 50, 60, 60, 60, 120}, 3, {"do not close", "zero"}},
    {"angles that do not close", "P 1", {50, 50, 60, 30, 30, 100}, 3, {"do not close", "imaginary"}},
    {"hexagonal group with gamma 90", "P 6", {50, 50, 60, 90, 90, 90}, 3,
     {"does not fit the hexagonal space group P 6 within 3 degrees", "3-fold axis [0 0 1]"}},
    {"cubic group with a tetragonal cell", "P 2 3", {50, 50, 60, 90, 90, 90}, 3, {"cubic", "3-fold"}},
    {"monoclinic group in the wrong setting", "P 1 2 1", {40, 50, 60, 90, 90, 100}, 3, {"monoclinic", "2-fold axis [0 1 0]"}},
    {"a monoclinic cell 0.5 off, limit 0.3", "P 1 2 1", {40, 50, 60, 90.5, 100, 90}, 0.3, {"within 0.3 degrees"}},
    {"negative limit", "P 1", {50, 50, 60, 90, 90, 90}, -1, {"limit", ">= 0"}},
    {"infinite limit", "P 1", {50, 50, 60, 90, 90, 90}, std::numeric_limits<double>::infinity(), {"limit"}},
    {"a limit beyond any finite group", "P 1", {50, 60, 70, 70, 80, 100}, 20, {"finite group", "too large"}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Refused; a failure then shows the row's name instead of its raw bytes.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.name; }

class RefusedCrystals : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedCrystals, AreInputErrorsThatSayWhy) {
    const Refused& r = GetParam();
    try {
        (void)lawsOf(r.group, r.cell, r.limit);
        // Reached only when lawsOf returns. FAIL leaves the test function, and an exception of
        // another type is not caught here, so it fails the test as well.
        FAIL() << "accepted";
    } catch (const AnalysisError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Input);
        for (const std::string& f : r.fragments) EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
    }
}

// Test names may hold only letters, digits and underscores and must be unique, so "angle 180"
// becomes angle_180. Two row names that differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Cells, RefusedCrystals, ::testing::ValuesIn(kRefused), [](const auto& info) {
    std::string n;
    // std::isalnum is undefined for negative values, which a plain char can have, hence the cast.
    for (char c : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
});

TEST(Symbols, AnUnknownOneNamesTheClosest) {
    try {
        (void)crystalSymmetry(source(), "P 7");
        FAIL();
    } catch (const AnalysisError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Input);
        EXPECT_NE(std::string(e.what()).find("closest symbols"), std::string::npos);
    }
    // Space-group numbers end at 230, so this is the first one past the range.
    EXPECT_THROW((void)crystalSymmetry(source(), "231"), AnalysisError);
    EXPECT_THROW((void)crystalSymmetry(source(), ""), AnalysisError);
}

TEST(Cells, LatticeRowsGiveTheirParameters) {
    // The rows are a, b and c in Cartesian axes. The third has length 60 and lies in the xz plane
    // at 100 degrees from x, so it is normal to b (alpha 90) and makes beta 100.
    const UnitCell c = cellOfRows({{{40, 0, 0}, {0, 50, 0}, {60 * std::cos(100 * M_PI / 180), 0, 60 * std::sin(100 * M_PI / 180)}}});
    EXPECT_NEAR(c.a, 40, 1e-12);
    EXPECT_NEAR(c.b, 50, 1e-12);
    EXPECT_NEAR(c.c, 60, 1e-12);
    EXPECT_NEAR(c.alpha, 90, 1e-12);
    EXPECT_NEAR(c.beta, 100, 1e-12);
    EXPECT_NEAR(c.gamma, 90, 1e-12);
    // The third row is the sum of the first two: no length is zero, but the volume is. The next
    // case has a row of zero length, for which no angle is defined.
    EXPECT_THROW((void)cellOfRows({{{1, 0, 0}, {0, 1, 0}, {1, 1, 0}}}), AnalysisError);
    EXPECT_THROW((void)cellOfRows({{{1, 0, 0}, {0, 0, 0}, {0, 0, 1}}}), AnalysisError);
}

// A reduced basis of a lattice given by a long, skewed one: the same shortest vectors.
TEST(Reduction, FindsTheShortestVectorsOfASkewedBasis) {
    // The orthorhombic lattice 10 x 20 x 30, in the basis a, b + 3a, c - 2b + 5a.
    const Mat3 skew{{{1, 3, 5}, {0, 1, -2}, {0, 0, 1}}};
    // Must start at zero, because the loop below adds to it.
    Real33 gram{};
    const double g[3] = {100, 400, 900};
    // The columns of skew are the new basis vectors, so this is the metric skewᵀ · diag(g) · skew,
    // with g the squared lengths of 10, 20 and 30. The second vector, b + 3a, gets 9 * 100 + 400 =
    // 1300 on the diagonal and 3 * 100 = 300 against a.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) gram[i][j] += static_cast<double>(skew[k][i] * skew[k][j]) * g[k];
    const Mat3 b = reducedBasis(gram);
    // Determinant 1 means the new basis spans the same lattice, not a sublattice, and keeps its
    // handedness.
    EXPECT_EQ(ferroic::determinant(b), 1);
    const Real33 reduced = transformedGram(gram, b);
    EXPECT_DOUBLE_EQ(reduced[0][0], 100);
    EXPECT_DOUBLE_EQ(reduced[1][1], 400);
    EXPECT_DOUBLE_EQ(reduced[2][2], 900);
    EXPECT_DOUBLE_EQ(reduced[0][1], 0);
    EXPECT_DOUBLE_EQ(reduced[1][2], 0);
}

TEST(Cards, OperatorsOnTheIndicesAreWrittenAsTriplets) {
    // Each row holds the coefficients of one new index: the first row, 0 1 0, is written k. The
    // card takes the same nine numbers row by row.
    const ferroic::RMat3 swap{{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}};
    EXPECT_EQ(indexTriplet(swap), "k,h,-l");
    EXPECT_EQ(shelxTwinCard(swap), "TWIN 0 1 0 1 0 0 0 0 -1 2");
    const ferroic::RMat3 halves{{{Rational(-1, 2), Rational(1, 2), 0}, {Rational(3, 2), Rational(1, 2), 0}, {0, 0, -1}}};
    // The numerator stands before the index and the denominator after it, with a 1 left out: 3/2
    // of h is 3h/2, and -1/2 of h is -h/2.
    EXPECT_EQ(indexTriplet(halves), "-h/2+k/2,3h/2+k/2,-l");
    EXPECT_EQ(shelxTwinCard(halves), "TWIN -0.5 0.5 0 1.5 0.5 0 0 0 -1 2");
    const ferroic::RMat3 thirds{{{Rational(1, 3), Rational(2, 3), Rational(2, 3)}, {0, -1, 0}, {Rational(4, 3), Rational(2, 3), Rational(-1, 3)}}};
    EXPECT_EQ(indexTriplet(thirds), "h/3+2k/3+2l/3,-k,4h/3+2k/3-l/3");
    // Fractions become decimals of at most six places without trailing zeros: 4/3 is 1.333333,
    // while -1/2 above is -0.5.
    EXPECT_EQ(shelxTwinCard(thirds), "TWIN 0.333333 0.666667 0.666667 0 -1 0 1.333333 0.666667 -0.333333 2");
    const ferroic::RMat3 sum{{{-1, -1, 0}, {0, 1, 0}, {0, 0, -1}}};
    EXPECT_EQ(indexTriplet(sum), "-h-k,k,-l");
    // A row without any term is written 0, not left blank.
    EXPECT_EQ(indexTriplet(ferroic::RMat3{}), "0,0,0");
}

TEST(Cards, TheNoteOnHklf5ComesWithTwoLawsOrMore) {
    EXPECT_EQ(hklf5Note(0), "");
    EXPECT_EQ(hklf5Note(1), "");
    // Three laws make four components, the untwinned orientation being counted too.
    EXPECT_NE(hklf5Note(3).find("4 components"), std::string::npos);
    EXPECT_NE(hklf5Note(3).find("HKLF 5"), std::string::npos);
}

// The operators on the indices: h' = h R for the direct-space R, the transpose on the column.
TEST(Cards, TheIndexOperatorOfAHexagonalTwofoldIsTheTransposeOfItsDirectMatrix) {
    // gemmi's triplet('h') of the P3_1 twofold along a2 is -h,-h+k,-l, its direct-space matrix
    // -x,-x+y,-z; on the indices it is -h-k,k,-l.
    const TwinLaws laws = lawsOf("P 31", {50, 50, 70, 90, 90, 120});
    // Every operator of every law is searched, since the wanted one need not be its law's
    // representative. Without this flag the test would pass when none matched.
    bool found = false;
    for (const TwinLaw& w : laws.laws)
        for (const IndexOperator& op : w.operators)
            if (op.hkl == "-h-k,k,-l") {
                found = true;
                EXPECT_EQ(op.direct(), (ferroic::RMat3{{{-1, 0, 0}, {-1, 1, 0}, {0, 0, -1}}}));
                EXPECT_EQ(op.onIndices, (ferroic::RMat3{{{-1, -1, 0}, {0, 1, 0}, {0, 0, -1}}}));
            }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace orv::twin::testing

namespace orv::twins {
namespace {

TEST(RequestLines, AreReadWithTheirDefaults) {
    const Request q = parseRequestLine(R"({"cell": [40.1, 40.3, 60, 90, 90.2, 90], "spaceGroup": "P 1 21 1"})", 2.5);
    // Compared exactly: the parser has to give the same doubles as the compiler does for these
    // decimals.
    EXPECT_EQ(q.cell, (twin::UnitCell{40.1, 40.3, 60, 90, 90.2, 90}));
    EXPECT_EQ(q.spaceGroup, "P 1 21 1");
    EXPECT_EQ(q.maxObliquity, 2.5);
    // Covers the other forms at once: blanks around the object, keys in another order, an
    // exponent, a group number kept as text, and a cell given as lattice rows.
    const Request r = parseRequestLine(R"(  {"maxObliquity":1e0,"spaceGroup":144,"cell":[[50,0,0],[0,50,0],[0,0,70]]}  )");
    EXPECT_EQ(r.spaceGroup, "144");
    EXPECT_EQ(r.maxObliquity, 1.0);
    EXPECT_DOUBLE_EQ(r.cell.c, 70);
    EXPECT_DOUBLE_EQ(r.cell.gamma, 90);
    EXPECT_EQ(parseRequestLine(R"({"cell":[1,2,3,90,90,90],"spaceGroup":"P \u0031"})").spaceGroup, "P 1");
}

TEST(RequestLines, ThatAreWrongSayWhat) {
    for (const auto& [line, fragment] : std::vector<std::pair<std::string, std::string>>{
             {"", "JSON object"},
             {"[1,2]", "JSON object"},
             {R"({"cell":[1,2,3,90,90],"spaceGroup":"P1"})", "six numbers"},
             {R"({"cell":[1,2,3,90,90,90,1],"spaceGroup":"P1"})", "too many"},
             {R"({"cell":[[1,0,0],[0,1,0]],"spaceGroup":"P1"})", "',' between the rows"},
             {R"({"cell":[1,2,3,90,90,90]})", "no \"spaceGroup\""},
             {R"({"spaceGroup":"P1"})", "no \"cell\""},
             {R"({"cell":[1,2,3,90,90,90],"spaceGroup":"P1","colour":"red"})", "unknown key \"colour\""},
             {R"({"cell":[1,2,3,90,90,90],"spaceGroup":"P1","spaceGroup":"P2"})", "twice"},
             {R"({"cell":[1,2,3,90,90,90],"spaceGroup":"P1","maxObliquity":-2})", ">= 0"},
             {R"({"cell":[1,2,3,90,90,90],"spaceGroup":2.5})", "1 to 230"},
             {R"({"cell":[1,2,3,90,90,01],"spaceGroup":"P1"})", "','"},
             {R"({"cell":[1,2,3,90,90,1e999],"spaceGroup":"P1"})", "out of range"},
             {R"({"cell":[1,2,3,90,90,90],"spaceGroup":"P1"} x)", "text after"},
             {R"({"cell":[1,2,3,90,90,90],"spaceGroup":"P1)", "not closed"},
             {R"({"cell":[1,2,3,90,90,90],"spaceGroup":"\ud800"})", "surrogate"},
             {R"({"cell":[1,2,3,90,90,.5],"spaceGroup":"P1"})", "number"}}) {
        try {
            (void)parseRequestLine(line);
            // Unlike FAIL, this does not leave the function, so the remaining lines are still
            // tried.
            ADD_FAILURE() << "accepted: " << line;
        } catch (const AnalysisError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Input);
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << line << ": " << e.what();
        }
    }
}

TEST(CommandLineCells, TakeSixNumbersWithBlanksOrCommas) {
    EXPECT_EQ(parseCellText("40.1 40.3 60 90 90.2 90"), (twin::UnitCell{40.1, 40.3, 60, 90, 90.2, 90}));
    // A comma with blanks on either side counts as one separator.
    EXPECT_EQ(parseCellText("40.1,40.3, 60,90 ,90.2,90"), (twin::UnitCell{40.1, 40.3, 60, 90, 90.2, 90}));
    EXPECT_THROW((void)parseCellText("40 40 60 90 90"), AnalysisError);
    // The last character is the letter O, so the text goes on after the number 9.
    EXPECT_THROW((void)parseCellText("40 40 60 90 90 9O"), AnalysisError);
    // Common number readers accept inf, but a cell must be finite.
    EXPECT_THROW((void)parseCellText("40 40 60 90 90 inf"), AnalysisError);
    EXPECT_EQ(parseLimitText("0.5"), 0.5);
    EXPECT_THROW((void)parseLimitText("-0.5"), AnalysisError);
    EXPECT_THROW((void)parseLimitText("3deg"), AnalysisError);
    EXPECT_THROW((void)parseLimitText(""), AnalysisError);
}

}  // namespace
}  // namespace orv::twins
