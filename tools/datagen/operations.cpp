// The two families: their named directions, and every operation with its geometry and symbols.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numeric>
#include <string>

#include "tools/datagen/datagen.hpp"

namespace orv::datagen {

// ---------------------------------------------------------------------------------------
// Checks

[[noreturn]] void fail(const std::string& what) {
    // Status 1 marks a failed check, while main returns 2 for bad arguments. std::exit does not
    // unwind the stack, so local objects of the callers are not destroyed.
    std::fprintf(stderr, "orvantis-datagen: check failed: %s\n", what.c_str());
    std::exit(1);
}

// Callers build the message before the test is made, so its parts must be valid to evaluate even
// when ok is true.
void check(bool ok, const std::string& what) {
    if (!ok) fail(what);
}

// ---------------------------------------------------------------------------------------
// Integer matrices acting on column vectors of coordinates


IMat mul(const IMat& a, const IMat& b) {
    // Starts from zeros because the loop adds into c. With column vectors the product applies b
    // first and then a, the order that mulTab records.
    IMat c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}

int det(const IMat& m) {
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}


DMat dmul(const DMat& a, const DMat& b) {
    DMat c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}


// A zero vector gives NaN components rather than an error. In findDirection these fail each
// comparison, so the search ends in fail.
Vec normalized(Vec v) {
    double n = std::sqrt(dot(v, v));
    for (double& x : v) x /= n;
    return v;
}

// A coordinate triplet such as "-x+y,-x,z": component i is the i-th row of the matrix.
IMat parseTriplet(const std::string& text) {
    IMat m{};
    // The qualified name reaches the shared parser; unqualified, the name would find this
    // one-argument function instead.
    check(orv::parseTriplet(text, m), "triplet " + text + " is not three signed sums of x, y and z");
    return m;
}

// Writes each row as a signed sum, with no plus sign before its first term: the row (-1, 1, 0)
// becomes "-x+y". Used for the message when a symbol disagrees with the check table.
std::string formatTriplet(const IMat& m) {
    std::string out;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out += ',';
        bool first = true;
        for (int j = 0; j < 3; ++j) {
            if (m[i][j] == 0) continue;
            check(m[i][j] == 1 || m[i][j] == -1, "matrix entry outside -1..1");
            if (m[i][j] < 0) out += '-';
            else if (!first) out += '+';
            out += static_cast<char>('x' + j);
            first = false;
        }
    }
    return out;
}

// The published operation symbols (International, Schoenflies), checked against the
// symbols derived from the matrices; never used to produce output.
const char* const kCubicSymbolCheck[48][2] = {
    {"1", "C1"},        {"2z", "C2z"},      {"2y", "C2y"},      {"2x", "C2x"},
    {"3p", "C3p"},      {"3s", "C3s"},      {"3r", "C3r"},      {"3q", "C3q"},
    {"3p^2", "C3p^2"},  {"3r^2", "C3r^2"},  {"3q^2", "C3q^2"},  {"3s^2", "C3s^2"},
    {"2xy", "C2xy"},    {"2x-y", "C2x-y"},  {"4z^3", "C4z^3"},  {"4z", "C4z"},
    {"4x^3", "C4x^3"},  {"2yz", "C2yz"},    {"2y-z", "C2y-z"},  {"4x", "C4x"},
    {"4y", "C4y"},      {"2zx", "C2zx"},    {"4y^3", "C4y^3"},  {"2z-x", "C2z-x"},
    {"-1", "I"},        {"mz", "sz"},       {"my", "sy"},       {"mx", "sx"},
    {"-3p", "S6p^5"},   {"-3s", "S6s^5"},   {"-3r", "S6r^5"},   {"-3q", "S6q^5"},
    {"-3p^5", "S6p"},   {"-3r^5", "S6r"},   {"-3q^5", "S6q"},   {"-3s^5", "S6s"},
    {"mxy", "sxy"},     {"mx-y", "sx-y"},   {"-4z^3", "S4z"},   {"-4z", "S4z^3"},
    {"-4x^3", "S4x"},   {"myz", "syz"},     {"my-z", "sy-z"},   {"-4x", "S4x^3"},
    {"-4y", "S4y^3"},   {"mzx", "szx"},     {"-4y^3", "S4y"},   {"mz-x", "sz-x"},
};

