// The command lines of both programs: help, version, the errors of a wrong command line, and
// output that cannot be written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/command.hpp"
#include "tests/support/temp_dir.hpp"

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

// What the user typed comes back in a message as the data files' bytes do: every byte outside
// printable ASCII as \xNN and the backslash doubled, so that no message moves the cursor,
// recolours the terminal or hides what was typed.
TEST(CommandLine, ValuesAndPathsInMessagesAreEscaped) {
    struct Case {
        std::vector<std::string> args;
        std::string shown;  // in the message
        int code;
    };
    const std::vector<Case> common = {
        {{"--\x1b[31m"}, "'--\\x1b[31m'", 64},
        {{"\x1b[2J\\"}, "'\\x1b[2J\\\\'", 64},
        {{"--data", "/nowhere/\x1b]0;title\x07/caf\xc3\xa9"},
         "/nowhere/\\x1b]0;title\\x07/caf\\xc3\\xa9/CUBELSY.DAT (file not found); the data folder is "
         "/nowhere/\\x1b]0;title\\x07/caf\\xc3\\xa9/ because",
         2},
    };
    const std::vector<Case> catalogueOnly = {
        {{"--group", "\x1b[31m"}, "no point group '\\x1b[31m'", 64},
        {{"--group", "m-3m", "--subgroup", "4z\tmx mxy"}, "lists no subgroup '4z\\x09mx mxy'", 64},
        {{"--format", "tsv\r"}, "not 'tsv\\x0d'", 64},
        {{"--notation", "\x9b" "2J"}, "not '\\x9b2J'", 64},
        {{"--forms=\x08"}, "not '\\x08'", 64},
    };
    for (const Program& p : kPrograms) {
        std::vector<Case> cases = common;
        if (p.name == "orvantis-catalogue") cases.insert(cases.end(), catalogueOnly.begin(), catalogueOnly.end());
        for (const Case& c : cases) {
            const std::string cmd = commandLine(p.exe, c.args) + " >/dev/null";
            CommandResult r = runShell(cmd);
            EXPECT_EQ(r.exitCode, c.code) << cmd;
            EXPECT_NE(r.err.find(c.shown), std::string::npos) << cmd << ": " << r.err;
            for (char ch : r.err) {
                EXPECT_TRUE(ch == '\n' || (ch >= 0x20 && ch <= 0x7e)) << cmd << ": " << r.err;
            }
        }
    }
}

// Output that cannot be written is a failure: help on a full device or on a closed
// descriptor, and the catalogue's output on a closed descriptor. A closed standard output is
// named as such, although /dev/null stands in for it so that no file takes its number.
TEST(CommandLine, OutputThatCannotBeWrittenEndsWith160AndAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* redirect;
        const char* reason;
    };
    const std::vector<Case> common = {
        {{"--help"}, " >/dev/full", "cannot write the output (device write fault): No space left on device"},
        {{"--version"}, " >/dev/full", "cannot write the output (device write fault): No space left on device"},
        {{"--help"}, " >&-", "cannot write the output: the standard output is closed"},
        {{"--version"}, " >&-", "cannot write the output: the standard output is closed"},
    };
    const std::vector<Case> catalogueOnly = {
        {{"--group", "No.32"}, " >&-", "cannot write the output: the standard output is closed"},
        {{"--json", "--group", "No.4"}, " >&-", "cannot write the output: the standard output is closed"},
    };
    for (const Program& p : kPrograms) {
        std::vector<Case> cases = common;
        if (p.name == "orvantis-catalogue") cases.insert(cases.end(), catalogueOnly.begin(), catalogueOnly.end());
        for (const Case& c : cases) {
            const std::string cmd = commandLine(p.exe, c.args) + c.redirect;
            CommandResult r = runShell(cmd);
            EXPECT_EQ(r.exitCode, 160) << cmd;
            EXPECT_EQ(r.err, p.name + ": error 160: " + c.reason + "\n") << cmd;
        }
    }
}

// A data folder without its files: both programs name the folder they looked in and the rule
// that chose it, the current directory by its absolute path.
TEST(DataFolder, AFileThatCannotBeOpenedIsReportedWithTheFolderAndWhyItWasChosen) {
    const TempDir stray, emptyFolder;
    const std::string dir = stray.path().string() + "/";
    ASSERT_EQ(runShell(": >" + quotedForShell(dir + "PGSIZE.DAT")).exitCode, 0);
    const std::string empty = emptyFolder.path().string() + "/";
    struct Case {
        std::string prefix;  // before the program on the shell command line
        std::vector<std::string> args;
        std::string message;  // after "<program>: "
    };
    const Case cases[] = {
        {"cd " + quotedForShell(dir) + " && ORVANTIS_DATA= ", {},
         "error 2: cannot open data file CUBELSY.DAT (file not found); the data folder is " + dir +
             " because it is the current directory and holds PGSIZE.DAT"},
        {"ORVANTIS_DATA=" + quotedForShell(empty) + " ", {},
         "error 2: cannot open data file " + empty + "CUBELSY.DAT (file not found); the data folder is " + empty +
             " because it is named by ORVANTIS_DATA"},
        // --data comes before the environment variable and the current directory.
        {"cd " + quotedForShell(dir) + " && ORVANTIS_DATA=/nowhere ", {"--data", empty},
         "error 2: cannot open data file " + empty + "CUBELSY.DAT (file not found); the data folder is " + empty +
             " because it was given with --data"},
    };
    for (const Program& p : kPrograms) {
        for (const Case& c : cases) {
            const std::string cmd = c.prefix + commandLine(p.exe, c.args) + " >/dev/null";
            CommandResult r = runShell(cmd);
            EXPECT_EQ(r.exitCode, 2) << cmd;
            EXPECT_EQ(r.err, p.name + ": " + c.message + "\n") << cmd;
        }
    }
}

}  // namespace
}  // namespace orv::testing
