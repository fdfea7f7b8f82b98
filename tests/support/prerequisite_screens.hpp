// What the program writes between the main menu and the first screen of a request of each
// option, for a descent with more than one state: a clear screen for each prerequisite (as the
// screen forms of the options before it wrote when they ran silently), the line end of option
// 2's form, then the option's own first screen. Clears are written as '\f'.
#pragma once

#include <string>
#include <vector>

namespace orv::testing {

struct PrerequisiteScreens {
    int option;
    std::string answers;   // up to and including M at the output options
    std::string expected;  // the start of the request's output, up to its first title
};

inline std::vector<PrerequisiteScreens> prerequisiteScreens() {
    const std::string options = "\n                   Output Options\n";
    return {
        {1, "m", "\f" + options},
        {2, "m", "\f\f" + options},
        {3, "m", "\f\f\n\f" + options},
        {4, "m", "\f\f\n\f\f\f" + options},
        {5, "m", "\f\f\n\f\f" + options},
        {6, "1\nm", "\f\f\n\f\f\n Choose g of {S(1),gS(1)}\n"},
        {7, "1\n2\nm", "\f\f\n\f\f\n                      Twin Laws of Domain Pair {S(i),S(j)}\n"},
    };
}

}  // namespace orv::testing
