// The table of the operations: number, symbols, coordinate triplet, matrix in the family's
// axes, geometry (kind, sense, axis or mirror plane), action on reflection indices, order and
// inverse of each element of G, or of every element of both families.
#include <vector>

#include "analysis/element_geometry.hpp"
#include "analysis/element_order.hpp"
#include "catalogue/catalogue.hpp"
#include "catalogue/columns.hpp"
#include "frontend/json.hpp"
#include "tables/operations.hpp"

namespace orv::catalogue {

namespace {


// "0 0 1", or "" for a zero vector (no axis, no plane).
std::string indices(const ferroic::Vec3& v) {
    // Vec3{} has all its components zero, so this test catches an operation that has no axis or no
    // mirror plane. It gives an empty cell, which a reader of the table can tell from a real
    // direction; "0 0 0" would look like one.
    if (v == ferroic::Vec3{}) return {};
    // Blanks rather than commas separate the three numbers, so a direction such as "1 -1 0" is a
    // CSV cell that needs no quotes.
    return std::to_string(v[0]) + ' ' + std::to_string(v[1]) + ' ' + std::to_string(v[2]);
}

// " 1  0  0 |  0 -1  0 |  0  0  1"
std::string matrixText(const IntMatrix& m) {
    // The text has a fixed length as long as each entry fits two characters, as -1, 0 and 1 do: a
    // row takes 2+1+2+1+2 = 8 characters, and three rows with two bars of three characters make
    // 3*8 + 2*3 = 30. That fits the 32 of kMatrixWidth with two blanks left before the next
    // column.
    std::string s;
    for (int r = 0; r < 3; ++r) {
        // The bar goes before every row but the first, so the text neither starts nor ends with a
        // separator.
        if (r > 0) s += " | ";
        for (int c = 0; c < 3; ++c) {
            if (c > 0) s += ' ';
            // Right alignment in two characters keeps the minus signs from shifting the columns: 1
            // is written as " 1" and -1 as "-1", so the matrices of successive elements line up
            // below each other.
            appendRight(s, std::to_string(m[r][c]), 2);
        }
    }
    return s;
}

// Shared by the header and the rows of the text table, which stay aligned only while both use the
// same width for the same column. A left-aligned column includes its own gap: "international" has
// 13 letters in 15 places. A right-aligned column has its gap on the left: "inverse" has 7 letters
// in 8 places, while "number" and "order" fill theirs exactly. A longer heading or value therefore
// needs a wider constant here.
constexpr std::size_t kFamilyWidth = 11, kNumberWidth = 6, kSymbolWidth = 15, kTripletWidth = 12, kMatrixWidth = 32,
                      kGeometryWidth = 18, kHklWidth = 12, kOrderWidth = 5, kInverseWidth = 8;

// Must name the columns in the order in which appendTextRow fills them, each with the same width
// and the same alignment: numbers to the right, everything else to the left.
void appendTextHeader(std::string& out) {
    appendPadded(out, "family", kFamilyWidth);
    appendRight(out, "number", kNumberWidth);
    // The number is right-aligned and ends flush with its column, so the gap before the next,
    // left-aligned column has to be added by hand. appendTextRow adds the same two blanks.
    out += "  ";
    appendPadded(out, "international", kSymbolWidth);
    appendPadded(out, "schoenflies", kSymbolWidth);
    appendPadded(out, "triplet", kTripletWidth);
    appendPadded(out, "matrix", kMatrixWidth);
    appendPadded(out, "geometry", kGeometryWidth);
    appendPadded(out, "hkl", kHklWidth);
    appendRight(out, "order", kOrderWidth);
    appendRight(out, "inverse", kInverseWidth);
    out += '\n';
}

// Appends one line for element e of family f. The number alone does not identify an element, since
// both families count from 1, so f goes into every lookup. Both notations are always printed,
// whatever notation is chosen for other outputs.
void appendTextRow(const Tables& t, Family f, ElementNo e, std::string& out) {
    appendPadded(out, familyName(f), kFamilyWidth);
    appendRight(out, std::to_string(e.value()), kNumberWidth);
    out += "  ";
    // The symbols are trimmed first because the tables hold them with padding blanks; the column's
    // own padding is then applied to the bare symbol.
    appendPadded(out, trimmed(t.symbol(f, Notation::International, e)), kSymbolWidth);
    appendPadded(out, trimmed(t.symbol(f, Notation::Schoenflies, e)), kSymbolWidth);
    appendPadded(out, tripletOf(f, e), kTripletWidth);
    appendPadded(out, matrixText(operationMatrix(f, e)), kMatrixWidth);
    const ferroic::OperationDescription& op = ferroic::describe(f, e);
    appendPadded(out, op.geometryText, kGeometryWidth);
    appendPadded(out, op.hkl, kHklWidth);
    appendRight(out, std::to_string(elementOrder(t, f, e)), kOrderWidth);
    // The inverse is given as an element number of the same family, so it can be looked up in the
    // number column of the table. An element of order 1 or 2 is its own inverse and shows its own
    // number here.
    appendRight(out, std::to_string(t.inverse(f, e).value()), kInverseWidth);
    out += '\n';
}

// The 22 names must stay in step with the 22 cells of appendDelimitedRow, since programs find a
// value by its column. The matrix takes nine columns here, w11 to w33 with the row index first,
// and the geometry is given both in parts (kind, sense, axis, plane) and as one text.
void appendDelimitedHeader(Format format, std::string& out) {
    appendRecord(format, {"family", "number", "international", "schoenflies", "triplet", "w11",    "w12",  "w13",
                          "w21",    "w22",    "w23",           "w31",         "w32",     "w33",    "kind", "sense",
                          "axis",   "plane",  "geometry",      "hkl",         "order",   "inverse"},
                 out);
}

// Gives the same facts as appendTextRow, but one value a cell and without alignment. What
// separates the cells, and whether one needs quoting, is left to appendRecord; a triplet such as
// "-y,x-y,z" holds commas, so the cells must not be joined by hand.
void appendDelimitedRow(const Tables& t, Family f, ElementNo e, Format format, std::string& out) {
    const IntMatrix& m = operationMatrix(f, e);
    // The indices run from 0 here and from 1 in the column names, so w[0][1] is the cell of column
    // w12 and w[2][0] that of w31.
    std::string w[3][3];
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) w[r][c] = std::to_string(m[r][c]);
    }
    const ferroic::OperationDescription& op = ferroic::describe(f, e);
    // The order of this list is the order of the columns in appendDelimitedHeader; a cell added,
    // removed or moved here needs the same change there. An operation without an axis or a plane
    // still gets its cell, left empty by indices(), so every record keeps 22 cells.
    appendRecord(format,
                 {familyName(f),
                  std::to_string(e.value()),
                  trimmed(t.symbol(f, Notation::International, e)),
                  trimmed(t.symbol(f, Notation::Schoenflies, e)),
                  tripletOf(f, e),
                  w[0][0],
                  w[0][1],
                  w[0][2],
                  w[1][0],
                  w[1][1],
                  w[1][2],
                  w[2][0],
                  w[2][1],
                  w[2][2],
                  ferroic::kindSymbol(op.geometry.kind),
                  std::to_string(op.geometry.sense),
                  indices(op.geometry.axis),
                  indices(op.geometry.plane),
                  op.geometryText,
                  op.hkl,
                  std::to_string(elementOrder(t, f, e)),
                  std::to_string(t.inverse(f, e).value())},
                 out);
}

}  // namespace

