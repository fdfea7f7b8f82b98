// The pages of the atlas. Each page is a function of the analysis values of its descent (the
// Descent, its FerroicProperties, the stereograms' SVG text): nothing is computed here but
// the layout.
#include "catalogue/atlas.hpp"
#include "catalogue/atlas_frame.hpp"
#include "frontend/ferroic_text.hpp"

#include <string_view>
#include <vector>

#include "analysis/crystal_directions.hpp"
#include "analysis/descent_analysis.hpp"
#include "analysis/element_geometry.hpp"
#include "analysis/polarization.hpp"
#include "catalogue/atlas_docs.hpp"
#include "catalogue/atlas_folder.hpp"
#include "catalogue/catalogue.hpp"
#include "catalogue/markdown.hpp"
#include "drawing/stereogram.hpp"
#include "drawing/svg_writer.hpp"
#include "platform/command_line.hpp"

namespace orv::catalogue {

// The names, links and frame of the pages, which the magnetic pages share (atlas_frame.hpp).
namespace page {

using svg::escape;

// ---- names and links

std::string counted(int n, std::string_view noun) {
    return std::to_string(n) + " " + std::string(noun) + (n == 1 ? "" : "s");
}

// The International pages have no suffix, so the two notations of one page can share a folder. The
// name index-s.html is also spelled out in indexPage and writeAtlas, so a new suffix has to be
// changed there too.
std::string suffix(Notation n) { return n == Notation::Schoenflies ? "-s" : ""; }
Notation other(Notation n) { return n == Notation::Schoenflies ? Notation::International : Notation::Schoenflies; }
std::string notationName(Notation n) { return n == Notation::Schoenflies ? "Schoenflies" : "International"; }

// Group 5 gives 5.html in International and 5-s.html in Schoenflies notation. The number is used
// and not the symbol, which can hold characters such as a slash that a file name cannot.
std::string groupFile(PointGroupNo g, Notation n) { return std::to_string(g.value()) + suffix(n) + ".html"; }
// k is the position of F in the list of G, not its number in the family: position 2 of group 5 in
// Schoenflies notation gives 5-2-s.html.
std::string descentFile(PointGroupNo g, ListPosition k, Notation n) {
    return std::to_string(g.value()) + "-" + std::to_string(k.value()) + suffix(n) + ".html";
}

std::string gSymbol(const Tables& t, Notation n, PointGroupNo g) { return std::string(trimmed(t.symbol(n, g))); }
std::string subSymbol(const Tables& t, Notation n, Family f, FamilySubgroupNo s) {
    return std::string(trimmed(t.symbol(f, n, s)));
}
std::string elSymbol(const Tables& t, Notation n, Family f, ElementNo e) {
    return std::string(trimmed(t.symbol(f, n, e)));
}
// When x.isG is set, x.sub is not read. Otherwise the number is resolved in the family of G, and a
// set without a valid number is shown as a question mark.
std::string groupOfG(const Tables& t, Notation n, PointGroupNo g, const GroupOfG& x) {
    if (x.isG) return gSymbol(t, n, g);
    return x.sub.valid() ? subSymbol(t, n, t.family(g), x.sub) : "?";
}

// Turns a link of a reference page into one that works inside the atlas: docs/notation.md#symbols
// is cut into the file notation.md and the fragment #symbols, and comes back as
// notation.html#symbols. Web addresses pass through unchanged.
std::string docTarget(std::string_view target, const std::vector<std::string>& names) {
    if (target.starts_with("http://") || target.starts_with("https://")) return std::string(target);
    std::string_view file = target, fragment;
    if (const std::size_t hash = target.find('#'); hash != std::string_view::npos) {
        file = target.substr(0, hash);
        fragment = target.substr(hash);
    }
    // The folder part is dropped because writeAtlas puts the reference pages side by side at the
    // top of the atlas, whatever path the source used.
    if (const std::size_t slash = file.rfind('/'); slash != std::string_view::npos) file = file.substr(slash + 1);
    if (file.empty() && !fragment.empty()) return std::string(fragment);
    // The whole file name is compared, so a file whose name merely ends in a known one, such as
    // old-notation.md, finds no match.
    for (const std::string& n : names)
        if (file == n + ".md") return n + ".html" + std::string(fragment);
    return {};  // a file the atlas does not hold: the text stays, without a link
}

// Two passes are needed: the first collects the names, the second converts the pages. In a single
// pass, docTarget would not yet know a page that comes later in the list, and the link to it would
// be lost.
Docs readDocs() {
    Docs docs;
    std::vector<std::string> names;
    for (const EmbeddedDoc& d : embeddedDocs()) names.emplace_back(d.name);
    for (const EmbeddedDoc& d : embeddedDocs())
        docs.pages.emplace_back(std::string(d.name),
                                markdownToHtml(d.markdown, [&](std::string_view t) { return docTarget(t, names); }));
    return docs;
}

// ---- page frame

std::string pageStart(const std::string& title, int up, const std::vector<Crumb>& crumbs,
                      const std::string& counterpart, Notation n, const Docs& docs) {
    // This works as a switch, not as a count: 0 is for pages at the top of the atlas, and other
    // values go up one folder, which suits groups/ and descents/.
    const std::string prefix = up == 0 ? "" : "../";
    // The title, crumbs and links come in as plain text and are escaped here. Callers must not
    // escape them first, or a > sign would be escaped twice.
    std::string s = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>" + escape(title) +
                    " - orvantis atlas</title>\n<link rel=\"stylesheet\" href=\"" + prefix +
                    "atlas.css\"/>\n</head>\n<body>\n<nav>";
    for (std::size_t i = 0; i < crumbs.size(); ++i) {
        if (i > 0) s += " <span class=\"sep\">&#8250;</span> ";
        if (crumbs[i].href.empty())
            s += "<span>" + escape(crumbs[i].text) + "</span>";
        else
            s += "<a href=\"" + escape(crumbs[i].href) + "\">" + escape(crumbs[i].text) + "</a>";
    }
    s += "<span class=\"right\">";
    // The link bears the name of the notation it leads to, not that of the current page. docPage
    // passes an empty counterpart, since a reference page is written once and not per notation.
    if (!counterpart.empty()) s += "<a href=\"" + escape(counterpart) + "\">" + notationName(other(n)) + "</a> | ";
    s += "<a href=\"" + prefix + "notation.html\">notation</a>";
    if (docs.find("physics")) s += " | <a href=\"" + prefix + "physics.html\">physics</a>";
    s += "</span></nav>\n<main>\n";
    return s;
}

// Closes main, body and html, which pageStart leaves open, so the two must be used as a pair with
// the sections of the page between them.
std::string pageEnd() {
    return "</main>\n<footer>Written by orvantis-catalogue " + std::string(platform::version()) +
           " --atlas from the program's own analyses.</footer>\n</body>\n</html>\n";
}

// Takes plain text and gives back markup, so the result goes into the page as it is: escaping it
// again would show the link as text. This is why the long definitions below can write a > sign
// directly.
std::string definition(const std::string& text, const std::string& href, std::string_view where) {
    return escape(text) + " <a href=\"" + escape(href) + "\">" + escape(where) + "</a>";
}

}  // namespace page

namespace {

using namespace page;

// The tensors whose distinction makes a primary ferroic, in the order the pages name them.
constexpr ferroic::Tensor kPrimary[2] = {ferroic::Tensor::Polarization, ferroic::Tensor::Strain};

// "ferroelectric (full), ferroelastic (partial)", from the distinctions in P and e.
std::string ferroicKinds(const FerroicProperties& a) {
    // The kind stands before the name, in the order of kPrimary: full in polarization and partial
    // in strain gives "full ferroelectric, partial ferroelastic". A tensor with distinction Non is
    // left out, and s stays empty when both are.
    std::string s;
    for (ferroic::Tensor t : kPrimary) {
        const FerroicTensor& d = a.tensor(t);
        if (d.kind == ferroic::Distinction::Non) continue;
        if (!s.empty()) s += ", ";
        s += std::string(distinctionName(d.kind)) + " " + std::string(ferroic::ferroicName(t));
    }
    if (!s.empty()) return s;
    return "neither " + std::string(ferroic::ferroicName(kPrimary[0])) + " nor " +
           std::string(ferroic::ferroicName(kPrimary[1]));
}

// "P (n_P)": the column of how the states differ in t.
std::string distinctionColumn(ferroic::Tensor t) {
    const std::string symbol(ferroic::tensorSymbol(t));
    return symbol + " (n_" + symbol + ")";
}

// ---- the pages

std::string indexPage(const Tables& t, Notation n, const Docs& docs) {
    std::string s = pageStart("The 32 point groups", 0, {{"", "Atlas of the descents G > F"}},
                              n == Notation::International ? "index-s.html" : "index.html", n, docs);
    s += "<h1>Atlas of the symmetry descents G &gt; F</h1>\n<p class=\"def\">Every parent point group G with every "
         "subgroup F the program lists for it: the stereograms, the coset decomposition, the domain states, the "
         "classes of domain pairs with their twin laws, and the ferroic properties. Symbols in " +
         notationName(n) + " notation; " +
         definition("groups stand in the orientation of", docs.link("notation", "the-32-point-groups", 0),
                    "the notation page") +
         ".</p>\n<p class=\"def\"><a href=\"magnetic/index" + suffix(n) +
         ".html\">The 122 magnetic point groups</a>, and the magnetic descents G1' &gt; F of every G.</p>\n";
    for (const auto& [name, range] : kSystems) {
        s += "<section class=\"system\">\n<h2>" + std::string(name) + "</h2>\n<div class=\"cards\">\n";
        for (int gi = range.first; gi <= range.second; ++gi) {
            const PointGroupNo g{gi};
            s += "<a class=\"card\" href=\"groups/" + groupFile(g, n) + "\">" + groupThumbnail(t, g, n) +
                 "<span class=\"name\">" + escape(gSymbol(t, n, g)) + "</span><span class=\"meta\">No. " +
                 std::to_string(gi) + ", order " + std::to_string(t.order(g)) + ", " +
                 counted(t.listCount(g), "subgroup") + "</span></a>\n";
        }
        s += "</div>\n</section>\n";
    }
    return s + pageEnd();
}

// descents must belong to g. The rows follow the order of the vector, which writeAtlas fills by
// list position. The page lies one folder down, so its links begin with ../.
std::string groupPage(const Tables& t, PointGroupNo g, const std::vector<DescentAnalysis>& descents,
                      const SpeciesTable& speciesTable, Notation n, const Docs& docs) {
    const Family f = t.family(g);
    const std::string name = gSymbol(t, n, g);
    std::string s = pageStart("G = " + name, 1, {{"../index" + suffix(n) + ".html", "Atlas"}, {"", "G = " + name}},
                              groupFile(g, other(n)), n, docs);
    s += "<h1>G = " + escape(name) + " <span class=\"aside\">(" + escape(gSymbol(t, other(n), g)) + ", No. " +
         std::to_string(g.value()) + ")</span></h1>\n<p class=\"facts\">order " + std::to_string(t.order(g)) + ", " +
         counted(t.listCount(g), "subgroup") + " listed, " + std::string(familyName(f)) +
         " family; <a href=\"../magnetic/grey-" + std::to_string(g.value()) + suffix(n) +
         ".html\">its magnetic descents G1' &gt; F</a></p>\n<div class=\"figures\">\n" +
         groupStereogram(t, g, StereogramKind::SymmetryElements, n) +
         groupStereogram(t, g, StereogramKind::GeneralPositions, n) + "</div>\n";
    {
        // The block ends the life of the table before the return statement reads s. The table is
        // given s to write to, so whatever it adds on destruction stands ahead of pageEnd.
        const std::string p = distinctionColumn(kPrimary[0]), e = distinctionColumn(kPrimary[1]);
        Table table(s, "subgroups", "Subgroups F",
                    definition("The subgroups F of G in the order of the program's F list. Index [G:F]: the number of "
                               "domain states. Species: Aizu's symbol G F F', F' the type of F (written in G's "
                               "symmetry directions where two species of G have F of one type), with its number "
                               "among the 212 species in this catalogue's own order (that of their first descent, "
                               "not Aizu's nor a published list's); F of the same species as an earlier F of G name "
                               "the first. P, e: how the states differ in "
                               "polarization and strain (full, partial or non), with n_T the number of different "
                               "values (0 when F forbids the tensor); ",
                               docs.link("physics", "aizu-species", 1), "definitions"),
                    {"#", "F", "|F|", "[G:F]", "species", p, e, "ferroic kinds"});
        for (const DescentAnalysis& x : descents) {
            const Descent& d = x.descent;
            const FerroicProperties& a = x.ferroic;
            // firsts is indexed by the group number as it stands, then by the list position less
            // 1: position 3 is entry 2. The value is the list position of the first subgroup of G
            // with the same species.
            const ListPosition first = speciesTable.firsts[g.value()][static_cast<std::size_t>(d.f.value() - 1)];
            std::string species =
                escape(a.species.symbol) + " <span class=\"aside\">No. " + std::to_string(a.species.number);
            // A subgroup that is itself the first of its species gets no link. If position 5
            // shares its species with position 2, row 5 reads "as 2".
            if (first != d.f)
                species += ", as <a href=\"../descents/" + descentFile(g, first, n) + "\">" +
                           std::to_string(first.value()) + "</a>";
            species += "</span>";
            auto kind = [&](ferroic::Tensor tensor) {
                const FerroicTensor& td = a.tensor(tensor);
                return std::string(distinctionName(td.kind)) + " (" + std::to_string(td.spontaneousStates()) + ")";
            };
            // Cells are taken as markup, which the links in them need, so plain symbols are
            // escaped on the way in.
            table.row({std::to_string(d.f.value()),
                       "<a href=\"../descents/" + descentFile(g, d.f, n) + "\">" + escape(subSymbol(t, n, f, d.famF)) +
                           "</a>",
                       std::to_string(d.orderF), std::to_string(d.stateCount), species, kind(kPrimary[0]),
                       kind(kPrimary[1]), escape(ferroicKinds(a))});
        }
    }
    return s + pageEnd();
}

// The page of one descent, one function for each of its sections, each reading the analysis.
class DescentPage {
public:
    // The page keeps references to its arguments and copies only the notation, so the tables, the
    // analysis and the docs must outlive it. writeAtlas makes the object as a temporary and uses
    // it within one expression.
    DescentPage(const Tables& t, const DescentAnalysis& x, Notation n, const Docs& docs)
        : t_(t), d_(x.descent), a_(x.ferroic), n_(n), docs_(docs) {}

