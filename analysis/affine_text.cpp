/*
 * Converts between text and exact affine data: coordinate triplets, changes of basis with an
 * origin, and vectors. Parsing splits the text at its commas, reads each component term by term
 * into a Linear, then copies the three results into matrix rows for a triplet or matrix columns
 * for a transformation. Writing goes the other way through linearText. The inner readers report
 * bad text by returning false, and the public parsers turn that into an Input error that quotes
 * the text.
 */
#include "analysis/affine_text.hpp"

#include <cctype>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "analysis/analysis_error.hpp"

namespace orv::space {

namespace {

// A reader of linear terms over three letters: "[+-] [rational] [letter]" repeated.
class TermReader {
public:
    TermReader(std::string_view text, std::string_view letters) : text_(text), letters_(letters) {}

    bool atEnd() {
        skipBlanks();
        return pos_ >= text_.size();
    }

    // One term: adds its coefficient to coef[letter] or to constant. False when the text at
    // this point is not a term.
    bool term(std::array<Rational, 3>& coef, Rational& constant, bool first) {
        skipBlanks();
        int sign = 1;
        bool signed_ = false;
        if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) {
            sign = text_[pos_] == '-' ? -1 : 1;
            signed_ = true;
            ++pos_;
            skipBlanks();
        }
        // Terms after the first need a sign. This refuses "x y" and also "x/2", where "/" is left
        // over once x has been read.
        if (!first && !signed_) return false;
        // The value stays 1 when no digits are written, so "-y" adds -1 to the coefficient of y.
        Rational value(1);
        bool number = false;
        if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            if (!readRational(value)) return false;
            number = true;
            skipBlanks();
            if (pos_ < text_.size() && text_[pos_] == '*') {
                ++pos_;
                skipBlanks();
            }
        }
        // The position in letters_ is also the index into coef, and capitals match too. The cast
        // to unsigned char is needed because tolower is undefined for most negative values.
        const std::size_t letter = pos_ < text_.size() ? letters_.find(static_cast<char>(
                                                             std::tolower(static_cast<unsigned char>(text_[pos_]))))
                                                       : std::string_view::npos;
        if (letter != std::string_view::npos) {
            ++pos_;
            // Adding instead of assigning lets a letter recur: "x+x" gives the coefficient 2.
            coef[letter] = coef[letter] + Rational(sign) * value;
            return true;
        }
        // Neither a number nor a known letter was found, as after a lone sign.
        if (!number) return false;
        constant = constant + Rational(sign) * value;
        return true;
    }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
    }
    bool readInt(Int& v) {
        if (pos_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[pos_]))) return false;
        v = 0;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            const int d = text_[pos_] - '0';
            // Tests before multiplying that v * 10 + d stays within 2147483647. With v = 214748364
            // the digit 7 passes, as (2147483647 - 7) / 10 = 214748364, while the digit 8 gives
            // 214748363 and is refused.
            if (v > (std::numeric_limits<std::int32_t>::max() - d) / 10) return false;  // far beyond any cell
            v = v * 10 + d;
            ++pos_;
        }
        return true;
    }
    bool readRational(Rational& r) {
        Int n = 0, d = 1;
        if (!readInt(n)) return false;
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == '/') {
            ++pos_;
            skipBlanks();
            if (!readInt(d) || d == 0) return false;
        }
        r = Rational(n, d);
        return true;
    }

    std::string_view text_;
    std::string_view letters_;
    std::size_t pos_ = 0;
};

// For "x-z+1/2" coef is {1, 0, -1} and constant is 1/2.
struct Linear {
    std::array<Rational, 3> coef{};
    Rational constant;
};

bool readLinearFormsUnchecked(std::string_view text, std::string_view letters, std::array<Linear, 3>& out) {
    std::size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = i < 2 ? text.find(',', start) : text.size();
        if (comma == std::string_view::npos) return false;
        const std::string_view part = text.substr(start, comma - start);
        if (i == 2 && part.find(',') != std::string_view::npos) return false;
        TermReader r(part, letters);
        out[static_cast<std::size_t>(i)] = Linear{};
        // An empty or blank component is refused, as in "x,,z"; a zero has to be written as "0".
        if (r.atEnd()) return false;
        bool first = true;
        while (!r.atEnd()) {
            if (!r.term(out[static_cast<std::size_t>(i)].coef, out[static_cast<std::size_t>(i)].constant, first))
                return false;
            first = false;
        }
        start = comma + 1;
    }
    return true;
}

// Three comma-separated linear forms in the letters; false when the text is not that, or
// when its numbers grow beyond the checked integers.
bool readLinearForms(std::string_view text, std::string_view letters, std::array<Linear, 3>& out) {
    try {
        // readInt bounds each integer, but adding up rational terms may still overflow, so the
        // exception becomes the same false as bad syntax.
        return readLinearFormsUnchecked(text, letters, out);
    } catch (const std::overflow_error&) {
        return false;
    }
}

// Writes the sign apart from the magnitude, so that a magnitude of 1 can be dropped: -1 for y
// gives "-y", and 1/2 for x after another term gives "+1/2x". Zero coefficients are skipped by
// linearText.
std::string coefficientText(const Rational& c, bool first, char letter) {
    std::string s;
    Rational a = c;
    if (a.sign() < 0) {
        s += '-';
        a = -a;
    } else if (!first) {
        s += '+';
    }
    if (a != Rational(1)) s += a.text();
    s += letter;
    return s;
}