// First collects the elements to show, then formats them in one of three ways and writes the
// result in one call. A valid g selects the elements of that group; an invalid g is not an error
// but means no group was chosen, and lists both families in full.
void writeElements(const Tables& t, const Options& o, PointGroupNo g, OutputBuffer& out) {
    // Each number is kept with its family because the two families number their elements
    // separately: number 5 occurs in both and means a different element in each.
    std::vector<std::pair<Family, ElementNo>> elements;
    if (g.valid()) {
        // p is a position in G's own list, counted from 1 to the order of G, and t.element turns
        // it into the element number in the family. The two differ in general, so the rows follow
        // G's order and their numbers need not be consecutive.
        for (int p = 1; p <= t.order(g); ++p) elements.emplace_back(t.family(g), t.element(g, PositionInG{p}));
    } else {
        // The cubic family comes first, elements 1 to 48, then the hexagonal one, 1 to 24, so the
        // full table has 72 rows. The help text promises this order.
        for (Family f : {Family::Cubic, Family::Hexagonal}) {
            for (int e = 1; e <= elementCount(f); ++e) elements.emplace_back(f, ElementNo{e});
        }
    }
    // The whole table is built in memory before anything goes to out, so an exception thrown while
    // a row is being formatted leaves no partial table in the buffer from this function.
    std::string text;
    // The mode is tested before the format, so with JSON the value of o.format plays no part.
    // There is no header either, because each JSON line names its own fields.
    if (o.mode == Mode::Json) {
        for (auto [f, e] : elements) frontend::appendElementJsonLine(t, f, e, text);
    } else if (o.format == Format::Text) {
        appendTextHeader(text);
        for (auto [f, e] : elements) appendTextRow(t, f, e, text);
    } else {
        // Header and rows must get the same format, or the first line would be separated
        // differently from the rest. This branch handles every format other than Text.
        appendDelimitedHeader(o.format, text);
        for (auto [f, e] : elements) appendDelimitedRow(t, f, e, o.format, text);
    }
    out.write(text);
}

}  // namespace orv::catalogue
