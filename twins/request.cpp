/*
 * Turns what a user typed into checked values, either from separate command-line strings or from
 * one JSON line. The JSON path builds no document tree: parseRequestLine walks the keys of the
 * object and pulls from a JsonReader the kind of value each key calls for. The helpers for the
 * cell take that same reader by reference and leave it just past what they consumed, so the order
 * of calls is the order of the text. Both paths put a limit through the same range check, and
 * malformed text ends in fail with ErrorKind::Input.
 */
#include "twins/request.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

#include "analysis/affine_text.hpp"
#include "analysis/analysis_error.hpp"
#include "platform/utf8_text.hpp"

namespace orv::twins {

namespace {

// A reader of the JSON subset a request uses: one object of numbers, strings and arrays of
// numbers, nested at most twice.
class JsonReader {
public:
    // Keeps a view, so the text must outlive the reader. A copy duplicates just the view and the
    // position, which makes looking ahead on a copy cheap.
    explicit JsonReader(std::string_view text) : s_(text) {}

    void blanks() {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\r' || s_[p_] == '\n')) ++p_;
    }
    bool atEnd() {
        blanks();
        return p_ >= s_.size();
    }
    // The end of the text reads as '\0', which no caller asks for, so expect and accept refuse
    // there without a bounds check of their own.
    char peek() {
        blanks();
        return p_ < s_.size() ? s_[p_] : '\0';
    }
    void expect(char c, const char* what) {
        if (peek() != c) fail(ErrorKind::Input, "JSON: expected ", what, at());
        ++p_;
    }
    bool accept(char c) {
        if (peek() != c) return false;
        ++p_;
        return true;
    }
    std::string at() const { return atPos(p_); }

    // Scans the grammar first and converts the accepted slice afterwards, because std::from_chars
    // alone would also take forms JSON forbids, such as "inf" or "1.".
    double number() {
        blanks();
        const std::size_t start = p_;
        // JSON's grammar: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
        if (p_ < s_.size() && s_[p_] == '-') ++p_;
        if (p_ >= s_.size() || !digit(s_[p_])) fail(ErrorKind::Input, "JSON: expected a number", atPos(start));
        // A leading zero ends the integer part: in "012" the number is 0, and the caller then
        // fails on the '1' where it wants a comma or a bracket.
        if (s_[p_] == '0') {
            ++p_;
        } else {
            while (p_ < s_.size() && digit(s_[p_])) ++p_;
        }
        if (p_ < s_.size() && s_[p_] == '.') {
            ++p_;
            if (p_ >= s_.size() || !digit(s_[p_])) fail(ErrorKind::Input, "JSON: a number needs digits after '.'", at());
            while (p_ < s_.size() && digit(s_[p_])) ++p_;
        }
        if (p_ < s_.size() && (s_[p_] == 'e' || s_[p_] == 'E')) {
            ++p_;
            if (p_ < s_.size() && (s_[p_] == '+' || s_[p_] == '-')) ++p_;
            if (p_ >= s_.size() || !digit(s_[p_])) fail(ErrorKind::Input, "JSON: a number needs digits in its exponent", at());
            while (p_ < s_.size() && digit(s_[p_])) ++p_;
        }
        double value = 0;
        const auto r = std::from_chars(s_.data() + start, s_.data() + p_, value);
        // The syntax is already known to be good here, so what fails is magnitude, as with 1e999.
        if (r.ec != std::errc() || !std::isfinite(value))
            fail(ErrorKind::Input, "JSON: the number ", std::string(s_.substr(start, p_ - start)), " is out of range");
        return value;
    }

