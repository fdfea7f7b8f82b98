// Option 2: every domain state S(i) with its index, coset representative g(i) and point group
// F(i).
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

}  // namespace

void stateReportScreen(const Report& r) {
    clearScreen();
    Writer& s = screen();
    s.blank();
    s.line("    Index i and Point Group Symmetry F(i) of Domain States S(i)");
    writeHeaderBody(s, r);
    std::int16_t counter = 11;
    const int n = r.d.stateCount;
    writeFirstState(s, r);
    counter += 1;
    for (int j = 2; j <= n; ++j) {
        writeState(s, r, j);
        counter += 1;
        if (counter >= 20 && j != n) {
            s.blank();
            screenPageBreak(counter, kContinueListing);
        }
    }
    s.blank();
    s.line("Press enter to continue: ");
    waitForEnter();
    clearScreen();
    s.end();
}

void stateReportPrinter(const Report& r) {
    clearScreen();
    Writer& p = printout();
    runPrinterBlock(MessageForm::A, [&] {
        p.line("  Index i and Point Group Symmetry F(i) of Domain States S(i)");
        writeHeaderBody(p, r);
    });
    // The counter starts at the ten header lines printed, so that every page has 66 lines.
    std::int16_t counter = 10;
    const int n = r.d.stateCount;
    writeFirstState(p, r);
    counter += 1;
    for (int j = 2; j <= n; ++j) {
        writeState(p, r, j);
        counter += 1;
        if (counter >= 59 && j != n) finishPrinterPage(counter);
    }
    finishPrinterPage(counter);
}

}  // namespace orv::output
