// orvantis-catalogue --atlas DIR: what it writes, its command line, its failures, and the
// reference pages turned into HTML.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "catalogue/atlas_docs.hpp"
#include "catalogue/markdown.hpp"
#include "tests/catalogue/catalogue_run.hpp"
#include "tests/support/xml_checker.hpp"

namespace orv::testing {
namespace {

namespace fs = std::filesystem;

int filesUnder(const std::string& dir) {
    int n = 0;
    for (const auto& e : fs::recursive_directory_iterator(dir)) n += e.is_regular_file();
    return n;
}

// The cells of each row of the table in the <section id=...> of a page.
std::vector<std::vector<std::string>> tableRows(const XmlElement& page, std::string_view id) {
    std::vector<std::vector<std::string>> rows;
    for (const XmlElement* s : page.find("section")) {
        if (*s->attribute("id") != id) continue;
        for (const XmlElement* tr : s->find("tr")) {
            std::vector<std::string> cells;
            for (const XmlElement& td : tr->children) {
                if (td.name != "td") continue;
                std::string text = td.text;
                td.visit([&](const XmlElement& e) {
                    if (&e != &td) text += e.text;
                });
                cells.push_back(text);
            }
            if (!cells.empty()) rows.push_back(cells);
        }
    }
    return rows;
}

TEST(Atlas, WritesEveryPageOnceAndTheSameBytesEveryTime) {
    const TempDir tmp;
    const std::string dir = tmp / "whole";
    const CatalogueRun run = runCatalogue({"--atlas", dir});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find(dir + "/index.html"), std::string::npos) << run.out;
    // Two indexes, the style sheet, the reference pages, 32 G pages and 433 descents, and the
    // magnetic pages: their index, 122 groups, 32 grey groups and 1690 descents, each page in
    // both notations.
    const int expected = 2 + 1 + static_cast<int>(catalogue::embeddedDocs().size()) + 2 * 32 + 2 * 433 +
                         2 * (1 + 122 + 32 + 1690);
    EXPECT_EQ(filesUnder(dir), expected);
    const std::string page = readFile(dir + "/descents/32-22.html");
    const std::string index = readFile(dir + "/index-s.html");
    // Written again over itself: nothing left over, nothing different.
    const CatalogueRun again = runCatalogue({"--atlas=" + dir + "/"});
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(filesUnder(dir), expected);
    EXPECT_EQ(readFile(dir + "/descents/32-22.html"), page);
    EXPECT_EQ(readFile(dir + "/index-s.html"), index);
}

// BaTiO3, m-3m > 4z mx mxy (the guide's example): six polar states along +-x, +-y, +-z; the
// 180-degree pair {S(1),S(2)} with J = K = 4/mmm, the 90-degree pair {S(1),S(3)} with
// F(1,j) = my, J = 2zx mz-x my, K = m-3m, a pseudo-merohedral twin (the strains differ), and
// its two {101} walls, the head-to-tail one (1 0 1) neutral.
TEST(Atlas, DescentPageShowsTheTetragonalBariumTitanateDescent) {
    const TempDir tmp;
    const std::string dir = tmp / "batio3";
    ASSERT_EQ(runCatalogue({"--atlas", dir}).exitCode, 0);
    const XmlDocument doc = parseXml(readFile(dir + "/descents/32-22.html"));
    ASSERT_TRUE(doc.ok()) << doc.error;
    const auto states = tableRows(doc.root, "states");
    ASSERT_EQ(states.size(), 6u);
    EXPECT_EQ(states[0], (std::vector<std::string>{"S(1)", "1", "4z mx mxy", "[0 0 1]"}));
    EXPECT_EQ(states[1][3], "[0 0 -1]");
    EXPECT_EQ(states[2][3], "[1 0 0]");
    const auto pairs = tableRows(doc.root, "pairs");
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs[1], (std::vector<std::string>{"2", "{S(1),S(2)}", "6", "4z mx mxy", "2y", "4z/mz mx mxy",
                                                  "4z/mz mx mxy", "P, d", "merohedral", "180.00\u00b0"}));
    EXPECT_EQ(pairs[2], (std::vector<std::string>{"3", "{S(1),S(3)}", "24", "my", "2zx", "2zx mz-x my", "m-3m",
                                                  "P, e, d", "pseudo-merohedral", "90.00\u00b0"}));
    const auto walls = tableRows(doc.root, "walls");
    ASSERT_EQ(walls.size(), 2u);
    EXPECT_EQ(walls[0], (std::vector<std::string>{"2", "{S(1),S(2)}", "no", "any (neutral in zone [0 0 1])"}));
    EXPECT_EQ(walls[1], (std::vector<std::string>{"3", "{S(1),S(3)}", "yes", "W (1 0 -1) charged; W (1 0 1) neutral"}));
    // The twin operations of the 90-degree pair with their action on the indices and SHELXL's card.
    const auto twins = tableRows(doc.root, "twins");
    ASSERT_EQ(twins.size(), 10u);  // eight for the 180-degree pair, two for the 90-degree one
    EXPECT_EQ(twins[8], (std::vector<std::string>{"3", "{S(1),S(3)}", "2zx", "2 [1 0 1]", "l,-k,h",
                                                  "TWIN 0 0 1 0 -1 0 1 0 0 2"}));
    EXPECT_EQ(twins[9], (std::vector<std::string>{"3", "{S(1),S(3)}", "mz-x", "m (1 0 -1)", "l,k,h",
                                                   "TWIN 0 0 1 0 1 0 1 0 0 2"}));
    // No optical activity in 4mm: 0 states, as International Tables count them.
    const auto tensors = tableRows(doc.root, "ferroic");
    ASSERT_EQ(tensors.size(), 4u);
    EXPECT_EQ(tensors[3], (std::vector<std::string>{"g optical activity", "0", "m-3m", "0", "non"}));
    // The species' number is the catalogue's own, and the page says so.
    const std::string html = readFile(dir + "/descents/32-22.html");
    EXPECT_NE(html.find("Aizu species m-3mF4mm (No. 191 in <a "), std::string::npos);
    EXPECT_NE(html.find(">this catalogue's own order</a>, not Aizu's)"), std::string::npos);
    // The index counts in words that agree with the number: -1 lists one subgroup, 1 none.
    const std::string index = readFile(dir + "/index.html");
    EXPECT_NE(index.find("No. 2, order 2, 1 subgroup</span>"), std::string::npos);
    EXPECT_NE(index.find("No. 1, order 1, 0 subgroups</span>"), std::string::npos);
    EXPECT_NE(index.find("No. 32, order 48, 97 subgroups</span>"), std::string::npos);
    EXPECT_NE(readFile(dir + "/groups/2.html").find("order 2, 1 subgroup listed"), std::string::npos);
    // The Schoenflies page is its counterpart.
    const XmlDocument s = parseXml(readFile(dir + "/descents/32-22-s.html"));
    ASSERT_TRUE(s.ok()) << s.error;
    EXPECT_EQ(tableRows(s.root, "states")[0][2], "C4v(z,x)");
}

