// The screens shown in the user guide (docs/guide.md) are the program's own: this test runs
// the guide's BaTiO3 example in a pseudo-terminal and checks that each screen block of the
// guide, marked "<!-- screen: NAME -->" and followed by a fenced block, is exactly what the
// program shows. ORVANTIS_WRITE_SCREENS=1 writes the shown screens into the guide instead.
#include <gtest/gtest.h>

#include <map>

#include "e2e_support.hpp"

namespace orv::e2e {
namespace {

const std::string kGuide = std::string(ORVANTIS_SOURCE_DIR) + "/docs/guide.md";

std::string fence(const std::string& screen) { return "```text\n" + screen + "```\n"; }

// The fenced block after the marker of `name`, or npos positions when there is none.
std::pair<std::size_t, std::size_t> blockOf(const std::string& guide, const std::string& name) {
    std::string marker = "<!-- screen: " + name + " -->\n";
    std::size_t at = guide.find(marker);
    if (at == std::string::npos) return {std::string::npos, std::string::npos};
    std::size_t begin = at + marker.size();
    if (guide.compare(begin, 8, "```text\n") != 0) return {begin, begin};
    std::size_t end = guide.find("\n```\n", begin + 7);  // an empty block too
    if (end == std::string::npos) return {begin, begin};
    return {begin, end + 5};  // up to and with the closing fence
}

TEST(GuideScreens, TheGuideShowsWhatTheProgramShowsForBariumTitanate) {
    WorkDir dir;
    PtyProgram p(ORVANTIS_EXE, dir.str());
    std::map<std::string, std::string> shown;
    auto press = [&](std::string_view keys) {
        ASSERT_TRUE(p.press(keys)) << keyNames(keys) << "\n" << p.screen();
    };
    auto pages = [&] {
        for (int i = 0; i < 10 && p.screen().ends_with("continue listing: \n"); ++i) press("\n");
    };
    ASSERT_TRUE(p.waitIdle());
    press("x");
    press("32\n");
    shown["choose-f"] = p.screen();
    pages();
    press("22\n");
    shown["menu"] = p.screen();
    press("2");
    press("1");
    shown["states"] = p.screen();
    press("\n");
    press("x");
    press("5");
    press("1");
    shown["twin-laws-1"] = p.screen();
    press("\n");
    shown["twin-laws-2"] = p.screen();
    press("\n");
    press("x");
    press("4");
    press("1");
    shown["classes"] = p.screen();
    press("\n");
    press("x");
    press("6");
    shown["choose-g"] = p.screen();
    pages();
    press("21\n");  // -1
    press("1");
    shown["pair-g"] = p.screen();
    press("\n");
    press("x");
    press("7");
    press("3\n");
    press("5\n");
    press("1");
    shown["pair-ij"] = p.screen();
    press("\n");
    press("x");
    press("8");
    shown["menu-schoenflies"] = p.screen();
    // A descent whose pairs no operation exchanges: G = 3 (point group 16), F = 1.
    press("8");
    press("A");
    press("16\n");
    press("1\n");
    press("5");
    press("1");
    shown["no-exchange"] = p.screen();
    press("\n");
    press("\n");
    press("x");
    press("E");
    EXPECT_EQ(p.waitExit(), 0);

    std::string guide = readFile(kGuide);
    ASSERT_FALSE(guide.empty()) << kGuide;
    for (const auto& [name, screen] : shown) {
        auto [begin, end] = blockOf(guide, name);
        if (writingScreens()) {
            if (begin == std::string::npos) continue;  // the guide does not show this one
            guide.replace(begin, end - begin, fence(screen));
            continue;
        }
        if (begin == std::string::npos) continue;
        std::string inGuide = guide.substr(begin, end - begin);
        EXPECT_EQ(inGuide, fence(screen)) << "the screen " << name << " in docs/guide.md differs:\n"
                                          << lineDifference(fence(screen), inGuide);
    }
    if (writingScreens()) writeFile(kGuide, guide);

    // Every marked block in the guide is one the test produces.
    for (std::size_t at = guide.find("<!-- screen: "); at != std::string::npos;
         at = guide.find("<!-- screen: ", at + 1)) {
        std::string name = guide.substr(at + 13, guide.find(" -->", at) - at - 13);
        EXPECT_TRUE(shown.count(name)) << "docs/guide.md shows a screen " << name << " no test makes";
    }
}

}  // namespace
}  // namespace orv::e2e
