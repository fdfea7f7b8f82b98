/*
 * Runs the title page and main menu, and keeps the chosen G, F and notation together with the
 * descent analysed for them. showMainMenu() stores an accepted key in selection.menuChoice, and
 * dispatchMenuKey() then acts on it. Choosing G or F drops the kept descent; descentUpTo() makes
 * it again when it is next asked for and carries it further as later stages are needed.
 */
#include "shell/menu.hpp"

#include "choice/choose_groups.hpp"
#include "output/writer.hpp"
#include "shell/menu_options.hpp"

namespace orv {

using output::screen;

void Shell::showTitle() {
    output::Writer& s = screen();
    output::clearScreen();
    s.blank(2);
    s.line("                             ORVANTIS");
    s.blank(2);
    s.line("          Domain states, domain pairs and twin laws of ferroic phases");
    s.blank();
    s.line("     Coset and double coset decompositions of a point group G by a subgroup F");
    s.blank();
    s.line("          Symmetry groups J and twinning groups K of domain pairs");
    s.blank();
    s.line("           International and Schoenflies notation, screen and printer");
    s.blank(2);
    s.line("                                 press any key");
    (void)output::readKey();
}

namespace {

// Special keys are refused before ch is looked at, so that none can pass for a letter or digit of
// the menu.
bool accepted(const platform::Key& k) {
    if (k.special) return false;
    if (findMenuOption(k.ch) != nullptr) return true;
    switch (k.ch) {
        case '8': case 'A': case 'B': case 'E': case 'a': case 'b': case 'e':
            return true;
        default:
            return false;
    }
}

}  // namespace

// Draws the menu again after a key that is not accepted, and returns only with a valid choice
// stored.
void Shell::showMainMenu() {
    output::Writer& s = screen();
    for (;;) {
        output::clearScreen();
        s.blank();
        s.text(" G= ");
        s.text(t_.symbol(selection.notation, selection.g));
        s.text("  F= ");
        // F is kept as a position in G's list, so it is first turned into its number in the
        // family, by which the symbol is found.
        s.line(t_.symbol(t_.family(selection.g), selection.notation, t_.listed(selection.g, selection.f)));
        s.blank();
        // These lines come from the table that accepted() and dispatchMenuKey() also consult. The
        // entries 8, A, B and E are written out in all three places and must be kept in step.
        for (const MenuOption& o : menuOptions()) s.line(o.menuLine);
        s.line(selection.notation == Notation::International ? " 8) Change from International to Schoenflies notation."
                                       : " 8) Change from Schoenflies to International notation.");
        s.blank();
        s.line(" A) Choose a new point group G.");
        s.line(" B) Choose a new subgroup F.");
        s.blank();
        s.line(" E) Exit program.");
        s.blank();
        s.line(" Choose 1-8, A, B, or E");  // the eighteenth line, ended like the others
        platform::Key k = output::readKey();
        if (accepted(k)) {
            selection.menuChoice = k.ch;
            return;
        }
    }
}

// The descent is kept, because it is computed from G and F without the notation.
void Shell::toggleNotation() {
    selection.notation =
        selection.notation == Notation::International ? Notation::Schoenflies : Notation::International;
}

// G comes first, because F is a position in the list of that G; the old position would mean
// another subgroup. chooseSubgroup() also drops the old descent.
void Shell::chooseGroupAndSubgroup() {
    selection.g = chooseGroupG(t_, selection.notation);
    chooseSubgroup();
}

void Shell::chooseSubgroup() {
    selection.f = chooseSubgroupF(t_, selection.notation, selection.g);
    descent_.reset();
}

void Shell::select(PointGroupNo g, ListPosition f) {
    selection.g = g;
    selection.f = f;
    descent_.reset();
}

// The first call after a choice analyses from the start, later ones continue the kept value. The
// reference is good only until G or F is chosen again, which destroys the descent.
const Descent& Shell::descentUpTo(Stage stage) {
    if (!descent_) {
        descent_ = analyseUpTo(t_, selection.g, selection.f, stage);
    } else {
        advance(t_, *descent_, stage);
    }
    return *descent_;
}

void Shell::dispatchMenuKey() {
    if (findMenuOption(selection.menuChoice) != nullptr) {
        // Turns the digit into its number, '3' - '0' = 3, so the keys in the option table have to
        // be digits.
        runAnalysis(selection.menuChoice - '0');
        return;
    }
    switch (selection.menuChoice) {
        case '8':
            toggleNotation();
            break;
        case 'A': case 'a':
            chooseGroupAndSubgroup();
            break;
        case 'B': case 'b':
            chooseSubgroup();
            break;
        default:
            break;  // E: the main loop ends
    }
}

}  // namespace orv
