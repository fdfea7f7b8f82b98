// The domain states S(i) = g(i)·S(1), their stabilisers F(i) = g(i)·F·g(i)⁻¹, and the listing.
#include "analysis/domain_states.hpp"
#include "analysis/report_header.hpp"

#include <string>

#include "output/printing.hpp"
#include "output/writer.hpp"
#include "platform/fatal.hpp"

namespace orv {

// Entries are used from 1; stateRep[i] is the first element of coset i.
Table1<std::int16_t, kMaxStates> stateRep{};
// Row i holds the elements of F(i), in the order of the elements of F they are conjugated from,
// which need not be the order of any subgroup list.
StateTable stabTable{};
Table1<std::int16_t, kMaxStates> stabSub{};
// Number of entries filled in stabSub, and also the index at which the next identified subgroup is
// stored.
std::int16_t stabCount = 0;
Table1<std::int16_t, kMaxFamilySubgroups> candidateSub{};

namespace {

std::int16_t product(std::int16_t x, std::int16_t y) { return tables.mulTable[fam()][x][y]; }
std::int16_t inverse(std::int16_t x) { return tables.invTable[fam()][x]; }
std::int16_t elementOfF(int k) { return tables.elSub[fam()][famF()][k]; }

}  // namespace

// Finds the subgroup in G's list whose elements are those of row i of stabTable, and appends its
// number to stabSub. The result goes to the next free entry, not to entry i, so the calls must run
// through i = 2, 3, ... in order, after entry 1 is set. The first match in G's list wins; with
// none the program stops.
void identifyStabiliser(std::int16_t i) {
    const std::int16_t g = selection.groupG;
    const std::int16_t f = fam();
    const std::int16_t order = tables.subSize[f][famF()];

    // Conjugation preserves the order of a group, so only subgroups as large as F can match.
    candidateSub.fill(0);
    int m = 0;
    for (int k = 1; k <= tables.numSub[g]; ++k) {
        std::int16_t sub = tables.subGroup[g][k];
        if (tables.subSize[f][sub] == order) candidateSub[++m] = sub;
    }

    for (int t = 1; t <= m; ++t) {
        const auto& list = tables.elSub[f][candidateSub[t]];
        bool matches = true;
        // Each element of row i is looked up in the candidate's list, whatever its place there.
        // One direction is enough: both sets have the same number of elements, so containment
        // means equality. The first element not found ends the comparison.
        for (int u = 1; u <= order && matches; ++u) {
            bool found = false;
            for (int v = 1; v <= order; ++v) {
                if (list[v] == stabTable[i][u]) {
                    found = true;
                    break;
                }
            }
            matches = found;
        }
        if (matches) {
            ++stabCount;
            stabSub[stabCount] = candidateSub[t];
            return;
        }
    }

    // The data should list every conjugate of F among the subgroups of G; a 0 here would be
    // read later as a subgroup number.
    std::string elements;
    for (int u = 1; u <= order; ++u) {
        if (u > 1) elements += ", ";
        // Trailing blanks of the symbol are dropped so that the commas in the message follow the
        // symbols directly.
        std::string_view sym = elementSymbol(stabTable[i][u]);
        while (!sym.empty() && sym.back() == ' ') sym.remove_suffix(1);
        elements += sym;
    }
    const std::string n = std::to_string(i);
    platform::fatal(platform::kExitRangeError,
                    "error 201: the point group F(" + n + ") = {" + elements + "} of domain state S(" + n +
                        ") is not in the data: they list no subgroup of G equal to it");
}

// Fills the representatives, the stabilisers' elements and their subgroup numbers from the coset
// table. It reads stateCount and cosetTable, so computeCosets must have run for the same G and F.
void computeDomainStates() {
    stabSub.fill(0);
    // The representative of state 1 is F_1, an element of F, and conjugating F by its own element
    // gives F again. Its number is therefore known without a search, and the search below starts
    // at state 2.
    stabSub[1] = famF();
    stabCount = 1;

    const int n = stateCount;
    const int order = tables.subSize[fam()][famF()];
    for (int i = 1; i <= n; ++i) stateRep[i] = cosetTable[i][1];
    for (int i = 1; i <= n; ++i) {
        for (int k = 1; k <= order; ++k) {
            // The conjugate is built in two steps, g(i)·F_k and then times the inverse of g(i);
            // the order matters because the group need not be commutative.
            std::int16_t t = product(stateRep[i], elementOfF(k));
            stabTable[i][k] = product(t, inverse(stateRep[i]));
        }
    }
    for (int i = 2; i <= n; ++i) identifyStabiliser(static_cast<std::int16_t>(i));
}

namespace {

constexpr std::string_view kColumnHeadings[3] = {
    "                               Coset                 Domain State",
    " Index  Domain State      Representative             Point Group",
    "   i        S(i)                g(i)                     F(i)",
};
constexpr std::string_view kRule =
    "---------------------------------------------------------------------------";  // 75 dashes

void writeHeaderBody(output::Writer& w) {
    w.blank();
    writeGAndFLines(w, "");
    w.blank();
    for (std::string_view heading : kColumnHeadings) w.line(heading);
    w.line(kRule);
    w.blank();
}

// The first row is fixed text, with the identity written as 1 or C1 by the chosen notation, both
// ending in the same column.
void writeFirstState(output::Writer& w) {
    w.text(selection.notation == 1 ? "   1       S( 1)        =      1           S(1)       F( 1)= "
                                   : "   1       S( 1)        =     C1           S(1)       F( 1)= ");
    w.line(fSymbol());
}

void writeState(output::Writer& w, int j) {
    w.text("  ");
    w.num(j, 2);
    w.text("       S(");
    w.num(j, 2);
    w.text(")");
    w.text("        =");
    w.text("      ");
    w.text(elementSymbol(stateRep[j]));
    w.text("S(1)       F(");
    w.num(j, 2);
    w.text(")= ");
    w.line(subgroupSymbol(stabSub[j]));
}

}  // namespace

// With show other than 1 the states are still computed, because the tables are shared, but no
// listing is written.
void stateReportScreen(std::int16_t show) {
    output::clearScreen();
    output::Writer& s = output::screen();
    if (show != 1) {
        computeDomainStates();
        s.end();
        return;
    }
    s.blank();
    s.line("    Index i and Point Group Symmetry F(i) of Domain States S(i)");
    writeHeaderBody(s);
    std::int16_t counter = 11;
    computeDomainStates();
    const int n = stateCount;
    writeFirstState(s);
    counter += 1;
    for (int j = 2; j <= n; ++j) {
        writeState(s, j);
        counter += 1;
        // The count starts at 11 and is 12 after the first state, so it reaches 20 after S(9). No
        // break comes after the last state, since the closing prompt already pauses there.
        if (counter >= 20 && j != n) {
            s.blank();
            output::screenPageBreak(counter, output::kContinueListing);
        }
    }
    s.blank();
    s.line("Press enter to continue: ");
    output::waitForEnter();
    output::clearScreen();
    s.end();
}

void stateReportPrinter() {
    output::clearScreen();
    output::Writer& p = output::printout();
    output::runPrinterBlock(output::MessageForm::A, [&] {
        p.line("  Index i and Point Group Symmetry F(i) of Domain States S(i)");
        writeHeaderBody(p);
    });
    // The counter starts at the ten header lines printed, so that every page has 66 lines.
    std::int16_t counter = 10;
    computeDomainStates();
    const int n = stateCount;
    writeFirstState(p);
    counter += 1;
    for (int j = 2; j <= n; ++j) {
        writeState(p, j);
        counter += 1;
        // The last state is left out because the call after the loop finishes its page; without
        // the test that page could be finished twice.
        if (counter >= 59 && j != n) output::finishPrinterPage(counter);
    }
    output::finishPrinterPage(counter);
}

}  // namespace orv
