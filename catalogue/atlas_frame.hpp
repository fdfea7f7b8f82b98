// What the pages of the atlas share: their names and links, the reference pages they link to,
// the frame of a page and its tables. The point-group pages (atlas.cpp) and the magnetic ones
// (magnetic_atlas.cpp) are written with these.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/markdown.hpp"
#include "drawing/svg_writer.hpp"
#include "tables/tables.hpp"

namespace orv::catalogue {

namespace page {

using svg::escape;

// "1 subgroup", "4 subgroups".
std::string counted(int n, std::string_view noun);
// "-s" for the Schoenflies counterpart of a page, "" for the International one.
std::string suffix(Notation n);
Notation other(Notation n);
std::string notationName(Notation n);
std::string groupFile(PointGroupNo g, Notation n);
std::string gSymbol(const Tables& t, Notation n, PointGroupNo g);

// The crystal systems and the point groups of each, by number, as the indexes show them.
inline constexpr std::pair<std::string_view, std::pair<int, int>> kSystems[] = {
    {"Triclinic", {1, 2}},  {"Monoclinic", {3, 5}},  {"Orthorhombic", {6, 8}}, {"Tetragonal", {9, 15}},
    {"Trigonal", {16, 20}}, {"Hexagonal", {21, 27}}, {"Cubic", {28, 32}},
};

// The reference pages, and where a table's definition sits in them: the physics page when
// the source tree had one with that section, else the notation page.
struct Docs {
    std::vector<std::pair<std::string, MarkdownPage>> pages;  // name, page

    const MarkdownPage* find(std::string_view name) const {
        for (const auto& [n, p] : pages)
            if (n == name) return &p;
        return nullptr;
    }
    // A link from a page `up` folders below the top to a section, or to the notation page.
    std::string link(std::string_view page, std::string_view anchor, int up) const {
        std::string prefix;
        for (int i = 0; i < up; ++i) prefix += "../";
        if (const MarkdownPage* p = find(page)) {
            for (const std::string& a : p->anchors)
                if (a == anchor) return prefix + std::string(page) + ".html#" + std::string(anchor);
            return prefix + std::string(page) + ".html";
        }
        return prefix + "notation.html";
    }
};

struct Crumb {
    std::string href, text;  // an empty href: the current page
};

// The top of a page `up` folders below the top of the atlas: its title, the path of links to
// it, its counterpart in the other notation, the links to the reference pages.
std::string pageStart(const std::string& title, int up, const std::vector<Crumb>& crumbs,
                      const std::string& counterpart, Notation n, const Docs& docs);
std::string pageEnd();

// A table: the heading, the line that says how it is defined, the head row, the rows.
class Table {
public:
    Table(std::string& out, std::string_view id, std::string_view heading, const std::string& definition,
          std::initializer_list<std::string_view> columns)
        : out_(out) {
        out_ += "<section id=\"" + std::string(id) + "\">\n<h2>" + escape(heading) + "</h2>\n<p class=\"def\">" +
                definition + "</p>\n<table>\n<thead><tr>";
        for (std::string_view c : columns) out_ += "<th>" + escape(c) + "</th>";
        out_ += "</tr></thead>\n<tbody>\n";
    }
    ~Table() { out_ += "</tbody>\n</table>\n</section>\n"; }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Cells are given as HTML.
    void row(std::initializer_list<std::string> cells, std::string_view cls = {}) {
        out_ += cls.empty() ? "<tr>" : "<tr class=\"" + std::string(cls) + "\">";
        for (const std::string& c : cells) out_ += "<td>" + c + "</td>";
        out_ += "</tr>\n";
    }

private:
    std::string& out_;
};

// The line under a table's heading: the text and a link to where it is defined.
std::string definition(const std::string& text, const std::string& href, std::string_view where);

}  // namespace page

// Writes the pages of the magnetic point groups and descents into the atlas's folder
// magnetic/, through `write` (a path relative to the atlas and the page's content).
void writeMagneticAtlas(const Tables& t, const page::Docs& docs,
                        const std::function<void(const std::string&, std::string_view)>& write);

}  // namespace orv::catalogue
