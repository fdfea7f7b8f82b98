/*
 * Two console dialogues that repeat until the answer is acceptable, redrawing the screen on each
 * attempt. The first numbers the elements of G lying outside F and translates the typed number
 * back to a position in G. The second asks for two state numbers in turn and returns them in the
 * order typed, so (3, 1) and (1, 3) are different answers.
 */
#include "choice/choose_pair.hpp"

#include <vector>

#include "output/number_line.hpp"
#include "output/printing.hpp"
#include "output/writer.hpp"

namespace orv {

PositionInG chooseGElement(const output::Report& r) {
    output::Writer& s = output::screen();
    const ElementSet f = r.t.elements(r.d.family, r.d.famF);
    std::vector<PositionInG> listed;  // the position in G of the element offered as number c + 1
    for (;;) {
        // The list is rebuilt with each redraw; entries kept from the last attempt would make the
        // numbering run on.
        listed.clear();
        output::clearScreen();
        s.blank();
        s.line(" Choose g of {S(1),gS(1)}");
        s.blank();
        std::int16_t counter = 3;
        for (int e = 1; e <= r.t.order(r.d.g); ++e) {
            const ElementNo x = r.t.element(r.d.g, PositionInG{e});
            // An element of F leaves S(1) as it is and so gives no pair. Skipping it makes the
            // numbers offered differ from positions: if F holds positions 1 and 3, then 1) is
            // position 2 and 2) is position 4.
            if (f.contains(x)) continue;
            s.text(" ");
            s.num(static_cast<long>(listed.size()) + 1, 2);
            s.text(") ");
            s.line(r.element(x));
            listed.push_back(PositionInG{e});
            ++counter;
            if (counter >= 23) {
                s.blank();
                output::screenPageBreak(counter, output::kContinueListingIndented);
            }
        }
        s.blank();
        s.text(" Please choose g and press enter: ");
        const std::int64_t choice = readNumberLine();
        if (choice >= 1 && choice <= static_cast<std::int64_t>(listed.size())) {
            return listed[static_cast<std::size_t>(choice - 1)];
        }
    }
}

std::pair<StateNo, StateNo> chooseStatePair(int stateCount) {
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
        // Tested before the range of j: i has already passed its own check, so an equal j is in
        // range too, and gets an explanation instead of a silent redraw. With fewer than two
        // states no pair can be accepted.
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
        return {StateNo{static_cast<int>(i)}, StateNo{static_cast<int>(j)}};
    }
}

}  // namespace orv
