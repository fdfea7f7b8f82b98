/*
 * Turns Markdown text into HTML in one pass over its lines. markdownToHtml splits the input into
 * views without copying it, then tests each block's first line in a fixed order: fenced code,
 * indented code, heading, table, list, and last a paragraph, which takes whatever is left. Every
 * branch consumes at least one line, so the loop ends. Text outside code blocks goes through
 * inlineHtml, which calls itself for nested markup and escapes what it does not recognise.
 * Headings also supply the page's title and anchors.
 */
#include "catalogue/markdown.hpp"

#include <cctype>

#include "drawing/svg_writer.hpp"

namespace orv::catalogue {

namespace {


std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    return s;
}

bool blank(std::string_view s) { return trimmed(s).empty(); }

// Inline markup: `code`, **bold**, *emphasis*, [text](target); everything else escaped.
std::string inlineHtml(std::string_view s, const LinkMap& links) {
    // Each marker is tried at the current byte. If its closing partner is not found, control falls
    // out of the if chain and the marker is written as an ordinary character, so unbalanced markup
    // stays visible and i still advances.
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const char c = s[i];
        if (c == '`') {
            const std::size_t end = s.find('`', i + 1);
            if (end != std::string_view::npos) {
                // Code is escaped but not parsed again, so `a*b*c` keeps its stars.
                out += "<code>" + svg::escape(s.substr(i + 1, end - i - 1)) + "</code>";
                i = end + 1;
                continue;
            }
        } else if (c == '*' && i + 1 < s.size() && s[i + 1] == '*') {
            // Two stars must be tested before one, or "**a**" would be taken for emphasis.
            const std::size_t end = s.find("**", i + 2);
            if (end != std::string_view::npos) {
                out += "<strong>" + inlineHtml(s.substr(i + 2, end - i - 2), links) + "</strong>";
                i = end + 2;
                continue;
            }
        } else if (c == '*' && i + 1 < s.size() && s[i + 1] != ' ') {
            const std::size_t end = s.find('*', i + 1);
            // A star next to a blank on its inner side is no marker: "2 * 3" stays as it is. The
            // branch above has taken any second star, so end is at least i + 2 and the emphasis is
            // not empty.
            if (end != std::string_view::npos && s[end - 1] != ' ') {
                out += "<em>" + inlineHtml(s.substr(i + 1, end - i - 1), links) + "</em>";
                i = end + 1;
                continue;
            }
        } else if (c == '[') {
            const std::size_t close = s.find("](", i + 1);
            // With no "](" the search for ')' must be skipped, because close + 2 would wrap round
            // from npos.
            const std::size_t end = close == std::string_view::npos ? close : s.find(')', close + 2);
            if (end != std::string_view::npos) {
                const std::string text = inlineHtml(s.substr(i + 1, close - i - 1), links);
                // The target goes to links exactly as written. links must hold a callable, as an
                // empty std::function throws here.
                const std::string href = links(s.substr(close + 2, end - close - 2));
                out += href.empty() ? text : "<a href=\"" + svg::escape(href) + "\">" + text + "</a>";
                i = end + 1;
                continue;
            }
        }
        svg::appendEscaped(out, std::string_view(&s[i], 1));
        ++i;
    }
    return out;
}

// The outer pipes are dropped first so that they make no empty cells at the ends: "| a | `x|y` |"
// gives "a" and "`x|y`". The views point into row's text.
std::vector<std::string_view> cells(std::string_view row) {
    row = trimmed(row);
    if (row.starts_with("|")) row.remove_prefix(1);
    if (!row.empty() && row.back() == '|') row.remove_suffix(1);
    std::vector<std::string_view> out;
    std::size_t start = 0;
    bool code = false;
    // The loop runs one step past the end so that the last cell, which has no pipe behind it, is
    // pushed too. A pipe between backticks does not split.
    for (std::size_t i = 0; i <= row.size(); ++i) {
        if (i < row.size() && row[i] == '`') code = !code;
        if (i == row.size() || (row[i] == '|' && !code)) {
            out.push_back(trimmed(row.substr(start, i - start)));
            start = i + 1;
        }
    }
    return out;
}

// Only the characters are checked, not the number of columns.
bool separatorRow(std::string_view row) {
    row = trimmed(row);
    if (!row.starts_with("|")) return false;
    for (char c : row)
        if (c != '|' && c != '-' && c != ':' && c != ' ') return false;
    return true;
}

// Markers count only at the start of the line. On false, ordered and rest are left untouched; on
// true, rest is a view into line. "12. text" gives ordered = true and rest = "text"; the number
// itself is dropped.
bool listItem(std::string_view line, bool& ordered, std::string_view& rest) {
    if (line.starts_with("- ") || line.starts_with("* ")) {
        ordered = false;
        rest = line.substr(2);
        return true;
    }
    std::size_t i = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
    if (i > 0 && i + 1 < line.size() && line[i] == '.' && line[i + 1] == ' ') {
        ordered = true;
        rest = line.substr(i + 2);
        return true;
    }
    return false;
}

}  // namespace

