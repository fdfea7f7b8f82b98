/*
 * Ties each key of the main menu's analysis options to its menu line, the stage its report reads
 * and the functions that write that report to the screen or the printer. Shell::runAnalysis looks
 * a row up by key, replays the screen effects of the rows named as prerequisites, asks for a pair
 * where the row wants one, and then runs the forms the user picked. The rows are constant, so
 * nothing of a run is kept here.
 */
#include "shell/menu_options.hpp"

#include "output/reports.hpp"

namespace orv {

namespace {

using output::Report;

// Each character of a prerequisites string must be the key of a row here, since runAnalysis
// dereferences the row found for it. For key 4 the string 1235 clears the screen four times, with
// one line end after the second.
constexpr MenuOption kOptions[] = {
    {'1', " 1) Coset and double coset decomposition of G with respect to F.", Stage::Cosets, false, "",
     PairChoice::None, [](const Report& r, const ChosenPair&) { output::cosetReportScreen(r); },
     [](const Report& r, const ChosenPair&) { output::cosetReportPrinter(r); }},
    {'2', " 2) Index i and point group F(i) of domain states S(j).", Stage::DomainStates, true, "1",
     PairChoice::None, [](const Report& r, const ChosenPair&) { output::stateReportScreen(r); },
     [](const Report& r, const ChosenPair&) { output::stateReportPrinter(r); }},
    {'3', " 3) Permutations of domain states S(i) under elements g of G.", Stage::Permutations, false, "12",
     PairChoice::None, [](const Report& r, const ChosenPair&) { output::permReportScreen(r); },
     [](const Report& r, const ChosenPair&) { output::permReportPrinter(r); }},
    // The classes are what option 5's computation chooses, so option 5 runs before option 4.
    {'4', " 4) Classes of domain pair {S(i),S(j)}.", Stage::TwinLaws, false, "1235", PairChoice::None,
     [](const Report& r, const ChosenPair&) { output::classReportScreen(r); },
     [](const Report& r, const ChosenPair&) { output::classReportPrinter(r); }},
    {'5', " 5) Twin laws of domain pair representatives {S(1),S(j)}.", Stage::TwinLaws, false, "123",
     PairChoice::None, [](const Report& r, const ChosenPair&) { output::repTwinReportScreen(r); },
     [](const Report& r, const ChosenPair&) { output::repTwinReportPrinter(r); }},
    {'6', " 6) Twin laws of domain pair {S(1),gS(1)}.", Stage::Permutations, false, "123", PairChoice::Element,
     [](const Report& r, const ChosenPair& c) { output::gPairTwinReportScreen(r, c.g, c.law); },
     [](const Report& r, const ChosenPair& c) { output::gPairTwinReportPrinter(r, c.g, c.law); }},
    {'7', " 7) Twin laws of domain pair {S(i),S(j)}.", Stage::Permutations, false, "123", PairChoice::Pair,
     [](const Report& r, const ChosenPair& c) { output::pairTwinReportScreen(r, c.law); },
     [](const Report& r, const ChosenPair& c) { output::pairTwinReportPrinter(r, c.law); }},
};

}  // namespace

std::span<const MenuOption> menuOptions() { return kOptions; }

// The pointer refers to a static row, so it stays valid for the whole run.
const MenuOption* findMenuOption(char key) {
    for (const MenuOption& o : kOptions)
        if (o.key == key) return &o;
    // An option number of 0 or 8 ends here, and runAnalysis then returns without output.
    return nullptr;
}

}  // namespace orv