    std::string html() const {
        std::string s = pageStart(gName_ + " > " + fName_, 1,
                                  {{"../index" + suffix(n_) + ".html", "Atlas"},
                                   {"../groups/" + groupFile(d_.g, n_), "G = " + gName_},
                                   {"", "F = " + fName_}},
                                  descentFile(d_.g, d_.f, other(n_)), n_, docs_);
        heading(s);
        figures(s);
        cosets(s);
        states(s);
        pairs(s);
        // d_.classes leaves out the trivial class, so it is empty when there is no second state to
        // pair with S(1). The twin table would then have a heading and no rows.
        if (!d_.classes.empty()) twinOperations(s);
        tensors(s);
        walls(s);
        return s + pageEnd();
    }

private:
    static std::string state(StateNo i) { return "S(" + std::to_string(i.value()) + ")"; }
    static std::string pair(StateNo j) { return "{S(1)," + state(j) + "}"; }
    std::string element(ElementNo e) const { return escape(elSymbol(t_, n_, d_.family, e)); }
    std::string sub(FamilySubgroupNo s) const { return escape(subSymbol(t_, n_, d_.family, s)); }
    std::string group(const GroupOfG& x) const { return escape(groupOfG(t_, n_, d_.g, x)); }

    // The title and the facts of the descent.
    void heading(std::string& s) const {
        s += "<h1>" + escape(gName_) + " &gt; " + escape(fName_) + " <span class=\"aside\">(" +
             escape(gSymbol(t_, other(n_), d_.g)) + " &gt; " + escape(subSymbol(t_, other(n_), d_.family, d_.famF)) +
             ")</span></h1>\n";
        s += "<p class=\"facts\">|F| = " + std::to_string(d_.orderF) + ", [G:F] = " + std::to_string(d_.stateCount) +
             " domain states, " + std::to_string(statesWithSymmetryOfF(d_)) + " with the symmetry of S(1), " +
             std::to_string(d_.classCount()) + " classes of domain pairs (the trivial one included); Aizu species " +
             escape(a_.species.symbol) + " (No. " + std::to_string(a_.species.number) + " in <a href=\"" +
             escape(docs_.link("physics", "aizu-species", 1)) + "\">this catalogue's own order</a>, not Aizu's); " +
             escape(ferroicKinds(a_)) + ".</p>\n";
    }

