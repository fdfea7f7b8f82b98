// Start-up, the title screen, the main menu and the dispatch of its keys.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orv {

void showTitle();
void showMainMenu();
void dispatchMenuKey();
void toggleNotation();

// Recomputes the prerequisites of menu option k (1..7), asks where the report goes and
// writes it to the screen, the printer or both.
void runAnalysis(std::int16_t k);

// The whole program: the command line, then start-up, title, choice of G and F, the main
// loop. Returns the exit code.
int runProgram(const std::vector<std::string>& args);
// The same from main()'s arguments, ending with error 203 when memory runs out anywhere.
int programMain(int argc, char** argv);

}  // namespace orv
