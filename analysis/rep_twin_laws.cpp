/*
 * Picks one domain pair {S(1),S(j)} for each class, computes its twin law and prints the laws as a
 * paged table on screen or printer. Results pass through global arrays indexed by class number x,
 * from 1 to repCount, with repState giving the state j. The classes must be found first, then the
 * symmetry groups, then the twinning groups; the row writer only reads what these steps left.
 * stateCount and cosetMarker have to be set beforehand.
 */
#include "analysis/rep_twin_laws.hpp"
#include "analysis/report_header.hpp"

#include <string_view>

#include "analysis/twin_law_rows.hpp"
#include "output/printing.hpp"
#include "output/writer.hpp"

namespace orv {

std::int16_t repCount = 0;
Table1<std::int16_t, 50> repState{};

namespace {

// As wide as the pair label, so that the K row lines up under the J row: 11 + 2 + 3 characters on
// the screen, 10 + 2 + 4 on the printer.
constexpr std::string_view kSixteenBlanks = "                ";

// The eighteen header lines, the same on the screen and on the printer.
void writeHeader(output::Writer& w) {
    w.line("                        Twin Laws");
    w.blank();
    writeGAndFLines(w, "  ");
    w.blank();
    w.line("      For a representative domain pair {S(1),S(j)} of each class");
    w.line("  of domain pairs, we give ");
    w.blank();
    w.line("       The symmetry group of the domain pair {S(1),S(j)}:");
    w.line("                 J(1,j) = F(1,j) + g(1,j)*F(1,j)");
    w.line("       The twinning group of the domain pair {S(1),S(j)}:");
    w.line("                 K(1,j) = < F(1), g(1,j) >");
    w.blank();
    w.line("Representative");
    w.line("  Domain pair   J(1,j)          F(1,j)          g(1,j)*");
    w.line("  {S(1),S(j)}   K(1,j)          F(1)            g(1,j)");
    w.line("--------------------------------------------------------------------");
    w.blank();
}

// The J row after its first 16 characters, then the empty line and the K row, of
// representative x.
void writeRows(output::Writer& w, std::int16_t x) {
    TwinLawRows rows;
    rows.transPos = repTransPos[x];
    rows.jIsG = repJIsG[x];
    // repJSub is a position in G's subgroup list and needs this lookup, made only when a symmetry
    // group was computed and is not G itself.
    if (repTransPos[x] != 0 && !repJIsG[x]) rows.jSub = tables.subGroup[selection.groupG][repJSub[x]];
    rows.fijSub = repFijSub[x];
    rows.kIsG = repKIsG[x];
    rows.kSub = repKSub[x];
    rows.fiSub = famF();
    rows.gElement = stateRep[repState[x]];
    writeJColumns(w, rows);
    w.blank();
    w.text(kSixteenBlanks);
    writeKColumns(w, rows);
}

// The computation up to the twinning groups: the classes, then F(1,j), g(1,j)* and J(1,j) of
// every representative pair.
void computeUpToSymmetryGroups() {
    for (std::int16_t x = 1; x <= repCount; ++x) {
        const std::int16_t j = repState[x];
        repStabIntersection(x, j);
        repExchangingElement(x, j);
        // Must follow repExchangingElement for the same x; a zero repTransPos skips the symmetry
        // group.
        if (repTransPos[x] != 0) repSymmetryGroup(x, j);
    }
}

void computeTwinningGroups() {
    for (std::int16_t x = 1; x <= repCount; ++x) repTwinningGroup(x, repState[x]);
}

void clearTwinningGroups() {
    // Clears the whole table, not just up to repCount, because an earlier run may have had more
    // classes.
    for (std::size_t x = 1; x < repKSub.size(); ++x) repKSub[x] = 0;
}

}  // namespace

void findPairClasses() {
    repCount = 0;
    for (std::int16_t j = 2; j <= stateCount; ++j) {
        // State j has its marker at j - 1, and S(1) is skipped as the reference. Markers 1, 0, 2
        // at positions 1 to 3 select states 2 and 4.
        if (cosetMarker[j - 1] == 1 || cosetMarker[j - 1] == 2) {
            ++repCount;
            repState[repCount] = j;
        }
    }
}

void computeRepTwinLaws() {
    clearTwinningGroups();
    findPairClasses();
    computeUpToSymmetryGroups();
    computeTwinningGroups();
}

void repTwinReportScreen(std::int16_t show) {
    clearTwinningGroups();
    output::clearScreen();
    findPairClasses();
    computeUpToSymmetryGroups();
    computeTwinningGroups();
    // Any other value of show leaves the results in the global arrays without listing them.
    if (show != 1) return;

    output::Writer& s = output::screen();
    output::clearScreen();
    writeHeader(s);
    std::int16_t counter = 19;
    for (std::int16_t x = 1; x <= repCount; ++x) {
        s.text("  {S(1)  S(");
        s.num(repState[x], 2);
        s.text(")} ");
        writeRows(s, x);
        counter += 3;
        // The count starts at 19, so the first pair already brings it to 22 and breaks the page if
        // another follows. The last pair goes to the other branch, as the closing prompt does the
        // waiting.
        if (counter >= 15 && x < repCount) {
            s.blank();
            output::screenPageBreak(counter, output::kContinueListing);
        } else {
            s.blank(2);
            counter += 2;
        }
    }
    s.blank();
    s.text("Press enter to continue: ");
    output::waitForEnter();
}

void repTwinReportPrinter() {
    clearTwinningGroups();
    output::clearScreen();
    findPairClasses();
    computeUpToSymmetryGroups();

    output::runCheckedPrinterBlock(output::MessageForm::A, [](output::PrinterBlock& block) {
        output::Writer& p = output::printout();
        output::clearScreen();
        p.blank();
        writeHeader(p);
        std::int16_t counter = 19;
        // Returning here skips the twinning groups, so repKSub keeps the zeros set at the start.
        if (block.failed()) return false;

        computeTwinningGroups();
        for (std::int16_t x = 1; x <= repCount; ++x) {
            p.text(" {S(1)  S(");
            p.num(repState[x], 2);
            p.text(")}  ");
            writeRows(p, x);
            p.blank(2);
            counter += 5;
            // Each pair takes five lines, so the first page closes after eight pairs (19 + 40 =
            // 59). The last pair is excluded because the call after the loop finishes its page.
            if (counter >= 59 && x < repCount) output::finishPrinterPage(counter);
        }
        output::finishPrinterPage(counter);
        return true;
    });
}

}  // namespace orv
