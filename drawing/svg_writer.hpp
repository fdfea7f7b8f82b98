// A small writer of SVG (and of any XML-shaped markup): one element per line, indented by its
// depth, attribute values and text escaped, numbers written with at most two decimals. The
// output is meant to be read by a person as well as drawn.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orv::svg {

// Text with &, <, >, " and ' written as character references: safe in element content and
// in a quoted attribute value alike.
std::string escape(std::string_view text);
void appendEscaped(std::string& out, std::string_view text);

// A coordinate: at most two decimals, no trailing zeros, never "-0".
std::string number(double x);

struct Attribute {
    std::string_view name;
    std::string value;
};
using Attributes = std::initializer_list<Attribute>;

class Writer {
public:
    // An <svg> of the given printed size in millimetres, its user units spanning
    // viewWidth x viewHeight.
    Writer(double widthMm, double heightMm, double viewWidth, double viewHeight, Attributes extra = {});

    // An attribute whose value is empty is left out.
    void open(std::string_view tag, Attributes attributes = {});
    void close();
    void element(std::string_view tag, Attributes attributes = {});
    // <tag ...>text</tag>, the text escaped.
    void text(std::string_view tag, Attributes attributes, std::string_view content);
    void comment(std::string_view content);

    // Closes every open element and returns the document.
    std::string finish();

private:
    void startTag(std::string_view tag, Attributes attributes);
    std::string out_;
    std::vector<std::string> open_;
};

}  // namespace orv::svg