    // Stereograms: the elements, the positions by state, the poles, and the W walls of each
    // class that has any.
    void figures(std::string& s) const {
        const StereogramOptions o = stereogramOptions(a_, n_);
        s += "<div class=\"figures\">\n" + stereogram(t_, d_, StereogramKind::SymmetryElements, o) +
             stereogram(t_, d_, StereogramKind::GeneralPositions, o);
        // Tells whether a plain diagram of the polarization directions is still wanted. It begins
        // true when there are directions to show, and a wall diagram, which is of the same
        // DomainStates kind, clears it. Two classes with W walls give two wall diagrams and no
        // plain one.
        bool poles = !a_.polarization.empty();
        for (const FerroicPair& p : a_.pairs) {
            const StereogramOptions w = stereogramOptions(a_, n_, p.j);
            if (w.walls.empty()) continue;
            s += stereogram(t_, d_, StereogramKind::DomainStates, w);
            poles = false;
        }
        if (poles) s += stereogram(t_, d_, StereogramKind::DomainStates, o);
        s += "</div>\n";
    }

    void cosets(std::string& s) const {
        Table table(s, "cosets", "Cosets",
                    definition("The left cosets g(i)F of F in G, one for each domain state, in the order of the "
                               "decomposition (menu option 1); the cosets of one double coset FgF share its number.",
                               docs_.link("notation", "symbols-of-operations", 1), "symbols"),
                    {"i", "g(i)F", "double coset"});
        // Numbers the double cosets from the separators: if cosets 2 and 3 belong together and 1
        // stands alone, the rows get 1, 2, 2. This relies on the cosets of one double coset
        // following each other in the decomposition.
        int doubleCoset = 1;
        for (int c = 1; c <= d_.stateCount; ++c) {
            std::string elements;
            for (int k = 1; k <= d_.orderF; ++k) {
                if (k > 1) elements += ' ';
                elements += element(d_.coset(StateNo{c}, k));
            }
            const CosetSeparator sep = d_.separatorAfter(StateNo{c});
            table.row({std::to_string(c), elements, std::to_string(doubleCoset)},
                      sep == CosetSeparator::SameDoubleCoset ? "" : "end");
            // Raised after the row is written, since the separator stands behind coset c and the
            // new number belongs to the next one.
            if (sep != CosetSeparator::SameDoubleCoset) ++doubleCoset;
        }
    }

