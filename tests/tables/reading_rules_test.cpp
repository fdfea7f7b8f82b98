// The reading rules of the data files, one small file per case.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/fatal.hpp"
#include "tables/data_reader.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

// A folder of this test process's own, removed when it ends.
fs::path scratchDir() {
    // Made on the first call and shared by all the tests here, so files written by one case stay
    // until another overwrites them.
    static const orv::testing::TempDir dir;
    return dir.path();
}

void openWith(orv::DataReader& r, const std::string& content) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before open() reads it. The reader must have been made with the name CASE.DAT. Binary
    // mode keeps CR, LF and Ctrl-Z exactly as the case spells them.
    std::ofstream(scratchDir() / "CASE.DAT", std::ios::binary) << content;
    r.open(scratchDir().string() + "/");
}

// One read and what it must give.
struct Int { int value; };
struct Field { std::string value; };
// Gives nothing to compare; its effect shows in the read that follows it.
struct Skip {};
using Step = std::variant<Int, Field, Skip>;

struct Case {
    const char* name;
    std::string content;
    std::vector<Step> steps;
};

TEST(ReadingRules, IntegersFieldsAndLineEnds) {
    // Fields never cross a line end: in "ab\r\ncd" the first read gives "ab", further reads give
    // empty fields, and only a skip leads on to "cd". Integers do cross line ends. A run of digits
    // is cut at 32 characters, so 32 zeros and a 7 read as 0 and then 7.
    const std::vector<Case> cases = {
        {"blanks and line ends are skipped", "  12\r\n\r\n  -5\t+7", {Int{12}, Int{-5}, Int{7}}},
        {"dollar and hexadecimal digits", "$1F $ff -$10", {Int{31}, Int{255}, Int{-16}}},
        {"several values a line, one value over lines", "1 2\r\n3", {Int{1}, Int{2}, Int{3}}},
        {"skip drops the rest of the line", "4 text after\r\n5", {Int{4}, Skip{}, Int{5}}},
        {"LF alone ends a line", "4 x\n5\n", {Int{4}, Skip{}, Int{5}}},
        {"a run ends after 32 characters", std::string(32, '0') + "7", {Int{0}, Int{7}}},
        {"control characters count as blanks", "\x01\x02" "9", {Int{9}}},
        {"a field stops at the line end", "ab\r\ncd", {Field{"ab"}, Field{""}, Skip{}, Field{"cd"}}},
        {"a field keeps its blanks", "1      -1     ", {Field{"1      "}, Field{"-1     "}}},
        {"a long line is cut into fields", "abcdefghij", {Field{"abcdefg"}, Field{"hij"}, Field{""}}},
        {"a field at the end of the file is empty", "xy", {Field{"xy"}, Field{""}, Skip{}, Field{""}}},
        {"Ctrl-Z ends the file for fields", "ab\x1a" "cd", {Field{"ab"}, Field{""}}},
        {"the CR ends a line, its LF belongs to it", "a\r\nb\rc", {Field{"a"}, Skip{}, Field{"b"}, Skip{}, Field{"c"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        orv::DataReader r("CASE.DAT");
        openWith(r, c.content);
        for (const Step& step : c.steps) {
            if (auto* i = std::get_if<Int>(&step)) {
                EXPECT_EQ(r.readInt(), i->value);
            } else if (auto* f = std::get_if<Field>(&step)) {
                // The capacity of the string sets how many characters are read, so "abcdefghij"
                // gives "abcdefg" and then "hij". The second is three characters long because a
                // short field is not padded.
                orv::FixedString<7> out;
                r.readField(out);
                EXPECT_EQ(std::string(out.view()), f->value);
            } else {
                r.skipLine();
            }
        }
    }
}

TEST(ReadingRules, FaultyIntegersEndTheProgramWithTheirNumber) {
    // An end of data reached before any digit is error 100, while a run that is there but cannot
    // be converted is 106. Blanks and line ends alone count as no run at all.
    const std::vector<std::pair<std::string, int>> cases = {
        {"12abc", 106},
        {"--3", 106},
        {"$", 106},
        {"$1G", 106},
        {"70000", 106},  // does not fit a 16-bit integer
        {"", 100},       // the file ends before the value
        {"   \r\n  ", 100},
        {"\x1a 5", 100},  // Ctrl-Z is the end of the file
    };
    for (const auto& [content, code] : cases) {
        SCOPED_TRACE(content);
        orv::DataReader r("CASE.DAT");
        openWith(r, content);
        try {
            r.readInt();
            // Reached only when readInt() returned, since the error is thrown as FatalExit.
            ADD_FAILURE() << "no error";
        } catch (const orv::platform::FatalExit& e) {
            EXPECT_EQ(e.code(), code);
            EXPECT_NE(std::string(e.what()).find("CASE.DAT"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(std::to_string(code)), std::string::npos) << e.what();
        }
    }
}

// The run of an invalid number is quoted with every byte outside printable ASCII, and the
// backslash, escaped, so that the message can go to a terminal; its line and column follow.
TEST(ReadingRules, AnInvalidNumberIsQuotedEscapedWithWhereItStands) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"1\x9b" "2", R"("1\x9b2" in data file CASE.DAT at line 1, column 1)"},
        {"7\r\n  a\\b", R"("a\\b" in data file CASE.DAT at line 2, column 3)"},
        {"\n\n 12\x7f\xff", R"("12\x7f\xff" in data file CASE.DAT at line 3, column 2)"},
        {"5\r\r\t\xe2\x80\x94", R"("\xe2\x80\x94" in data file CASE.DAT at line 3, column 2)"},
        {"\r\n5\r\n6 x\x1b", R"("x" in data file CASE.DAT at line 3, column 3)"},
    };
    for (const auto& [content, expected] : cases) {
        SCOPED_TRACE(expected);
        orv::DataReader r("CASE.DAT");
        openWith(r, content);
        try {
            // Three reads are enough for every case: the last one holds 5 and 6 before its faulty
            // run. The others throw on the first or second read and leave the loop early.
            for (int i = 0; i < 3; ++i) r.readInt();
            ADD_FAILURE() << "no error";
        } catch (const orv::platform::FatalExit& e) {
            EXPECT_EQ(e.code(), orv::platform::kExitInvalidNumber);
            EXPECT_EQ(std::string(e.what()), "error 106: invalid number " + expected);
        }
    }
}

TEST(ReadingRules, OpenErrorsGiveTheSystemsErrorNumber) {
    fs::create_directories(scratchDir() / "ADIR.DAT");
    std::ofstream(scratchDir() / "PLAIN") << "x";
    struct OpenCase {
        std::string dir;
        const char* name;
        int code;
    };
    // A missing file gives 2, but a fault in the folder part gives 3. The name of 300 characters
    // is longer than the usual limit of 255 for one path component, so the system refuses it for
    // its length, and that has to be reported as 3 as well.
    const std::vector<OpenCase> cases = {
        {scratchDir().string() + "/", "MISSING.DAT", 2},
        {scratchDir().string() + "/PLAIN/", "X.DAT", 3},  // a file where a folder should be
        {scratchDir().string() + "/" + std::string(300, 'n') + "/", "X.DAT", 3},
        {scratchDir().string() + "/", "ADIR.DAT", 5},  // a folder where the file should be
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        orv::DataReader r(c.name);
        try {
            r.open(c.dir);
            ADD_FAILURE() << "opened";
        } catch (const orv::platform::FatalExit& e) {
            EXPECT_EQ(e.code(), c.code) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos);
        }
    }
}

}  // namespace