// Row e - 1 belongs to element e, so the rows must stay in the order of the hexagonal triplets.
// Rows 13 to 24 are the inversion times rows 1 to 12.
const char* const kHexSymbolCheck[24][2] = {
    {"1", "C1"},        {"3z", "C3z"},      {"3z^2", "C3z^2"},  {"2z", "C2z"},
    {"6z^5", "C6z^5"},  {"6z", "C6z"},      {"2x''", "C2x''"},  {"2x", "C2x"},
    {"2x'", "C2x'"},    {"2y''", "C2y''"},  {"2y", "C2y"},      {"2y'", "C2y'"},
    {"-1", "I"},        {"-3z", "S6z^5"},   {"-3z^5", "S6z"},   {"mz", "sz"},
    {"-6z^5", "S3z"},   {"-6z", "S3z^5"},   {"mx''", "sx''"},   {"mx", "sx"},
    {"mx'", "sx'"},     {"my''", "sy''"},   {"my", "sy"},       {"my'", "sy'"},
};

// ---------------------------------------------------------------------------------------
// Directions

Family makeCubic() {
    Family f;
    f.name = "cubic";
    f.size = 48;
    auto d = [&](const char* name, double x, double y, double z, const char* idx) {
        f.dirs.push_back({name, normalized({x, y, z}), idx});
    };
    // The order of these calls is the canonical order. It decides the order of the subgroup list
    // and which side direction a trigonal symbol names, and nameSubgroup relies on z, x and y
    // having the three lowest indices. The names themselves go into the output symbols.
    d("z", 0, 0, 1, "[001]");
    d("x", 1, 0, 0, "[100]");
    d("y", 0, 1, 0, "[010]");
    d("xy", 1, 1, 0, "[110]");
    d("x-y", 1, -1, 0, "[1-10]");
    d("yz", 0, 1, 1, "[011]");
    d("y-z", 0, 1, -1, "[01-1]");
    d("zx", 1, 0, 1, "[101]");
    d("z-x", -1, 0, 1, "[-101]");
    // For p, q, r and s the sign matters: it fixes which of the two 3-fold rotations gets power 1.
    // Reversing q, for example, would exchange 3q and 3q^2. For the 2-fold directions above the
    // sign changes no symbol.
    d("p", 1, 1, 1, "[111]");
    d("q", -1, -1, 1, "[-1-11]");
    d("r", 1, -1, -1, "[1-1-1]");
    d("s", -1, 1, -1, "[-11-1]");
    // An element's number is its place in this list, counted from 1. Only the matrix is set here;
    // the geometry and symbols follow in buildOperations.
    for (std::string_view t : orv::kCubicTriplets) {
        Operation op;
        op.m = parseTriplet(std::string(t));
        f.ops.push_back(op);
    }
    return f;
}