    void states(std::string& s) const {
        Table table(s, "states", "Domain states",
                    definition("S(i) = g(i)S(1), g(i) the first element of the i-th coset, with its symmetry "
                               "F(i) = g(i)Fg(i)^-1 (option 2); P(i) = g(i)P(1), the polarization direction, when F "
                               "allows one polar direction only.",
                               docs_.link("physics", "domain-states-and-tensors", 1), "definitions"),
                    {"state", "g(i)", "F(i)", "P(i)"});
        for (int i = 1; i <= d_.stateCount; ++i) {
            const StateNo si{i};
            // The vector is either empty or holds one direction for each state, in state order, so
            // state i is entry i - 1. When F allows no polar direction, or more than one, the cell
            // is a dash.
            const std::string p =
                a_.polarization.empty() ? "-" : ferroic::displayDirection(d_.family, a_.polarization[i - 1]);
            table.row({state(si), element(d_.rep(si)), sub(d_.stabiliserOf(si)), p});
        }
    }

    // The classes of domain pairs with the twin laws of their representative pairs and what
    // tells the two states apart.
    void pairs(std::string& s) const {
        Table table(
            s, "pairs", "Classes of domain pairs and their twin laws",
            definition("The orbits of G on ordered pairs of states (option 4), each with the twin law of its "
                       "representative pair {S(1),S(j)} (option 5): F(1,j) = F(1) ∩ F(j); g* the first "
                       "element exchanging S(1) and S(j); J = F(1,j) + g*F(1,j), the symmetry of the pair "
                       "(None when no element exchanges them); K = <F(1), g(j)>, the twinning group. "
                       "Differs in: the tensors whose values in S(1) and S(j) differ; twin: merohedral "
                       "when the two states have the same strain, else pseudo-merohedral; angle: between "
                       "P(1) and P(j).",
                       docs_.link("physics", "pairs-of-domain-states", 1), "definitions"),
            {"class", "pair", "ordered pairs", "F(1,j)", "g*", "J(1,j)", "K(1,j)", "differs in", "twin", "angle"});
        // The trivial class is written by hand because d_.classes does not hold it. Its ordered
        // pairs are {S(i),S(i)}, one for each state, so their number is the index [G:F], and the
        // symmetry shown for S(1) with itself is F.
        table.row({"1", "{S(1),S(1)}", std::to_string(d_.stateCount), sub(d_.famF), "-", "-", "-", "-", "-", "-"});
        // classes, twinLaws and a_.pairs run in parallel, so one index reads the same class in the
        // three of them. The printed number is c + 2, one for counting from 1 and one for the
        // trivial class: entry 0 is class 2.
        for (std::size_t c = 0; c < d_.classes.size(); ++c) {
            const TwinLaw& law = d_.twinLaws[c];
            const FerroicPair& p = a_.pairs[c];
            const std::string differs = frontend::differsText(p, ", ", ferroic::tensorSymbol);
            // law.J is read only when an exchanging element exists; without one, g* is a dash and
            // J is None. The position of g* in G is turned into an element number before it is
            // named. A missing cosine also gives a dash.
            table.row({std::to_string(c + 2), pair(law.j), std::to_string(d_.classes[c].count), sub(law.fij),
                       law.exchanging.valid() ? element(t_.element(d_.g, law.exchanging)) : "-",
                       law.exchanging.valid() ? group(law.J) : "None", group(law.K), differs.empty() ? "none" : differs,
                       std::string(frontend::twinText(p)), p.cosine ? ferroic::angleText(*p.cosine) + "&#176;" : "-"});
        }
    }

