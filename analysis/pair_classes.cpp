#include "analysis/pair_classes.hpp"

#include <string_view>

#include "output/printing.hpp"
#include "output/writer.hpp"

namespace orv {

namespace {

constexpr std::string_view kIndent = "                  ";  // 18 blanks, under the label

enum class Paging { Screen, Printer };

// The classes of one run of an option-4 form.
DomainPairClasses formClasses;

void writeHeaderLines(output::Writer& w, std::string_view title) {
    w.blank();
    w.line(title);
    w.blank();
    w.text("  G= ");
    w.text(groupSymbol());
    w.text("   F= ");
    w.line(fSymbol());
    w.blank();
}

void writePair(output::Writer& w, ClassPair pair) {
    w.text(" {S(");
    w.num(pair.first, 2);
    w.text("),S(");
    w.num(pair.second, 2);
    w.text(")} ");
}

// Every class with all its pairs: the label and up to four pairs on the first line of a
// class, four pairs on each further line under 18 blanks, then an empty line.
void writeClasses(output::Writer& w, const DomainPairClasses& c, Paging paging,
                  std::int16_t& counter) {
    const std::int16_t limit = paging == Paging::Screen ? 23 : 59;
    for (std::int16_t x = 0; x <= c.classCount; ++x) {
        if (x == 0) {
            w.text("  1) {S( 1),S( 1)}");
        } else {
            w.text(" ");
            w.num(x + 1, 2);
            w.text(") {S( 1),S(");
            w.num(c.classPairs[x][1].second, 2);
            w.text(")}");
        }
        for (std::int16_t p = 2; p <= c.classSize[x]; ++p) {
            writePair(w, x == 0 ? ClassPair{p, p} : c.classPairs[x][p]);
            if ((p - 1) % 4 == 0) {
                w.end();
                w.text(kIndent);
                ++counter;
            }
            if (counter >= limit) {
                if (paging == Paging::Screen) {
                    w.end();
                    output::screenPageBreak(counter, output::kContinueListingIndented);
                    w.text(kIndent);
                } else {
                    // The page's first line end ends the line of blanks; the class goes on
                    // at column 1 of the next page.
                    output::finishPrinterPage(counter);
                }
            }
        }
        w.end();
        w.blank();
        counter += 2;
        if (counter >= limit && x < c.classCount) {
            if (paging == Paging::Screen) {
                output::screenPageBreak(counter, output::kContinueListingIndented);
            } else {
                output::finishPrinterPage(counter);
            }
        }
    }
}

}  // namespace

void computeClassMembers(DomainPairClasses& c) {
    for (auto& row : c.classPairs) row.fill(ClassPair{});
    c.classSize.fill(0);
    c.classCount = repCount;
    c.classSize[0] = stateCount;
    for (std::int16_t x = 1; x <= repCount; ++x) {
        c.classSize[x] = 1;
        c.classPairs[x][1] = ClassPair{1, repState[x]};
    }
    // The orbit of each representative pair: its images under the elements of G after the
    // identity, each new image kept once.
    for (std::int16_t x = 1; x <= repCount; ++x) {
        for (std::int16_t e = 2; e <= tables.pgSize[selection.groupG]; ++e) {
            const ClassPair image{permTable[e][1], permTable[e][repState[x]]};
            auto& pairs = c.classPairs[x];
            pairs[c.classSize[x] + 1] = image;
            bool known = false;
            for (std::int16_t q = 1; q <= c.classSize[x]; ++q) {
                if (pairs[q] == image) {
                    known = true;
                    break;
                }
            }
            if (!known) ++c.classSize[x];
        }
    }
}

void writeClassReportScreen(const DomainPairClasses& c) {
    output::Writer& s = output::screen();
    writeHeaderLines(s, "                         Classes of Domain Pair");
    std::int16_t counter = 5;
    writeClasses(s, c, Paging::Screen, counter);
    s.text("Press enter to continue: ");
    output::waitForEnter();
}

void writeClassReportPrinter(const DomainPairClasses& c) {
    output::runPrinterBlock(output::MessageForm::B, [&c] {
        output::Writer& p = output::printout();
        writeHeaderLines(p, "                    Classes of Domain Pair");
        std::int16_t counter = 5;
        writeClasses(p, c, Paging::Printer, counter);
        output::finishPrinterPage(counter);
    });
}

void classReportScreen(std::int16_t show) {
    output::clearScreen();
    computeClassMembers(formClasses);
    if (show != 1) return;
    writeClassReportScreen(formClasses);
}

void classReportPrinter() {
    output::clearScreen();
    computeClassMembers(formClasses);
    writeClassReportPrinter(formClasses);
}

}  // namespace orv
