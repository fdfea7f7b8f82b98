/*
 * Turns the JSON text of one crystal structure into a CrystalCell and refuses what does not fit
 * with an input error. The file is read whole, its size is checked, and a recursive reader walks
 * the text with one position that its helpers share and move forward. Values become a small tree
 * first; the shape of the lattice, positions and atomic numbers is checked once the text has been
 * read to its end. Errors of syntax name a byte, and the file's path is put before the message on
 * the way out.
 */
#include "catalogue/structure_file.hpp"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

#include "analysis/affine_text.hpp"
#include "analysis/analysis_error.hpp"

namespace orv::catalogue {

namespace {

// A JSON value reduced to what a cell needs: numbers and arrays of them; strings, booleans,
// null and objects are read only to be passed over (or, for the top object, its keys).
struct Value {
    enum class Kind { Number, Array, Other } kind = Kind::Other;
    // Meaningful only when kind is Number, as items is only when kind is Array.
    double number = 0;
    std::vector<Value> items;
};

// Holds a view and not a copy, so the text must outlive the reader. cell() begins at the current
// position, which makes a reader good for one structure.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    CrystalCell cell() {
        skip();
        expect('{');
        // Optional, so that a missing key can be told from an empty list. If a key occurs twice,
        // the later value replaces the earlier one; unknown keys are parsed and dropped.
        std::optional<Value> lattice, positions, numbers;
        skip();
        if (peek() != '}') {
            for (;;) {
                skip();
                const std::string key = string();
                skip();
                expect(':');
                Value v = value(1);
                if (key == "lattice") lattice = std::move(v);
                if (key == "positions") positions = std::move(v);
                if (key == "numbers") numbers = std::move(v);
                skip();
                // After a comma the loop demands another key, so a trailing comma before the
                // closing brace is refused.
                if (peek() == ',') {
                    ++pos_;
                    continue;
                }
                break;
            }
        }
        expect('}');
        skip();
        if (pos_ != text_.size()) bad("text after the structure's object");
        if (!lattice || !positions || !numbers) fail(ErrorKind::Input, "a structure needs \"lattice\", \"positions\" and \"numbers\"");
        CrystalCell c;
        const std::vector<std::array<double, 3>> rows = triples(*lattice, "lattice");
        if (rows.size() != 3) fail(ErrorKind::Input, "\"lattice\" has three rows, the lattice vectors a, b, c");
        for (int i = 0; i < 3; ++i) c.lattice[static_cast<std::size_t>(i)] = rows[static_cast<std::size_t>(i)];
        c.positions = triples(*positions, "positions");
        if (numbers->kind != Value::Kind::Array) fail(ErrorKind::Input, "\"numbers\" is a list of atomic numbers");
        for (const Value& n : numbers->items) {
            // The range is checked before the cast below, because converting a double that does
            // not fit into an int is undefined. 26 and 26.0 pass, 26.5 does not.
            if (n.kind != Value::Kind::Number || n.number != std::floor(n.number) || std::fabs(n.number) > 1e9)
                fail(ErrorKind::Input, "\"numbers\" holds integers (the atomic numbers)");
            c.numbers.push_back(static_cast<int>(n.number));
        }
        if (c.positions.empty()) fail(ErrorKind::Input, "a structure has at least one atom");
        if (c.positions.size() > kMaxStructureAtoms)
            fail(ErrorKind::Input, "a structure has at most ", static_cast<long long>(kMaxStructureAtoms), " atoms");
        if (c.numbers.size() != c.positions.size())
            fail(ErrorKind::Input, "\"numbers\" has ", static_cast<long long>(c.numbers.size()), " entries and \"positions\" ",
                 static_cast<long long>(c.positions.size()), ": one atomic number for each position");
        return c;
    }

private:
    [[noreturn]] void bad(const char* what) {
        fail(ErrorKind::Input, "the structure's JSON is malformed at byte ", static_cast<long long>(pos_ + 1), ": ", what);
    }
    void skip() {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r'))
            ++pos_;
    }
    // The null character stands for the end of the text. It matches no token, so a text that is
    // cut short fails in the caller's next check without a test of its own.
    char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
    void expect(char c) {
        skip();
        if (peek() != c) {
            // The message is put together by hand because it contains the wanted character; for a
            // colon it reads: expected ':'.
            const char what[] = {'e', 'x', 'p', 'e', 'c', 't', 'e', 'd', ' ', '\'', c, '\'', '\0'};
            bad(what);
        }
        ++pos_;
    }
    std::string string() {
        if (peek() != '"') bad("expected a string");
        ++pos_;
        std::string s;
        while (pos_ < text_.size() && text_[pos_] != '"') {
            // The escaped character is stepped over and not added, so an escaped quote does not
            // end the string.
            if (text_[pos_] == '\\') {
                ++pos_;
                if (pos_ >= text_.size()) break;
                if (text_[pos_] == 'u') pos_ += 4;  // \uXXXX: not needed in a key that matters
            } else if (static_cast<unsigned char>(text_[pos_]) < 0x20) {
                bad("a control character in a string");
            } else {
                s += text_[pos_];
            }
            ++pos_;
        }
        if (pos_ >= text_.size()) bad("a string that does not end");
        ++pos_;
        return s;
    }
    // Reads one value and leaves the position just behind it. The depth grows by one for each list
    // or object entered, and its limit bounds the recursion, so that deeply nested input ends in
    // an error instead of exhausting the stack.
    Value value(int depth) {
        if (depth > 32) bad("values nested too deep");
        skip();
        const char c = peek();
        Value v;
        if (c == '[') {
            ++pos_;
            v.kind = Value::Kind::Array;
            skip();
            if (peek() == ']') {
                ++pos_;
                return v;
            }
            for (;;) {
                v.items.push_back(value(depth + 1));
                // Tested while the list grows, so an overlong one is stopped early; the exact
                // limit on atoms is applied in cell().
                if (v.items.size() > 4 * kMaxStructureAtoms) bad("a list too long for a structure");
                skip();
                if (peek() == ',') {
                    ++pos_;
                    continue;
                }
                expect(']');
                return v;
            }
        }
        if (c == '{') {
            ++pos_;
            skip();
            if (peek() == '}') {
                ++pos_;
                return v;
            }
            for (;;) {
                skip();
                string();
                expect(':');
                value(depth + 1);
                skip();
                if (peek() == ',') {
                    ++pos_;
                    continue;
                }
                expect('}');
                return v;
            }
        }
        if (c == '"') {
            string();
            return v;
        }
        // Only the beginning is compared: in "trueX" the word is accepted and the X is then
        // refused by the caller, which expects a comma or a closing bracket.
        for (std::string_view word : {"true", "false", "null"}) {
            if (text_.substr(pos_, word.size()) == word) {
                pos_ += word.size();
                return v;
            }
        }
        // A JSON number: -?digits[.digits][e[+-]digits].
        const std::size_t start = pos_;
        // The form is checked by hand before strtod sees it, since strtod alone would also accept
        // words such as "inf" and "nan" and hexadecimal numbers.
        if (peek() == '-') ++pos_;
        auto digits = [&] {
            const std::size_t from = pos_;
            while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
            return pos_ > from;
        };
        if (!digits()) bad("expected a number, a list or an object");
        if (peek() == '.') {
            ++pos_;
            if (!digits()) bad("a number without digits after its point");
        }
        if (peek() == 'e' || peek() == 'E') {
            ++pos_;
            if (peek() == '+' || peek() == '-') ++pos_;
            if (!digits()) bad("a number without digits in its exponent");
        }
        if (pos_ - start > 64) bad("a number of more than 64 characters");
        // Copied because strtod needs a terminating null, which a view into the text does not
        // provide.
        const std::string token(text_.substr(start, pos_ - start));
        v.kind = Value::Kind::Number;
        v.number = std::strtod(token.c_str(), nullptr);
        // A number such as 1e999 becomes infinity in strtod and is refused here.
        if (!std::isfinite(v.number)) bad("a number out of range");
        return v;
    }
    // The key serves only the error messages. An empty list gives an empty result, which cell()
    // refuses by its own checks on rows and atoms.
    std::vector<std::array<double, 3>> triples(const Value& v, const char* key) {
        if (v.kind != Value::Kind::Array) fail(ErrorKind::Input, "\"", key, "\" is a list of triples of numbers");
        std::vector<std::array<double, 3>> out;
        for (const Value& row : v.items) {
            if (row.kind != Value::Kind::Array || row.items.size() != 3)
                fail(ErrorKind::Input, "\"", key, "\" is a list of triples of numbers");
            std::array<double, 3> r{};
            for (int i = 0; i < 3; ++i) {
                const Value& x = row.items[static_cast<std::size_t>(i)];
                if (x.kind != Value::Kind::Number) fail(ErrorKind::Input, "\"", key, "\" is a list of triples of numbers");
                r[static_cast<std::size_t>(i)] = x.number;
            }
            out.push_back(r);
        }
        return out;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

CrystalCell parseStructureJson(std::string_view text) {
    if (text.size() > kMaxStructureBytes)
        fail(ErrorKind::Input, "a structure file has at most ", static_cast<long long>(kMaxStructureBytes), " bytes");
    return Reader(text).cell();
}

CrystalCell readStructureFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(ErrorKind::Input, "cannot read the structure file ", space::quoted(path), ": ", std::strerror(errno));
    std::ostringstream s;
    // An empty file leaves an empty string, which the parser then refuses at byte 1 for want of an
    // opening brace.
    s << in.rdbuf();
    if (in.bad()) fail(ErrorKind::Input, "cannot read the structure file ", space::quoted(path));
    try {
        return parseStructureJson(s.str());
    } catch (const AnalysisError& e) {
        // The error is raised again with the path in front, since a request reads two files and
        // the parser knows neither name.
        fail(ErrorKind::Input, space::quoted(path), ": ", e.what());
    }
}

}  // namespace orv::catalogue
