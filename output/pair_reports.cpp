// Options 6 and 7: the twin law of one domain pair, {S(1),gS(1)} for a chosen element g, or
// {S(i),S(j)} for chosen i and j, on one screen and one printer page.
#include "output/pager.hpp"
#include "output/printing.hpp"
#include "output/reports.hpp"
#include "output/twin_law_rows.hpp"

namespace orv::output {

namespace {

// The line count with which the printer forms of options 6 and 7 finish their page: 17 lines
// up to the empty line after the rule, then the J row, an empty line and the K row.
constexpr std::int16_t kPairReportLines = 17 + 3;

// Lines 1 to 20 of option 6's report. The printer form has one blank before "g=" in line 5
// and its own spacing of the column headers (lines 14 and 15).
void writeGPairReport(Writer& w, const Report& r, PositionInG chosen, const TwinLaw& law, bool printer) {
    const int j = law.j.value();
    auto oneJ = [&] {
        w.text("(1,");
        w.num(j, 2);
        w.text(")");
    };
    w.blank();
    w.line("                        Twin Laws");
    w.blank();
    w.text("  G= ");
    w.line(r.gSymbol());
    w.text("  F= ");
    w.text(r.fSymbol());
    w.text(printer ? " g= " : "  g= ");
    w.line(r.elementAt(chosen));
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
    w.text("  {S(1) S(");
    w.num(j, 2);
    w.text(")}  ");
    writeJColumns(w, r, law);
    w.blank();
    w.text("                ");
    writeKColumns(w, r, law, r.t.element(r.d.g, law.carrying));
}

// Lines 1 to 19 of option 7's report; the printer's line 6 has one blank before "we give".
void writePairReport(Writer& w, const Report& r, const TwinLaw& law, bool printer) {
    const int i = law.i.value();
    const int j = law.j.value();
    auto ij = [&] {
        w.num(i, 2);
        w.text(",");
        w.num(j, 2);
    };
    // "{S( i),S( j)}" with the two indices in fields of width 2.
    auto pair = [&] {
        w.text("{S(");
        w.num(i, 2);
        w.text("),S(");
        w.num(j, 2);
        w.text(")}");
    };
    w.line("                        Twin Laws");
    w.blank();
    writeGAndFLines(w, r, "  ");
    w.blank();
    w.text("      For the domain pair {S(i),S(j)}=");
    pair();
    w.line(printer ? " we give" : "  we give");
    w.blank();
    w.text("       The symmetry group of the domain pair ");
    pair();
    w.line(":");
    w.text("                 J(");
    ij();
    w.text(") = F(");
    ij();
    w.text(") + g(");
    ij();
    w.text(")*F(");
    ij();
    w.line(")");
    w.text("       The twinning group of the domain pair ");
    pair();
    w.line(":");
    w.text("                 K(");
    ij();
    w.text(") = < F(");
    w.num(i, 2);
    w.text("), g(");
    ij();
    w.line(") >");
    w.blank();
    w.text("  Domain pair   J(");
    ij();
    w.text(")        F(");
    ij();
    w.text(")        g(");
    ij();
    w.line(")*");
    w.text("  {S(i),S(j)}   K(");
    ij();
    w.text(")        F(");
    w.num(i, 2);
    w.text(")           g(");
    ij();
    w.line(")");
    w.line("--------------------------------------------------------------------");
    w.blank();
    w.text("  ");
    pair();
    w.text(" ");
    writeJColumns(w, r, law);
    w.blank();
    w.text("                ");
    writeKColumns(w, r, law, r.t.element(r.d.g, law.carrying));
}

}  // namespace

void gPairTwinReportScreen(const Report& r, PositionInG chosen, const TwinLaw& law) {
    clearScreen();
    Writer& s = screen();
    writeGPairReport(s, r, chosen, law, false);
    s.blank();
    s.text("Press enter to continue: ");
    waitForEnter();
}

PrinterPages gPairTwinReportPages(const Report& r, PositionInG chosen, const TwinLaw& law) {
    PrinterPager p;
    p.beginBlock(MessageForm::B);
    writeGPairReport(p, r, chosen, law, true);
    p.lines = kPairReportLines;
    p.newPage();
    p.endBlock();
    return std::move(p).take();
}

void gPairTwinReportPrinter(const Report& r, PositionInG chosen, const TwinLaw& law) {
    clearScreen();
    screen().blank();
    screen().line(" printing...");
    print(gPairTwinReportPages(r, chosen, law));
    screen().end();
}

void pairTwinReportScreen(const Report& r, const TwinLaw& law) {
    clearScreen();
    clearScreen();
    Writer& s = screen();
    writePairReport(s, r, law, false);
    s.blank();
    s.line("Press enter to continue: ");
    waitForEnter();
    clearScreen();
}

PrinterPages pairTwinReportPages(const Report& r, const TwinLaw& law) {
    PrinterPager p;
    p.beginBlock(MessageForm::B);
    p.blank();
    writePairReport(p, r, law, true);
    p.lines = kPairReportLines;
    p.newPage();
    p.endBlock();
    return std::move(p).take();
}

void pairTwinReportPrinter(const Report& r, const TwinLaw& law) {
    clearScreen();
    print(pairTwinReportPages(r, law));
}

}  // namespace orv::output