    // Blanks are skipped before the opening quote only. After it the bytes are read directly, so
    // spaces inside the string are kept.
    std::string string() {
        expect('"', "a string");
        std::string out;
        for (;;) {
            if (p_ >= s_.size()) fail(ErrorKind::Input, "JSON: a string is not closed");
            const char c = s_[p_++];
            if (c == '"') return out;
            // Plain char may be signed. Without the cast, the bytes of non-ASCII UTF-8 text would
            // be negative and count as control characters.
            if (static_cast<unsigned char>(c) < 0x20) fail(ErrorKind::Input, "JSON: a control character in a string", at());
            if (c != '\\') {
                out += c;
                continue;
            }
            if (p_ >= s_.size()) fail(ErrorKind::Input, "JSON: a string is not closed");
            const char e = s_[p_++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': platform::appendUtf8(out, codePoint()); break;
                default: fail(ErrorKind::Input, "JSON: an unknown escape in a string", at());
            }
        }
    }

private:
    static bool digit(char c) { return c >= '0' && c <= '9'; }
    // Positions are zero-based inside the reader and one-based in messages: offset 0 is "at
    // character 1".
    std::string atPos(std::size_t pos) const { return " at character " + std::to_string(pos + 1); }

    unsigned hex4() {
        if (p_ + 4 > s_.size()) fail(ErrorKind::Input, "JSON: \\u needs four hexadecimal digits", at());
        unsigned v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = s_[p_++];
            v <<= 4;
            if (c >= '0' && c <= '9') {
                v |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                v |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                v |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                fail(ErrorKind::Input, "JSON: \\u needs four hexadecimal digits", at());
            }
        }
        return v;
    }
    unsigned codePoint() {
        const unsigned v = hex4();
        if (v >= 0xD800 && v < 0xDC00) {
            if (p_ + 2 > s_.size() || s_[p_] != '\\' || s_[p_ + 1] != 'u')
                fail(ErrorKind::Input, "JSON: an unpaired surrogate in a string", at());
            p_ += 2;
            const unsigned low = hex4();
            if (low < 0xDC00 || low >= 0xE000) fail(ErrorKind::Input, "JSON: an unpaired surrogate in a string", at());
            return 0x10000 + ((v - 0xD800) << 10) + (low - 0xDC00);
        }
        // A low surrogate that comes first has no partner. With this check, appendUtf8 is never
        // handed a surrogate.
        if (v >= 0xDC00 && v < 0xE000) fail(ErrorKind::Input, "JSON: an unpaired surrogate in a string", at());
        return v;
    }

    std::string_view s_;
    std::size_t p_ = 0;
};

// [n, n, ...] of at most six numbers.
struct Numbers {
    std::array<double, 6> value{};
    std::size_t size = 0;
};
// The caller must keep `most` within the six slots of Numbers. An empty list or a short one is
// returned as it is, so callers check the size themselves.
Numbers numbers(JsonReader& r, std::size_t most) {
    Numbers v;
    r.expect('[', "'['");
    if (r.accept(']')) return v;
    do {
        if (v.size == most) fail(ErrorKind::Input, "JSON: \"cell\" has too many numbers");
        // After a comma another number is required, so "[1,]" fails here.
        v.value[v.size++] = r.number();
    } while (r.accept(','));
    r.expect(']', "',' or ']'");
    return v;
}

twin::UnitCell cellOf(JsonReader& r) {
    r.blanks();
    // The six parameters, or three rows of a lattice matrix.
    JsonReader probe = r;
    // The copy steps over the bracket while `r` stays in front of it. A flat list can then be read
    // whole by numbers, which expects its own '['.
    probe.expect('[', "'[' starting \"cell\"");
    if (probe.peek() != '[') {
        const Numbers n = numbers(r, 6);
        if (n.size != 6)
            fail(ErrorKind::Input, "\"cell\" takes six numbers a, b, c, alpha, beta, gamma (or three rows of three)");
        const auto& p = n.value;
        return {p[0], p[1], p[2], p[3], p[4], p[5]};
    }
    r.expect('[', "'['");
    twin::Real33 rows{};
    for (int i = 0; i < 3; ++i) {
        if (i > 0) r.expect(',', "',' between the rows of \"cell\"");
        const Numbers row = numbers(r, 3);
        if (row.size != 3) fail(ErrorKind::Input, "a row of the lattice matrix \"cell\" takes three numbers");
        rows[i] = {row.value[0], row.value[1], row.value[2]};
    }
    r.expect(']', "']' after the three rows of \"cell\"");
    return twin::cellOfRows(rows);
}

// The comparison is negated so that NaN, which compares false with everything, would be refused
// along with negative values. Zero is allowed.
double limitOf(double x) {
    if (!(x >= 0.0)) fail(ErrorKind::Input, "the obliquity limit must be a number of degrees >= 0");
    return x;
}

}  // namespace