Family makeHex() {
    Family f;
    f.name = "hexagonal";
    f.hex = true;
    f.size = 24;
    const double h = std::sqrt(3.0) / 2.0;
    // Cartesian frame: x along a1, z along c, y completing a right-handed frame.
    // a1 = (1, 0, 0), a2 = (-1/2, h, 0), a3 = -a1 - a2 = (-1/2, -h, 0).
    auto d = [&](const char* name, double x, double y, double z, const char* idx) {
        f.dirs.push_back({name, normalized({x, y, z}), idx});
    };
    // z must come first, and the others must have names starting with x or y: nameSubgroup tells
    // the two kinds apart by that first letter.
    d("z", 0, 0, 1, "[001]");
    d("x", 1, 0, 0, "[100]");
    d("x'", -0.5, h, 0, "[010]");
    d("x''", -0.5, -h, 0, "[-1-10]");
    // y = a1 + 2 a2, y' = -2 a1 - a2, y'' = a1 - a2: each is its x-type turned by +90 degrees.
    d("y", 0, 2 * h, 0, "[120]");
    // The length here is sqrt(2.25 + 0.75) = sqrt(3), so normalizing gives about (-0.866, -0.5,
    // 0), which is (-h, -1/2, 0) as in the legend.
    d("y'", -1.5, -h, 0, "[-2-10]");
    d("y''", 1.5, -h, 0, "[1-10]");
    const char* const cart[7] = {"(0, 0, 1)",        "(1, 0, 0)",        "(-1/2, sqrt3/2, 0)",
                                 "(-1/2, -sqrt3/2, 0)", "(0, 1, 0)",     "(-sqrt3/2, -1/2, 0)",
                                 "(sqrt3/2, -1/2, 0)"};
    // The strings and the rows of v follow the order of the calls above. The check compares v with
    // the geometry and does not read the strings, so a string and its row must be changed
    // together.
    for (int i = 0; i < 7; ++i) {
        f.dirs[i].cartText = cart[i];
        // The written components are those of the unit vector used for the geometry.
        const double v[7][3] = {{0, 0, 1}, {1, 0, 0}, {-0.5, h, 0}, {-0.5, -h, 0},
                                {0, 1, 0}, {-h, -0.5, 0}, {h, -0.5, 0}};
        for (int c = 0; c < 3; ++c)
            check(std::fabs(f.dirs[i].cart[c] - v[i][c]) < 1e-12, "legend of " + f.dirs[i].name);
    }
    for (std::string_view t : orv::kHexTriplets) {
        Operation op;
        op.m = parseTriplet(std::string(t));
        f.ops.push_back(op);
    }
    return f;
}

// Returns the direction parallel or antiparallel to v, since the absolute value of the cosine is
// compared with 1. The sign is lost, so a caller that needs the sense of rotation must work it out
// from v itself.
int findDirection(const Family& f, const Vec& v, const std::string& what) {
    Vec u = normalized(v);
    for (std::size_t i = 0; i < f.dirs.size(); ++i) {
        if (std::fabs(std::fabs(dot(u, f.dirs[i].cart)) - 1.0) < 1e-9) return static_cast<int>(i);
    }
    fail("no named direction for " + what);
}

bool perpendicular(const Family& f, int a, int b) {
    return std::fabs(dot(f.dirs[a].cart, f.dirs[b].cart)) < 1e-9;
}

// ---------------------------------------------------------------------------------------
// Operations: geometry and symbols

std::string powerSuffix(int k) {
    if (k == 1) return "";
    std::string s = "^";
    s += std::to_string(k);
    return s;
}

