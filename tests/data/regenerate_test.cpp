// The shipped data files and docs/notation.md are exactly what the generator writes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tables/loader.hpp"

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& p) {
    // Binary mode keeps CR and LF bytes as they are in the file. A file that cannot be opened
    // gives an empty string, not an error.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Index and content of the first difference, for a readable failure.
std::string firstDifference(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    // The window opens 20 bytes before the mismatch: with i = 50 it covers bytes 30 to 69 of both
    // strings. As from never exceeds i, it is within both lengths and substr cannot throw, even
    // when one string is a prefix of the other.
    std::size_t from = i < 20 ? 0 : i - 20;
    return "at byte " + std::to_string(i) + ": shipped \"" + a.substr(from, 40) +
           "\" generated \"" + b.substr(from, 40) + "\"";
}

class Regenerate : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so the tests share one generator run through
    // out_ and status_.
    static void SetUpTestSuite() {
        // The process id keeps test processes running at the same time apart. Ids are reused, so
        // leftovers under the same name are removed first; a stale file would otherwise be counted
        // or compared.
        out_ = fs::temp_directory_path() / ("orv-datagen-" + std::to_string(::getpid()));
        fs::remove_all(out_);
        fs::create_directories(out_);
        const std::string cmd = std::string("\"") + ORVANTIS_DATAGEN + "\" \"" + out_.string() +
                                "\" --notation-doc \"" + (out_ / "notation.md").string() + "\"";
        status_ = std::system(cmd.c_str());
    }
    static void TearDownTestSuite() { fs::remove_all(out_); }

    static inline fs::path out_;
    static inline int status_ = -1;
};

TEST_F(Regenerate, GeneratorRunsAllItsChecks) { ASSERT_EQ(status_, 0); }

TEST_F(Regenerate, EveryDataFileIsIdenticalToTheShippedOne) {
    // Stops here after a failed run, before missing or partial output is compared.
    ASSERT_EQ(status_, 0);
    const fs::path shipped = fs::path(ORVANTIS_SOURCE_DIR) / "data";
    for (const char* name : orv::kDataFileNames) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(shipped / name));
        ASSERT_TRUE(fs::exists(out_ / name));
        const std::string a = readBytes(shipped / name), b = readBytes(out_ / name);
        // Comparing inside EXPECT_TRUE prints only the short window around the difference, where
        // EXPECT_EQ would print both files whole.
        EXPECT_TRUE(a == b) << firstDifference(a, b);
    }
    // Nothing else is generated into the data directory.
    int count = 0;
    // The notation document is written to the same directory, so only names ending in .DAT count.
    for (const auto& entry : fs::directory_iterator(out_)) count += entry.path().extension() == ".DAT";
    EXPECT_EQ(count, static_cast<int>(orv::kDataFileNames.size()));
}

TEST_F(Regenerate, NotationReferenceIsIdenticalToTheShippedOne) {
    ASSERT_EQ(status_, 0);
    const std::string a = readBytes(fs::path(ORVANTIS_SOURCE_DIR) / "docs" / "notation.md");
    const std::string b = readBytes(out_ / "notation.md");
    EXPECT_TRUE(a == b) << firstDifference(a, b);
}

// The layout that git must never change: every line of every file ends in CR LF.
TEST_F(Regenerate, ShippedFilesEndEveryLineInCrLf) {
    const fs::path shipped = fs::path(ORVANTIS_SOURCE_DIR) / "data";
    for (const char* name : orv::kDataFileNames) {
        SCOPED_TRACE(name);
        const std::string s = readBytes(shipped / name);
        // On an empty string size() - 2 would wrap around and substr would throw.
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(s.substr(s.size() - 2), "\r\n");
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\n') {
                EXPECT_TRUE(i > 0 && s[i - 1] == '\r') << "bare LF at byte " << i;
            }
            if (s[i] == '\r') {
                EXPECT_TRUE(i + 1 < s.size() && s[i + 1] == '\n') << "bare CR at byte " << i;
            }
        }
    }
}

}  // namespace
