// Option 5: the twin law of one representative pair {S(1),S(j)} of every class of domain pairs
// but the trivial one.
#include "output/pager.hpp"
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

// Every representative pair with its two rows. On the screen a pair takes five lines, the
// last two empty, and the screen is paged after the pair's rows when the counter has reached
// 15, with one empty line before the prompt; on the printer the page is ended after a pair
// when the counter has reached 59.
void writePairs(Pager& p, const Report& r) {
    const bool printer = p.onPrinter();
    const std::vector<TwinLaw>& laws = r.d.twinLaws;
    for (std::size_t x = 0; x < laws.size(); ++x) {
        const bool more = x + 1 < laws.size();
        p.text(printer ? " {S(1)  S(" : "  {S(1)  S(");
        p.num(laws[x].j.value(), 2);
        p.text(printer ? ")}  " : ")} ");
        writeRows(p, r, laws[x]);
        if (printer) {
            p.blank(2);
            p.lines += 5;
            if (p.lines >= 59 && more) p.newPage();
            continue;
        }
        p.lines += 3;
        if (p.lines >= 15 && more) {
            p.blank();
            p.newPage();
        } else {
            p.blank(2);
            p.lines += 2;
        }
    }
}

}  // namespace

void repTwinReportScreen(const Report& r) {
    clearScreen();
    clearScreen();
    ScreenPager s;
    writeHeader(s, r);
    s.lines = 19;
    writePairs(s, r);
    s.blank();
    s.text("Press enter to continue: ");
    waitForEnter();
}

PrinterPages repTwinReportPages(const Report& r) {
    PrinterPager p;
    // The whole report is one block, and the screen is cleared each time it is printed.
    p.beginBlock(MessageForm::A, true);
    p.blank();
    writeHeader(p, r);
    p.lines = 19;
    writePairs(p, r);
    p.newPage();
    p.endBlock();
    return std::move(p).take();
}

void repTwinReportPrinter(const Report& r) {
    clearScreen();
    print(repTwinReportPages(r));
}

}  // namespace orv::output