void describeOperation(Family& f, int e) {
    Operation& op = f.ops[e - 1];
    const std::string label = f.name + " element " + std::to_string(e);
    DMat b{}, binv{};
    if (f.hex) {
        const double h = std::sqrt(3.0) / 2.0;
        // The columns of b are a1, a2 and c in Cartesian coordinates, and binv is its exact
        // inverse. For the triplet -y,x-y,z the product b * m * binv has the upper block (-1/2,
        // -h; h, -1/2), a turn by +120 degrees about z.
        b = {{{1, -0.5, 0}, {0, h, 0}, {0, 0, 1}}};
        binv = {{{1, 0.5 / h, 0}, {0, 1 / h, 0}, {0, 0, 1}}};
    } else {
        b = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        binv = b;
    }
    DMat mc{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) mc[i][j] = op.m[i][j];
    op.cart = dmul(dmul(b, mc), binv);
    // The Cartesian matrix of a point operation is orthogonal.
    DMat mt{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) mt[i][j] = op.cart[j][i];
    // Tests M times its transpose against the identity, which fails if a matrix does not fit the
    // axes chosen in b.
    DMat id = dmul(op.cart, mt);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            check(std::fabs(id[i][j] - (i == j ? 1.0 : 0.0)) < 1e-9, label + " is not orthogonal");

    op.det = det(op.m);
    check(op.det == 1 || op.det == -1, label + " has determinant other than +-1");
    // Proper part R = det * M; its trace 1 + 2 cos(theta) gives the order.
    const int tr = op.det * trace(op.m);
    // A change of axes leaves the trace alone, so the integer matrix gives an exact value to
    // switch on. A mirror normal to z has trace 1 and determinant -1, hence tr = -1 and order 2:
    // its proper part is the half turn about z.
    switch (tr) {
        case 3: op.order = 1; break;
        case 2: op.order = 6; break;
        case 1: op.order = 4; break;
        case 0: op.order = 3; break;
        case -1: op.order = 2; break;
        default: fail(label + " has an impossible trace");
    }
    DMat r = op.cart;
    for (auto& row : r)
        for (double& x : row) x *= op.det;
    if (op.order == 2) {
        // R + I projects onto the axis.
        Vec best{};
        double bestNorm = 0;
        for (int j = 0; j < 3; ++j) {
            Vec col{r[0][j] + (j == 0), r[1][j] + (j == 1), r[2][j] + (j == 2)};
            if (dot(col, col) > bestNorm) {
                bestNorm = dot(col, col);
                best = col;
            }
        }
        op.dir = findDirection(f, best, label);
        op.power = 1;
    } else if (op.order > 2) {
        // The antisymmetric part of R is 2 sin(theta) times the axis.
        Vec w{r[2][1] - r[1][2], r[0][2] - r[2][0], r[1][0] - r[0][1]};
        op.dir = findDirection(f, w, label);
        // findDirection ignores the sign, so the sense is recovered here. If w points against the
        // named direction, the turn is by -360/n, the same as n - 1 steps forward: a turn of 270
        // degrees about z has w along -z and gets power 3. Order 2 never comes here, as its w
        // would be zero.
        op.power = dot(w, f.dirs[op.dir].cart) > 0 ? 1 : op.order - 1;
    }

    const int n = op.order, k = op.power;
    // The identity and the inversion have dir -1 and so no direction name; the branches for n == 1
    // do not use d.
    const std::string d = op.dir >= 0 ? f.dirs[op.dir].name : "";
    if (op.det == 1) {
        if (n == 1) {
            op.intl = "1";
            op.schoen = "C1";
        } else {
            op.intl = std::to_string(n) + d + powerSuffix(k);
            op.schoen = "C" + std::to_string(n) + d + powerSuffix(k);
        }
        return;
    }
    if (n == 1) {
        op.intl = "-1";
        op.schoen = "I";
        return;
    }
    // The inversion times a half turn is the mirror normal to the axis, so no power has to be
    // found.
    if (n == 2) {
        op.intl = "m" + d;
        op.schoen = "s" + d;
        return;
    }
    // Rotoinversion -1 * n_d^k, written as the odd power j of -n_d with j = k modulo n.
    const int rotoOrder = n % 2 == 0 ? n : 2 * n;
    // An odd power keeps the inversion, an even one loses it. For n = 3 and k = 2, j = 1 leaves 1
    // and j = 3 leaves 0, but j = 5 leaves 2, so the symbol is -3 with the suffix ^5. For n = 4 or
    // 6, k is odd and j equals k.
    int j = 1;
    while (j < rotoOrder && !(j % 2 == 1 && j % n == k)) ++j;
    check(j < rotoOrder, label + ": no power of the rotoinversion");
    op.intl.assign(1, '-');
    op.intl += std::to_string(n);
    op.intl += d;
    op.intl += powerSuffix(j);
    // Rotoreflection: -1 * R(phi) = sigma * R(phi + 180); S_m^j = sigma * R(360 j / m), j odd.
    const int phi = 360 * k / n;
    const int alpha = (phi + 180) % 360;
    // The smallest m for which alpha is a whole number of steps of 360/m. For -6 with k = 1, phi
    // is 60, alpha is 240, the gcd is 120 and m is 3.
    int m = 360 / std::gcd(alpha, 360);
    int jj = 1;
    // With odd m the m-th power still contains the mirror, so the order doubles. For m = 3 and
    // alpha = 240 the search runs to below 6: jj = 1 gives 120, jj = 3 gives 0, and jj = 5 gives
    // 600 % 360 = 240, hence S3 with the suffix ^5.
    const int sOrder = m % 2 == 0 ? m : 2 * m;
    while (jj < sOrder && !(jj % 2 == 1 && (jj * 360 / m) % 360 == alpha)) ++jj;
    check(jj < sOrder, label + ": no power of the rotoreflection");
    op.schoen.assign(1, 'S');
    op.schoen += std::to_string(m);
    op.schoen += d;
    op.schoen += powerSuffix(jj);
}

