// Data that load but that an analysis finds faulty: each program ends with error 201 and the
// analysis's own words, after what it had written before; nothing else ends that way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "tables/loader.hpp"
#include "tests/support/command.hpp"
#include "tests/support/scripted.hpp"
#include "tests/support/temp_dir.hpp"

namespace orv::testing {
namespace {

// The list of G = 3m (line 19 of SUBGROUP.DAT) with its trivial group replaced by 3z: the
// loader admits it (every entry lies inside G), but F(1,2) = mx ∩ mx' = 1 of 3m > mx is no
// longer listed.
class UnlistedTrivialGroup : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kDataFileNames) {
            std::filesystem::copy_file(shippedDataDir() + name, dir.path() / name);
        }
        std::string list = readFile(dir.path() / "SUBGROUP.DAT");
        const std::string line19 = " 37 47 48 49 53\r\n";
        std::size_t at = 0;
        for (int line = 1; line < 19; ++line) at = list.find('\n', at) + 1;
        ASSERT_EQ(list.compare(at, line19.size(), line19), 0) << "the shipped list of 3m changed";
        list.replace(at, line19.size(), " 37 47 48 49 37\r\n");
        std::ofstream(dir.path() / "SUBGROUP.DAT", std::ios::binary | std::ios::trunc) << list;
    }

    TempDir dir;
    const std::string message =
        "error 201: F(1,2) of the domain pair {S(1),S(2)} is not among the subgroups listed for G = 3m\n";
};

TEST_F(UnlistedTrivialGroup, TheCatalogueEndsWith201AfterTheRowsBefore) {
    const CommandResult r = runShell(commandLine(ORVANTIS_CATALOGUE, {"--data", dir.path().string(), "--group", "3m"}));
    EXPECT_EQ(r.exitCode, 201);
    EXPECT_EQ(r.err, "orvantis-catalogue: " + message);
    // The header and 3m > 3z, whose pair needs no unlisted group.
    const std::size_t rows = static_cast<std::size_t>(std::count(r.out.begin(), r.out.end(), '\n'));
    EXPECT_EQ(rows, 2u) << r.out;
    EXPECT_NE(r.out.find("\n3m     3z "), std::string::npos) << r.out;
}

TEST_F(UnlistedTrivialGroup, TheProgramEndsWith201AtTheOptionThatNeedsTheGroup) {
    // G = 3m, F = mx (2), then option 4, the classes of domain pairs with their twin laws.
    const CommandResult r = runShell("printf 'x19\\n2\\n4' | " + commandLine(ORVANTIS_EXE, {"--data", dir.path().string()}));
    EXPECT_EQ(r.exitCode, 201);
    EXPECT_EQ(r.err, "orvantis: " + message);
}

TEST_F(UnlistedTrivialGroup, DescentsThatDoNotNeedTheGroupStillRun) {
    const CommandResult r =
        runShell(commandLine(ORVANTIS_CATALOGUE, {"--data", dir.path().string(), "--group", "3m", "--subgroup", "3z"}));
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace orv::testing
