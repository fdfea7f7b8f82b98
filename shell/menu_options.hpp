// Menu options 1 to 7, one row each: the key, the menu line, what the report reads, the
// silent screen forms of the options before it that a request replays, the element or pair
// it asks for, and its screen and printer forms.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "analysis/descent.hpp"
#include "output/report.hpp"

namespace orv {

// What an option asks for after its prerequisites, before the output options.
enum class PairChoice : std::int8_t { None, Element, Pair };

// What the forms of options 6 and 7 report on beside the descent: the element g chosen
// (option 6) and the twin law of the pair.
struct ChosenPair {
    PositionInG g;
    TwinLaw law;
};

struct MenuOption {
    char key;
    std::string_view menuLine;
    // What the option's report reads, and what its screen form computed when it ran silently
    // as a prerequisite of a later option.
    Stage stage;
    // The screen form, run silently, ended with a line end (option 2's does).
    bool silentLineEnd;
    // The options whose screen forms ran silently before this option's report, in order: each
    // cleared the screen and computed its stage. A request replays those screen effects.
    std::string_view prerequisites;
    PairChoice choice;
    void (*screenForm)(const output::Report&, const ChosenPair&);
    void (*printerForm)(const output::Report&, const ChosenPair&);
};

// The seven rows, in the order of the menu.
std::span<const MenuOption> menuOptions();
// The row of key '1' to '7', or none.
const MenuOption* findMenuOption(char key);

}  // namespace orv
