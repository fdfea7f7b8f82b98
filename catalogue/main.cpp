#include <string>
#include <vector>

#include "catalogue/catalogue.hpp"

int main(int argc, char** argv) {
    return orv::catalogue::run(std::vector<std::string>(argv + 1, argv + argc));
}
