// orvantis-datagen: derives the point-group data files from the geometry of the two
// holohedries m-3m and 6/mmm.
//
// Every number and symbol written is computed here from integer matrices built from the
// coordinate triplets of the general positions of Pm-3m and P6/mmm (tables/operations.hpp,
// the source the program's physics reads too): products and inverses
// by matrix multiplication, subgroups by closure, point-group types from the kinds of
// their elements, and oriented symbols from axis directions, rotation senses and mirror
// normals. The tables of published symbols it keeps are checks only.
//
// Usage: orvantis-datagen OUTDIR [--notation-doc FILE]
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/operations.hpp"

namespace orv::datagen {

[[noreturn]] void fail(const std::string& what);
void check(bool ok, const std::string& what);

// Integer matrices acting on column vectors of coordinates, and their Cartesian forms.
using IMat = std::array<std::array<int, 3>, 3>;
using DMat = std::array<std::array<double, 3>, 3>;
using Vec = std::array<double, 3>;

IMat mul(const IMat& a, const IMat& b);
int det(const IMat& m);
inline int trace(const IMat& m) { return m[0][0] + m[1][1] + m[2][2]; }
DMat dmul(const DMat& a, const DMat& b);
inline double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vec normalized(Vec v);
IMat parseTriplet(const std::string& text);
std::string formatTriplet(const IMat& m);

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

// The 32 point groups by International Tables number: short Hermann-Mauguin symbol,
// Schoenflies symbol, family (1 cubic, 2 hexagonal) and the oriented symbol of the
// standard orientation in which each stands as G.
struct PointGroup {
    const char* hm;
    const char* schoen;
    int family;
    const char* standard;
};
extern const PointGroup kPointGroups[33];

// The families with their directions and operations (operations.cpp).
Family makeCubic();
Family makeHex();
// Geometry and symbols of every operation, products and inverses by multiplication; the
// published symbols in `symbolCheck` are checked against the derived ones.
void buildOperations(Family& f, const char* const symbolCheck[][2]);
extern const char* const kCubicSymbolCheck[48][2];
extern const char* const kHexSymbolCheck[24][2];
bool perpendicular(const Family& f, int a, int b);

// Every subgroup by closure, its type and its symbols, and the family list (subgroups.cpp).
void buildSubgroups(Family& f);
const Subgroup& findByIntl(const Family& f, const std::string& sym);
void checkExamples(const Family& cub, const Family& hex);

// Each point group in its standard orientation, with its subgroup list (point_groups.cpp).
struct Tables {
    std::array<const Subgroup*, 33> standard{};
    std::array<std::vector<int>, 33> subList;  // family subgroup numbers, list order
};
Tables buildPointGroups(const Family& cub, const Family& hex);

// The 20 data files (data_files.cpp) and docs/notation.md (notation_doc.cpp).
void writeDataFiles(const std::string& dir, const Family& cub, const Family& hex, const Tables& t);
void writeNotationDoc(const std::string& path, const Family& cub, const Family& hex, const Tables& t);

}  // namespace orv::datagen