    void twinOperations(std::string& s) const {
        Table table(s, "twins", "Twin operations",
                    definition("The elements of G that exchange S(1) and S(j): kind, sense and axis [u v w] or mirror "
                               "plane (h k l) (four indices in the hexagonal family), the action on reflection "
                               "indices, h' = hW^-1, and the same as SHELXL's TWIN card, in the parent's axes "
                               "(exact for a merohedral twin; for a pseudo-merohedral one it only brings reflections "
                               "close together). A pair that no element exchanges is non-transposable: no twin law.",
                               docs_.link("physics", "twin-laws-for-refinement", 1), "twin laws"),
                    {"class", "pair", "element", "operation", "reflections h'", "SHELXL"});
        for (std::size_t c = 0; c < a_.pairs.size(); ++c) {
            const FerroicPair& p = a_.pairs[c];
            // A pair with no exchanging element still gets a row, so the class numbers of this
            // table run without a gap and match those of the table of classes.
            if (p.twinOperations.empty()) {
                table.row({std::to_string(c + 2), pair(p.j), "-", "no element exchanges them", "-", "-"});
                continue;
            }
            for (ElementNo e : p.twinOperations) {
                const ferroic::OperationDescription& op = ferroic::describe(d_.family, e);
                table.row({std::to_string(c + 2), pair(p.j), element(e), escape(op.displayText), escape(op.hkl),
                           escape(op.shelxlTwin)});
            }
        }
    }

