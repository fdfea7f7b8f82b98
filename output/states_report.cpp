// Option 2: every domain state S(i) with its index, coset representative g(i) and point group
// F(i).
#include "output/pager.hpp"
#include "output/printing.hpp"
#include "output/reports.hpp"

namespace orv::output {

namespace {

constexpr std::string_view kColumnHeadings[3] = {
    "                               Coset                 Domain State",
    " Index  Domain State      Representative             Point Group",
    "   i        S(i)                g(i)                     F(i)",
};
constexpr std::string_view kRule = "---------------------------------------------------------------------------";  // 75

void writeHeaderBody(Writer& w, const Report& r) {
    w.blank();
    writeGAndFLines(w, r, "");
    w.blank();
    for (std::string_view heading : kColumnHeadings) w.line(heading);
    w.line(kRule);
    w.blank();
}

// State 1 has a fixed line: its representative is always the identity.
void writeFirstState(Writer& w, const Report& r) {
    w.text(r.notation == Notation::International ? "   1       S( 1)        =      1           S(1)       F( 1)= "
                                                 : "   1       S( 1)        =     C1           S(1)       F( 1)= ");
    w.line(r.fSymbol());
}

void writeState(Writer& w, const Report& r, int j) {
    w.text("  ");
    w.num(j, 2);
    w.text("       S(");
    w.num(j, 2);
    w.text(")");
    w.text("        =");
    w.text("      ");
    w.text(r.element(r.d.rep(StateNo{j})));
    w.text("S(1)       F(");
    w.num(j, 2);
    w.text(")= ");
    w.line(r.subgroup(r.d.stabiliserOf(StateNo{j})));
}

// The states after the first, paging before the next state when the counter has reached
// `limit`: on the screen after an empty line.
void writeLaterStates(Pager& p, const Report& r, std::int16_t limit) {
    const int n = r.d.stateCount;
    for (int j = 2; j <= n; ++j) {
        writeState(p, r, j);
        p.lines += 1;
        if (p.lines >= limit && j != n) {
            if (!p.onPrinter()) p.blank();
            p.newPage();
        }
    }
}

}  // namespace

void stateReportScreen(const Report& r) {
    clearScreen();
    ScreenPager s;
    s.blank();
    s.line("    Index i and Point Group Symmetry F(i) of Domain States S(i)");
    writeHeaderBody(s, r);
    s.lines = 11;
    writeFirstState(s, r);
    s.lines += 1;
    writeLaterStates(s, r, 20);
    s.blank();
    s.line("Press enter to continue: ");
    waitForEnter();
    clearScreen();
    s.end();
}

PrinterPages stateReportPages(const Report& r) {
    PrinterPager p;
    // Only the header is a printer block; a failure in the listing ends the program.
    p.beginBlock(MessageForm::A);
    p.line("  Index i and Point Group Symmetry F(i) of Domain States S(i)");
    writeHeaderBody(p, r);
    p.endBlock();
    // The counter starts at the ten header lines printed, so that every page has 66 lines.
    p.lines = 10;
    writeFirstState(p, r);
    p.lines += 1;
    writeLaterStates(p, r, 59);
    p.newPage();
    return std::move(p).take();
}

void stateReportPrinter(const Report& r) {
    clearScreen();
    print(stateReportPages(r));
}

}  // namespace orv::output
