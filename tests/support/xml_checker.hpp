// A small XML reader for the tests: it accepts exactly the well-formed documents (elements
// properly nested, attributes quoted and not repeated, only the five predefined and numeric
// character references, one root element, comments and a DOCTYPE before it) and gives back
// their element tree, so that a test can count what a stereogram or a page holds.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orv::testing {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;  // values with references resolved
    std::vector<XmlElement> children;
    std::string text;  // the character data directly inside, references resolved

    // The value of an attribute, or nullptr.
    const std::string* attribute(std::string_view n) const;
    // True when the class attribute holds this word.
    bool hasClass(std::string_view word) const;
    // This element and every element inside it, depth first.
    void visit(const std::function<void(const XmlElement&)>& f) const;
    // The elements, here and below, with this name and class word (any class when empty).
    std::vector<const XmlElement*> find(std::string_view name, std::string_view classWord = {}) const;
};

struct XmlDocument {
    std::string error;  // empty when the text is well-formed
    XmlElement root;
    bool ok() const { return error.empty(); }
};

XmlDocument parseXml(std::string_view text);

}  // namespace orv::testing