// Runs of blanks and commas count as one separator, so "90, 90" and "90 90" read alike.
twin::UnitCell parseCellText(std::string_view text) {
    std::vector<double> p;
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == ',')) ++i;
        if (i >= text.size()) break;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ' && text[j] != '\t' && text[j] != ',') ++j;
        double x = 0;
        const auto r = std::from_chars(text.data() + i, text.data() + j, x);
        // The whole word must be consumed, or "90x" would pass as 90. The finite check is needed
        // because std::from_chars reads "inf" and "nan" as numbers.
        if (r.ec != std::errc() || r.ptr != text.data() + j || !std::isfinite(x))
            fail(ErrorKind::Input, "--cell: '", space::quoted(text.substr(i, j - i)), "' is not a number");
        p.push_back(x);
        i = j;
    }
    if (p.size() != 6)
        fail(ErrorKind::Input, "--cell takes six numbers \"a b c alpha beta gamma\", not ", static_cast<int>(p.size()));
    return {p[0], p[1], p[2], p[3], p[4], p[5]};
}

// Infinity and NaN are refused here, which leaves the sign to limitOf.
double parseLimitText(std::string_view text) {
    double x = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), x);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(x))
        fail(ErrorKind::Input, "--max-obliquity takes a number of degrees, not '", space::quoted(text), "'");
    return limitOf(x);
}

// Keys may come in any order. `defaultLimit` is used as given; limitOf checks only a limit found
// in the line.
Request parseRequestLine(std::string_view line, double defaultLimit) {
    JsonReader r(line);
    Request q;
    q.maxObliquity = defaultLimit;
    bool cell = false, group = false, limit = false;
    r.expect('{', "a JSON object");
    if (!r.accept('}')) {
        do {
            const std::string key = r.string();
            r.expect(':', "':' after a key");
            // The flags make a repeated key miss its own branch and fall to the "given twice"
            // error below, instead of overwriting the first value.
            if (key == "cell" && !cell) {
                q.cell = cellOf(r);
                cell = true;
            } else if (key == "spaceGroup" && !group) {
                if (r.peek() == '"') {
                    q.spaceGroup = r.string();
                } else {
                    const double n = r.number();
                    // The value is tested, not its spelling: 144, 144.0 and 1.44e2 all give "144",
                    // while 144.5 fails. The range check also keeps the cast to int well defined.
                    if (n != std::floor(n) || n < 1 || n > 230)
                        fail(ErrorKind::Input, "\"spaceGroup\" as a number is a space-group type 1 to 230");
                    q.spaceGroup = std::to_string(static_cast<int>(n));
                }
                group = true;
            } else if (key == "maxObliquity" && !limit) {
                q.maxObliquity = limitOf(r.number());
                limit = true;
            } else if (key == "cell" || key == "spaceGroup" || key == "maxObliquity") {
                fail(ErrorKind::Input, "JSON: \"", space::quoted(key), "\" is given twice");
            } else {
                fail(ErrorKind::Input, "JSON: unknown key \"", space::quoted(key),
                     "\" (a line holds \"cell\", \"spaceGroup\" and optionally \"maxObliquity\")");
            }
        } while (r.accept(','));
        r.expect('}', "',' or '}'");
    }
    // Blanks may follow the object, but a second object on the same line is an error.
    if (!r.atEnd()) fail(ErrorKind::Input, "JSON: text after the object", r.at());
    // An empty object "{}" gets through the parsing above and is refused here.
    if (!cell) fail(ErrorKind::Input, "the line has no \"cell\"");
    if (!group) fail(ErrorKind::Input, "the line has no \"spaceGroup\"");
    return q;
}

}  // namespace orv::twins
