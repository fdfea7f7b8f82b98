// Installation: `cmake --install` puts the program in <prefix>/bin and the 20 data files in
// <prefix>/share/orvantis, and the installed program, started from any other directory, finds
// its data there and reaches the main menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../e2e_pty/e2e_support.hpp"
#include "tables/loader.hpp"

namespace orv::e2e {
namespace {

namespace fs = std::filesystem;

// Runs a shell command; returns its exit status, with its output in `out`.
int run(const std::string& command, std::string& out) {
    out.clear();
    FILE* f = ::popen((command + " 2>&1").c_str(), "r");
    if (f == nullptr) return -1;
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    int st = ::pclose(f);
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

std::string quoted(const std::string& s) { return "'" + s + "'"; }

class Installed : public ::testing::Test {
protected:
    void SetUp() override {
        std::string out;
        int st = run("cmake --install " + quoted(ORVANTIS_BINARY_DIR) + " --prefix " + quoted(prefix.str()), out);
        ASSERT_EQ(st, 0) << out;
    }
    std::string exe() const { return prefix / "bin/orvantis"; }
    WorkDir prefix;
    WorkDir elsewhere;  // a directory with no data files, far from the build tree
};

TEST_F(Installed, PutsTheProgramInBinAndTheDataInShareOrvantis) {
    EXPECT_TRUE(fs::exists(exe()));
    EXPECT_EQ(fs::status(exe()).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    for (const char* name : kDataFileNames) {
        std::string installed = prefix / (std::string("share/orvantis/") + name);
        ASSERT_TRUE(fs::exists(installed)) << installed;
        EXPECT_EQ(readFile(installed), readFile(std::string(ORVANTIS_SOURCE_DIR) + "/data/" + name)) << name;
    }
}

// The documentation goes to <prefix>/share/doc/orvantis as the sources lay it out, so that
// the links between its pages hold, and the installed programs' --help names that folder.
TEST_F(Installed, PutsTheDocumentationInShareDocOrvantisAndHelpNamesIt) {
    const fs::path doc = fs::path(prefix / "share/doc/orvantis");
    for (const char* page : {"README.md", "catalogue/README.md", "docs/guide.md", "docs/physics.md",
                             "docs/notation.md", "docs/python.md"}) {
        ASSERT_TRUE(fs::exists(doc / page)) << page;
        EXPECT_EQ(readFile(doc / page), readFile(std::string(ORVANTIS_SOURCE_DIR) + "/" + page)) << page;
    }
    for (const char* program : {"orvantis", "orvantis-catalogue"}) {
        std::string out;
        ASSERT_EQ(run("cd " + quoted(elsewhere.str()) + " && " + quoted(prefix / (std::string("bin/") + program)) +
                          " --help",
                      out),
                  0)
            << out;
        EXPECT_NE(out.find("\n  " + doc.string() + "\n"), std::string::npos) << program << ": " << out;
    }
    // The build tree's programs name the copy beside them.
    std::string out;
    ASSERT_EQ(run(quoted(ORVANTIS_EXE) + " --help", out), 0);
    const fs::path beside = fs::path(ORVANTIS_EXE).parent_path() / "doc";
    EXPECT_NE(out.find("\n  " + beside.string() + "\n"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(beside / "docs/guide.md"));
}

TEST_F(Installed, RunsFromAnotherDirectoryToTheMainMenu) {
    PtyProgram p(exe(), elsewhere.str());
    ASSERT_TRUE(p.waitIdle());
    EXPECT_NE(p.screen().find("press any key"), std::string::npos) << p.screen();
    ASSERT_TRUE(p.press("x"));
    ASSERT_TRUE(p.press("32\n"));
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(p.press("\n"));
    ASSERT_TRUE(p.press("22\n"));
    EXPECT_TRUE(p.screen().starts_with("\n G= m-3m     F= 4z mx mxy       \n")) << p.screen();
    EXPECT_NE(p.screen().find(" Choose 1-8, A, B, or E"), std::string::npos) << p.screen();
    ASSERT_TRUE(p.press("E"));
    EXPECT_EQ(p.waitExit(), 0);
    EXPECT_FALSE(fs::exists(elsewhere / "PRINTER.TXT")) << "nothing was printed, so no printer file";
}

// orvantis-twins is installed beside it and reports, with the catalogue descent read from the
// installed data, from any directory.
TEST_F(Installed, PutsTheTwinLawProgramBesideIt) {
    const std::string twins = prefix / "bin/orvantis-twins";
    ASSERT_TRUE(fs::exists(twins));
    std::string out;
    EXPECT_EQ(run("cd " + quoted(elsewhere.str()) + " && " + quoted(twins) +
                      " --cell '50 50 70 90 90 120' --space-group 'P 31'",
                  out),
              0)
        << out;
    EXPECT_NE(out.find("in the catalogue 6/mmm > -3z"), std::string::npos) << out;
}

TEST_F(Installed, WithoutItsDataEndsWithError2) {
    fs::remove_all(prefix / "share/orvantis");
    PtyProgram p(exe(), elsewhere.str());
    EXPECT_EQ(p.waitExit(), 2);
    // It names the installed data folder it looked in, not the current directory.
    const std::string expected = "error 2: cannot open data file " + (prefix / "share/orvantis/CUBELSY.DAT") +
                                 " (file not found); the data folder is " + (prefix / "share/orvantis/") +
                                 " because it is the installed data folder";
    EXPECT_NE(p.transcript().find(expected), std::string::npos) << p.transcript();
}

}  // namespace
}  // namespace orv::e2e
