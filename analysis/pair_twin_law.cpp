#include "analysis/pair_twin_law.hpp"
#include "analysis/report_header.hpp"

#include <string>

#include "analysis/cosets.hpp"
#include "analysis/domain_states.hpp"
#include "analysis/permutations.hpp"
#include "output/number_line.hpp"
#include "output/printing.hpp"
#include "output/writer.hpp"
#include "platform/fatal.hpp"
#include "tables/tables.hpp"

namespace orv {

std::int16_t pairI = 0;
std::int16_t pairJ = 0;

std::int16_t fijSub = 0;
std::int16_t transPos = 0;
std::int16_t carryPos = 0;
std::int16_t jSub = 0;
bool jIsG = false;
std::int16_t kSub = 0;
bool kIsG = false;

namespace {

std::string trimmed(std::string_view s) {
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}

std::string pairName(std::int16_t i, std::int16_t j) {
    return "{S(" + std::to_string(i) + "),S(" + std::to_string(j) + ")}";
}

// A group of the pair that should be among G's listed subgroups was not found there: the
// data do not list every subgroup of G.
[[noreturn]] void unlistedGroup(const char* group, std::int16_t i, std::int16_t j) {
    std::string ij = std::to_string(i) + "," + std::to_string(j);
    platform::fatal(platform::kExitRangeError,
                    "error 201: " + std::string(group) + "(" + ij + ") of the domain pair " +
                        pairName(i, j) + " is not among the subgroups listed for G = " +
                        trimmed(groupSymbol()));
}

// The element number of the element at position e in G.
std::int16_t elementAt(std::int16_t e) { return tables.pgNum[selection.groupG][e]; }

}  // namespace

void computePairTwinLaw(std::int16_t i, std::int16_t j) {
    const std::int16_t g = selection.groupG;
    const std::int16_t f = fam();
    const std::int16_t order = tables.pgSize[g];
    const std::int16_t fi = stabSub[i];
    const std::int16_t fj = stabSub[j];
    const auto& mul = tables.mulTable[f];

    // F(i,j) = F(i) ∩ F(j), in the order of F(i)'s list.
    fijOrder = 0;
    fijCandCount = 0;
    if (fi == fj) {
        fijSub = fi;
        fijOrder = tables.subSize[f][fi];
    } else {
        for (int a = 1; a <= tables.subSize[f][fi]; ++a) {
            const std::int16_t x = tables.elSub[f][fi][a];
            for (int b = 1; b <= tables.subSize[f][fj]; ++b) {
                if (tables.elSub[f][fj][b] == x) {
                    ++fijOrder;
                    fijElems[fijOrder] = x;
                }
            }
        }
        const std::int16_t k = lookupListedSubgroup(fijElems.data(), fijOrder, CandidateList::Fij);
        if (k == 0) unlistedGroup("F", i, j);
        fijSub = tables.subGroup[g][k];
    }

    // The first element of G exchanging S(i) and S(j), and the first carrying S(i) to S(j).
    transPos = 0;
    for (std::int16_t e = 1; e <= order; ++e) {
        if (permTable[e][j] == i && permTable[e][i] == j) {
            transPos = e;
            break;
        }
    }
    carryPos = 0;
    for (std::int16_t e = 1; e <= order; ++e) {
        if (permTable[e][i] == j) {
            carryPos = e;
            break;
        }
    }

    // J(i,j) = F(i,j) + g(i,j)*·F(i,j); F(i,j) alone when no element exchanges the states.
    jIsG = false;
    if (transPos != 0) {
        jijCandCount = 0;
        const std::int16_t n = fijOrder;
        const std::int16_t t = elementAt(transPos);
        for (int a = 1; a <= n; ++a) {
            jijElems[a] = tables.elSub[f][fijSub][a];
            jijElems[n + a] = mul[t][jijElems[a]];
        }
        if (2 * n == order) {
            jIsG = true;
        } else {
            const std::int16_t k =
                lookupListedSubgroup(jijElems.data(), static_cast<std::int16_t>(2 * n),
                                     CandidateList::Jij);
            if (k == 0) unlistedGroup("J", i, j);
            jSub = k;
        }
    }

    // K(i,j) = < F(i), g(i,j) >: F(i) and the coset g(i,j)·F(i), closed under products.
    kijCands.fill(0);
    const std::int16_t n = tables.subSize[f][fi];
    const std::int16_t c = elementAt(carryPos);
    for (int a = 1; a <= n; ++a) {
        kijElems[a] = tables.elSub[f][fi][a];
        kijElems[n + a] = mul[c][kijElems[a]];
    }
    kijCount = static_cast<std::int16_t>(2 * n);
    closeUnderProducts();
    const std::int16_t k = lookupListedSubgroup(kijElems.data(), kijCount, CandidateList::Kij);
    if (k != 0) {
        kSub = tables.subGroup[g][k];
        kIsG = false;
    } else {
        // Only G itself is missing from its own list; any other group not found means the
        // data do not list every subgroup of G, and "G" would be a wrong answer.
        if (kijCount != order) unlistedGroup("K", i, j);
        kSub = 0;
        kIsG = true;
    }
}

TwinLawRows pairTwinLawRows(std::int16_t fiSub) {
    TwinLawRows rows;
    rows.transPos = transPos;
    rows.jIsG = jIsG;
    if (transPos != 0 && !jIsG) rows.jSub = tables.subGroup[selection.groupG][jSub];
    rows.fijSub = fijSub;
    rows.kIsG = kIsG;
    rows.kSub = kSub;
    rows.fiSub = fiSub;
    rows.gElement = elementAt(carryPos);
    return rows;
}

void chooseStatePair() {
    output::Writer& s = output::screen();
    const std::int64_t n = stateCount;
    for (;;) {
        output::clearScreen();
        s.blank();
        s.line("                      Twin Laws of Domain Pair {S(i),S(j)}");
        s.blank();
        s.text("  Please choose i (1-");
        s.num(n, 0);
        s.text(") and press enter: ");
        const std::int64_t i = readNumberLine();
        if (i < 1 || i > n) continue;
        s.text("  Please choose j (1-");
        s.num(n, 0);
        s.text(") and press enter: ");
        const std::int64_t j = readNumberLine();
        if (j == i) {
            output::clearScreen();
            s.blank();
            s.text("  Note: The case involving i=j=");
            s.num(j, 0);
            s.line(" is a trivial domain pair as it consists");
            s.line("        of two identical domains, please choose two different domains.");
            s.blank();
            s.line("        press enter to continue");
            output::waitForEnter();
            continue;
        }
        if (j < 1 || j > n) continue;
        pairI = static_cast<std::int16_t>(i);
        pairJ = static_cast<std::int16_t>(j);
        return;
    }
}

namespace {

// Lines 1 to 19 of the report; the printer's line 6 has one blank before "we give".
// `afterRule` is called after the empty line that follows the rule.
template <typename AfterRule>
void writePairReport(output::Writer& w, bool printer, AfterRule afterRule) {
    const std::int16_t i = pairI;
    const std::int16_t j = pairJ;
    auto ij = [&] {
        w.num(i, 2);
        w.text(",");
        w.num(j, 2);
    };
    // "{S( i),S( j)}" with the two indices in fields of width 2.
    auto pair = [&] {
        w.text("{S(");
        w.num(i, 2);
        w.text("),S(");
        w.num(j, 2);
        w.text(")}");
    };
    w.line("                        Twin Laws");
    w.blank();
    writeGAndFLines(w, "  ");
    w.blank();
    w.text("      For the domain pair {S(i),S(j)}=");
    pair();
    w.line(printer ? " we give" : "  we give");
    w.blank();
    w.text("       The symmetry group of the domain pair ");
    pair();
    w.line(":");
    w.text("                 J(");
    ij();
    w.text(") = F(");
    ij();
    w.text(") + g(");
    ij();
    w.text(")*F(");
    ij();
    w.line(")");
    w.text("       The twinning group of the domain pair ");
    pair();
    w.line(":");
    w.text("                 K(");
    ij();
    w.text(") = < F(");
    w.num(i, 2);
    w.text("), g(");
    ij();
    w.line(") >");
    w.blank();
    w.text("  Domain pair   J(");
    ij();
    w.text(")        F(");
    ij();
    w.text(")        g(");
    ij();
    w.line(")*");
    w.text("  {S(i),S(j)}   K(");
    ij();
    w.text(")        F(");
    w.num(i, 2);
    w.text(")           g(");
    ij();
    w.line(")");
    w.line("--------------------------------------------------------------------");
    w.blank();
    afterRule();
    w.text("  ");
    pair();
    w.text(" ");
    writeJColumns(w, pairTwinLawRows(stabSub[i]));
    w.blank();
    w.text("                ");
    writeKColumns(w, pairTwinLawRows(stabSub[i]));
}

}  // namespace

void pairTwinReportScreen(std::int16_t /*show: option 7 always writes*/) {
    output::clearScreen();
    computePairTwinLaw(pairI, pairJ);
    output::clearScreen();
    output::Writer& s = output::screen();
    writePairReport(s, false, [] {});
    s.blank();
    s.line("Press enter to continue: ");
    output::waitForEnter();
    output::clearScreen();
}

void pairTwinReportPrinter() {
    computePairTwinLaw(pairI, pairJ);
    output::clearScreen();
    output::runPrinterBlock(output::MessageForm::B, [] {
        output::Writer& p = output::printout();
        std::int16_t counter = 0;
        p.blank();
        writePairReport(p, true, [&] { counter = 17; });
        counter += 3;  // the J row, the empty line and the K row
        output::finishPrinterPage(counter);
    });
}

}  // namespace orv
