#include "twins/twins.hpp"

int main(int argc, char** argv) { return orv::twins::main(argc, argv); }