// Cr2O3, -3m1' > -3'z m'x: two states exchanged by 1' that differ in the magnetoelectric
// tensor alone; and the page of its type with the elements' magCIF forms.
TEST(Atlas, MagneticPagesShowCr2O3AndItsType) {
    const TempDir tmp;
    const std::string dir = tmp / "cr2o3";
    ASSERT_EQ(runCatalogue({"--atlas", dir}).exitCode, 0);
    const XmlDocument doc = parseXml(readFile(dir + "/magnetic/20-2.html"));
    ASSERT_TRUE(doc.ok()) << doc.error;
    const auto states = tableRows(doc.root, "states");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[1], (std::vector<std::string>{"S(2)", "1'", "-3'z m'x", "-", "-"}));
    const auto pairs = tableRows(doc.root, "pairs");
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0], (std::vector<std::string>{"{S(1),S(2)}", "1", "magnetoelectric", "any", "-3z mx1'", "-3z mx1'"}));
    const auto tensors = tableRows(doc.root, "tensors");
    ASSERT_EQ(tensors.size(), 6u);
    EXPECT_EQ(tensors[4], (std::vector<std::string>{"magnetoelectric", "2", "2", "full", "-3'z m'x"}));
    // F's stereograms; no domain states drawn, with neither poles nor W walls. Iron's descent,
    // m-3m1' > 4z/mz m'x m'xy, draws its six poles of M with the walls of its 90-degree pair.
    EXPECT_EQ(doc.root.find("svg").size(), 2u);
    const XmlDocument iron = parseXml(readFile(dir + "/magnetic/32-17.html"));
    ASSERT_TRUE(iron.ok()) << iron.error;
    ASSERT_EQ(iron.root.find("svg", "states").size(), 1u);
    EXPECT_EQ(iron.root.find("svg", "states")[0]->find("g", "pole").size(), 6u);
    EXPECT_EQ(*iron.root.find("svg", "states")[0]->attribute("data-group"), "m-3m1' > 4z/mz m'x m'xy");
    // The type -3'm' (20.5.75): -1 and the mirrors combined with 1'.
    const XmlDocument type = parseXml(readFile(dir + "/magnetic/type-75.html"));
    ASSERT_TRUE(type.ok()) << type.error;
    const auto elements = tableRows(type.root, "elements");
    ASSERT_EQ(elements.size(), 12u);
    EXPECT_EQ(elements[6], (std::vector<std::string>{"13", "-1'", "-1", "-x,-y,-z,-1"}));
    // The species' number is the catalogue's own, as on the point-group pages; 11'F1 alone is
    // not among Aizu's 773; and 11' has one proper subgroup, 1.
    EXPECT_NE(readFile(dir + "/magnetic/20-2.html")
                  .find("species -3m1&#39;F-3&#39;m&#39; (No. 284 in <a href=\"../physics.html#magnetic-aizu-species\">"
                        "this catalogue's own order</a>, not Aizu's)"),
              std::string::npos);
    EXPECT_NE(readFile(dir + "/magnetic/1-1.html").find("own order</a>, not Aizu's; not among Aizu's 773)"),
              std::string::npos);
    EXPECT_NE(readFile(dir + "/magnetic/grey-1.html").find("order 2, 1 proper subgroup;"), std::string::npos);
    EXPECT_NE(readFile(dir + "/magnetic/grey-2.html").find("order 4, 4 proper subgroups;"), std::string::npos);
    // Linked from the group page and the index.
    EXPECT_NE(readFile(dir + "/groups/20.html").find("../magnetic/grey-20.html"), std::string::npos);
    EXPECT_NE(readFile(dir + "/index.html").find("magnetic/index.html"), std::string::npos);
}

