// Option 5: the twin law of one representative pair {S(1),S(j)} of every class of domain pairs
// but the trivial one.
#include "output/printing.hpp"
#include "output/reports.hpp"
#include "output/twin_law_rows.hpp"

namespace orv::output {

namespace {

constexpr std::string_view kSixteenBlanks = "                ";

// The eighteen header lines, the same on the screen and on the printer.
void writeHeader(Writer& w, const Report& r) {
    w.line("                        Twin Laws");
    w.blank();
    writeGAndFLines(w, r, "  ");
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

// The J row after its first 16 characters, then the empty line and the K row, whose element
// is the representative g(j) of S(j).
void writeRows(Writer& w, const Report& r, const TwinLaw& law) {
    writeJColumns(w, r, law);
    w.blank();
    w.text(kSixteenBlanks);
    writeKColumns(w, r, law, r.d.rep(law.j));
}

}  // namespace

void repTwinReportScreen(const Report& r) {
    clearScreen();
    clearScreen();
    Writer& s = screen();
    writeHeader(s, r);
    std::int16_t counter = 19;
    const std::vector<TwinLaw>& laws = r.d.twinLaws;
    for (std::size_t x = 0; x < laws.size(); ++x) {
        s.text("  {S(1)  S(");
        s.num(laws[x].j.value(), 2);
        s.text(")} ");
        writeRows(s, r, laws[x]);
        counter += 3;
        if (counter >= 15 && x + 1 < laws.size()) {
            s.blank();
            screenPageBreak(counter, kContinueListing);
        } else {
            s.blank(2);
            counter += 2;
        }
    }
    s.blank();
    s.text("Press enter to continue: ");
    waitForEnter();
}

void repTwinReportPrinter(const Report& r) {
    clearScreen();
    runPrinterBlock(MessageForm::A, [&r] {
        Writer& p = printout();
        clearScreen();
        p.blank();
        writeHeader(p, r);
        std::int16_t counter = 19;

        const std::vector<TwinLaw>& laws = r.d.twinLaws;
        for (std::size_t x = 0; x < laws.size(); ++x) {
            p.text(" {S(1)  S(");
            p.num(laws[x].j.value(), 2);
            p.text(")}  ");
            writeRows(p, r, laws[x]);
            p.blank(2);
            counter += 5;
            if (counter >= 59 && x + 1 < laws.size()) finishPrinterPage(counter);
        }
        finishPrinterPage(counter);
    });
}

}  // namespace orv::output