    // How the states differ in each tensor, the row labelled by the tensor itself.
    void tensors(std::string& s) const {
        Table table(s, "ferroic", "Ferroic properties",
                    definition("V^F(T): the values of the tensor T that F leaves unchanged; G_T: the elements of G "
                               "that fix all of them; n_T = [G:G_T] of the states differ in T: full when n_T = [G:F], "
                               "non when n_T = 1, partial between; n_T is shown as 0 when F forbids T "
                               "(dim V^F(T) = 0), as International Tables write n_e = 0.",
                               docs_.link("physics", "domain-states-and-tensors", 1), "definitions"),
                    {"tensor", "dim V^F(T)", "G_T", "n_T", "distinction"});
        for (const FerroicTensor& td : a_.tensors) {
            // The stabiliser can be shown as G itself, a listed subgroup or a question mark.
            // spontaneousStates gives the 0 that the definition announces for a forbidden tensor,
            // where the index [G:G_T] would be 1, since all of G fixes a zero tensor.
            table.row(
                {std::string(ferroic::tensorSymbol(td.tensor)) + " " + std::string(ferroic::tensorWords(td.tensor)),
                 std::to_string(td.dimension), group(td.stabiliser), std::to_string(td.spontaneousStates()),
                 std::string(distinctionName(td.kind))});
        }
    }