TEST(Atlas, CommandLineErrors) {
    const TempDir tmp;
    const std::string dir = tmp / "usage";
    const std::vector<std::vector<std::string>> wrong = {
        {"--atlas"},
        {"--atlas="},
        {"--atlas", dir, "--group", "32"},
        {"--atlas", dir, "--classes"},
        {"--atlas", dir, "--notation", "schoenflies"},
        {"--atlas", dir, "--json"},
        {"--forms", "--atlas", dir},
        {"--atlas", dir, "--elements"},
        {"--atlas", dir, "--format", "csv"},
    };
    for (const auto& args : wrong) {
        const CatalogueRun run = runCatalogue(args);
        EXPECT_EQ(run.exitCode, 64) << args.back();
        EXPECT_NE(run.err.find("orvantis-catalogue: "), std::string::npos) << run.err;
    }
    EXPECT_FALSE(fs::exists(dir));
}

TEST(Atlas, AFolderThatCannotBeWrittenEndsWithError160) {
    const TempDir tmp;
    const std::string file = tmp / "plain-file";
    { std::ofstream(file) << "x"; }
    const CatalogueRun run = runCatalogue({"--atlas", file + "/site"});
    EXPECT_EQ(run.exitCode, 160);
    EXPECT_NE(run.err.find("orvantis-catalogue: error 160: cannot write the atlas: " + file + "/site: "),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("error 160: error 160"), std::string::npos) << run.err;
}

// ---- the reference pages

TEST(AtlasMarkdown, ConvertsTheSubsetTheDocsUse) {
    const char* md =
        "# Notation of groups\n"
        "\n"
        "Text with `4z^3` and **bold** and *this*,\n"
        "a < b & c, [the guide](guide.md) and [physics](docs/physics.md#pairs).\n"
        "\n"
        "| No. | symbol |\n"
        "|---|---|\n"
        "| 1 | `a|b` |\n"
        "\n"
        "- one\n"
        "  more\n"
        "- two\n"
        "\n"
        "    code <x>\n"
        "\n"
        "```text\n"
        "# not a heading\n"
        "```\n"
        "## The 32 point groups\n";
    const catalogue::MarkdownPage page = catalogue::markdownToHtml(md, [](std::string_view target) -> std::string {
        return target.starts_with("docs/physics.md") ? "physics.html" + std::string(target.substr(15)) : "";
    });
    EXPECT_EQ(page.title, "Notation of groups");
    EXPECT_EQ(page.anchors, (std::vector<std::string>{"notation-of-groups", "the-32-point-groups"}));
    const XmlDocument doc = parseXml("<body>" + page.html + "</body>");
    ASSERT_TRUE(doc.ok()) << doc.error << "\n" << page.html;
    const std::string& h = page.html;
    EXPECT_NE(h.find("<code>4z^3</code>"), std::string::npos);
    EXPECT_NE(h.find("<strong>bold</strong>"), std::string::npos);
    EXPECT_NE(h.find("<em>this</em>"), std::string::npos);
    EXPECT_NE(h.find("a &lt; b &amp; c, the guide and <a href=\"physics.html#pairs\">physics</a>."), std::string::npos)
        << h;
    EXPECT_NE(h.find("<td><code>a|b</code></td>"), std::string::npos) << h;  // a bar inside code is no cell border
    EXPECT_NE(h.find("<li>one more</li>\n<li>two</li>"), std::string::npos) << h;
    EXPECT_NE(h.find("<pre><code>code &lt;x&gt;\n</code></pre>"), std::string::npos) << h;
    EXPECT_NE(h.find("<pre><code># not a heading\n</code></pre>"), std::string::npos) << h;
    EXPECT_EQ(doc.root.find("h2").size(), 1u);
}

TEST(AtlasMarkdown, TheEmbeddedNotationPageHasTheSectionsThePagesLinkTo) {
    bool found = false;
    for (const catalogue::EmbeddedDoc& d : catalogue::embeddedDocs()) {
        if (d.name != "notation") continue;
        found = true;
        const auto page = catalogue::markdownToHtml(d.markdown, [](std::string_view) { return std::string(); });
        for (const char* anchor : {"symbols-of-operations", "the-32-point-groups"})
            EXPECT_NE(std::find(page.anchors.begin(), page.anchors.end(), anchor), page.anchors.end()) << anchor;
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace orv::testing
