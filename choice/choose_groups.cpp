/*
 * Two console dialogues share one pattern: clear the screen, print a numbered list, read a number,
 * and return only when it is in range. Anything else goes round the loop again, which redraws the
 * whole list. The group returned by the first is what the second takes as G, and both name groups
 * through the same tables and notation. Numbers are compared at 64 bits before being narrowed to
 * int, so a huge entry cannot wrap into the accepted range.
 */
#include "choice/choose_groups.hpp"

#include <cstdint>
#include <string>

#include "output/number_line.hpp"
#include "output/printing.hpp"
#include "output/writer.hpp"

namespace orv {

using output::screen;

PointGroupNo chooseGroupG(const Tables& t, Notation notation) {
    output::Writer& s = screen();
    for (;;) {
        output::clearScreen();
        s.blank();
        s.line("                       Choose a point group G:");
        s.blank(2);
        // Two columns of sixteen: row i holds groups i and i + 16, so the first row shows 1 and 17
        // and the last 16 and 32.
        for (int i = 1; i <= 16; ++i) {
            s.num(i, 2);
            s.text(") ");
            s.text(t.symbol(notation, PointGroupNo{i}));
            s.num(i + 16, 4);
            s.text(") ");
            s.text(t.symbol(notation, PointGroupNo{i + 16}));
            s.end();
        }
        s.blank(3);
        s.text("                     Type point group number and press enter:  ");
        std::int64_t number = readNumberLine();
        // Group 1 is listed but not accepted. After the note, control falls to the range test
        // below, which starts at 2, so the list is shown again.
        if (number == 1) {
            output::clearScreen();
            s.blank();
            s.text("   Note: The point group ");
            s.text(t.symbol(notation, PointGroupNo{1}));
            s.text(" has no subgroups, please");
            s.line(" pick another");
            s.line("         point group.");
            s.blank();
            s.text("                 Press enter to contine: ");
            output::waitForEnter();
        }
        if (number >= 2 && number <= kPointGroups) return PointGroupNo{static_cast<int>(number)};
    }
}

ListPosition chooseSubgroupF(const Tables& t, Notation notation, PointGroupNo g) {
    output::Writer& s = screen();
    const int n = t.listCount(g);
    for (;;) {
        std::int16_t counter = 0;
        output::clearScreen();
        s.blank();
        s.text("                 Choose a subgroup, F, of the point group, G=");
        s.line(t.symbol(notation, g));
        s.blank(2);
        // The blank line, the heading and the two blank lines after it take four screen lines. The
        // first page therefore pauses after 19 subgroups (4 + 19 = 23), and later pages, counted
        // from 0, after 23.
        counter += 4;
        for (int k = 1; k <= n; ++k) {
            s.num(k, 2);
            s.text(") ");
            s.text(t.symbol(t.family(g), notation, t.listed(g, ListPosition{k})));
            s.end();
            ++counter;
            if (counter > 22) {
                s.text("                     Press enter to continue listing: ");
                output::waitForEnter();
                output::clearScreen();
                counter = 0;
            }
        }
        s.blank(2);
        if (n == 1) {
            s.text("             Type 1 and press enter: ");
        } else {
            s.text("             Type 1-");
            s.num(n, 0);
            s.text(" and press enter: ");
        }
        std::int64_t number = readNumberLine();
        if (number >= 1 && number <= n) return ListPosition{static_cast<int>(number)};
    }
}

}  // namespace orv
