// Option 4: every class of domain pairs with all its ordered pairs, the trivial class first.
#include "output/pager.hpp"
#include "output/printing.hpp"
#include "output/reports.hpp"

namespace orv::output {

namespace {

constexpr std::string_view kIndent = "                  ";  // 18 blanks, under the label

void writeHeaderLines(Writer& w, const Report& r, std::string_view title) {
    w.blank();
    w.line(title);
    w.blank();
    w.text("  G= ");
    w.text(r.gSymbol());
    w.text("   F= ");
    w.line(r.fSymbol());
    w.blank();
}

void writePair(Writer& w, StateNo a, StateNo b) {
    w.text(" {S(");
    w.num(a.value(), 2);
    w.text("),S(");
    w.num(b.value(), 2);
    w.text(")} ");
}

// Every class with all its pairs: the label and up to four pairs on the first line of a
// class, four pairs on each further line under 18 blanks, then an empty line.
void writeClasses(Pager& w, const Report& r) {
    const Descent& d = r.d;
    const std::int16_t limit = w.onPrinter() ? 59 : 23;
    std::int16_t& counter = w.lines;
    const int classes = static_cast<int>(d.classes.size());
    for (int x = 0; x <= classes; ++x) {
        const int size = x == 0 ? d.stateCount : d.classes[x - 1].count;
        if (x == 0) {
            w.text("  1) {S( 1),S( 1)}");
        } else {
            w.text(" ");
            w.num(x + 1, 2);
            w.text(") {S( 1),S(");
            w.num(d.classes[x - 1].j.value(), 2);
            w.text(")}");
        }
        for (int p = 2; p <= size; ++p) {
            if (x == 0) {
                writePair(w, StateNo{p}, StateNo{p});
            } else {
                const StatePair& pair = d.pairsOf(d.classes[x - 1])[p - 1];
                writePair(w, pair.first, pair.second);
            }
            if ((p - 1) % 4 == 0) {
                w.end();
                w.text(kIndent);
                ++counter;
            }
            if (counter >= limit) {
                if (w.onPrinter()) {
                    // The page's first line end ends the line of blanks; the class goes on
                    // at column 1 of the next page.
                    w.newPage();
                } else {
                    w.end();
                    w.newPage();
                    w.text(kIndent);
                }
            }
        }
        w.end();
        w.blank();
        counter += 2;
        if (counter >= limit && x < classes) w.newPage();
    }
}

}  // namespace

void classReportScreen(const Report& r) {
    clearScreen();
    ScreenPager s(kContinueListingIndented);
    writeHeaderLines(s, r, "                         Classes of Domain Pair");
    s.lines = 5;
    writeClasses(s, r);
    s.text("Press enter to continue: ");
    waitForEnter();
}

PrinterPages classReportPages(const Report& r) {
    PrinterPager p;
    p.beginBlock(MessageForm::B);
    writeHeaderLines(p, r, "                    Classes of Domain Pair");
    p.lines = 5;
    writeClasses(p, r);
    p.newPage();
    p.endBlock();
    return std::move(p).take();
}

void classReportPrinter(const Report& r) {
    clearScreen();
    print(classReportPages(r));
}

}  // namespace orv::output
