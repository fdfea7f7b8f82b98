// The analysis dispatch of menu options 1 to 7: what each option needs is computed (once for
// each choice of G and F), the output options are asked, and the report goes to the screen,
// the printer or both.
#include <tuple>

#include "choice/choose_pair.hpp"
#include "output/printing.hpp"
#include "output/writer.hpp"
#include "shell/menu.hpp"
#include "shell/menu_options.hpp"

namespace orv {

void Shell::runAnalysis(int option) {
    const MenuOption* found = findMenuOption(static_cast<char>('0' + option));
    if (found == nullptr) return;
    const MenuOption& o = *found;
    // The prerequisites of an option have always been the screen forms of the options before
    // it run silently; the shell computes what they computed, and the terminal receives what
    // they wrote: a clear screen each, and option 2's line end.
    for (char key : o.prerequisites) {
        const MenuOption& silent = *findMenuOption(key);
        output::clearScreen();
        (void)descentUpTo(silent.stage);
        if (silent.silentLineEnd) output::screen().end();
    }

    // Options 6 and 7 ask for their pair before the output options.
    ChosenPair chosen;
    StateNo i{1}, j;
    if (o.choice == PairChoice::Element) {
        const output::Report r = report(o.stage);
        chosen.g = chooseGElement(r);
        j = r.d.image(chosen.g, StateNo{1});
    } else if (o.choice == PairChoice::Pair) {
        std::tie(i, j) = chooseStatePair(descentUpTo(o.stage).stateCount);
    }
    auto run = [&](void (*form)(const output::Report&, const ChosenPair&)) {
        const output::Report r = report(o.stage);
        if (o.choice != PairChoice::None) chosen.law = twinLaw(t_, r.d, i, j);
        form(r, chosen);
    };

    const std::int16_t outputChoice = output::askOutputOptions();
    if (outputChoice == 2) {
        output::showPrintingNote();
        run(o.printerForm);
    } else if (outputChoice == 1) {
        run(o.screenForm);
        if (output::askPrint() == 1) {
            output::showPrintingNote();
            run(o.printerForm);
        }
    }
}

}  // namespace orv
