// The interactive program: start-up, the title screen, the main menu and the dispatch of its
// keys. The shell owns the user's current choices and the analysis of the chosen descent.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/descent.hpp"
#include "output/report.hpp"
#include "tables/tables.hpp"

namespace orv {

// The user's current choices.
struct Selection {
    Notation notation = Notation::International;
    PointGroupNo g;      // G, 2..32
    ListPosition f;      // F's position in G's subgroup list
    char menuChoice = 0;  // the key last accepted by the main menu
};

class Shell {
public:
    explicit Shell(const Tables& t) : t_(t) {}

    void showTitle();
    // Key A (and the start): a new G, then a new F.
    void chooseGroupAndSubgroup();
    // Key B: a new F of the same G.
    void chooseSubgroup();
    void showMainMenu();
    void dispatchMenuKey();
    void toggleNotation();
    // Menu options 1 to 7: the prerequisites, the output options, the screen form, the
    // printer form, or both.
    void runAnalysis(int option);
    bool ended() const { return selection.menuChoice == 'E' || selection.menuChoice == 'e'; }

    // Chooses G and F without the dialogues (tests, and a caller that knows them).
    void select(PointGroupNo g, ListPosition f);

    Selection selection;

private:
    // The analysis of the current G and F computed at least up to `stage`: it is computed
    // once for each choice of G and F, as far as the requests so far needed.
    const Descent& descentUpTo(Stage stage);
    output::Report report(Stage stage) { return output::Report{t_, descentUpTo(stage), selection.notation}; }

    const Tables& t_;
    std::optional<Descent> descent_;
};

// The whole program: the command line, then start-up, title, choice of G and F, the main
// loop. Returns the exit code.
int runProgram(const std::vector<std::string>& args);
// The same from main()'s arguments, ending with error 203 when memory runs out anywhere.
int programMain(int argc, char** argv);

}  // namespace orv
