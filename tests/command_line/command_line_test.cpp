// The command lines of both programs: help, version, the errors of a wrong command line, and
// output that cannot be written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/command.hpp"

namespace orv::testing {
namespace {

struct Program {
    std::string name;
    std::string exe;
};

const std::vector<Program> kPrograms = {{"orvantis", ORVANTIS_EXE}, {"orvantis-catalogue", ORVANTIS_CATALOGUE}};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (c == '\n') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

TEST(CommandLine, HelpSaysHowToRunAndEveryExitCodeWithin80Columns) {
    for (const Program& p : kPrograms) {
        SCOPED_TRACE(p.name);
        CommandResult r = runShell(commandLine(p.exe, {"--help"}));
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind("Usage: " + p.name + " [OPTION]...\n", 0), 0u) << r.out;
        for (const char* text : {"--data", "--help", "--version", "ORVANTIS_DATA", "current directory",
                                 "share/orvantis", "  0 ", "  64 ", "  100 ", "  106 ", "  160 ",
                                 "  201 ", "  203 ", "2, 3, 4, 5"}) {
            EXPECT_NE(r.out.find(text), std::string::npos) << text;
        }
        for (const std::string& line : lines(r.out)) EXPECT_LE(line.size(), 80u) << line;
    }
    EXPECT_NE(runShell(commandLine(ORVANTIS_EXE, {"--help"})).out.find("PRINTER.TXT"), std::string::npos);
}

TEST(CommandLine, VersionIsTheOneNumberSetInTheBuild) {
    for (const Program& p : kPrograms) {
        CommandResult r = runShell(commandLine(p.exe, {"--version"}));
        EXPECT_EQ(r.exitCode, 0) << p.name;
        EXPECT_EQ(r.out, p.name + " " + ORVANTIS_VERSION + "\n");
        EXPECT_EQ(r.err, "");
    }
}

// Every option may be given once; anything the program does not know ends it with 64 before
// it reads any data or shows any screen.
TEST(CommandLine, WrongCommandLinesEndWith64AndAMessage) {
    const std::vector<std::vector<std::string>> common = {
        {"--bogus"}, {"-x"}, {"data"}, {"--data"}, {"--data="}, {"--help", "--help"},
        {"--version", "--version"}, {"--data", "/tmp", "--data", "/tmp"}, {"--data=/tmp", "--data", "/tmp"},
    };
    const std::vector<std::vector<std::string>> catalogueOnly = {
        {"--json", "--json"}, {"--classes", "--classes"}, {"--summary", "--summary"},
        {"--forms", "--forms=1"}, {"--notation", "schoenflies", "--notation=schoenflies"},
        {"--group", "32", "--group", "32"},
    };
    for (const Program& p : kPrograms) {
        std::vector<std::vector<std::string>> cases = common;
        if (p.name == "orvantis-catalogue") cases.insert(cases.end(), catalogueOnly.begin(), catalogueOnly.end());
        for (const auto& args : cases) {
            const std::string cmd = commandLine(p.exe, args);
            CommandResult r = runShell(cmd);
            EXPECT_EQ(r.exitCode, 64) << cmd;
            EXPECT_EQ(r.out, "") << cmd;
            EXPECT_EQ(r.err.rfind(p.name + ": ", 0), 0u) << cmd << ": " << r.err;
            EXPECT_NE(r.err.find("Try '" + p.name + " --help'."), std::string::npos) << cmd << ": " << r.err;
        }
    }
}

// Help that cannot be written is a failure, on a full device and on a closed descriptor.
TEST(CommandLine, HelpThatCannotBeWrittenEndsWith160AndAMessage) {
    for (const Program& p : kPrograms) {
        for (const char* redirect : {" >/dev/full", " >&-"}) {
            const std::string cmd = commandLine(p.exe, {"--help"}) + redirect;
            CommandResult r = runShell(cmd);
            EXPECT_EQ(r.exitCode, 160) << cmd;
            EXPECT_EQ(r.err.rfind(p.name + ": error 160: ", 0), 0u) << cmd << ": " << r.err;
        }
    }
}

}  // namespace
}  // namespace orv::testing
