// One long session at the keyboard, as a crystallographer would work through BaTiO3
// (m-3m > 4z mx mxy, the tetragonal ferroelectric phase), then 3m, then m-3m > 1: every
// screen after every key is compared whole, and at the end the terminal's settings and the
// printed pages are checked.
#include <gtest/gtest.h>

#include "e2e_support.hpp"

namespace orv::e2e {
namespace {

class Session {
public:
    Session(PtyProgram& p, ScreenLog& log) : p_(p), log_(log) {}

    // Types `keys`, waits for the program to ask again, and records the screen.
    void step(std::string_view keys) {
        bool idle = p_.press(keys);
        EXPECT_TRUE(idle) << "no answer to " << keyNames(keys) << "; the screen:\n" << p_.screen();
        if (!idle) throw std::runtime_error("the session is out of step");
        EXPECT_TRUE(p_.model().unknown().empty()) << "unexpected sequence after " << keyNames(keys);
        log_.add(keyNames(keys), p_.screen());
    }
    // Enter at each paging prompt of a listing, up to its end prompt. How many pages there
    // were shows in the recorded steps.
    void pages() {
        for (int i = 0; i < 100 && p_.screen().ends_with("continue listing: \n"); ++i) {
            step("\n");
        }
    }
    // The pages of a listing, then Enter at its end prompt.
    void listing() {
        pages();
        step("\n");
    }

private:
    PtyProgram& p_;
    ScreenLog& log_;
};

// The printed pages: every line ends in CR LF and there are whole pages of 66 lines. Returns
// the text with LF line ends.
std::string checkedPages(const std::string& printed) {
    std::string text;
    std::size_t lines = 0;
    for (std::size_t i = 0; i < printed.size(); ++i) {
        if (printed[i] == '\r') {
            EXPECT_TRUE(i + 1 < printed.size() && printed[i + 1] == '\n') << "CR without LF at " << i;
            continue;
        }
        if (printed[i] == '\n') {
            EXPECT_TRUE(i > 0 && printed[i - 1] == '\r') << "LF without CR at " << i;
            ++lines;
        }
        EXPECT_FALSE(printed[i] == '\f') << "form feed at " << i;
        text += printed[i];
    }
    EXPECT_EQ(lines % 66, 0u) << lines << " printed lines are not whole pages";
    return text;
}

TEST(LongSession, BariumTitanateThenTrigonalThenTrivialF) {
    WorkDir dir;
    PtyProgram p(ORVANTIS_EXE, dir.str());
    ScreenLog log("long_session");
    Session s(p, log);

    ASSERT_TRUE(p.waitIdle());
    log.add("start", p.screen());
    s.step("x");          // any key leaves the title
    s.step("32\n");       // G = m-3m: the subgroup list, first page
    s.pages();           // the four further pages of its 97 subgroups
    s.step("22\n");       // F = 4z mx mxy: the main menu

    // 1: decomposition on the screen (two pages), then printed.
    s.step("1");
    s.step("1");
    s.listing();
    s.step("p");
    s.step("p");

    // 2: domain states on the screen without printing, then printed only.
    s.step("2");
    s.step("1");
    s.listing();
    s.step("n");
    s.step("2");
    s.step("2");
    s.step("P");

    // 3: permutations, paged, then printed.
    s.step("3");
    s.step("1");
    s.listing();
    s.step("p");
    s.step("p");

    // 4: classes of domain pairs, then printed.
    s.step("4");
    s.step("1");
    s.listing();
    s.step("p");
    s.step("p");

    // 5: twin laws of the representative pairs (180-degree and 90-degree), then printed.
    s.step("5");
    s.step("1");
    s.listing();
    s.step("p");
    s.step("p");

    // 6: {S(1),gS(1)} for g = -1, then printed.
    s.step("6");
    s.pages();             // the second page of the elements offered
    s.step("21\n");        // -1
    s.step("1");
    s.listing();
    s.step("p");
    s.step("p");

    // 7: {S(i),S(j)}: first i = j, then the pair S(3), S(5), then printed.
    s.step("7");
    s.step("2\n");
    s.step("2\n");
    s.step("\n");
    s.step("3\n");
    s.step("5\n");
    s.step("1");
    s.listing();
    s.step("p");
    s.step("p");

    // 8: Schoenflies notation; twin laws again; back to International. 1 then M.
    s.step("8");
    s.step("5");
    s.step("1");
    s.listing();
    s.step("x");
    s.step("8");
    s.step("1");
    s.step("M");

    // B: a new F of m-3m, 3r mxy (the rhombohedral phase); its domain states.
    s.step("b");
    s.pages();
    s.step("41\n");
    s.step("2");
    s.step("1");
    s.listing();
    s.step("x");

    // A: a new G, first the refused point group 1, then m-3m > 1 with its long listings.
    s.step("A");
    s.step("1\n");
    s.step("\n");
    s.step("32\n");
    s.pages();
    s.step("97\n");
    s.step("1");
    s.step("1");
    s.listing();
    s.step("x");
    s.step("2");
    s.step("1");
    s.listing();
    s.step("x");
    s.step("3");
    s.step("1");
    s.listing();
    s.step("x");

    s.step("E");
    EXPECT_EQ(p.waitExit(), 0);
    EXPECT_TRUE(log.matches());

    EXPECT_EQ(settingsDifference(p.settings(), p.startedWith()), "")
        << "the terminal was not left as it was found";
    std::string pages = checkedPages(readFile(dir / "PRINTER.TXT"));
    std::string path = screensDir() + "/long_session_printer.txt";
    if (writingScreens()) {
        writeFile(path, pages);
    } else {
        std::string expected = readFile(path);
        EXPECT_EQ(expected, pages) << lineDifference(expected, pages);
    }
}

}  // namespace
}  // namespace orv::e2e
