// The analysis dispatch of menu options 1 to 7: what each option needs is computed (once for
// each choice of G and F), the output options are asked, and the report goes to the screen,
// the printer or both.
#include "choice/choose_pair.hpp"
#include "output/printing.hpp"
#include "output/reports.hpp"
#include "output/writer.hpp"
#include "shell/menu.hpp"

namespace orv {

namespace {

// What option k needs before its output options are asked, and what its report shows.
constexpr Stage kBefore[8] = {Stage::Cosets, Stage::Cosets, Stage::Cosets, Stage::DomainStates,
                              Stage::TwinLaws, Stage::Permutations, Stage::Permutations, Stage::Permutations};
constexpr Stage kShown[8] = {Stage::Cosets, Stage::Cosets, Stage::DomainStates, Stage::Permutations,
                             Stage::TwinLaws, Stage::TwinLaws, Stage::Permutations, Stage::Permutations};

}  // namespace

void Shell::runAnalysis(int k) {
    // The prerequisites of an option have always been the screen forms of the options before
    // it run silently: each cleared the screen, and that of option 2 ended with a line end.
    // What the terminal receives stays so.
    if (k >= 2) {
        output::clearScreen();
        (void)descentUpTo(Stage::Cosets);
    }
    if (k >= 3) {
        output::clearScreen();
        (void)descentUpTo(Stage::DomainStates);
        output::screen().end();
    }
    if (k >= 4) {
        output::clearScreen();
        (void)descentUpTo(kBefore[k]);
    }
    if (k == 4) output::clearScreen();  // option 5's computation, which option 4 lists

    // Options 6 and 7 ask for their pair before the output options.
    PositionInG chosen;
    StateNo i{1}, j;
    if (k == 6) {
        const output::Report r = report(Stage::Permutations);
        chosen = chooseGElement(r);
        j = r.d.image(chosen, StateNo{1});
    }
    if (k == 7) std::tie(i, j) = chooseStatePair(descentUpTo(Stage::Permutations).stateCount);

    auto screenForm = [&] {
        const output::Report r = report(kShown[k]);
        switch (k) {
            case 1: output::cosetReportScreen(r); break;
            case 2: output::stateReportScreen(r); break;
            case 3: output::permReportScreen(r); break;
            case 4: output::classReportScreen(r); break;
            case 5: output::repTwinReportScreen(r); break;
            case 6: output::gPairTwinReportScreen(r, chosen, twinLaw(t_, r.d, i, j)); break;
            case 7: output::pairTwinReportScreen(r, twinLaw(t_, r.d, i, j)); break;
        }
    };
    auto printerForm = [&] {
        output::showPrintingNote();
        const output::Report r = report(kShown[k]);
        switch (k) {
            case 1: output::cosetReportPrinter(r); break;
            case 2: output::stateReportPrinter(r); break;
            case 3: output::permReportPrinter(r); break;
            case 4: output::classReportPrinter(r); break;
            case 5: output::repTwinReportPrinter(r); break;
            case 6: output::gPairTwinReportPrinter(r, chosen, twinLaw(t_, r.d, i, j)); break;
            case 7: output::pairTwinReportPrinter(r, twinLaw(t_, r.d, i, j)); break;
        }
    };

    const std::int16_t outputChoice = output::askOutputOptions();
    if (outputChoice == 2) {
        printerForm();
    } else if (outputChoice == 1) {
        screenForm();
        if (output::askPrint() == 1) printerForm();
    }
}

}  // namespace orv
