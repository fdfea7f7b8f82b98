// Option 3: the permutation of the domain states under every element of G, in two-row form,
// fifteen states to a group.
#include <string>

#include "output/pager.hpp"
#include "output/printing.hpp"
#include "output/reports.hpp"

namespace orv::output {

namespace {

// The widths and the paging of the two-row form on one device.
struct Layout {
    int symbolPad;                  // spaces after the element symbol
    int indent;                     // indentation of the rows after the element's first line
    int secondGroupIndent;          // indentation of group 2 when it is the last group (n = 16 ... 30)
    int blankSpaces[4];             // spaces on the element's closing line, by the number of groups
    bool emptyAfterSecondGroup[4];  // by the number of groups: 3 or 4
    bool testBeforeThird[4];
    std::int16_t limit;             // a page test holds when the counter has reached this
    bool endTestFirst;              // the test at an element's end comes before its closing line
};

// Screen: the element column is 30 wide.
constexpr Layout kScreen{16, 30, 31, {30, 31, 30, 29}, {false, false, true, true}, {false, false, false, true}, 20, true};
// Printer: the element column is 32 wide.
constexpr Layout kPrinter{18, 32, 33, {32, 33, 32, 31}, {false, false, false, true}, {false, false, true, true}, 59, false};

void spaces(Writer& w, int count) { w.text(std::string(static_cast<std::size_t>(count), ' ')); }

// Writes element e: its column and its groups, with a page test before some groups and one at
// the element's end (unless it is the last element).
void writeElement(Pager& p, const Report& r, PositionInG e, bool last) {
    const Layout& layout = p.onPrinter() ? kPrinter : kScreen;
    const int n = r.d.stateCount;
    const int groups = (n + 14) / 15;  // 1 ... 4
    auto test = [&] {
        if (p.lines >= layout.limit) p.newPage();
    };
    auto endTest = [&] {
        if (last || p.lines < layout.limit) return;
        if (p.onPrinter()) {
            p.newPage();
            return;
        }
        // The element's lower row has just ended its line, so the prompt stands on the next
        // one; an empty line here would push a full screen of 16 to 30 states past the 25th
        // line.
        p.line(kContinueListing);
        waitForEnter();
        clearScreen();
        p.lines = 0;
    };
    p.text("  ");
    p.text(r.elementAt(e));
    spaces(p, layout.symbolPad);

    for (int group = 1; group <= groups; ++group) {
        const int first = (group - 1) * 15 + 1;
        const int lastState = group * 15 < n ? group * 15 : n;
        const int indent = (group == 2 && groups == 2) ? layout.secondGroupIndent : layout.indent;
        if (group == 2 && n >= 31) test();
        if (group == 3 && layout.testBeforeThird[groups - 1]) test();
        if (group == 4) test();
        if (group > 1) spaces(p, indent);
        for (int i = first; i <= lastState; ++i) p.num(i, 3);
        p.end();
        p.lines += 1;
        spaces(p, indent);
        for (int i = first; i <= lastState; ++i) p.num(r.d.image(e, StateNo{i}).value(), 3);
        p.end();
        p.lines += 1;
        if (group == groups) break;
        if (group == 2 && !layout.emptyAfterSecondGroup[groups - 1]) continue;
        p.end();
        p.lines += 1;
    }

    if (layout.endTestFirst) endTest();
    spaces(p, layout.blankSpaces[groups - 1]);
    p.end();
    p.lines += 1;
    if (!layout.endTestFirst) endTest();
}

void writeElements(Pager& p, const Report& r) {
    const int elements = r.t.order(r.d.g);
    for (int e = 1; e <= elements; ++e) writeElement(p, r, PositionInG{e}, e == elements);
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
    ScreenPager s(kContinueListingIndented);
    s.line("                         Permutations of Domain States");
    s.blank();
    s.text("G= ");
    s.text(r.gSymbol());
    s.text("   ");
    s.text("F= ");
    s.line(r.fSymbol());
    writeHeaderTail(s, r, "-------------------------------------------------------------------");  // 67 dashes
    s.lines = 10;
    writeElements(s, r);
    s.line("Press enter to continue: ");
    waitForEnter();
}

PrinterPages permReportPages(const Report& r) {
    PrinterPager p;
    p.beginBlock(MessageForm::A);
    p.line("                       Permutations of Domain States");
    p.blank();
    p.text("G= ");
    p.line(r.gSymbol());
    p.text("F= ");
    p.line(r.fSymbol());
    writeHeaderTail(p, r, "---------------------------------------------------------------------");  // 69 dashes
    p.lines = 11;
    writeElements(p, r);
    p.newPage();
    p.endBlock();
    return std::move(p).take();
}

void permReportPrinter(const Report& r) {
    clearScreen();
    print(permReportPages(r));
}

}  // namespace orv::output
