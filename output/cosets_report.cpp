// Option 1: the left cosets of F in G, grouped into double cosets, each beside its inverse.
#include "output/printing.hpp"
#include "output/reports.hpp"

namespace orv::output {

namespace {

constexpr std::string_view kOpeningRule = "---------------------------------------------------------------------";  // 69
constexpr std::string_view kPrinterDoubleCosetRule =
    "--------------------------------------------------------------------";  // 68 dashes
constexpr std::string_view kInverseRule =
    ".   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .";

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

// The listing after the header: six symbols to a line, each coset followed by its separator.
// `doubleCosetRule` ends a double coset; `lineCheck` and `separatorCheck` are the page tests
// after a line end within a coset and after a separator.
template <typename LineCheck, typename SeparatorCheck>
void writeListing(Writer& w, const Report& r, std::int16_t& counter, std::string_view doubleCosetRule,
                  LineCheck lineCheck, SeparatorCheck separatorCheck) {
    const Descent& d = r.d;
    w.line(kOpeningRule);
    counter += 1;
    for (int c = 1; c <= d.stateCount; ++c) {
        for (int k = 1; k <= d.orderF; ++k) {
            w.text(r.element(d.coset(StateNo{c}, k)));
            w.text(" ");
            if (k % 6 == 0 && k != d.orderF) {
                w.end();
                counter += 1;
                lineCheck();
            }
        }
        w.end();
        switch (d.separatorAfter(StateNo{c})) {
            case CosetSeparator::SameDoubleCoset: w.blank(); break;
            case CosetSeparator::EndOfDoubleCoset: w.line(doubleCosetRule); break;
            case CosetSeparator::InverseFollows: w.line(kInverseRule); break;
        }
        counter += 2;
        separatorCheck();
    }
}

}  // namespace

void cosetReportScreen(const Report& r) {
    clearScreen();
    Writer& s = screen();
    writeHeader(s, r);
    std::int16_t counter = 9;
    writeListing(
        s, r, counter, kOpeningRule,
        [&] {
            if (counter >= 19) screenPageBreak(counter, kContinueListing);
        },
        [&] {
            if (counter >= 18) screenPageBreak(counter, kContinueListing);
        });
    s.line("Press enter to continue: ");
    waitForEnter();
    clearScreen();
}

void cosetReportPrinter(const Report& r) {
    clearScreen();
    Writer& p = printout();
    runPrinterBlock(MessageForm::A, [&] { writeHeader(p, r); });
    // The counter starts at the nine header lines printed, so that every page has 66 lines.
    std::int16_t counter = 9;
    auto pageCheck = [&] {
        if (counter > 59) finishPrinterPage(counter);
    };
    writeListing(p, r, counter, kPrinterDoubleCosetRule, pageCheck, pageCheck);
    finishPrinterPage(counter);
}

}  // namespace orv::output