    void walls(std::string& s) const {
        // The counts of the whole descent go into the definition text, so they are shown even when
        // the table has no rows, as for a descent without a second state.
        const ferroic::WallCounts& w = a_.wallCounts;
        Table table(s, "walls", "Domain walls",
                    definition("Stress-free planar walls between S(1) and S(j): W walls of fixed Miller indices, "
                               "S walls turning with the strain; neutral when n.(P(j) - P(1)) = 0 for every "
                               "polarization (and strain) F allows, else charged; any: the two states have the same "
                               "strain, and the walls of the zone of P(j) - P(1) are the neutral ones; none: no "
                               "compatible wall. Over the " +
                                   std::to_string(w.pairs) +
                                   " pairs of different ferroelastic states: " + std::to_string(w.w) + " W and " +
                                   std::to_string(w.s) + " S walls, " + std::to_string(w.none) + " pairs without one.",
                               docs_.link("physics", "permissible-domain-walls", 1), "definitions"),
                    {"class", "pair", "ferroelastic", "walls"});
        const Family f = d_.family;
        for (std::size_t c = 0; c < a_.pairs.size(); ++c) {
            const FerroicPair& p = a_.pairs[c];
            // Planes are escaped one at a time inside the callback, because the text around them
            // enters the cell as markup. The two parts are joined with nothing between them.
            const std::string text =
                frontend::wallsText(p, "; ",
                                    [f](const ferroic::Vec3& h) { return escape(ferroic::displayPlane(f, h)); }) +
                frontend::neutralZoneText(p, [f](const ferroic::Vec3& u) { return ferroic::displayDirection(f, u); });
            table.row({std::to_string(c + 2), pair(p.j), p.walls.ferroelastic ? "yes" : "no", text});
        }
    }

