/*
 * Passes the process arguments to orv::catalogue::main and returns its result as exit status.
 */
#include "catalogue/catalogue.hpp"

int main(int argc, char** argv) { return orv::catalogue::main(argc, argv); }