std::string linearText(const std::array<Rational, 3>& coef, const Rational& constant, std::string_view letters) {
    std::string s;
    for (int k = 0; k < 3; ++k) {
        if (coef[static_cast<std::size_t>(k)] == Rational(0)) continue;
        s += coefficientText(coef[static_cast<std::size_t>(k)], s.empty(), letters[static_cast<std::size_t>(k)]);
    }
    if (constant != Rational(0)) {
        if (!s.empty() && constant.sign() > 0) s += '+';
        s += constant.text();
    }
    return s.empty() ? "0" : s;
}

}  // namespace

std::string quoted(std::string_view text) {
    std::string s;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // The unsigned value keeps bytes above 127 from comparing as negative; a newline comes out
        // as \x0A.
        if (u >= 32 && u < 127) {
            s += c;
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", u);
            s += buf;
        }
    }
    return s;
}

std::string tripletText(const AffineOperation& w) { return tripletText(ferroic::toRational(w.rotation), w.translation); }

std::string tripletText(const RMat3& rotation, const RVec3& translation) {
    std::string s;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) s += ',';
        s += linearText(rotation[static_cast<std::size_t>(i)], translation[static_cast<std::size_t>(i)], "xyz");
    }
    return s;
}

AffineOperation parseTriplet(std::string_view text) {
    std::array<Linear, 3> rows;
    if (!readLinearForms(text, "xyz", rows)) {
        fail(ErrorKind::Input, "not a coordinate triplet: \"", quoted(text),
             "\" (three components separated by commas, each a sum of terms in x, y, z and a constant, as -y,x,z+1/2)");
    }
    // Component i fills row i: "-y,x,z+1/2" gives the rows (0,-1,0), (1,0,0), (0,0,1) and the
    // translation (0,0,1/2).
    AffineOperation w;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 3; ++k) {
            const Rational& c = rows[static_cast<std::size_t>(i)].coef[static_cast<std::size_t>(k)];
            if (c.denominator() != 1)
                fail(ErrorKind::Input, "not a coordinate triplet: \"", quoted(text),
                     "\": the coefficients of x, y and z are integers");
            w.rotation[i][k] = c.numerator();
        }
        w.translation[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i)].constant;
    }
    Int det = 0;
    try {
        det = ferroic::determinant(w.rotation);
    } catch (const std::overflow_error&) {
        // An overflowing determinant is set to 0, so that the test below refuses the triplet as
        // well.
        det = 0;
    }
    // An integer matrix has an integer inverse only if its determinant is 1 or -1.
    if (det != 1 && det != -1)
        fail(ErrorKind::Input, "not a symmetry operation: \"", quoted(text), "\" has a matrix of determinant ", det,
             " (an operation's is 1 or -1)");
    return w;
}

std::string vectorText(const RVec3& v) { return v[0].text() + "," + v[1].text() + "," + v[2].text(); }

std::string transformationText(const Transformation& t) {
    std::string s;
    for (int j = 0; j < 3; ++j) {
        if (j > 0) s += ',';
        std::array<Rational, 3> coef{t.P[0][j], t.P[1][j], t.P[2][j]};
        s += linearText(coef, Rational(0), "abc");
    }
    return s + ";" + vectorText(t.p);
}

Transformation parseTransformation(std::string_view text) {
    const std::size_t semicolon = text.find(';');
    // Without a semicolon the length is npos, and substr takes the whole text.
    const std::string_view basis = text.substr(0, semicolon);
    auto bad = [&] {
        fail(ErrorKind::Input, "not a transformation: \"", quoted(text),
             "\" (the new basis vectors in terms of a, b, c, then optionally ';' and the new origin, as "
             "a-b,a+b,2c;0,0,1/2)");
    };
    std::array<Linear, 3> columns;
    if (!readLinearForms(basis, "abc", columns)) bad();
    Transformation t;
    for (int j = 0; j < 3; ++j) {
        // A basis vector has no constant part, so "a+1/2,b,c" is refused.
        if (columns[static_cast<std::size_t>(j)].constant != Rational(0)) bad();
        // Component j fills column j, not a row: "a-b,a+b,2c" gives P the rows (1,1,0), (-1,1,0),
        // (0,0,2).
        for (int i = 0; i < 3; ++i) t.P[i][j] = columns[static_cast<std::size_t>(j)].coef[static_cast<std::size_t>(i)];
    }
    if (semicolon != std::string_view::npos) {
        std::array<Linear, 3> origin;
        // With no letters to match, each term must be a constant. A text that ends in ';' is
        // refused, because leaving out the origin means leaving out the semicolon too.
        if (!readLinearForms(text.substr(semicolon + 1), "", origin)) bad();
        for (int i = 0; i < 3; ++i) t.p[static_cast<std::size_t>(i)] = origin[static_cast<std::size_t>(i)].constant;
    }
    return t;
}

Transformation checkedTransformation(std::string_view text) {
    const Transformation t = parseTransformation(text);
    Rational det;
    try {
        // "a-b,a+b,2c" has determinant 4 and passes; with its first two vectors exchanged it has
        // -4 and is refused.
        det = ferroic::determinant(t.P);
    } catch (const std::overflow_error&) {
        fail(ErrorKind::Input, "the transformation \"", quoted(text), "\" has numbers too large for a cell");
    }
    if (det == Rational(0))
        fail(ErrorKind::Input, "the transformation \"", quoted(text),
             "\" is singular (det P = 0): its basis vectors do not span space");
    if (det.sign() < 0)
        fail(ErrorKind::Input, "the transformation \"", quoted(text), "\" has det P = ", det.text(),
             " < 0: a left-handed basis would carry a chiral group into its enantiomorph; reverse one basis vector");
    return t;
}

}  // namespace orv::space
