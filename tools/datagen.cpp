// orvantis-datagen: derives the point-group data files from the geometry of the two
// holohedries m-3m and 6/mmm.
//
// Every number and symbol written is computed here from integer matrices built from the
// coordinate triplets of the general positions of Pm-3m and P6/mmm (tables/operations.hpp,
// the source the program's physics reads too): products and inverses
// by matrix multiplication, subgroups by closure, point-group types from the kinds of
// their elements, and oriented symbols from axis directions, rotation senses and mirror
// normals. The tables of published symbols kept below are checks only.
//
// Usage: orvantis-datagen OUTDIR [--notation-doc FILE]
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "tables/operations.hpp"

namespace {

// ---------------------------------------------------------------------------------------
// Checks

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "orvantis-datagen: check failed: %s\n", what.c_str());
    std::exit(1);
}

void check(bool ok, const std::string& what) {
    if (!ok) fail(what);
}

// ---------------------------------------------------------------------------------------
// Integer matrices acting on column vectors of coordinates

using IMat = std::array<std::array<int, 3>, 3>;
using DMat = std::array<std::array<double, 3>, 3>;
using Vec = std::array<double, 3>;

IMat mul(const IMat& a, const IMat& b) {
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

int trace(const IMat& m) { return m[0][0] + m[1][1] + m[2][2]; }

DMat dmul(const DMat& a, const DMat& b) {
    DMat c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}

double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

Vec normalized(Vec v) {
    double n = std::sqrt(dot(v, v));
    for (double& x : v) x /= n;
    return v;
}

// A coordinate triplet such as "-x+y,-x,z": component i is the i-th row of the matrix.
IMat parseTriplet(const std::string& text) {
    IMat m{};
    check(orv::parseTriplet(text, m), "triplet " + text + " is not three signed sums of x, y and z");
    return m;
}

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

// ---------------------------------------------------------------------------------------
// The two families

struct Direction {
    std::string name;
    Vec cart;           // Cartesian, in the sense that fixes the sense of rotation
    std::string index;  // direction indices in the family's own axes, for the legend
    std::string cartText = {};  // Cartesian components, for the legend of the hexagonal family
};

struct Operation {
    IMat m{};        // in the family's axes
    DMat cart{};     // Cartesian
    int det = 1;
    int order = 1;   // n of the proper part: 1, 2, 3, 4 or 6
    int dir = -1;    // axis or plane normal (index into the directions), -1 for 1 and -1
    int power = 1;   // k of the proper part, rotation by 360k/n about dir
    std::string intl, schoen;
};

struct Subgroup {
    std::uint64_t mask = 0;
    std::vector<int> elements;  // element numbers, increasing
    int type = 0;               // point-group number 1..32
    std::string intl, schoen;
    int principal = -1, second = -1;  // directions of the Schoenflies symbol
};

struct Family {
    std::string name;
    bool hex = false;
    int size = 0;  // 48 or 24
    std::vector<Direction> dirs;  // in canonical order
    std::vector<Operation> ops;   // ops[e - 1] is element e
    std::vector<std::vector<int>> mulTab;  // 1-based: mulTab[a][b] = a·b (first b, then a)
    std::vector<int> invTab;
    std::vector<Subgroup> all;     // every subgroup, the whole family included
    std::vector<Subgroup> proper;  // the family list, in its order
};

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

const char* const kHexSymbolCheck[24][2] = {
    {"1", "C1"},        {"3z", "C3z"},      {"3z^2", "C3z^2"},  {"2z", "C2z"},
    {"6z^5", "C6z^5"},  {"6z", "C6z"},      {"2x''", "C2x''"},  {"2x", "C2x"},
    {"2x'", "C2x'"},    {"2y''", "C2y''"},  {"2y", "C2y"},      {"2y'", "C2y'"},
    {"-1", "I"},        {"-3z", "S6z^5"},   {"-3z^5", "S6z"},   {"mz", "sz"},
    {"-6z^5", "S3z"},   {"-6z", "S3z^5"},   {"mx''", "sx''"},   {"mx", "sx"},
    {"mx'", "sx'"},     {"my''", "sy''"},   {"my", "sy"},       {"my'", "sy'"},
};

// The 32 point groups by International Tables number: short Hermann-Mauguin symbol,
// Schoenflies symbol, family (1 cubic, 2 hexagonal) and the oriented symbol of the
// standard orientation in which each stands as G.
struct PointGroup {
    const char* hm;
    const char* schoen;
    int family;
    const char* standard;
};

const PointGroup kPointGroups[33] = {
    {"", "", 0, ""},
    {"1", "C1", 1, "1"},
    {"-1", "Ci", 1, "-1"},
    {"2", "C2", 1, "2z"},
    {"m", "Cs", 1, "mz"},
    {"2/m", "C2h", 1, "2z/mz"},
    {"222", "D2", 1, "2x 2y 2z"},
    {"mm2", "C2v", 1, "mx my 2z"},
    {"mmm", "D2h", 1, "mx my mz"},
    {"4", "C4", 1, "4z"},
    {"-4", "S4", 1, "-4z"},
    {"4/m", "C4h", 1, "4z/mz"},
    {"422", "D4", 1, "4z 2x 2xy"},
    {"4mm", "C4v", 1, "4z mx mxy"},
    {"-42m", "D2d", 1, "-4z 2x mxy"},
    {"4/mmm", "D4h", 1, "4z/mz mx mxy"},
    {"3", "C3", 2, "3z"},
    {"-3", "C3i", 2, "-3z"},
    {"32", "D3", 2, "3z 2x"},
    {"3m", "C3v", 2, "3z mx"},
    {"-3m", "D3d", 2, "-3z mx"},
    {"6", "C6", 2, "6z"},
    {"-6", "C3h", 2, "-6z"},
    {"6/m", "C6h", 2, "6z/mz"},
    {"622", "D6", 2, "6z 2x 2y"},
    {"6mm", "C6v", 2, "6z mx my"},
    {"-6m2", "D3h", 2, "-6z mx 2y"},
    {"6/mmm", "D6h", 2, "6z/mz mx my"},
    {"23", "T", 1, "23"},
    {"m-3", "Th", 1, "m-3"},
    {"432", "O", 1, "432"},
    {"-43m", "Td", 1, "-43m"},
    {"m-3m", "Oh", 1, "m-3m"},
};

// Number of subgroups of each point-group type in m-3m and in 6/mmm (textbook counts),
// a check on the closure and on the classification.
const int kCubicTypeCounts[33] = {0, 1, 1, 9, 9, 9, 4, 12, 4, 3, 3, 3, 3, 3, 6, 3,
                                  4, 4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1};
const int kHexTypeCounts[33] = {0, 1, 1, 7, 7, 7, 3, 9, 3, 0, 0, 0, 0, 0, 0, 0,
                                1, 1, 2, 2, 2, 1, 1, 1, 1, 1, 2, 1, 0, 0, 0, 0, 0};

// ---------------------------------------------------------------------------------------
// Directions

Family makeCubic() {
    Family f;
    f.name = "cubic";
    f.size = 48;
    auto d = [&](const char* name, double x, double y, double z, const char* idx) {
        f.dirs.push_back({name, normalized({x, y, z}), idx});
    };
    d("z", 0, 0, 1, "[001]");
    d("x", 1, 0, 0, "[100]");
    d("y", 0, 1, 0, "[010]");
    d("xy", 1, 1, 0, "[110]");
    d("x-y", 1, -1, 0, "[1-10]");
    d("yz", 0, 1, 1, "[011]");
    d("y-z", 0, 1, -1, "[01-1]");
    d("zx", 1, 0, 1, "[101]");
    d("z-x", -1, 0, 1, "[-101]");
    d("p", 1, 1, 1, "[111]");
    d("q", -1, -1, 1, "[-1-11]");
    d("r", 1, -1, -1, "[1-1-1]");
    d("s", -1, 1, -1, "[-11-1]");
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
    d("z", 0, 0, 1, "[001]");
    d("x", 1, 0, 0, "[100]");
    d("x'", -0.5, h, 0, "[010]");
    d("x''", -0.5, -h, 0, "[-1-10]");
    // y = a1 + 2 a2, y' = -2 a1 - a2, y'' = a1 - a2: each is its x-type turned by +90 degrees.
    d("y", 0, 2 * h, 0, "[120]");
    d("y'", -1.5, -h, 0, "[-2-10]");
    d("y''", 1.5, -h, 0, "[1-10]");
    const char* const cart[7] = {"(0, 0, 1)",        "(1, 0, 0)",        "(-1/2, sqrt3/2, 0)",
                                 "(-1/2, -sqrt3/2, 0)", "(0, 1, 0)",     "(-sqrt3/2, -1/2, 0)",
                                 "(sqrt3/2, -1/2, 0)"};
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

std::string powerSuffix(int k) { return k == 1 ? "" : "^" + std::to_string(k); }

void describeOperation(Family& f, int e) {
    Operation& op = f.ops[e - 1];
    const std::string label = f.name + " element " + std::to_string(e);
    DMat b{}, binv{};
    if (f.hex) {
        const double h = std::sqrt(3.0) / 2.0;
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
    DMat id = dmul(op.cart, mt);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            check(std::fabs(id[i][j] - (i == j ? 1.0 : 0.0)) < 1e-9, label + " is not orthogonal");

    op.det = det(op.m);
    check(op.det == 1 || op.det == -1, label + " has determinant other than +-1");
    // Proper part R = det * M; its trace 1 + 2 cos(theta) gives the order.
    const int tr = op.det * trace(op.m);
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
        op.power = dot(w, f.dirs[op.dir].cart) > 0 ? 1 : op.order - 1;
    }

    const int n = op.order, k = op.power;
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
    if (n == 2) {
        op.intl = "m" + d;
        op.schoen = "s" + d;
        return;
    }
    // Rotoinversion -1 * n_d^k, written as the odd power j of -n_d with j = k modulo n.
    const int rotoOrder = n % 2 == 0 ? n : 2 * n;
    int j = 1;
    while (j < rotoOrder && !(j % 2 == 1 && j % n == k)) ++j;
    check(j < rotoOrder, label + ": no power of the rotoinversion");
    op.intl = "-" + std::to_string(n) + d + powerSuffix(j);
    // Rotoreflection: -1 * R(phi) = sigma * R(phi + 180); S_m^j = sigma * R(360 j / m), j odd.
    const int phi = 360 * k / n;
    const int alpha = (phi + 180) % 360;
    int m = 360 / std::gcd(alpha, 360);
    int jj = 1;
    const int sOrder = m % 2 == 0 ? m : 2 * m;
    while (jj < sOrder && !(jj % 2 == 1 && (jj * 360 / m) % 360 == alpha)) ++jj;
    check(jj < sOrder, label + ": no power of the rotoreflection");
    op.schoen = "S" + std::to_string(m) + d + powerSuffix(jj);
}

void buildOperations(Family& f, const char* const symbolCheck[][2]) {
    for (int e = 1; e <= f.size; ++e) describeOperation(f, e);
    // Matrices are distinct, and the set is closed: products and inverses by multiplication.
    std::map<IMat, int> index;
    for (int e = 1; e <= f.size; ++e) {
        check(index.emplace(f.ops[e - 1].m, e).second, f.name + ": two equal operations");
    }
    f.mulTab.assign(f.size + 1, std::vector<int>(f.size + 1, 0));
    f.invTab.assign(f.size + 1, 0);
    for (int a = 1; a <= f.size; ++a) {
        for (int b = 1; b <= f.size; ++b) {
            auto it = index.find(mul(f.ops[a - 1].m, f.ops[b - 1].m));
            check(it != index.end(), f.name + ": the operations are not closed");
            f.mulTab[a][b] = it->second;
            if (it->second == 1) f.invTab[a] = b;
        }
        check(f.invTab[a] != 0, f.name + ": an operation without inverse");
    }
    check(f.ops[0].intl == "1", f.name + ": element 1 is not the identity");
    // Element k + half is the inversion times element k; elements 1..half are rotations.
    const int half = f.size / 2;
    check(f.ops[half].intl == "-1", f.name + ": the inversion is not element " +
                                        std::to_string(half + 1));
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

// ---------------------------------------------------------------------------------------
// Subgroups

std::uint64_t bit(int e) { return std::uint64_t{1} << (e - 1); }

std::uint64_t closure(const Family& f, std::uint64_t mask) {
    mask |= bit(1);
    for (;;) {
        std::uint64_t next = mask;
        for (int a = 1; a <= f.size; ++a) {
            if (!(mask & bit(a))) continue;
            for (int b = 1; b <= f.size; ++b) {
                if (mask & bit(b)) next |= bit(f.mulTab[a][b]);
            }
        }
        if (next == mask) return mask;
        mask = next;
    }
}

// What a subgroup has along each direction.
struct Elements {
    int order = 0;
    bool inversion = false;
    bool proper = true;      // no improper operation
    int maxRotation = 1;     // highest order of a proper rotation
    int threeFolds = 0;      // number of proper rotations of order 3
    std::vector<int> rot;    // per direction: highest order of a proper rotation along it
    std::vector<int> roto;   // per direction: highest n of a rotoinversion -n (n >= 3)
    std::vector<bool> two;   // per direction: a 2-fold rotation along it
    std::vector<bool> mirror;  // per direction: a mirror with that normal
};

Elements survey(const Family& f, const std::vector<int>& elements) {
    Elements s;
    s.rot.assign(f.dirs.size(), 1);
    s.roto.assign(f.dirs.size(), 0);
    s.two.assign(f.dirs.size(), false);
    s.mirror.assign(f.dirs.size(), false);
    s.order = static_cast<int>(elements.size());
    for (int e : elements) {
        const Operation& op = f.ops[e - 1];
        if (op.det == 1) {
            s.maxRotation = std::max(s.maxRotation, op.order);
            if (op.order == 3) ++s.threeFolds;
            if (op.order == 2) s.two[op.dir] = true;
            if (op.order >= 2) s.rot[op.dir] = std::max(s.rot[op.dir], op.order);
        } else {
            s.proper = false;
            if (op.order == 1) s.inversion = true;
            if (op.order == 2) s.mirror[op.dir] = true;
            if (op.order >= 3) s.roto[op.dir] = std::max(s.roto[op.dir], op.order);
        }
    }
    return s;
}

// Point-group type (International Tables number) from the kinds of the elements.
int classify(const Elements& s, const std::string& label) {
    const bool minus4 = std::count(s.roto.begin(), s.roto.end(), 4) > 0;
    const bool minus6 = std::count(s.roto.begin(), s.roto.end(), 6) > 0;
    switch (s.order) {
        case 1: return 1;
        case 2: return s.inversion ? 2 : s.proper ? 3 : 4;
        case 3: return 16;
        case 4:
            if (s.maxRotation == 4) return 9;
            if (minus4) return 10;
            return s.inversion ? 5 : s.proper ? 6 : 7;
        case 6:
            if (s.maxRotation == 6) return 21;
            if (minus6) return 22;
            return s.inversion ? 17 : s.proper ? 18 : 19;
        case 8:
            if (s.inversion) return s.maxRotation == 4 ? 11 : 8;
            if (s.proper) return 12;
            return s.maxRotation == 4 ? 13 : 14;
        case 12:
            if (s.threeFolds == 8) return 28;
            if (s.inversion) return s.maxRotation == 6 ? 23 : 20;
            if (s.proper) return 24;
            return s.maxRotation == 6 ? 25 : 26;
        case 16: return 15;
        case 24:
            if (s.threeFolds == 8) return s.inversion ? 29 : s.proper ? 30 : 31;
            return 27;
        case 48: return 32;
        default: fail(label + ": a subgroup of impossible order");
    }
}

// One written position of an oriented International symbol.
struct Position {
    int dir;
    std::string text;
};

std::string sideSymbol(const Family& f, const Elements& s, int d, const std::string& label) {
    if (s.mirror[d]) return "m" + f.dirs[d].name;
    check(s.two[d], label + ": position " + f.dirs[d].name + " carries neither 2 nor m");
    return "2" + f.dirs[d].name;
}

int dirIndex(const Family& f, const std::string& name) {
    for (std::size_t i = 0; i < f.dirs.size(); ++i)
        if (f.dirs[i].name == name) return static_cast<int>(i);
    fail("unknown direction " + name);
}

// The one direction along which the group has an axis of order >= 3 (proper or not).
int mainAxis(const Family& f, const Elements& s, const std::string& label) {
    int found = -1;
    for (std::size_t d = 0; d < f.dirs.size(); ++d) {
        if (s.rot[d] >= 3 || s.roto[d] >= 3) {
            check(found < 0, label + ": more than one main axis");
            found = static_cast<int>(d);
        }
    }
    check(found >= 0, label + ": no main axis");
    return found;
}

int onlyDirection(const std::vector<bool>& has, const std::string& label) {
    int found = -1;
    for (std::size_t d = 0; d < has.size(); ++d) {
        if (has[d]) {
            check(found < 0, label + ": more than one direction where one is expected");
            found = static_cast<int>(d);
        }
    }
    check(found >= 0, label + ": no direction where one is expected");
    return found;
}

void nameSubgroup(const Family& f, Subgroup& g) {
    const std::string label = f.name + " subgroup {" + [&] {
        std::string s;
        for (int e : g.elements) s += (s.empty() ? "" : ",") + f.ops[e - 1].intl;
        return s;
    }() + "}";
    const Elements s = survey(f, g.elements);
    g.type = classify(s, label);
    const PointGroup& pg = kPointGroups[g.type];
    check(f.hex || g.type < 21 || g.type > 27, label + ": a hexagonal type in the cubic family");

    std::vector<Position> pos;  // the written positions, in writing order
    int principal = -1;         // index into pos
    auto dn = [&](int d) { return f.dirs[d].name; };

    switch (g.type) {
        case 1: case 2: case 28: case 29: case 30: case 31: case 32:
            g.intl = pg.hm;
            g.schoen = pg.schoen;
            return;
        case 3: {
            int d = onlyDirection(s.two, label);
            pos = {{d, "2" + dn(d)}};
            break;
        }
        case 4: {
            int d = onlyDirection(s.mirror, label);
            pos = {{d, "m" + dn(d)}};
            break;
        }
        case 5: {
            int d = onlyDirection(s.two, label);
            check(s.mirror[d], label + ": 2/m without the mirror normal to its axis");
            pos = {{d, "2" + dn(d) + "/m" + dn(d)}};
            break;
        }
        case 6: case 7: case 8: {
            std::vector<int> frame;
            for (std::size_t d = 0; d < f.dirs.size(); ++d)
                if (s.two[d] || s.mirror[d]) frame.push_back(static_cast<int>(d));
            check(frame.size() == 3, label + ": orthorhombic without three directions");
            std::vector<int> order;
            if (f.hex) {
                // An x-type, the y-type perpendicular to it, and z.
                int xt = -1, yt = -1;
                for (int d : frame) {
                    const std::string& n = dn(d);
                    if (n[0] == 'x') xt = d;
                    if (n[0] == 'y') yt = d;
                }
                check(xt >= 0 && yt >= 0 && frame[0] == dirIndex(f, "z"),
                      label + ": hexagonal orthorhombic frame not x-type, y-type, z");
                order = {xt, yt, dirIndex(f, "z")};
            } else if (frame == std::vector<int>{dirIndex(f, "z"), dirIndex(f, "x"), dirIndex(f, "y")}) {
                order = {dirIndex(f, "x"), dirIndex(f, "y"), dirIndex(f, "z")};
            } else {
                // One coordinate axis and two face diagonals: the diagonals first.
                check(frame[0] <= dirIndex(f, "y") && frame[1] > dirIndex(f, "y"),
                      label + ": orthorhombic frame of an unexpected kind");
                order = {frame[1], frame[2], frame[0]};
            }
            for (int a = 0; a < 3; ++a)
                for (int b = a + 1; b < 3; ++b)
                    check(perpendicular(f, order[a], order[b]), label + ": frame not perpendicular");
            for (int d : order) pos.push_back({d, sideSymbol(f, s, d, label)});
            break;
        }
        case 9: case 10: case 11: case 12: case 13: case 14: case 15: {
            int a = mainAxis(f, s, label);
            const std::string an = dn(a);
            std::string head = (g.type == 10 || g.type == 14 ? "-4" : "4") + an;
            if (g.type == 11 || g.type == 15) head += "/m" + an;
            pos = {{a, head}};
            if (g.type >= 12) {
                // Secondary and tertiary directions: the z-standard (z; x; xy) turned cyclically.
                std::string sec, ter;
                if (an == "z") sec = "x", ter = "xy";
                else if (an == "x") sec = "y", ter = "yz";
                else if (an == "y") sec = "z", ter = "zx";
                else fail(label + ": tetragonal axis not along x, y or z");
                for (const std::string& n : {sec, ter}) {
                    int d = dirIndex(f, n);
                    pos.push_back({d, sideSymbol(f, s, d, label)});
                }
            }
            break;
        }
        case 16: case 17: case 18: case 19: case 20: {
            int a = mainAxis(f, s, label);
            pos = {{a, (g.type == 17 || g.type == 20 ? "-3" : "3") + dn(a)}};
            if (g.type >= 18) {
                // The first direction (canonical order) perpendicular to the axis that carries
                // a 2-fold axis or a mirror normal.
                int d = -1;
                for (std::size_t c = 0; c < f.dirs.size() && d < 0; ++c)
                    if (perpendicular(f, a, static_cast<int>(c)) && (s.two[c] || s.mirror[c]))
                        d = static_cast<int>(c);
                check(d >= 0, label + ": trigonal group without a side direction");
                pos.push_back({d, sideSymbol(f, s, d, label)});
            }
            break;
        }
        case 21: case 22: case 23: case 24: case 25: case 26: case 27: {
            int a = mainAxis(f, s, label);
            check(dn(a) == "z", label + ": hexagonal axis not along z");
            std::string head = (g.type == 22 || g.type == 26 ? "-6" : "6") + dn(a);
            if (g.type == 23 || g.type == 27) head += "/mz";
            pos = {{a, head}};
            if (g.type >= 24) {
                for (const char* n : {"x", "y"}) {
                    int d = dirIndex(f, n);
                    pos.push_back({d, sideSymbol(f, s, d, label)});
                }
            }
            break;
        }
        default: fail(label + ": unhandled type");
    }

    // The written symbol.
    g.intl.clear();
    for (const Position& p : pos) g.intl += (g.intl.empty() ? "" : " ") + p.text;

    // Principal direction: the 2-fold axis for C2, C2h and C2v, the mirror normal for Cs,
    // the direction written last for D2 and D2h, the n-fold axis otherwise.
    switch (g.type) {
        case 3: case 4: case 5: principal = 0; break;
        case 6: case 8: principal = 2; break;
        case 7:
            for (std::size_t i = 0; i < pos.size(); ++i)
                if (s.two[pos[i].dir] && !s.mirror[pos[i].dir]) principal = static_cast<int>(i);
            break;
        default: principal = 0; break;
    }
    check(principal >= 0, label + ": no principal direction");
    g.principal = pos[principal].dir;
    g.schoen = std::string(pg.schoen) + "(" + dn(g.principal);
    if (pos.size() > 1) {
        // The first written position other than the principal one that has a 2-fold axis,
        // or failing that the first written position other than the principal one.
        int second = -1;
        for (std::size_t i = 0; i < pos.size() && second < 0; ++i)
            if (static_cast<int>(i) != principal && s.two[pos[i].dir]) second = pos[i].dir;
        for (std::size_t i = 0; i < pos.size() && second < 0; ++i)
            if (static_cast<int>(i) != principal) second = pos[i].dir;
        g.second = second;
        g.schoen += "," + dn(second);
    }
    g.schoen += ")";
}

// The point-group symbol read off an oriented symbol by dropping the directions.
std::string stripDirections(const std::string& oriented) {
    std::string out;
    std::istringstream in(oriented);
    std::string tok;
    while (in >> tok) {
        if (tok == "1" || tok == "-1") {
            out += tok;
            continue;
        }
        if (tok[0] == '-') out += '-';
        out += tok[tok[0] == '-' ? 1 : 0];
        if (tok.find('/') != std::string::npos) out += "/m";
    }
    return out;
}

void buildSubgroups(Family& f) {
    std::set<std::uint64_t> found{closure(f, 0)};
    std::vector<std::uint64_t> work(found.begin(), found.end());
    while (!work.empty()) {
        std::uint64_t h = work.back();
        work.pop_back();
        for (int e = 1; e <= f.size; ++e) {
            if (h & bit(e)) continue;
            std::uint64_t k = closure(f, h | bit(e));
            if (found.insert(k).second) work.push_back(k);
        }
    }
    const std::size_t expected = f.hex ? 54 : 98;
    check(found.size() == expected, f.name + ": " + std::to_string(found.size()) +
                                        " subgroups instead of " + std::to_string(expected));
    int typeCount[33] = {};
    for (std::uint64_t mask : found) {
        Subgroup g;
        g.mask = mask;
        for (int e = 1; e <= f.size; ++e)
            if (mask & bit(e)) g.elements.push_back(e);
        nameSubgroup(f, g);
        ++typeCount[g.type];
        f.all.push_back(g);
    }
    for (int t = 1; t <= 32; ++t) {
        int want = f.hex ? kHexTypeCounts[t] : kCubicTypeCounts[t];
        check(typeCount[t] == want, f.name + ": " + std::to_string(typeCount[t]) +
                                        " subgroups of type " + kPointGroups[t].hm + ", expected " +
                                        std::to_string(want));
    }
    // Family list: the proper subgroups by decreasing order, then type, then principal and
    // second direction in canonical order; the trivial group last.
    for (const Subgroup& g : f.all)
        if (static_cast<int>(g.elements.size()) < f.size) f.proper.push_back(g);
    auto key = [](const Subgroup& g) {
        return std::make_tuple(-static_cast<int>(g.elements.size()), g.type, g.principal, g.second);
    };
    std::sort(f.proper.begin(), f.proper.end(),
              [&](const Subgroup& a, const Subgroup& b) { return key(a) < key(b); });
    for (std::size_t i = 1; i < f.proper.size(); ++i)
        check(key(f.proper[i - 1]) != key(f.proper[i]),
              f.name + ": two subgroups tie in the list order: " + f.proper[i].intl);
    check(f.proper.back().elements.size() == 1, f.name + ": the list does not end with 1");
    std::set<std::string> intl, schoen;
    for (const Subgroup& g : f.all) {
        check(intl.insert(g.intl).second, f.name + ": International symbol used twice: " + g.intl);
        check(schoen.insert(g.schoen).second, f.name + ": Schoenflies symbol used twice: " + g.schoen);
        check(g.intl.size() <= 16 && g.schoen.size() <= 16, "symbol longer than 16: " + g.intl);
        if (g.type != 1 && g.type != 2 && g.type < 28) {
            // Without its subscripts the symbol is the short symbol of its type, in one of
            // the settings of that type.
            const std::string plain = stripDirections(g.intl);
            const std::string hm = kPointGroups[g.type].hm;
            const bool otherSetting = (hm == "mm2" && (plain == "m2m" || plain == "2mm")) ||
                                      (hm == "-42m" && plain == "-4m2") ||
                                      (hm == "-6m2" && plain == "-62m");
            check(plain == hm || otherSetting, g.intl + " does not read as " + hm);
        }
    }
}

const Subgroup& findByIntl(const Family& f, const std::string& sym) {
    for (const Subgroup& g : f.all)
        if (g.intl == sym) return g;
    fail(f.name + ": no subgroup " + sym);
}

// The worked examples of the notation, each a (International, Schoenflies) pair, or a
// symbol in one notation alone (the other left empty).
void checkExamples(const Family& cub, const Family& hex) {
    const char* const cubic[][2] = {
        {"2zx", "C2(zx)"}, {"mz", "Cs(z)"}, {"2x-y/mx-y", "C2h(x-y)"}, {"4x", "C4(x)"},
        {"-4z", "S4(z)"}, {"-3p", "C3i(p)"}, {"4z mx mxy", "C4v(z,x)"},
        {"4x/mx my myz", "D4h(x,y)"}, {"-4z 2x mxy", "D2d(z,x)"}, {"-4z mx 2xy", "D2d(z,xy)"},
        {"3p 2x-y", "D3(p,x-y)"}, {"mxy mx-y 2z", "C2v(z,xy)"}, {"2yz 2y-z 2x", "D2(x,yz)"},
        {"-4y", ""}, {"3q", ""}, {"2xy 2x-y 2z", ""}, {"2yz my-z mx", ""}, {"mx my 2z", ""},
        {"2x my mz", ""}, {"-4y mz 2zx", ""}, {"4z 2x 2xy", ""}, {"-3r mxy", ""},
        {"23", "T"}, {"m-3", "Th"}, {"432", "O"}, {"-43m", "Td"}, {"1", "C1"}, {"-1", "Ci"},
    };
    const char* const hexagonal[][2] = {
        {"3z my", "C3v(z,y)"}, {"-6z mx 2y", "D3h(z,y)"}, {"6z/mz", ""}, {"mx' my' mz", ""},
        {"3z mx", ""}, {"6z 2x 2y", ""}, {"6z mx my", ""}, {"-6z 2x my", ""},
        {"6z/mz mx my", ""},
    };
    auto run = [](const Family& f, const char* const (*list)[2], std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            const Subgroup& g = findByIntl(f, list[i][0]);
            if (*list[i][1]) {
                check(g.schoen == list[i][1], f.name + ": " + g.intl + " is " + g.schoen +
                                                  ", the notation's example says " + list[i][1]);
            }
        }
    };
    run(cub, cubic, std::size(cubic));
    run(hex, hexagonal, std::size(hexagonal));
}

// ---------------------------------------------------------------------------------------
// Point groups in their standard orientation

struct Tables {
    std::array<const Subgroup*, 33> standard{};
    std::array<std::vector<int>, 33> subList;  // family subgroup numbers, list order
};

Tables buildPointGroups(const Family& cub, const Family& hex) {
    Tables t;
    for (int g = 1; g <= 32; ++g) {
        const Family& f = kPointGroups[g].family == 1 ? cub : hex;
        const std::string sym = kPointGroups[g].standard;
        const Subgroup& s = findByIntl(f, sym);
        check(s.type == g, std::string("standard orientation ") + sym + " is not of type " +
                               kPointGroups[g].hm);
        t.standard[g] = &s;
        for (std::size_t k = 0; k < f.proper.size(); ++k) {
            const Subgroup& h = f.proper[k];
            if ((h.mask & s.mask) == h.mask && h.mask != s.mask)
                t.subList[g].push_back(static_cast<int>(k + 1));
        }
    }
    check(t.subList[1].empty(), "point group 1 has subgroups");
    check(t.subList[15].size() == 34, "4/mmm does not have 34 proper subgroups");
    check(t.subList[32].size() == 97 && t.subList[27].size() == 53,
          "a holohedry does not list all family subgroups");
    return t;
}

// ---------------------------------------------------------------------------------------
// Output

class Writer {
public:
    explicit Writer(const std::string& path) : path_(path), out_(path, std::ios::binary) {
        check(static_cast<bool>(out_), "cannot create " + path);
    }
    ~Writer() {
        out_.flush();
        if (!out_) {
            std::fprintf(stderr, "orvantis-datagen: cannot write %s\n", path_.c_str());
            std::exit(1);
        }
    }
    Writer& operator<<(const std::string& s) {
        out_ << s;
        return *this;
    }
    void endLine() { out_ << "\r\n"; }

private:
    std::string path_;
    std::ofstream out_;
};

std::string num(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d", v);
    return buf;
}

std::string field(const std::string& s, std::size_t width) {
    check(s.size() <= width, "symbol " + s + " wider than its field");
    return s + std::string(width - s.size(), ' ');
}

void writeOnePerLine(const std::string& path, const std::vector<int>& values) {
    Writer w(path);
    for (int v : values) {
        w << num(v);
        w.endLine();
    }
}

void writeRows(const std::string& path, const std::vector<std::vector<int>>& rows) {
    Writer w(path);
    for (const auto& row : rows) {
        for (int v : row) w << num(v);
        w.endLine();
    }
}

void writeFields(const std::string& path, const std::vector<std::string>& symbols,
                 std::size_t width, std::size_t perLine) {
    Writer w(path);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        w << field(symbols[i], width);
        if ((i + 1) % perLine == 0 || i + 1 == symbols.size()) w.endLine();
    }
}

void writeDataFiles(const std::string& dir, const Family& cub, const Family& hex, const Tables& t) {
    const Family* fam[3] = {nullptr, &cub, &hex};
    std::vector<int> sizes, types, numSub;
    std::vector<std::vector<int>> pgNum, subGroup;
    for (int g = 1; g <= 32; ++g) {
        sizes.push_back(static_cast<int>(t.standard[g]->elements.size()));
        types.push_back(kPointGroups[g].family);
        pgNum.push_back(t.standard[g]->elements);
        numSub.push_back(static_cast<int>(t.subList[g].size()));
        subGroup.push_back(t.subList[g]);
    }
    writeOnePerLine(dir + "PGSIZE.DAT", sizes);
    writeOnePerLine(dir + "PGTYPE.DAT", types);
    writeRows(dir + "PGNUM.DAT", pgNum);
    writeOnePerLine(dir + "NUMSUB.DAT", numSub);
    writeRows(dir + "SUBGROUP.DAT", subGroup);

    // Products and inverses of the rotations only; the loader adds the inversion.
    const char* mulName[3] = {nullptr, "DOUCUBM.DAT", "DOUHEXM.DAT"};
    const char* invName[3] = {nullptr, "CUBINV.DAT", "HEXINV.DAT"};
    const char* sizName[3] = {nullptr, "SUBSIZC.DAT", "SUBSIZH.DAT"};
    const char* elsName[3] = {nullptr, "ELSUBCU.DAT", "ELSUBHE.DAT"};
    const char* elsyName[3] = {nullptr, "CUBELSY.DAT", "HEXELSY.DAT"};
    const char* subIName[3] = {nullptr, "CUBSUBI.DAT", "HEXSUBI.DAT"};
    const char* subSName[3] = {nullptr, "CUBSUBS.DAT", "HEXSUBS.DAT"};
    for (int fi = 1; fi <= 2; ++fi) {
        const Family& f = *fam[fi];
        const int half = f.size / 2;
        std::vector<std::vector<int>> rows;
        std::vector<int> inv;
        for (int a = 1; a <= half; ++a) {
            std::vector<int> row;
            for (int b = 1; b <= half; ++b) {
                check(f.mulTab[a][b] <= half, f.name + ": rotations not closed");
                row.push_back(f.mulTab[a][b]);
            }
            rows.push_back(row);
            inv.push_back(f.invTab[a]);
        }
        writeRows(dir + mulName[fi], rows);
        writeRows(dir + invName[fi], {inv});

        std::vector<int> subSizes;
        std::vector<std::vector<int>> elSub;
        std::vector<std::string> intl, schoen, elIntl, elSchoen;
        for (const Subgroup& g : f.proper) {
            subSizes.push_back(static_cast<int>(g.elements.size()));
            elSub.push_back(g.elements);
            intl.push_back(g.intl);
            schoen.push_back(g.schoen);
        }
        writeOnePerLine(dir + sizName[fi], subSizes);
        writeRows(dir + elsName[fi], elSub);
        for (const Operation& op : f.ops) {
            elIntl.push_back(op.intl);
            elSchoen.push_back(op.schoen);
        }
        std::vector<std::string> elAll = elIntl;
        elAll.insert(elAll.end(), elSchoen.begin(), elSchoen.end());
        writeFields(dir + elsyName[fi], elAll, 12, 6);
        writeFields(dir + subIName[fi], intl, 16, 4);
        writeFields(dir + subSName[fi], schoen, 16, 4);
    }

    // Point-group symbols: 11, 11 and 10 fields of 7 for each notation.
    Writer w(dir + "PGSYMBOL.DAT");
    for (int n = 0; n < 2; ++n) {
        for (int g = 1; g <= 32; ++g) {
            w << field(n == 0 ? kPointGroups[g].hm : kPointGroups[g].schoen, 7);
            if (g == 11 || g == 22 || g == 32) w.endLine();
        }
    }
}

std::string joinSymbols(const Family& f, const std::vector<int>& elements) {
    std::string s;
    for (int e : elements) s += (s.empty() ? "" : ", ") + f.ops[e - 1].intl;
    return s;
}

void writeNotationDoc(const std::string& path, const Family& cub, const Family& hex,
                      const Tables& t) {
    std::ofstream out(path, std::ios::binary);
    check(static_cast<bool>(out), "cannot create " + path);
    out << "# Notation of groups, operations and directions\n\n"
        << "This page is generated by `orvantis-datagen` together with the data files in `data/`;\n"
        << "do not edit it by hand. Every symbol below is the one the program prints.\n\n"
        << "## Directions\n\n"
        << "Directions are given in the Cartesian frame of the parent phase. Where a rule needs a\n"
        << "*first* direction, the directions are taken in the order of these tables.\n\n"
        << "Cubic family (operations of m-3m):\n\n"
        << "| name | direction |\n|---|---|\n";
    for (const Direction& d : cub.dirs) out << "| " << d.name << " | " << d.index << " |\n";
    out << "\nHexagonal family (operations of 6/mmm). z is along the 6-fold axis c, x along a1;\n"
        << "x' and x'' are x turned about z by 120 and 240 degrees (along a2 and a3 = -a1-a2);\n"
        << "y, y', y'' are perpendicular to z and to x, x', x'' respectively. Indices refer to\n"
        << "the hexagonal axes a1, a2, c:\n\n"
        << "| name | direction | Cartesian |\n|---|---|---|\n";
    for (const Direction& d : hex.dirs)
        out << "| " << d.name << " | " << d.index << " | " << d.cartText << " |\n";
    out << "\n## Symbols of operations\n\n"
        << "| kind | International | Schoenflies |\n|---|---|---|\n"
        << "| identity | `1` | `C1` |\n"
        << "| inversion | `-1` | `I` |\n"
        << "| rotation by 360k/n degrees about d, counterclockwise seen from the tip of d | `nd`, `nd^k` | `Cnd`, `Cnd^k` |\n"
        << "| reflection in the plane normal to d | `md` | `sd` |\n"
        << "| rotoinversion: inversion times `nd`, and its odd powers | `-nd`, `-nd^k` | `Snd^k` |\n\n"
        << "`Snd` is the reflection in the plane normal to d followed by the rotation `Cnd`, and\n"
        << "`Snd^k` its odd powers, so that for instance `-4z` = `S4z^3`, `-3p` = `S6p^5` and\n"
        << "`-6z` = `S3z^5`. The product a·b is the operation b followed by a.\n\n"
        << "## Symbols of subgroups\n\n"
        << "The International symbol is the short Hermann-Mauguin symbol with the direction of\n"
        << "each written symmetry element as a subscript: `4z/mz mx mxy` is 4/mmm with its 4-fold\n"
        << "axis along z, mirrors normal to z, x (and y) and to xy (and x-y). A position other\n"
        << "than the main axis shows `m` where the group has a mirror with that normal, and `2`\n"
        << "otherwise. The Schoenflies symbol carries in parentheses the principal direction and,\n"
        << "where the International symbol has further positions, the first of them along which\n"
        << "the group has a 2-fold axis (or, if it has none, the first of them): `D2d(z,x)` is\n"
        << "`-4z 2x mxy`, `D2d(z,xy)` is `-4z mx 2xy`. The cubic subgroups of m-3m (`23`, `m-3`,\n"
        << "`432`, `-43m`) are unique and carry no direction. The principal direction is the\n"
        << "2-fold axis of C2, C2h and C2v, the mirror normal of Cs, the axis of order 3 or more\n"
        << "of the other axial groups, and for D2 and D2h the direction written last.\n\n"
        << "The subgroups of each family are numbered by decreasing order, then by the point\n"
        << "group number of their type, then by principal and by second direction in the order\n"
        << "of the direction tables; the trivial group `1` comes last. The subgroups listed for\n"
        << "a point group G are the proper subgroups of G, in this order.\n\n";
    out << "## The 32 point groups\n\n"
        << "Each point group, chosen as G, stands in the orientation shown.\n\n"
        << "| No. | International | Schoenflies | family | order | orientation |\n"
        << "|---|---|---|---|---|---|\n";
    for (int g = 1; g <= 32; ++g) {
        const Subgroup& s = *t.standard[g];
        out << "| " << g << " | `" << kPointGroups[g].hm << "` | `" << kPointGroups[g].schoen
            << "` | " << (kPointGroups[g].family == 1 ? "cubic" : "hexagonal") << " | "
            << s.elements.size() << " | `" << s.intl << "` |\n";
    }
    for (const Family* f : {&cub, &hex}) {
        out << "\n## Operations of the " << f->name << " family ("
            << (f->hex ? "general position of P6/mmm, hexagonal axes" : "general position of Pm-3m")
            << ")\n\n| No. | International | Schoenflies | coordinate triplet |\n|---|---|---|---|\n";
        for (int e = 1; e <= f->size; ++e) {
            const Operation& op = f->ops[e - 1];
            out << "| " << e << " | `" << op.intl << "` | `" << op.schoen << "` | "
                << formatTriplet(op.m) << " |\n";
        }
    }
    for (const Family* f : {&cub, &hex}) {
        out << "\n## Subgroups of the " << f->name << " family (" << f->proper.size()
            << " proper subgroups of " << (f->hex ? "6/mmm" : "m-3m") << ")\n\n"
            << "| No. | International | Schoenflies | order | elements |\n|---|---|---|---|---|\n";
        for (std::size_t k = 0; k < f->proper.size(); ++k) {
            const Subgroup& g = f->proper[k];
            out << "| " << k + 1 << " | `" << g.intl << "` | `" << g.schoen << "` | "
                << g.elements.size() << " | " << joinSymbols(*f, g.elements) << " |\n";
        }
    }
    out.flush();
    check(static_cast<bool>(out), "cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir, docPath;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--notation-doc" && i + 1 < argc) {
            docPath = argv[++i];
        } else if (!a.empty() && a[0] != '-' && outDir.empty()) {
            outDir = a;
        } else {
            std::fprintf(stderr, "usage: orvantis-datagen OUTDIR [--notation-doc FILE]\n");
            return 2;
        }
    }
    if (outDir.empty()) {
        std::fprintf(stderr, "usage: orvantis-datagen OUTDIR [--notation-doc FILE]\n");
        return 2;
    }
    if (outDir.back() != '/') outDir += '/';
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);

    Family cub = makeCubic();
    Family hex = makeHex();
    buildOperations(cub, kCubicSymbolCheck);
    buildOperations(hex, kHexSymbolCheck);
    buildSubgroups(cub);
    buildSubgroups(hex);
    checkExamples(cub, hex);
    Tables t = buildPointGroups(cub, hex);
    writeDataFiles(outDir, cub, hex, t);
    if (!docPath.empty()) writeNotationDoc(docPath, cub, hex, t);
    return 0;
}