// Characters other than ASCII letters, digits, blanks and hyphens are dropped in the default C
// locale: "Pair (G, F)" gives "pair-g-f". The cast to unsigned char is needed because isalnum is
// undefined for negative values.
std::string headingAnchor(std::string_view heading) {
    std::string out;
    for (char c : heading) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (std::isalnum(u))
            out += static_cast<char>(std::tolower(u));
        else if (c == ' ' || c == '-')
            out += '-';
    }
    return out;
}

MarkdownPage markdownToHtml(std::string_view markdown, const LinkMap& links) {
    std::vector<std::string_view> lines;
    // A newline at the end of the text adds no empty last line, and removing '\r' makes CRLF input
    // read like LF input.
    for (std::size_t start = 0; start < markdown.size();) {
        std::size_t end = markdown.find('\n', start);
        if (end == std::string_view::npos) end = markdown.size();
        std::string_view line = markdown.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    MarkdownPage page;
    std::string& out = page.html;
    std::size_t i = 0;
    while (i < lines.size()) {
        const std::string_view line = lines[i];
        if (blank(line)) {
            ++i;
            continue;
        }
        if (line.starts_with("```")) {
            out += "<pre><code>";
            // A fence that is not closed runs to the end of the text; the ++i after the loop then
            // steps past the closing fence or harmlessly past the end.
            for (++i; i < lines.size() && !lines[i].starts_with("```"); ++i) {
                svg::appendEscaped(out, lines[i]);
                out += '\n';
            }
            out += "</code></pre>\n";
            ++i;
            continue;
        }
        if (line.starts_with("    ")) {
            out += "<pre><code>";
            for (; i < lines.size() && (lines[i].starts_with("    ") || blank(lines[i])); ++i) {
                // A blank line ends the block unless more code follows.
                if (blank(lines[i]) && (i + 1 >= lines.size() || !lines[i + 1].starts_with("    "))) break;
                // A blank line kept inside the block may be shorter than the four columns of
                // indent, and substr(4) would throw on it.
                svg::appendEscaped(out, lines[i].size() >= 4 ? lines[i].substr(4) : std::string_view());
                out += '\n';
            }
            out += "</code></pre>\n";
            continue;
        }
        if (line[0] == '#') {
            std::size_t level = 0;
            while (level < line.size() && line[level] == '#') ++level;
            const std::string_view text = trimmed(line.substr(level));
            const std::string anchor = headingAnchor(text);
            // The title is the raw heading text, without inline markup turned into HTML.
            if (page.title.empty()) page.title = std::string(text);
            page.anchors.push_back(anchor);
            // HTML stops at h6, so seven or more '#' also give '6'.
            const char h = static_cast<char>('0' + (level < 6 ? level : 6));
            out += "<h";
            out += h;
            out += " id=\"" + anchor + "\">" + inlineHtml(text, links) + "</h";
            out += h;
            out += ">\n";
            ++i;
            continue;
        }
        // A pipe line counts as a table head only with a separator row below it; otherwise it
        // falls through to the paragraph.
        if (trimmed(line).starts_with("|") && i + 1 < lines.size() && separatorRow(lines[i + 1])) {
            out += "<table class=\"doc\">\n<thead><tr>";
            for (std::string_view c : cells(line)) out += "<th>" + inlineHtml(c, links) + "</th>";
            out += "</tr></thead>\n<tbody>\n";
            for (i += 2; i < lines.size() && trimmed(lines[i]).starts_with("|"); ++i) {
                out += "<tr>";
                for (std::string_view c : cells(lines[i])) out += "<td>" + inlineHtml(c, links) + "</td>";
                out += "</tr>\n";
            }
            out += "</tbody>\n</table>\n";
            continue;
        }
        bool ordered = false;
        std::string_view rest;
        if (listItem(line, ordered, rest)) {
            // The list's kind is kept apart because listItem overwrites ordered for each line. An
            // item of the other kind ends this list, and the outer loop opens a new one.
            const bool kind = ordered;
            out += kind ? "<ol>\n" : "<ul>\n";
            while (i < lines.size() && listItem(lines[i], ordered, rest) && ordered == kind) {
                std::string item(rest);
                // Continuation lines are indented.
                for (++i; i < lines.size() && lines[i].starts_with("  ") && !blank(lines[i]); ++i) {
                    item += ' ';
                    item += trimmed(lines[i]);
                }
                out += "<li>" + inlineHtml(item, links) + "</li>\n";
                // One blank line between items of the same kind does not end the list. Two blank
                // lines do, as the line after the first is then no item.
                while (i < lines.size() && blank(lines[i]) && i + 1 < lines.size() &&
                       listItem(lines[i + 1], ordered, rest) && ordered == kind)
                    ++i;
            }
            out += kind ? "</ol>\n" : "</ul>\n";
            continue;
        }
        // A paragraph: up to a blank line or the start of another block.
        std::string text(trimmed(line));
        // The first line is taken without a test, so a pipe line that heads no table still makes
        // progress. Later lines are joined by one blank, which lets inline markup span a line
        // break.
        for (++i; i < lines.size(); ++i) {
            const std::string_view l = lines[i];
            bool o = false;
            std::string_view r;
            if (blank(l) || l[0] == '#' || l.starts_with("```") || trimmed(l).starts_with("|") || listItem(l, o, r))
                break;
            text += ' ';
            text += trimmed(l);
        }
        out += "<p>" + inlineHtml(text, links) + "</p>\n";
    }
    return page;
}

}  // namespace orv::catalogue
