// Running a built program through the shell, with its standard output, standard error and
// exit status, for the tests of the command lines and of how the programs end.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace orv::testing {

struct CommandResult {
    int exitCode = -1;  // 128 + n when ended by signal n
    std::string out;
    std::string err;
};

inline std::string quotedForShell(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The program with its arguments, as a shell command.
inline std::string commandLine(const std::string& exe, const std::vector<std::string>& args) {
    std::string cmd = quotedForShell(exe);
    for (const std::string& a : args) {
        cmd += ' ';
        cmd += quotedForShell(a);
    }
    return cmd;
}

// Runs `command` with sh -c; standard input is /dev/null unless the command redirects it, and
// standard error is collected unless the command redirects it (`collectErr` false).
inline CommandResult runShell(const std::string& command, bool collectErr = true) {
    static int serial = 0;
    const std::string errFile = ::testing::TempDir() + "command_err_" + std::to_string(::getpid()) + "_" +
                                std::to_string(++serial);
    std::string cmd = "{ " + command + " ; } </dev/null";
    if (collectErr) cmd += " 2>" + quotedForShell(errFile);
    CommandResult r;
    std::FILE* p = ::popen(cmd.c_str(), "r");
    if (p == nullptr) return r;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) r.out.append(buffer, n);
    const int status = ::pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (collectErr) {
        std::ifstream in(errFile, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        r.err = s.str();
        std::remove(errFile.c_str());
    }
    return r;
}

}  // namespace orv::testing
