// Option 1: the left cosets of F in G, grouped into double cosets, each beside its inverse.
#include "output/pager.hpp"
#include "output/printing.hpp"
#include "output/reports.hpp"

namespace orv::output {

namespace {

constexpr std::string_view kOpeningRule = "---------------------------------------------------------------------";  // 69
constexpr std::string_view kPrinterDoubleCosetRule =
    "--------------------------------------------------------------------";  // 68 dashes
constexpr std::string_view kInverseRule =
    ".   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .";

// The nine header lines; the counter starts at nine on both devices.
constexpr std::int16_t kHeaderLines = 9;

void writeHeader(Writer& w, const Report& r) {
    w.blank();
    w.line("            Coset and Double Coset Decomposition");
    w.blank();
    writeGAndFLines(w, r, "");
    w.blank();
    w.line("        The coset and double coset decomposition of the point group");
    w.text("      G= ");
    w.text(r.gSymbol());
    w.text(" with respect to the subgroup F= ");
    w.line(r.fSymbol());
    w.blank();
}

// How the listing pages on one device: a new page when the counter has reached `afterLine`
// at a line end within a coset, or `afterSeparator` after a separator.
struct Paging {
    std::int16_t afterLine;
    std::int16_t afterSeparator;
    std::string_view doubleCosetRule;  // the rule that ends a double coset
};
constexpr Paging kScreen{19, 18, kOpeningRule};
constexpr Paging kPrinter{60, 60, kPrinterDoubleCosetRule};

// The listing after the header: six symbols to a line, each coset followed by its separator.
void writeListing(Pager& p, const Report& r) {
    const Paging& paging = p.onPrinter() ? kPrinter : kScreen;
    const Descent& d = r.d;
    p.line(kOpeningRule);
    p.lines += 1;
    for (int c = 1; c <= d.stateCount; ++c) {
        for (int k = 1; k <= d.orderF; ++k) {
            p.text(r.element(d.coset(StateNo{c}, k)));
            p.text(" ");
            if (k % 6 == 0 && k != d.orderF) {
                p.end();
                p.lines += 1;
                if (p.lines >= paging.afterLine) p.newPage();
            }
        }
        p.end();
        switch (d.separatorAfter(StateNo{c})) {
            case CosetSeparator::SameDoubleCoset: p.blank(); break;
            case CosetSeparator::EndOfDoubleCoset: p.line(paging.doubleCosetRule); break;
            case CosetSeparator::InverseFollows: p.line(kInverseRule); break;
        }
        p.lines += 2;
        if (p.lines >= paging.afterSeparator) p.newPage();
    }
}

}  // namespace

void cosetReportScreen(const Report& r) {
    clearScreen();
    ScreenPager s;
    writeHeader(s, r);
    s.lines = kHeaderLines;
    writeListing(s, r);
    s.line("Press enter to continue: ");
    waitForEnter();
    clearScreen();
}

PrinterPages cosetReportPages(const Report& r) {
    PrinterPager p;
    // Only the header is a printer block; a failure in the listing ends the program.
    p.beginBlock(MessageForm::A);
    writeHeader(p, r);
    p.endBlock();
    // The counter starts at the nine header lines printed, so that every page has 66 lines.
    p.lines = kHeaderLines;
    writeListing(p, r);
    p.newPage();
    return std::move(p).take();
}

void cosetReportPrinter(const Report& r) {
    clearScreen();
    print(cosetReportPages(r));
}

}  // namespace orv::output
