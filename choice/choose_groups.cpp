#include "choice/choose_groups.hpp"

#include <cstdint>
#include <string>

#include "output/number_line.hpp"
#include "output/printing.hpp"
#include "output/writer.hpp"
#include "tables/tables.hpp"

namespace orv {

using output::screen;

void chooseGroupG() {
    output::Writer& s = screen();
    for (;;) {
        output::clearScreen();
        s.blank();
        s.line("                       Choose a point group G:");
        s.blank(2);
        for (int i = 1; i <= 16; ++i) {
            s.num(i, 2);
            s.text(") ");
            s.text(tables.pgSymbol[selection.notation][i]);
            s.num(i + 16, 4);
            s.text(") ");
            s.text(tables.pgSymbol[selection.notation][i + 16]);
            s.end();
        }
        s.blank(3);
        s.text("                     Type point group number and press enter:  ");
        std::int64_t number = readNumberLine();
        if (number == 1) {
            output::clearScreen();
            s.blank();
            s.text("   Note: The point group ");
            s.text(tables.pgSymbol[selection.notation][1]);
            s.text(" has no subgroups, please");
            s.line(" pick another");
            s.line("         point group.");
            s.blank();
            s.text("                 Press enter to contine: ");
            output::waitForEnter();
        }
        if (number >= 2 && number <= kPointGroups) {
            selection.groupG = static_cast<std::int16_t>(number);
            return;
        }
    }
}

void chooseSubgroupF() {
    output::Writer& s = screen();
    const int n = tables.numSub[selection.groupG];
    for (;;) {
        std::int16_t counter = 0;
        output::clearScreen();
        s.blank();
        s.text("                 Choose a subgroup, F, of the point group, G=");
        s.line(tables.pgSymbol[selection.notation][selection.groupG]);
        s.blank(2);
        counter += 4;
        for (int k = 1; k <= n; ++k) {
            s.num(k, 2);
            s.text(") ");
            s.text(subgroupSymbol(tables.subGroup[selection.groupG][k]));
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
        if (number >= 1 && number <= n) {
            selection.subF = static_cast<std::int16_t>(number);
            return;
        }
    }
}

}  // namespace orv
