// The permutation of the domain states under every element of G, and its two-row listing.
#include "analysis/permutations.hpp"

#include <string>

#include "output/printing.hpp"
#include "output/writer.hpp"
#include "platform/fatal.hpp"

namespace orv {

StateTable permTable{};
Table1<std::int16_t, kMaxStates> imageRep{};

void locateImageState(std::int16_t e, std::int16_t i) {
    for (int c = 1; c <= stateCount; ++c) {
        for (int k = 1; k <= orderF; ++k) {
            if (cosetTable[c][k] == imageRep[i]) {
                permTable[e][i] = static_cast<std::int16_t>(c);
                return;
            }
        }
    }
    platform::fatal(platform::kExitRangeError,
                    "error 201: the image of domain state S(" + std::to_string(i) +
                        ") under an element of G lies in no left coset of F");
}

void computePermutation(std::int16_t e) {
    const std::int16_t g = tables.pgNum[selection.groupG][e];
    for (int i = 1; i <= stateCount; ++i) imageRep[i] = tables.mulTable[fam()][g][stateRep[i]];
    for (int i = 1; i <= stateCount; ++i) locateImageState(e, static_cast<std::int16_t>(i));
}

void computePermutations() {
    for (int e = 1; e <= tables.pgSize[selection.groupG]; ++e) computePermutation(static_cast<std::int16_t>(e));
}

namespace {

// The widths of the two-row form on one device.
struct Layout {
    int symbolPad;        // spaces after the element symbol
    int indent;           // indentation of the rows after the element's first line
    int secondGroupIndent;  // indentation of group 2 when it is the last group (n = 16 ... 30)
    int blankSpaces[4];   // spaces on the element's closing line, by the number of groups
    bool emptyAfterSecondGroup[4];  // by the number of groups: 3 or 4
    bool testBeforeThird[4];
};

// Screen: the element column is 30 wide.
constexpr Layout kScreen{16, 30, 31, {30, 31, 30, 29}, {false, false, true, true}, {false, false, false, true}};
// Printer: the element column is 32 wide.
constexpr Layout kPrinter{18, 32, 33, {32, 33, 32, 31}, {false, false, false, true}, {false, false, true, true}};

void spaces(output::Writer& w, int count) { w.text(std::string(static_cast<std::size_t>(count), ' ')); }

// Writes element e: its column, the computation of its permutation, and its groups. `test` is
// the page test before a group; `endTest` runs before (screen) or after (printer) the closing
// line, as `endTestFirst` says.
template <typename Test, typename EndTest>
void writeElement(output::Writer& w, const Layout& layout, std::int16_t e, std::int16_t& counter, Test test,
                  EndTest endTest, bool endTestFirst) {
    const int n = stateCount;
    const int groups = (n + 14) / 15;  // 1 ... 4
    w.text("  ");
    w.text(elementSymbol(tables.pgNum[selection.groupG][e]));
    spaces(w, layout.symbolPad);

    computePermutation(e);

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
        for (int i = first; i <= last; ++i) w.num(permTable[e][i], 3);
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

void writeHeaderTail(output::Writer& w, std::string_view rule) {
    w.blank();
    w.line("    Permutation of the Domain States S(i) under elements of the point");
    w.text("    group G= ");
    w.text(groupSymbol());
    w.text(" when F= ");
    w.line(fSymbol());
    w.blank();
    w.line("  Element of G                  Permutation");
    w.line(rule);
    w.blank();
}

}  // namespace

void permReportScreen(std::int16_t show) {
    output::clearScreen();
    const std::int16_t elements = tables.pgSize[selection.groupG];
    if (show != 1) {
        computePermutations();
        return;
    }
    output::Writer& s = output::screen();
    s.line("                         Permutations of Domain States");
    s.blank();
    s.text("G= ");
    s.text(groupSymbol());
    s.text("   ");
    s.text("F= ");
    s.line(fSymbol());
    writeHeaderTail(s, "-------------------------------------------------------------------");  // 67 dashes
    std::int16_t counter = 10;

    for (std::int16_t e = 1; e <= elements; ++e) {
        auto test = [&] {
            if (counter >= 20) output::screenPageBreak(counter, output::kContinueListingIndented);
        };
        auto endTest = [&] {
            if (counter >= 20 && e != elements) {
                // The element's lower row has just ended its line, so the prompt stands on
                // the next one; an empty line here would push a full screen of 16 to 30
                // states past the 25th line.
                s.line(output::kContinueListing);
                output::waitForEnter();
                output::clearScreen();
                counter = 0;
            }
        };
        writeElement(s, kScreen, e, counter, test, endTest, true);
    }
    s.line("Press enter to continue: ");
    output::waitForEnter();
}

void permReportPrinter() {
    output::clearScreen();
    output::Writer& p = output::printout();
    const std::int16_t elements = tables.pgSize[selection.groupG];
    output::runPrinterBlock(output::MessageForm::A, [&] {
        p.line("                       Permutations of Domain States");
        p.blank();
        p.text("G= ");
        p.line(groupSymbol());
        p.text("F= ");
        p.line(fSymbol());
        writeHeaderTail(p, "---------------------------------------------------------------------");  // 69 dashes
        std::int16_t counter = 11;

        auto test = [&] {
            if (counter >= 59) output::finishPrinterPage(counter);
        };
        for (std::int16_t e = 1; e <= elements; ++e) {
            auto endTest = [&] {
                if (e != elements) test();
            };
            writeElement(p, kPrinter, e, counter, test, endTest, false);
        }
        output::finishPrinterPage(counter);
    });
}

}  // namespace orv