void buildOperations(Family& f, const char* const symbolCheck[][2]) {
    // Must run first, because the checks below read the determinants and symbols it fills in.
    // symbolCheck needs f.size rows.
    for (int e = 1; e <= f.size; ++e) describeOperation(f, e);
    // Matrices are distinct, and the set is closed: products and inverses by multiplication.
    std::map<IMat, int> index;
    for (int e = 1; e <= f.size; ++e) {
        check(index.emplace(f.ops[e - 1].m, e).second, f.name + ": two equal operations");
    }
    // Elements count from 1, so row 0, column 0 and invTab[0] stay 0 as unused slots. In invTab, 0
    // also means that no inverse has been found yet.
    f.mulTab.assign(f.size + 1, std::vector<int>(f.size + 1, 0));
    f.invTab.assign(f.size + 1, 0);
    for (int a = 1; a <= f.size; ++a) {
        for (int b = 1; b <= f.size; ++b) {
            // Integer matrices can be looked up exactly, which the rounded Cartesian ones could
            // not.
            auto it = index.find(mul(f.ops[a - 1].m, f.ops[b - 1].m));
            check(it != index.end(), f.name + ": the operations are not closed");
            f.mulTab[a][b] = it->second;
            // Takes element 1 as the identity, which is confirmed only after the loop.
            if (it->second == 1) f.invTab[a] = b;
        }
        check(f.invTab[a] != 0, f.name + ": an operation without inverse");
    }
    check(f.ops[0].intl == "1", f.name + ": element 1 is not the identity");
    // Element k + half is the inversion times element k; elements 1..half are rotations.
    const int half = f.size / 2;
    check(f.ops[half].intl == "-1", f.name + ": the inversion is not element " +
                                        std::to_string(half + 1));
    // With this layout the rotations form the first half and element k + half follows from element
    // k, which is why writeDataFiles can limit its product table to the first half.
    for (int k = 1; k <= half; ++k) {
        check(f.ops[k - 1].det == 1, f.name + ": element " + std::to_string(k) + " is improper");
        check(f.mulTab[half + 1][k] == k + half,
              f.name + ": element " + std::to_string(k + half) + " is not -1 times element " +
                  std::to_string(k));
    }
    for (int e = 1; e <= f.size; ++e) {
        const Operation& op = f.ops[e - 1];
        check(op.intl == symbolCheck[e - 1][0] && op.schoen == symbolCheck[e - 1][1],
              f.name + " element " + std::to_string(e) + " (" + formatTriplet(op.m) +
                  ") is " + op.intl + " / " + op.schoen + " by its geometry, the table says " +
                  symbolCheck[e - 1][0] + " / " + symbolCheck[e - 1][1]);
    }
}

}  // namespace orv::datagen
