/*
 * Hands the arguments to programMain and returns its result as exit status.
 */
#include "shell/menu.hpp"

int main(int argc, char** argv) { return orv::programMain(argc, argv); }
