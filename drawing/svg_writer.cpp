/*
 * Builds an SVG document in one string, in the order of the calls. The constructor writes the root
 * tag and puts its name on open_, the stack whose depth sets the indentation; open pushes a name
 * and close pops it, so end tags come out in reverse order. Attribute values and text pass through
 * appendEscaped, while tag and attribute names are written as given. finish moves the string out,
 * so it has to be the last call on a Writer.
 */
#include "drawing/svg_writer.hpp"

#include <cmath>

namespace orv::svg {

void appendEscaped(std::string& out, std::string_view text) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char* reference = nullptr;
        switch (text[i]) {
            case '&': reference = "&amp;"; break;
            case '<': reference = "&lt;"; break;
            case '>': reference = "&gt;"; break;
            case '"': reference = "&quot;"; break;
            case '\'': reference = "&#39;"; break;
            default: continue;
        }
        // Copies the plain run before the special character in one piece: for a<b the run "a" goes
        // out at i = 1, then the reference, and start = 2 leaves "b" to the append after the loop.
        out.append(text, start, i - start);
        out += reference;
        start = i + 1;
    }
    out.append(text, start, text.size() - start);
}

std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    appendEscaped(out, text);
    return out;
}

std::string number(double x) {
    // In hundredths, rounded half away from zero; the drawing never needs more.
    long long h = std::llround(x * 100.0);
    std::string s;
    if (h < 0) {
        s += '-';
        h = -h;
    }
    s += std::to_string(h / 100);
    const int rest = static_cast<int>(h % 100);
    // Two digits are needed to keep the place value: 3.07 gives h = 307 and rest = 7, written
    // ".07", while 2.5 gives rest = 50, written ".5".
    if (rest != 0) {
        s += '.';
        s += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) s += static_cast<char>('0' + rest % 10);
    }
    return s;
}

Writer::Writer(double widthMm, double heightMm, double viewWidth, double viewHeight, Attributes extra) {
    out_.reserve(16 * 1024);
    out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(widthMm) + "mm\" height=\"" +
            number(heightMm) + "mm\" viewBox=\"0 0 " + number(viewWidth) + " " + number(viewHeight) + "\"";
    for (const Attribute& a : extra) {
        out_ += ' ';
        out_ += a.name;
        out_ += "=\"";
        appendEscaped(out_, a.value);
        out_ += '"';
    }
    out_ += ">\n";
    open_.emplace_back("svg");
}

// Stops short of the closing bracket, so that the caller decides between ">" and "/>".
void Writer::startTag(std::string_view tag, Attributes attributes) {
    out_.append(open_.size() * 2, ' ');
    out_ += '<';
    out_ += tag;
    for (const Attribute& a : attributes) {
        if (a.value.empty()) continue;
        out_ += ' ';
        out_ += a.name;
        out_ += "=\"";
        appendEscaped(out_, a.value);
        out_ += '"';
    }
}

void Writer::open(std::string_view tag, Attributes attributes) {
    startTag(tag, attributes);
    out_ += ">\n";
    open_.emplace_back(tag);
}

void Writer::close() {
    if (open_.empty()) return;
    // The name is moved out before pop_back destroys it; popping before the indent is written sets
    // the end tag at the depth of its start tag.
    const std::string tag = std::move(open_.back());
    open_.pop_back();
    out_.append(open_.size() * 2, ' ');
    out_ += "</";
    out_ += tag;
    out_ += ">\n";
}

void Writer::element(std::string_view tag, Attributes attributes) {
    startTag(tag, attributes);
    out_ += "/>\n";
}

void Writer::text(std::string_view tag, Attributes attributes, std::string_view content) {
    startTag(tag, attributes);
    out_ += '>';
    appendEscaped(out_, content);
    out_ += "</";
    out_ += tag;
    out_ += ">\n";
}

void Writer::comment(std::string_view content) {
    // "--" may not stand in a comment.
    std::string safe;
    for (char c : content) {
        // Compares with the last character written, not the last one read, so a longer run is
        // split throughout: "---" becomes "- - -".
        if (c == '-' && !safe.empty() && safe.back() == '-') safe += ' ';
        safe += c;
    }
    out_.append(open_.size() * 2, ' ');
    out_ += "<!-- " + safe + " -->\n";
}

std::string Writer::finish() {
    while (!open_.empty()) close();
    return std::move(out_);
}

}  // namespace orv::svg
