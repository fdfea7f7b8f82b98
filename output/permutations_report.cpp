// Option 3: the permutation of the domain states under every element of G, in two-row form,
// fifteen states to a group.
#include <string>

#include "output/printing.hpp"
#include "output/reports.hpp"

namespace orv::output {

namespace {

// The widths of the two-row form on one device.
struct Layout {
    int symbolPad;                  // spaces after the element symbol
    int indent;                     // indentation of the rows after the element's first line
    int secondGroupIndent;          // indentation of group 2 when it is the last group (n = 16 ... 30)
    int blankSpaces[4];             // spaces on the element's closing line, by the number of groups
    bool emptyAfterSecondGroup[4];  // by the number of groups: 3 or 4
    bool testBeforeThird[4];
};

// Screen: the element column is 30 wide.
constexpr Layout kScreen{16, 30, 31, {30, 31, 30, 29}, {false, false, true, true}, {false, false, false, true}};
// Printer: the element column is 32 wide.
constexpr Layout kPrinter{18, 32, 33, {32, 33, 32, 31}, {false, false, false, true}, {false, false, true, true}};

void spaces(Writer& w, int count) { w.text(std::string(static_cast<std::size_t>(count), ' ')); }

// Writes element e: its column and its groups. `test` is the page test before a group;
// `endTest` runs before (screen) or after (printer) the closing line, as `endTestFirst` says.
template <typename Test, typename EndTest>
void writeElement(Writer& w, const Report& r, const Layout& layout, PositionInG e, std::int16_t& counter, Test test,
                  EndTest endTest, bool endTestFirst) {
    const int n = r.d.stateCount;
    const int groups = (n + 14) / 15;  // 1 ... 4
    w.text("  ");
    w.text(r.elementAt(e));
    spaces(w, layout.symbolPad);

    for (int group = 1; group <= groups; ++group) {
        const int first = (group - 1) * 15 + 1;
        const int last = group * 15 < n ? group * 15 : n;
        const int indent = (group == 2 && groups == 2) ? layout.secondGroupIndent : layout.indent;
        if (group == 2 && n >= 31) test();
        if (group == 3 && layout.testBeforeThird[groups - 1]) test();
        if (group == 4) test();
        if (group > 1) spaces(w, indent);
        for (int i = first; i <= last; ++i) w.num(i, 3);
        w.end();
        counter += 1;
        spaces(w, indent);
        for (int i = first; i <= last; ++i) w.num(r.d.image(e, StateNo{i}).value(), 3);
        w.end();
        counter += 1;
        if (group == groups) break;
        if (group == 2 && !layout.emptyAfterSecondGroup[groups - 1]) continue;
        w.end();
        counter += 1;
    }

    if (endTestFirst) endTest();
    spaces(w, layout.blankSpaces[groups - 1]);
    w.end();
    counter += 1;
    if (!endTestFirst) endTest();
}

void writeHeaderTail(Writer& w, const Report& r, std::string_view rule) {
    w.blank();
    w.line("    Permutation of the Domain States S(i) under elements of the point");
    w.text("    group G= ");
    w.text(r.gSymbol());
    w.text(" when F= ");
    w.line(r.fSymbol());
    w.blank();
    w.line("  Element of G                  Permutation");
    w.line(rule);
    w.blank();
}

}  // namespace

void permReportScreen(const Report& r) {
    clearScreen();
    const int elements = r.t.order(r.d.g);
    Writer& s = screen();
    s.line("                         Permutations of Domain States");
    s.blank();
    s.text("G= ");
    s.text(r.gSymbol());
    s.text("   ");
    s.text("F= ");
    s.line(r.fSymbol());
    writeHeaderTail(s, r, "-------------------------------------------------------------------");  // 67 dashes
    std::int16_t counter = 10;

    for (int e = 1; e <= elements; ++e) {
        auto test = [&] {
            if (counter >= 20) screenPageBreak(counter, kContinueListingIndented);
        };
        auto endTest = [&] {
            if (counter >= 20 && e != elements) {
                // The element's lower row has just ended its line, so the prompt stands on
                // the next one; an empty line here would push a full screen of 16 to 30
                // states past the 25th line.
                s.line(kContinueListing);
                waitForEnter();
                clearScreen();
                counter = 0;
            }
        };
        writeElement(s, r, kScreen, PositionInG{e}, counter, test, endTest, true);
    }
    s.line("Press enter to continue: ");
    waitForEnter();
}

void permReportPrinter(const Report& r) {
    clearScreen();
    Writer& p = printout();
    const int elements = r.t.order(r.d.g);
    runPrinterBlock(MessageForm::A, [&] {
        p.line("                       Permutations of Domain States");
        p.blank();
        p.text("G= ");
        p.line(r.gSymbol());
        p.text("F= ");
        p.line(r.fSymbol());
        writeHeaderTail(p, r, "---------------------------------------------------------------------");  // 69 dashes
        std::int16_t counter = 11;

        auto test = [&] {
            if (counter >= 59) finishPrinterPage(counter);
        };
        for (int e = 1; e <= elements; ++e) {
            auto endTest = [&] {
                if (e != elements) test();
            };
            writeElement(p, r, kPrinter, PositionInG{e}, counter, test, endTest, false);
        }
        finishPrinterPage(counter);
    });
}

}  // namespace orv::output
