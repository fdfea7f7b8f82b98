/*
 * Passes the command line to orv::twins::main and returns its exit status.
 */
#include "twins/program.hpp"

int main(int argc, char** argv) { return orv::twins::main(argc, argv); }
