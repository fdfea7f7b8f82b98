// The reference pages of docs/ as HTML, for the atlas: the subset of Markdown they are
// written in (headings, paragraphs, lists, pipe tables, code blocks; inline code, bold,
// emphasis and links).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orv::catalogue {

// The anchor of a heading: lower case, letters, digits and hyphens for the blanks.
std::string headingAnchor(std::string_view heading);

struct MarkdownPage {
    std::string html;                  // the body
    std::string title;                 // the first heading
    std::vector<std::string> anchors;  // of every heading, in order
};

// A link target as written in the Markdown, mapped to the href of the HTML page; an empty
// result keeps the link text without a link (a file the atlas does not hold).
using LinkMap = std::function<std::string(std::string_view target)>;

MarkdownPage markdownToHtml(std::string_view markdown, const LinkMap& links);

}  // namespace orv::catalogue
