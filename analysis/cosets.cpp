// The coset and double coset decomposition of G with respect to F, and its listing.
#include "analysis/cosets.hpp"
#include "analysis/report_header.hpp"

#include <string>

#include "output/printing.hpp"
#include "output/writer.hpp"
#include "platform/fatal.hpp"

namespace orv {

std::int16_t orderF = 0;
std::int16_t indexGF = 0;
std::int16_t stateCount = 0;
StateTable cosetTable{};
Table1<std::int16_t, kMaxStates> cosetMarker{};
StateTable productCosets{};
bool grown = false;

namespace {

std::int16_t product(std::int16_t x, std::int16_t y) { return tables.mulTable[fam()][x][y]; }
std::int16_t inverse(std::int16_t x) { return tables.invTable[fam()][x]; }
// F_k, the k-th element of F in the order of the family subgroup list.
std::int16_t elementOfF(int k) { return tables.elSub[fam()][famF()][k]; }

// Row r := g·F_1, ..., g·F_orderF.
void fillCoset(int r, std::int16_t g) {
    for (int k = 1; k <= orderF; ++k) cosetTable[r][k] = product(g, elementOfF(k));
}

// Adds one row to the listing; the tables hold at most kMaxStates cosets.
void nextRow() {
    if (stateCount >= kMaxStates - 1) {
        platform::fatal(platform::kExitRangeError,
                        "error 201: the decomposition of G with respect to F runs past " +
                            std::to_string(kMaxStates - 1) +
                            " cosets: the group tables in the data are not consistent");
    }
    ++stateCount;
}

// The first element of G, in G's order, that lies in no coset listed so far.
std::int16_t firstUncovered() {
    const std::int16_t g = selection.groupG;
    for (int e = 1; e <= tables.pgSize[g]; ++e) {
        std::int16_t x = tables.pgNum[g][e];
        if (!inListedCoset(x)) return x;
    }
    platform::fatal(platform::kExitRangeError,
                    "error 201: every element of G is covered after " + std::to_string(stateCount) +
                        " of " + std::to_string(indexGF) +
                        " left cosets of F: the data do not make F a subgroup of G");
}

}  // namespace

bool inListedCoset(std::int16_t x) {
    for (int c = 1; c <= indexGF; ++c) {
        for (int k = 1; k <= orderF; ++k) {
            if (cosetTable[c][k] == x) return true;
        }
    }
    return false;
}

void computeCosets() {
    for (auto& row : cosetTable) row.fill(0);
    for (auto& row : productCosets) row.fill(0);
    cosetMarker.fill(0);
    grown = false;

    orderF = tables.subSize[fam()][famF()];
    indexGF = orderF > 0 ? static_cast<std::int16_t>(tables.pgSize[selection.groupG] / orderF) : 0;
    if (orderF < 1 || indexGF > kMaxStates - 2) {
        platform::fatal(platform::kExitRangeError,
                        "error 201: the data give the subgroup F of G the order " + std::to_string(orderF));
    }

    stateCount = 1;
    cosetMarker[1] = 1;
    for (int k = 1; k <= orderF; ++k) cosetTable[1][k] = elementOfF(k);

    while (stateCount < indexGF) {
        // A new double coset F·g·F, opened by the first element of G not yet covered.
        grown = false;
        std::int16_t g = firstUncovered();
        nextRow();
        fillCoset(stateCount, g);
        cosetMarker[stateCount] = 1;

        for (;;) {
            // Expand the last row listed into the left cosets F_p·g(c)·F of its double coset.
            const int c = stateCount;
            for (int p = 1; p <= orderF; ++p) {
                for (int k = 1; k <= orderF; ++k) productCosets[p][k] = product(elementOfF(p), cosetTable[c][k]);
            }
            for (int p = 1; p <= orderF; ++p) {
                if (inListedCoset(productCosets[p][1])) continue;
                grown = true;
                cosetMarker[stateCount] = 0;
                nextRow();
                cosetMarker[stateCount] = 1;
                for (int k = 1; k <= orderF; ++k) cosetTable[stateCount][k] = productCosets[p][k];
            }

            // The inverse double coset is opened by the inverse of the representative of the
            // last-but-one left coset found (of the last one when the double coset is one coset).
            std::int16_t h = grown ? cosetTable[stateCount - 1][1] : cosetTable[stateCount][1];
            std::int16_t w = inverse(h);
            if (inListedCoset(w)) break;  // its own inverse, or the pair is complete

            nextRow();
            cosetMarker[stateCount - 1] = 2;
            if (grown) {
                cosetMarker[stateCount] = 0;
                cosetMarker[stateCount + 1] = 1;
            } else {
                cosetMarker[stateCount] = 1;
            }
            fillCoset(stateCount, w);
            if (!grown) break;  // a single left coset: nothing to expand
        }
    }
}

namespace {

constexpr std::string_view kOpeningRule =
    "---------------------------------------------------------------------";  // 69 dashes
constexpr std::string_view kPrinterDoubleCosetRule =
    "--------------------------------------------------------------------";  // 68 dashes
constexpr std::string_view kInverseRule =
    ".   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .   .";

void writeHeader(output::Writer& w) {
    w.blank();
    w.line("            Coset and Double Coset Decomposition");
    w.blank();
    writeGAndFLines(w, "");
    w.blank();
    w.line("        The coset and double coset decomposition of the point group");
    w.text("      G= ");
    w.text(groupSymbol());
    w.text(" with respect to the subgroup F= ");
    w.line(fSymbol());
    w.blank();
}

// The listing after the header. `doubleCosetRule` is the separator after the last coset of a
// double coset; `lineCheck` and `separatorCheck` are the page tests after a line end within a
// coset and after a separator.
template <typename LineCheck, typename SeparatorCheck>
void writeListing(output::Writer& w, std::int16_t& counter, std::string_view doubleCosetRule,
                  LineCheck lineCheck, SeparatorCheck separatorCheck) {
    w.line(kOpeningRule);
    counter += 1;
    for (int c = 1; c <= stateCount; ++c) {
        for (int k = 1; k <= orderF; ++k) {
            w.text(elementSymbol(cosetTable[c][k]));
            w.text(" ");
            if (k % 6 == 0 && k != orderF) {
                w.end();
                counter += 1;
                lineCheck();
            }
        }
        w.end();
        switch (cosetMarker[c]) {
            case 0: w.blank(); break;
            case 1: w.line(doubleCosetRule); break;
            default: w.line(kInverseRule); break;
        }
        counter += 2;
        separatorCheck();
    }
}

}  // namespace

void cosetReportScreen(std::int16_t show) {
    output::clearScreen();
    if (show != 1) {
        computeCosets();
        return;
    }
    output::Writer& s = output::screen();
    writeHeader(s);
    computeCosets();
    std::int16_t counter = 9;
    writeListing(
        s, counter, kOpeningRule,
        [&] {
            if (counter >= 19) output::screenPageBreak(counter, output::kContinueListing);
        },
        [&] {
            if (counter >= 18) output::screenPageBreak(counter, output::kContinueListing);
        });
    s.line("Press enter to continue: ");
    output::waitForEnter();
    output::clearScreen();
}

void cosetReportPrinter() {
    output::clearScreen();
    output::Writer& p = output::printout();
    output::runPrinterBlock(output::MessageForm::A, [&] { writeHeader(p); });
    computeCosets();
    // The counter starts at the nine header lines printed, so that every page has 66 lines.
    std::int16_t counter = 9;
    auto pageCheck = [&] {
        if (counter > 59) output::finishPrinterPage(counter);
    };
    writeListing(p, counter, kPrinterDoubleCosetRule, pageCheck, pageCheck);
    output::finishPrinterPage(counter);
}

}  // namespace orv
