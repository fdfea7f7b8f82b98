// The magnetic pages of the atlas, in its folder magnetic/: the 122 magnetic point groups
// (index.html), a page for each (type-N.html, N its number 1 to 122), the magnetic descents of
// each grey group G1' (grey-G.html) and a page for each descent G1' > F (G-K.html, F at
// position K of G1''s list). Each page is the layout of the analyses' values and stereograms,
// with its Schoenflies counterpart "-s".
#include <array>

#include "analysis/crystal_directions.hpp"
#include "analysis/magnetic_analysis.hpp"
#include "analysis/magnetic_point_groups.hpp"
#include "catalogue/atlas_frame.hpp"
#include "drawing/stereogram.hpp"
#include "frontend/ferroic_text.hpp"
#include "frontend/magnetic_selection.hpp"

namespace orv::catalogue {

namespace {

using namespace page;
using ferroic::Distinction;

// The functions for file names serve both the links and the writing of the pages, so a link and
// its target can't differ. The suffix keeps the two notations apart.
std::string typeFile(const MagneticType& m, Notation n) {
    return "type-" + std::to_string(m.number) + suffix(n) + ".html";
}
std::string greyFile(PointGroupNo g, Notation n) { return "grey-" + std::to_string(g.value()) + suffix(n) + ".html"; }
// The name joins G's number and F's place in the list of G1': G number 5 and position 12 give
// "5-12.html" in International notation. A change in the order of that list therefore renames
// pages.
std::string descentFile(PointGroupNo g, MagneticListPosition k, Notation n) {
    return std::to_string(g.value()) + "-" + std::to_string(k.value()) + suffix(n) + ".html";
}

// Escapes both the address and the text, so callers pass plain strings; text that is already
// escaped would be escaped twice.
std::string link(const std::string& href, const std::string& text) {
    return "<a href=\"" + escape(href) + "\">" + escape(text) + "</a>";
}

// The result is finished HTML, which callers put into the page as it is.
std::string typeLink(const Tables& t, const MagneticType& m, Notation n) {
    return link(typeFile(m, n), magneticTypeSymbol(t, m, n)) + " <span class=\"aside\">" +
           escape(magneticTypeNumber(m)) + "</span>";
}

// "full (6)": how the states differ in a tensor.
std::string kindOf(const MagneticFerroicTensor& x) {
    return std::string(distinctionName(x.kind)) + " (" + std::to_string(x.states) + ")";
}

// The index i counts from 0, so it belongs to S(i + 1). An empty vector gives a dash; otherwise v
// must have an entry for each state.
std::string vectorText(Family f, const std::vector<ferroic::Vec3>& v, std::size_t i) {
    return v.empty() ? "-" : escape(ferroic::displayDirection(f, v[i]));
}

// The group's symmetry elements and general positions, and `more` after them.
std::string figures(const Tables& t, Family f, MagneticSet group, const std::string& title, Notation n,
                    const std::string& more = {}) {
    // Both stereograms show the same group under the same title. The string in `more` is inserted
    // without escaping, inside the same block, so it must be finished HTML such as statesFigures
    // returns.
    return "<div class=\"figures\">\n" + magneticStereogram(t, f, group, StereogramKind::SymmetryElements, title, n) +
           magneticStereogram(t, f, group, StereogramKind::GeneralPositions, title, n) + more + "</div>\n";
}

// The domain states of a descent, as the point-group pages draw them: the W walls of each
// class that has any with the poles of M (or P), or the poles alone where no class has walls.
std::string statesFigures(const Tables& t, const MagneticDescentAnalysis& a, const std::string& title, Notation n) {
    // Draws one figure for each class that has walls to show. If three classes are tried and two
    // have walls, two figures result and the one with the poles alone is left out.
    std::string s;
    for (const MagneticFerroicPair& p : a.ferroic.pairs) {
        // Passing p.j asks for the drawing of the pair {S(1),S(j)}; the call after the loop leaves
        // it out and so belongs to no single pair.
        const StereogramOptions w = magneticStereogramOptions(a.ferroic, n, p.j);
        if (!w.walls.empty()) s += magneticStatesStereogram(t, a.descent, title, w);
    }
    const StereogramOptions o = magneticStereogramOptions(a.ferroic, n);
    // Reached with s empty only if no class had walls. With no poles either the result is an empty
    // string, and the page shows just the two figures of F.
    if (s.empty() && !o.poles.empty()) s = magneticStatesStereogram(t, a.descent, title, o);
    return s;
}

constexpr std::string_view kDefinitions = "magnetic-point-groups-and-magnetic-ferroic-species";

// Lays out the types twice, as cards sorted by crystal system and as a table of tensor dimensions,
// and then the list of grey groups. The last step of the path at the top has no address because it
// is this page itself.
std::string indexPage(const Tables& t, const std::vector<MagneticPointGroup>& groups, Notation n, const Docs& docs) {
    std::string s = pageStart("The 122 magnetic point groups", 1,
                              {{"../index" + suffix(n) + ".html", "Atlas"}, {"", "Magnetic point groups"}},
                              "index" + suffix(other(n)) + ".html", n, docs);
    s += "<h1>The 122 magnetic point groups</h1>\n<p class=\"def\">" +
         definition(
             "Elements (R, θ): θ = -1 for R combined with time reversal 1'. The 32 ordinary groups, the 32 "
             "grey groups G1' and the 58 black-white groups G(H), numbered N1.N2.N3 as magCIF numbers them; ",
             docs.link("physics", kDefinitions, 1), "definitions") +
         "</p>\n";
    // Each type's symmetry elements small, by the crystal system of its point group.
    for (const auto& [system, range] : kSystems) {
        // The list of groups is gone through once for each system, and the test on the point
        // group's number picks out the cards. Cards keep the order of `groups` within their
        // system.
        s += "<section class=\"system\">\n<h2>" + std::string(system) + "</h2>\n<div class=\"cards\">\n";
        for (const MagneticPointGroup& g : groups) {
            const int point = g.type->pointGroup.value();
            // Both ends of the range belong to the system: for a range 3 to 5, the numbers 3, 4
            // and 5 pass and 2 and 6 are skipped.
            if (point < range.first || point > range.second) continue;
            const std::string name = magneticTypeSymbol(t, *g.type, n);
            s += "<a class=\"card\" href=\"" + escape(typeFile(*g.type, n)) + "\">" +
                 magneticThumbnail(t.family(g.type->pointGroup), g.group.elements, name) + "<span class=\"name\">" +
                 escape(name) + "</span><span class=\"meta\">" + escape(magneticTypeNumber(*g.type)) +
                 "</span><span class=\"meta\">" + std::string(magneticKindName(g.type->kind)) + ", order " +
                 std::to_string(g.order) + "</span></a>\n";
        }
        s += "</div>\n</section>\n";
    }
    {
        // The table writes into s and is closed when the object is destroyed, which is why it
        // stands in a block of its own. If it lived until the return, the page's end would be
        // copied into the result before the table was closed.
        Table table(s, "types", "Types",
                    definition("For each, the dimension of the values of each tensor that the group leaves invariant "
                               "(0: it forbids the property); ",
                               docs.link("physics", "tensors", 1), "the tensors"),
                    {"number", "symbol", "kind", "order", "P", "M", "T", "e", "α", "Q"});
        // The cells follow the headings one for one, with strain under e, the magnetoelectric
        // tensor under α and the piezomagnetic one under Q. Table cells are taken as HTML, so
        // symbols are escaped here or by link.
        for (const MagneticPointGroup& g : groups) {
            const auto dim = [&](MagneticTensor x) { return std::to_string(g.dimension(x)); };
            table.row({escape(magneticTypeNumber(*g.type)),
                       link(typeFile(*g.type, n), magneticTypeSymbol(t, *g.type, n)),
                       std::string(magneticKindName(g.type->kind)), std::to_string(g.order),
                       dim(MagneticTensor::Polarization), dim(MagneticTensor::Magnetization),
                       dim(MagneticTensor::ToroidalMoment), dim(MagneticTensor::Strain),
                       dim(MagneticTensor::Magnetoelectric), dim(MagneticTensor::Piezomagnetic)});
        }
    }
    {
        Table table(s, "grey", "Grey groups G1' and their descents",
                    definition("Every proper subgroup F of G1', ordinary, grey or black-white, with the catalogue's "
                               "orientation of G; ",
                               docs.link("physics", kDefinitions, 1), "definitions"),
                    {"G", "G1'", "descents"});
        // The list of subgroups is made here for its length alone. That count equals the number of
        // pages written for G in one notation, because writeMagneticAtlas goes through the same
        // list.
        for (int gi = 1; gi <= kPointGroups; ++gi) {
            const PointGroupNo g{gi};
            table.row({std::to_string(gi), link(greyFile(g, n), greySymbol(t, g, n)),
                       std::to_string(magneticSubgroups(t, g).size())});
        }
    }
    return s + pageEnd();
}

// Shows one type in the orientation of its point group's own setting. The title is in the page's
// notation and the symbol beside it in the other one, which is also the notation of the page it is
// paired with.
std::string typePage(const Tables& t, const MagneticPointGroup& g, Notation n, const Docs& docs) {
    const MagneticType& m = *g.type;
    const Family f = t.family(m.pointGroup);
    const std::string name = magneticTypeSymbol(t, m, n);
    std::string s = pageStart(name, 1,
                              {{"../index" + suffix(n) + ".html", "Atlas"},
                               {"index" + suffix(n) + ".html", "Magnetic point groups"},
                               {"", name}},
                              typeFile(m, other(n)), n, docs);
    // The link to the point group starts with ../groups/ because this page lies in the folder
    // magnetic/.
    s += "<h1>" + escape(name) + " <span class=\"aside\">(" + escape(magneticTypeSymbol(t, m, other(n))) + ", " +
         escape(magneticTypeNumber(m)) + ")</span></h1>\n<p class=\"facts\">" + std::string(magneticKindName(m.kind)) +
         ", order " + std::to_string(g.order) + ", of the point group " +
         link("../groups/" + groupFile(m.pointGroup, n), gSymbol(t, n, m.pointGroup)) +
         " in its orientation: " + escape(magneticSymbol(t, m.pointGroup, g.group, n)) + "</p>\n" +
         figures(t, f, g.group.elements, name, n);
    {
        Table table(s, "tensors", "Tensors",
                    definition("The dimension of the invariant values of each tensor: ",
                               docs.link("physics", "tensors", 1), "parities and actions"),
                    {"tensor", "dimension"});
        // Goes over kMagneticTensors itself, so a tensor added there gets a row here, whereas the
        // columns of the index page are named one by one.
        for (MagneticTensor x : kMagneticTensors)
            table.row({std::string(magneticTensorName(x)), std::to_string(g.dimension(x))});
    }
    {
        Table table(s, "elements", "Elements",
                    definition("(R, θ) by increasing operation number; magCIF writes the triplet and θ: ",
                               docs.link("notation", "operations-of-the-cubic-family-general-position-of-pm-3m", 1),
                               "the operations"),
                    {"R", "symbol", "θ", "magCIF"});
        // The rows take the order in which the set is iterated; nothing is sorted here, so the
        // order by operation number that the caption promises rests on the set. A grey group has
        // two rows for each R, one with either θ.
        for (MagneticElement x : g.group.elements)
            table.row({std::to_string(x.e.value()), escape(magneticElementSymbol(t, f, x)), std::to_string(x.theta),
                       escape(magCifForm(f, x))});
    }
    return s + pageEnd();
}

// Lists the descents of one grey group. They must all belong to g, because the links join g's
// number to each descent's position.
std::string greyPage(const Tables& t, PointGroupNo g, const std::vector<MagneticDescentAnalysis>& descents, Notation n,
                     const Docs& docs) {
    const std::string name = greySymbol(t, g, n);
    std::string s = pageStart("G1' = " + name, 1,
                              {{"../index" + suffix(n) + ".html", "Atlas"},
                               {"index" + suffix(n) + ".html", "Magnetic point groups"},
                               {"", "G1' = " + name}},
                              greyFile(g, other(n)), n, docs);
    // G1' holds each element of G with θ = 1 and with θ = -1, hence twice the order: a G of order
    // 8 gives 16.
    s += "<h1>G1' = " + escape(name) + " <span class=\"aside\">(" + escape(greySymbol(t, g, other(n))) +
         ")</span></h1>\n<p class=\"facts\">order " + std::to_string(2 * t.order(g)) + ", " +
         counted(static_cast<int>(descents.size()), "proper subgroup") + "; the point group " +
         link("../groups/" + groupFile(g, n), gSymbol(t, n, g)) + "</p>\n";
    {
        Table table(s, "subgroups", "Subgroups F of G1'",
                    definition("In the catalogue's order. Index [G1':F]: the number of domain states. Species: G1' F "
                               "and F's type (F in G's symmetry directions where species of one type are several), "
                               "with its number among the 774 species in this catalogue's own order "
                               "(that of their first descent, not Aizu's nor a published list's); M, P, e: how the "
                               "states differ in magnetization, polarization and strain, with the number of different "
                               "values; ",
                               docs.link("physics", "magnetic-aizu-species", 1), "definitions"),
                    {"#", "F", "kind", "type", "|F|", "[G1':F]", "species", "M", "P", "e"});
        // The number of states is the index of F in G1', so |F| times [G1':F] is the same in all
        // rows. For G of order 8, an F of order 4 has 16 / 4 = 4 states.
        for (const MagneticDescentAnalysis& a : descents) {
            const MagneticDescent& d = a.descent;
            const MagneticFerroicProperties& p = a.ferroic;
            // The position comes from the analysis and not from a counter of the rows, which keeps
            // the number shown, the link and the file name the same.
            table.row({std::to_string(a.position.value()),
                       link(descentFile(g, a.position, n), magneticSymbol(t, g, d.f, n)),
                       std::string(magneticKindName(d.f.kind)), typeLink(t, magneticTypeOf(t, g, d.f), n),
                       std::to_string(d.f.elements.size()), std::to_string(d.stateCount),
                       escape(p.species.symbol) + " <span class=\"aside\">No. " + std::to_string(p.species.number) +
                           "</span>",
                       kindOf(p.tensor(MagneticTensor::Magnetization)), kindOf(p.tensor(MagneticTensor::Polarization)),
                       kindOf(p.tensor(MagneticTensor::Strain))});
        }
    }  // the table is closed before the page ends
    return s + pageEnd();
}

// Shows one descent from F outward: F's figures, the tensors, the domain states and the classes of
// pairs. The analysis holds the values; the notation affects only symbols, links and captions.
std::string descentPage(const Tables& t, const MagneticDescentAnalysis& a, Notation n, const Docs& docs) {
    const MagneticDescent& d = a.descent;
    const MagneticFerroicProperties& p = a.ferroic;
    const Family f = d.family;
    const std::string gName = greySymbol(t, d.g, n), fName = magneticSymbol(t, d.g, d.f, n);
    // Turns a set of elements into the symbol of a subgroup of G1', already escaped, so its result
    // goes into a cell as it is. It serves the stabilisers as well as J and K.
    auto group = [&](MagneticSet s) { return escape(magneticSymbol(t, d.g, magneticSubgroup(t, d.g, s), n)); };
    std::string s = pageStart(gName + " > " + fName, 1,
                              {{"../index" + suffix(n) + ".html", "Atlas"},
                               {"index" + suffix(n) + ".html", "Magnetic point groups"},
                               {greyFile(d.g, n), "G1' = " + gName},
                               {"", "F = " + fName}},
                              descentFile(d.g, a.position, other(n)), n, docs);
    const MagneticType& type = magneticTypeOf(t, d.g, d.f);
    // The sign between the names is written as an entity by hand because only the names pass
    // through escape here.
    s += "<h1>" + escape(gName) + " &gt; " + escape(fName) + "</h1>\n<p class=\"facts\">F of type " +
         typeLink(t, type, n) + ", " + std::string(magneticKindName(d.f.kind)) + ", order " +
         std::to_string(d.f.elements.size()) + "; " + std::to_string(d.stateCount) + " domain states; species " +
         escape(p.species.symbol) + " (No. " + std::to_string(p.species.number) + " in <a href=\"" +
         escape(docs.link("physics", "magnetic-aizu-species", 1)) + "\">this catalogue's own order</a>, not Aizu's" +
         (p.species.aizu ? "" : "; not among Aizu's 773") + ")</p>\n" +
         figures(t, f, d.f.elements, fName, n, statesFigures(t, a, gName + " > " + fName, n));
    {
        Table table(s, "tensors", "Tensors",
                    definition("dim V^F(T), the number of states that differ in T, the kind of the descent and G_T; ",
                               docs.link("physics", "tensors", 1), "definitions"),
                    {"tensor", "dimension", "states", "kind", "G_T"});
        // The stabiliser G_T holds the elements of G1' that leave the tensor's value in S(1)
        // unchanged, so the number of states in a row is the index of G_T in G1'. If G1' has order
        // 16 and G_T order 8, two values occur.
        for (const MagneticFerroicTensor& x : p.tensors)
            table.row({std::string(magneticTensorName(x.tensor)), std::to_string(x.dimension), std::to_string(x.states),
                       std::string(distinctionName(x.kind)), escape(magneticSymbol(t, d.g, x.stabiliser, n))});
    }
    {
        Table table(s, "states", "Domain states",
                    definition("S(i) = g(i) S(1), its stabiliser F(i) = g(i) F g(i)^-1, its magnetization where F "
                               "allows one direction; ",
                               docs.link("physics", "states-pairs-and-twin-laws", 1), "definitions"),
                    {"S(i)", "g(i)", "F(i)", "M", "P"});
        // States count from 1 and the vectors from 0, so S(1) reads entry 0. The index k is used
        // for the vectors alone.
        for (int i = 1; i <= d.stateCount; ++i) {
            const std::size_t k = static_cast<std::size_t>(i - 1);
            table.row({"S(" + std::to_string(i) + ")", escape(magneticElementSymbol(t, f, d.rep(StateNo{i}))),
                       group(d.stabiliserOf(StateNo{i})), vectorText(f, p.magnetization, k),
                       vectorText(f, p.polarization, k)});
        }
    }
    {
        Table table(s, "pairs", "Classes of domain pairs",
                    definition("The representative pair {S(1),S(j)} of each class but the trivial one, the states of "
                               "its class, what tells S(1) and S(j) apart, how they meet, J and K; ",
                               docs.link("physics", "states-pairs-and-twin-laws", 1), "definitions"),
                    {"{S(1),S(j)}", "size", "differs", "walls", "J", "K"});
        // The index x runs over d.classes, p.pairs and d.twinLaws together, so the three must keep
        // the same order. The trivial class is in none of them and gets no row.
        for (std::size_t x = 0; x < d.classes.size(); ++x) {
            const MagneticFerroicPair& pair = p.pairs[x];
            const MagneticTwinLaw& law = d.twinLaws[x];
            const std::string differs = frontend::differsText(pair.differs, kMagneticTensors, ", ", magneticTensorName);
            // The pair is named by its second state, as S(1) is the first in each class. J is
            // replaced by a dash when no element exchanges the two states, and law.J is then not
            // read.
            table.row({"{S(1),S(" + std::to_string(pair.j.value()) + ")}", std::to_string(d.classes[x].size()),
                       differs.empty() ? "-" : escape(differs),
                       escape(frontend::wallsText(pair.walls, "; ",
                                                  [f](const ferroic::Vec3& h) { return ferroic::displayPlane(f, h); })),
                       law.exchanging.e.valid() ? group(law.J) : "-", group(law.K)});
        }
    }
    return s + pageEnd();
}

}  // namespace

// The caller's write receives a path relative to the atlas's root and the finished page, so no
// file is opened here. The context is built once and serves the analyses of all the grey groups.
void writeMagneticAtlas(const Tables& t, const Docs& docs,
                        const std::function<void(const std::string&, std::string_view)>& write) {
    const std::vector<MagneticPointGroup> groups = magneticPointGroups(t);
    const MagneticContext context(t);
    // The index and the pages of the types need no descents, so they are written first, from
    // `groups` alone.
    for (Notation n : {Notation::International, Notation::Schoenflies}) {
        write("magnetic/index" + suffix(n) + ".html", indexPage(t, groups, n, docs));
        for (const MagneticPointGroup& g : groups) write("magnetic/" + typeFile(*g.type, n), typePage(t, g, n, docs));
    }
    for (int gi = 1; gi <= kPointGroups; ++gi) {
        const PointGroupNo g{gi};
        const std::vector<MagneticSubgroup> list = magneticSubgroups(t, g);
        // Holds the analyses of one G at a time and lets them go before the next G. The grey page
        // needs them together, since it has a row for each.
        std::vector<MagneticDescentAnalysis> descents;
        // The number k is a list position and counts from 1, so a list of three subgroups gives
        // the positions 1, 2 and 3.
        for (int k = 1; k <= static_cast<int>(list.size()); ++k) {
            const frontend::MagneticPair pair{g, MagneticListPosition{k}};
            // The result is dereferenced without a test, which relies on the empty selection
            // refusing no pair. A selection with conditions here would have to handle an empty
            // result.
            descents.push_back(*frontend::selectedMagneticAnalysis(context, {}, pair, list));
        }
        // Both notations are laid out from the same analyses, so the costly part is done once for
        // each descent and the values on the two pages agree.
        for (Notation n : {Notation::International, Notation::Schoenflies}) {
            write("magnetic/" + greyFile(g, n), greyPage(t, g, descents, n, docs));
            for (const MagneticDescentAnalysis& a : descents)
                write("magnetic/" + descentFile(g, a.position, n), descentPage(t, a, n, docs));
        }
    }
}

}  // namespace orv::catalogue