    const Tables& t_;
    const Descent& d_;
    const FerroicProperties& a_;
    Notation n_;
    const Docs& docs_;
    // This initialiser and the next read t_, n_ and d_. Members are initialised in the order of
    // declaration, so the names must stay below those members; moved above them, they would read
    // references that are not yet bound.
    const std::string gName_ = gSymbol(t_, n_, d_.g);
    const std::string fName_ = subSymbol(t_, n_, d_.family, d_.famF);
};

// page.html is markup from readDocs and goes in unescaped. The page is written once, so it leads
// back to the International index whichever page the reader came from.
std::string docPage(const MarkdownPage& page, const Docs& docs) {
    std::string s =
        pageStart(page.title, 0, {{"index.html", "Atlas"}, {"", page.title}}, "", Notation::International, docs);
    s += "<article class=\"doc\">\n" + page.html + "</article>\n";
    return s + pageEnd();
}

// The raw string begins with its comment right after the opening parenthesis: a line break there
// would make the marker check below fail. The class names, such as end for the rows of the cosets,
// are written by the page functions and have to be changed together with them.
constexpr std::string_view kStyle = R"(/* orvantis atlas */
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; font-size: 15px; color: #1a1a1a;
       margin: 0; background: #fafafa; }
nav { background: #24344d; color: #dfe6f0; padding: 8px 16px; font-size: 14px; }
nav a { color: #ffffff; }
nav .sep { color: #9fb0c8; }
nav .right { float: right; }
main { max-width: 1200px; margin: 0 auto; padding: 8px 20px 24px; background: #ffffff; }
footer { max-width: 1200px; margin: 0 auto; padding: 8px 20px; color: #777777; font-size: 12px; }
h1 { font-size: 24px; margin: 14px 0 6px; }
h2 { font-size: 18px; margin: 22px 0 4px; border-bottom: 1px solid #d8dde6; }
.aside { color: #666666; font-weight: normal; font-size: 80%; }
p.def { color: #444444; font-size: 13px; margin: 2px 0 8px; max-width: 60em; }
p.facts { margin: 4px 0 10px; }
.figures { display: flex; flex-wrap: wrap; gap: 10px; }
.figures svg { border: 1px solid #e2e2e2; background: #ffffff; }
table { border-collapse: collapse; font-size: 13px; }
th, td { border: 1px solid #cfd5de; padding: 3px 7px; text-align: left; vertical-align: top; }
th { background: #eef1f6; }
tr.end td { border-bottom: 2px solid #6b7a90; }
.cards { display: flex; flex-wrap: wrap; gap: 10px; }
a.card { display: flex; flex-direction: column; align-items: center; width: 150px; padding: 6px;
         border: 1px solid #d8dde6; border-radius: 4px; text-decoration: none; color: #1a1a1a; background: #ffffff; }
a.card:hover { border-color: #1f5fbf; }
a.card svg { width: 136px; height: 136px; }
a.card .name { font-weight: bold; font-size: 16px; }
a.card .meta { font-size: 11px; color: #666666; }
article.doc table { margin: 6px 0; }
article.doc pre { background: #f3f3f3; padding: 6px; overflow-x: auto; }
@media print {
  nav, footer { display: none; }
  main { max-width: none; padding: 0; }
  .figures svg { border: none; }
  section { break-inside: avoid-page; }
}
)";
static_assert(kStyle.starts_with(kAtlasMarker), "an atlas is known by the first line of its style sheet");

}  // namespace

// Writes everything through site: style sheet, folders, reference pages, index pages, then the
// groups one by one and the magnetic pages. The analyses do not depend on the notation, so each
// descent is analysed once and laid out twice.
AtlasReport writeAtlas(const Tables& t, const std::string& dir) {
    AtlasFolder site(dir);
    // The style sheet first: it marks the folder as an atlas, also when the run is cut short.
    site.write(kAtlasStyleSheet, kStyle);
    site.makeFolder("groups");
    site.makeFolder("descents");
    site.makeFolder("magnetic");
    const Docs docs = readDocs();
    // Made once for the whole run: the calls of analyse share it, and it gives the species table
    // that the group pages read.
    const AnalysisContext context(t);
    for (const auto& [name, page] : docs.pages) site.write(name + ".html", docPage(page, docs));
    for (Notation n : {Notation::International, Notation::Schoenflies})
        site.write(n == Notation::International ? "index.html" : "index-s.html", indexPage(t, n, docs));
    for (int gi = 1; gi <= kPointGroups; ++gi) {
        const PointGroupNo g{gi};
        // Holds the analyses of one group at a time and is destroyed with the loop pass. It has to
        // be complete before groupPage, which shows the subgroups in one table.
        std::vector<DescentAnalysis> descents;
        descents.reserve(static_cast<std::size_t>(t.listCount(g)));
        for (int k = 1; k <= t.listCount(g); ++k) descents.push_back(analyse(context, g, ListPosition{k}));
        for (Notation n : {Notation::International, Notation::Schoenflies}) {
            site.write("groups/" + groupFile(g, n), groupPage(t, g, descents, context.species(), n, docs));
            for (const DescentAnalysis& x : descents)
                site.write("descents/" + descentFile(g, x.descent.f, n), DescentPage(t, x, n, docs).html());
        }
    }
    // The magnetic pages go out through the same site by way of this callback, so site.files() has
    // to be read after this call and not before.
    writeMagneticAtlas(t, docs,
                       [&](const std::string& relative, std::string_view content) { site.write(relative, content); });
    return AtlasReport{site.files()};
}

}  // namespace orv::catalogue
