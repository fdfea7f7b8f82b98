/*
 * Lets the user pick an element g of G outside F, then reports the twin law of the domain pair
 * formed by S(1) and its image under g, on the screen or the printer. The choice is kept in the
 * globals below, so chooseGElement must run before either report. Each report first derives the
 * image state and computes the twin law afresh, then passes through one shared writer whose flag
 * selects the spacing.
 */
#include "analysis/g_pair_twin_law.hpp"

#include "analysis/permutations.hpp"
#include "output/number_line.hpp"
#include "output/printing.hpp"
#include "output/writer.hpp"
#include "tables/tables.hpp"

namespace orv {

std::int16_t gListCount = 0;
// Holds positions in G's element list, not element numbers, in entries 1 to gListCount; 48 is the
// largest order of a crystallographic point group.
Table1<std::int16_t, 48> gListPos{};
// Index into gListPos, not an element number; it stays 0 until a valid choice is made.
std::int16_t gChoice = 0;
std::int16_t gImageState = 0;

namespace {

bool inF(std::int16_t x) {
    const std::int16_t f = fam();
    const std::int16_t k = famF();
    for (int a = 1; a <= tables.subSize[f][k]; ++a) {
        if (tables.elSub[f][k][a] == x) return true;
    }
    return false;
}

// The element number of the chosen g.
std::int16_t chosenElement() { return tables.pgNum[selection.groupG][gListPos[gChoice]]; }

// The pair {S(1),gS(1)} of the chosen g, and its twin law.
void findPairAndCompute() {
    // The permutation table is indexed by position in G, which is why the list stores positions;
    // its column 1 gives the image of S(1).
    gImageState = permTable[gListPos[gChoice]][1];
    computePairTwinLaw(1, gImageState);
}

// Lines 1 to 20 of the report. The printer form has one blank before "g=" in line 5 and its
// own spacing of the column headers (lines 14 and 15); `afterRule` is called after the empty
// line that follows the rule.
template <typename AfterRule>
void writeGPairReport(output::Writer& w, bool printer, AfterRule afterRule) {
    const std::int16_t j = gImageState;
    auto oneJ = [&] {
        w.text("(1,");
        w.num(j, 2);
        w.text(")");
    };
    w.blank();
    w.line("                        Twin Laws");
    w.blank();
    w.text("  G= ");
    w.line(groupSymbol());
    w.text("  F= ");
    w.text(fSymbol());
    w.text(printer ? " g= " : "  g= ");
    w.line(elementSymbol(chosenElement()));
    w.blank();
    w.text("  For the domain pair {S(1),gS(1)}={S(1),S(");
    w.num(j, 2);
    w.line(")} we give");
    w.blank();
    w.text("       The symmetry group of the domain pair {S(1),S(");
    w.num(j, 2);
    w.line(")}:");
    w.text("                 J");
    oneJ();
    w.text(" = F");
    oneJ();
    w.text(" + g");
    oneJ();
    w.text("*F");
    oneJ();
    w.end();
    w.text("       The twinning group of the domain pair {S(1),S(");
    w.num(j, 2);
    w.line(")}:");
    w.text("                 K");
    oneJ();
    w.text(" = < F(1), g");
    oneJ();
    w.line(" >");
    w.blank();
    w.text("  Domain pair   J");
    oneJ();
    w.text(printer ? "          F" : "         F");
    oneJ();
    w.text(printer ? "        g" : "         g");
    oneJ();
    w.line("*");
    w.text("  {S(1),gS(1)}  K");
    oneJ();
    w.text(printer ? "          F(1)           g" : "         F(1)            g");
    oneJ();
    w.end();
    w.line("--------------------------------------------------------------------");
    w.blank();
    // Seventeen lines have been written by now, the figure the printer form sets its counter to.
    afterRule();
    w.text("  {S(1) S(");
    w.num(j, 2);
    w.text(")}  ");
    writeJColumns(w, pairTwinLawRows(famF()));
    w.blank();
    w.text("                ");
    writeKColumns(w, pairTwinLawRows(famF()));
}

}  // namespace

// Lists the elements of G outside F and asks until a listed number is entered. G needs at least
// one such element, since an empty list accepts no number.
void chooseGElement() {
    output::Writer& s = output::screen();
    const std::int16_t g = selection.groupG;
    for (;;) {
        // A rejected entry redraws the whole list, so the count must restart or the entries would
        // be appended again.
        gListCount = 0;
        output::clearScreen();
        s.blank();
        s.line(" Choose g of {S(1),gS(1)}");
        s.blank();
        // The three heading lines count towards the page, so the first break comes after twenty
        // elements, when the counter reaches 23.
        std::int16_t counter = 3;
        for (std::int16_t e = 1; e <= tables.pgSize[g]; ++e) {
            const std::int16_t x = tables.pgNum[g][e];
            if (inF(x)) continue;
            s.text(" ");
            s.num(gListCount + 1, 2);
            s.text(") ");
            s.line(elementSymbol(x));
            ++gListCount;
            gListPos[gListCount] = e;
            ++counter;
            if (counter >= 23) {
                s.blank();
                output::screenPageBreak(counter, output::kContinueListingIndented);
            }
        }
        s.blank();
        s.text(" Please choose g and press enter: ");
        const std::int64_t choice = readNumberLine();
        // The range is checked on the 64-bit value, before narrowing; 65537 cast to 16 bits first
        // would pass as 1.
        if (choice < 1 || choice > gListCount) continue;
        gChoice = static_cast<std::int16_t>(choice);
        return;
    }
}

void gPairTwinReportScreen(std::int16_t /*show: option 6 always writes*/) {
    findPairAndCompute();
    output::clearScreen();
    output::Writer& s = output::screen();
    writeGPairReport(s, false, [] {});
    s.blank();
    s.text("Press enter to continue: ");
    output::waitForEnter();
}

void gPairTwinReportPrinter() {
    findPairAndCompute();
    output::clearScreen();
    output::screen().blank();
    output::screen().line(" printing...");
    output::runPrinterBlock(output::MessageForm::B, [] {
        output::Writer& p = output::printout();
        std::int16_t counter = 0;
        writeGPairReport(p, true, [&] { counter = 17; });
        // With the 17 lines up to the rule's empty line this makes 20, the length handed to the
        // page end.
        counter += 3;  // the J row, the empty line and the K row
        output::finishPrinterPage(counter);
    });
    output::screen().end();
}

}  // namespace orv
