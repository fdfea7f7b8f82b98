#include "shell/menu.hpp"

int main() { return orv::runProgram(); }
