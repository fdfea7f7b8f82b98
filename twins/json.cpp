// The JSON of one crystal's twin laws: compact, keys in a fixed order, exact matrices
// (integers as numbers, fractions as "p/q").
#include <charconv>
#include <cmath>

#include "frontend/json.hpp"
#include "twins/solver.hpp"

namespace orv::twins {

namespace {

// One-digit values skip to_chars: for -7 the sign goes out first and '0' - x gives '0' + 7, the
// character '7'. Everything else falls through to to_chars.
void appendInt(std::string& out, long long x) {
    if (x >= 0 && x < 10) {
        out += static_cast<char>('0' + x);
        return;
    }
    if (x < 0 && x > -10) {
        out += '-';
        out += static_cast<char>('0' - x);
        return;
    }
    // The longest long long, -9223372036854775808, takes 20 characters, so the conversion always
    // fits. to_chars writes no terminating zero, which is why r.ptr marks the end of the text.
    char text[24];
    const auto r = std::to_chars(text, text + sizeof text, x);
    out.append(text, r.ptr);
}

void appendNumber(std::string& out, double x) {
    // A whole number (90, 120) is written as to_chars writes it, without its longer search.
    if (x > -1e15 && x < 1e15 && x == std::trunc(x) && !(x == 0 && std::signbit(x))) {
        // The range test just passed keeps this cast defined, and NaN fails it too. Negative zero
        // is held back because the integer path would lose its sign: 90.0 gives "90" here, while
        // 89.5 and -0.0 go on below.
        appendInt(out, static_cast<long long>(x));
        return;
    }
    // Without a precision, to_chars gives the shortest text that reads back as the same double, at
    // most 24 characters.
    char text[32];
    const auto r = std::to_chars(text, text + sizeof text, x);
    out.append(text, r.ptr);
}

void appendCell(std::string& out, const twin::UnitCell& c, std::string_view between) {
    const double cell[6] = {c.a, c.b, c.c, c.alpha, c.beta, c.gamma};
    for (int i = 0; i < 6; ++i) {
        if (i > 0) out += between;
        appendNumber(out, cell[i]);
    }
}

// A text the program wrote itself (operators, cards, the database's symbols): printable ASCII
// without quotes or backslashes, which needs no escapes.
void appendOwnText(std::string& out, std::string_view s) {
    out += '"';
    out += s;
    out += '"';
}

void appendVector(std::string& out, const twin::Vec3& v) {
    out += '[';
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out += ',';
        appendInt(out, v[i]);
    }
    out += ']';
}

void appendMatrix(std::string& out, const twin::RMat3& m) {
    out += '[';
    for (int i = 0; i < 3; ++i) {
        if (i > 0) out += ',';
        out += '[';
        for (int j = 0; j < 3; ++j) {
            if (j > 0) out += ',';
            const ferroic::Rational& x = m[i][j];
            // A denominator of 1 leaves a bare JSON number. Any other value is quoted, because
            // JSON has no fractions and a decimal would no longer be exact: one half becomes
            // "1/2".
            if (x.denominator() == 1) {
                appendInt(out, x.numerator());
            } else {
                out += '"';
                appendInt(out, x.numerator());
                out += '/';
                appendInt(out, x.denominator());
                out += '"';
            }
        }
        out += ']';
    }
    out += ']';
}

// Works on the integer from writtenObliquity, so no binary rounding shows in the digits: 12500 is
// written 1.25, 500 is written 0.05 and 30000 is written 3.
void appendObliquity(std::string& out, double degrees) {
    // In 1/10000 of a degree, trailing zeros dropped.
    const long long n = twin::writtenObliquity(degrees);
    appendInt(out, n / 10000);
    long long fraction = n % 10000;
    // This return also guards the trimming loop below, which has no lower bound and needs a digit
    // other than zero to stop at.
    if (fraction == 0) return;
    char digits[5] = {'0', '0', '0', '0', '\0'};
    // Filled from the right so that leading zeros of the fraction survive: 500 becomes "0500",
    // then "05" once the trailing zeros are trimmed.
    for (int k = 3; k >= 0; --k, fraction /= 10) digits[k] = static_cast<char>('0' + fraction % 10);
    int last = 3;
    while (digits[last] == '0') --last;
    out += '.';
    out.append(digits, static_cast<std::size_t>(last + 1));
}

}  // namespace

// Goes through the same writer as the JSON, so a number reads the same wherever this text is used.
std::string numberText(double x) {
    std::string s;
    appendNumber(s, x);
    return s;
}

std::string cellText(const twin::UnitCell& c, std::string_view between) {
    std::string s;
    appendCell(s, c, between);
    return s;
}

std::string obliquityText(double degrees) {
    std::string s;
    appendObliquity(s, degrees);
    return s;
}

// Appends the object without a line end, which the callers add. Keys and punctuation are literals,
// so a new key has to bring its own comma.
void appendJson(const twin::TwinLaws& laws, std::string& out) {
    out += "{\"cell\":[";
    appendCell(out, laws.cell, ",");
    out += "],\"spaceGroup\":{\"number\":";
    appendInt(out, laws.number);
    out += ",\"hall\":";
    appendInt(out, laws.hall);
    out += ",\"symbol\":";
    // Takes the escaping writer, unlike the lattice symbol below, which goes out as it is.
    frontend::json::appendString(out, laws.symbol);
    out += "},\"maxObliquity\":";
    appendNumber(out, laws.maxObliquity);
    out += ",\"latticeGroup\":{\"symbol\":";
    appendOwnText(out, laws.latticeSymbol);
    out += ",\"order\":";
    appendInt(out, laws.latticeOrder);
    out += "},\"twinLaws\":[";
    // A crystal without twin laws skips the loop and gets an empty array, not a missing key.
    for (std::size_t k = 0; k < laws.laws.size(); ++k) {
        const twin::TwinLaw& w = laws.laws[k];
        if (k > 0) out += ',';
        out += "{\"hkl\":";
        appendOwnText(out, w.representative().hkl);
        out += ",\"operators\":[";
        for (std::size_t i = 0; i < w.operators.size(); ++i) {
            if (i > 0) out += ',';
            appendOwnText(out, w.operators[i].hkl);
        }
        out += "],\"matrix\":";
        // Taken from the same representative as "hkl" above, so the matrix and the operator text
        // describe one and the same operation.
        appendMatrix(out, w.representative().onIndices);
        out += ",\"obliquity\":";
        appendObliquity(out, w.obliquity);
        out += ",\"kind\":";
        appendOwnText(out, twin::twinKindName(w.kind));
        out += ",\"axis\":";
        appendVector(out, w.axis);
        out += ",\"plane\":";
        appendVector(out, w.plane);
        out += ",\"shelx\":";
        appendOwnText(out, w.shelx);
        out += '}';
    }
    out += "]}";
}

void appendErrorJson(std::string_view message, int line, std::string& out) {
    out += "{\"error\":";
    // The message has to be escaped, since an error text may hold quotes or other characters that
    // would break the line's JSON.
    frontend::json::appendString(out, message);
    out += ",\"line\":";
    appendInt(out, line);
    out += '}';
}

}  // namespace orv::twins
