/*
 * Parses a small XML text strictly into a tree of elements, so that tests can both check that
 * output is well formed and query what it contains. parseXml makes a Reader for one pass: it skips
 * the prolog, reads the root element recursively and then accepts only comments, processing
 * instructions and white space. The first fault stops the pass and becomes the document's error
 * text. The XmlElement queries at the end walk the finished tree.
 */
#include "tests/support/xml_checker.hpp"

#include <cctype>

#include "platform/utf8_text.hpp"

namespace orv::testing {

namespace {

// A recursive descent parser over s_, with pos_ as the only cursor: each method starts at pos_ and
// leaves it just after what it consumed. The text is only viewed, so it must outlive the Reader.
class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    XmlDocument run() {
        XmlDocument doc;
        try {
            prolog();
            if (!at("<")) fail("no root element");
            doc.root = element();
            misc();
            if (pos_ != s_.size()) fail("content after the root element");
        } catch (const std::string& e) {
            // Only the strings thrown by fail are caught here. A fault inside the root element
            // leaves doc.root as it was constructed, while one found after it leaves the parsed
            // root in place beside the error.
            doc.error = e;
        }
        return doc;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        // The line of the fault, for the test's message.
        int line = 1;
        // Counts the line feeds before pos_, so the number is that of the line where the cursor
        // stood, which for an unterminated construct is near its start and not at the end of the
        // text.
        for (std::size_t i = 0; i < pos_ && i < s_.size(); ++i) line += s_[i] == '\n';
        throw "line " + std::to_string(line) + ": " + what;
    }
    bool at(std::string_view p) const { return s_.substr(pos_, p.size()) == p; }
    void expect(std::string_view p) {
        if (!at(p)) fail("expected '" + std::string(p) + "'");
        pos_ += p.size();
    }
    void spaces() {
        while (pos_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[pos_]))) ++pos_;
    }
    static bool nameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == ':'; }
    static bool nameChar(char c) {
        return nameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
    }
    std::string name() {
        if (pos_ >= s_.size() || !nameStart(s_[pos_])) fail("a name was expected");
        const std::size_t start = pos_;
        while (pos_ < s_.size() && nameChar(s_[pos_])) ++pos_;
        return std::string(s_.substr(start, pos_ - start));
    }
    void comment() {
        expect("<!--");
        // The search is for "--" and not for "-->", because XML allows no double hyphen within a
        // comment. A comment ending in "--->" fails too, since the first "--" found is followed by
        // another hyphen.
        const std::size_t end = s_.find("--", pos_);
        if (end == std::string_view::npos) fail("unterminated comment");
        if (s_.substr(end, 3) != "-->") fail("'--' inside a comment");
        pos_ = end + 3;
    }
    // Also consumes an XML declaration, which looks like a processing instruction here. Returns
    // without failing at the first thing it doesn't know, and the caller decides whether that is
    // allowed.
    void misc() {
        for (;;) {
            spaces();
            if (at("<!--"))
                comment();
            else if (at("<?")) {
                const std::size_t end = s_.find("?>", pos_);
                if (end == std::string_view::npos) fail("unterminated processing instruction");
                pos_ = end + 2;
            } else
                return;
        }
    }
    void prolog() {
        misc();
        if (at("<!DOCTYPE")) {
            const std::size_t end = s_.find('>', pos_);
            if (end == std::string_view::npos) fail("unterminated DOCTYPE");
            pos_ = end + 1;
            misc();
        }
    }
    // A reference after '&', appended to out.
    void reference(std::string& out) {
        const std::size_t end = s_.find(';', pos_);
        // The limit of 10 characters between '&' and ';' keeps a stray '&' from pairing with a
        // distant semicolon. It also bounds the number below: at most 9 decimal or 8 hexadecimal
        // digits, which fit in 32 bits.
        if (end == std::string_view::npos || end - pos_ > 10) fail("'&' that starts no reference");
        const std::string_view r = s_.substr(pos_, end - pos_);
        pos_ = end + 1;
        if (r == "amp")
            out += '&';
        else if (r == "lt")
            out += '<';
        else if (r == "gt")
            out += '>';
        else if (r == "quot")
            out += '"';
        else if (r == "apos")
            out += '\'';
        else if (r.size() > 1 && r[0] == '#') {
            const bool hex = r[1] == 'x';
            const std::string_view digits = r.substr(hex ? 2 : 1);
            if (digits.empty()) fail("empty character reference");
            unsigned long code = 0;
            for (char c : digits) {
                const bool ok =
                    hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c));
                if (!ok) fail("bad character reference &" + std::string(r) + ";");
                // For "#x41" the digits give 4, then 4 * 16 + 1 = 65, which is appended as "A".
                code = code * (hex ? 16 : 10) + static_cast<unsigned long>(std::isdigit(static_cast<unsigned char>(c))
                                                                               ? c - '0'
                                                                               : (std::tolower(c) - 'a' + 10));
            }
            if (code == 0 || code > 0x10FFFF) fail("character reference out of range");
            platform::appendUtf8(out, code);
        } else {
            fail("undefined entity &" + std::string(r) + ";");
        }
    }
    // Reads one element from its '<' to the end of its end tag, or to "/>" when it is empty, and
    // calls itself for each child. Text before, between and after the children is joined in
    // e.text, so its position relative to them is not kept.
    XmlElement element() {
        XmlElement e;
        expect("<");
        e.name = name();
        for (;;) {
            // Remembered to tell whether spaces() moved: a tag may close without a blank, but an
            // attribute needs one before it, so b="1"c="2" is refused at c.
            const std::size_t before = pos_;
            spaces();
            if (at("/>")) {
                pos_ += 2;
                return e;
            }
            if (at(">")) {
                ++pos_;
                break;
            }
            if (pos_ == before) fail("no blank before an attribute of <" + e.name + ">");
            std::string n = name();
            for (const auto& a : e.attributes)
                if (a.first == n) fail("attribute " + n + " twice in <" + e.name + ">");
            spaces();
            expect("=");
            spaces();
            if (pos_ >= s_.size() || (s_[pos_] != '"' && s_[pos_] != '\'')) fail("unquoted attribute " + n);
            // The value runs to the same kind of quote that opened it, so the other kind may
            // appear inside as plain text.
            const char quote = s_[pos_++];
            std::string value;
            while (pos_ < s_.size() && s_[pos_] != quote) {
                const char c = s_[pos_++];
                if (c == '<') fail("'<' in the value of " + n);
                if (c == '&')
                    reference(value);
                else
                    value += c;
            }
            if (pos_ >= s_.size()) fail("unterminated attribute " + n);
            ++pos_;
            e.attributes.emplace_back(std::move(n), std::move(value));
        }
        // Content up to the end tag.
        for (;;) {
            if (pos_ >= s_.size()) fail("<" + e.name + "> is not closed");
            // The order of these tests matters: "</", "<!--" and "<![CDATA[" all begin with '<'
            // and must be tried before the plain '<' that starts a child.
            if (at("</")) {
                pos_ += 2;
                const std::string n = name();
                if (n != e.name) fail("</" + n + "> closes <" + e.name + ">");
                spaces();
                expect(">");
                return e;
            }
            if (at("<!--")) {
                comment();
            } else if (at("<![CDATA[")) {
                const std::size_t end = s_.find("]]>", pos_);
                if (end == std::string_view::npos) fail("unterminated CDATA");
                // The 9 is the length of "<![CDATA[". The content is copied as it stands, with no
                // references resolved.
                e.text += s_.substr(pos_ + 9, end - pos_ - 9);
                pos_ = end + 3;
            } else if (at("<")) {
                e.children.push_back(element());
            } else if (at("&")) {
                ++pos_;
                reference(e.text);
            } else {
                if (at("]]>")) fail("']]>' in text");
                e.text += s_[pos_++];
            }
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace

// The pointer refers into this element and holds only while its attributes stay unchanged; null
// means the attribute is absent, as opposed to empty.
const std::string* XmlElement::attribute(std::string_view n) const {
    for (const auto& a : attributes)
        if (a.first == n) return &a.second;
    return nullptr;
}

// Compares whole words separated by single blanks: for class "axis label" it tests "axis", then
// "label", so "lab" does not match.
bool XmlElement::hasClass(std::string_view word) const {
    const std::string* c = attribute("class");
    if (c == nullptr) return false;
    std::size_t start = 0;
    while (start <= c->size()) {
        std::size_t end = c->find(' ', start);
        if (end == std::string::npos) end = c->size();
        if (std::string_view(*c).substr(start, end - start) == word) return true;
        start = end + 1;
    }
    return false;
}

// Calls f on the element itself first and then on its descendants in document order.
void XmlElement::visit(const std::function<void(const XmlElement&)>& f) const {
    f(*this);
    for (const XmlElement& c : children) c.visit(f);
}

// The search includes this element, and an empty classWord accepts any class. The pointers refer
// into the tree, so it must outlive the result and not be changed meanwhile.
std::vector<const XmlElement*> XmlElement::find(std::string_view n, std::string_view classWord) const {
    std::vector<const XmlElement*> out;
    visit([&](const XmlElement& e) {
        if (e.name == n && (classWord.empty() || e.hasClass(classWord))) out.push_back(&e);
    });
    return out;
}

XmlDocument parseXml(std::string_view text) { return Reader(text).run(); }

}  // namespace orv::testing
