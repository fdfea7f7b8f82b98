// Memory that runs out ends both programs with error 203 and a message, at whatever point it
// runs out, never with an uncaught exception.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "tests/support/sanitizer.hpp"

namespace {

struct Ending {
    int status = -1;  // exit code, or 128 + signal
    std::string err;
};

// Runs `exe args` with an address-space limit of `kib` KiB, standard input and output on
// /dev/null.
Ending runLimited(const char* exe, const std::vector<const char*>& args, long kib) {
    int errPipe[2];
    if (::pipe(errPipe) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        int devNull = ::open("/dev/null", O_RDWR);
        ::dup2(devNull, 0);
        ::dup2(devNull, 1);
        ::dup2(errPipe[1], 2);
        ::close(errPipe[0]);
        rlimit limit{static_cast<rlim_t>(kib) * 1024, static_cast<rlim_t>(kib) * 1024};
        ::setrlimit(RLIMIT_AS, &limit);
        std::vector<char*> argv{const_cast<char*>(exe)};
        for (const char* a : args) argv.push_back(const_cast<char*>(a));
        argv.push_back(nullptr);
        ::execv(exe, argv.data());
        ::_exit(126);
    }
    ::close(errPipe[1]);
    Ending e;
    char buf[4096];
    ssize_t n;
    while ((n = ::read(errPipe[0], buf, sizeof buf)) > 0) e.err.append(buf, static_cast<std::size_t>(n));
    ::close(errPipe[0]);
    int st = 0;
    ::waitpid(pid, &st, 0);
    e.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    return e;
}

// From limits too small for the executable (the kernel's SIGSEGV) or the dynamic loader (127) up to ones where the run completes, every
// run that starts either completes or ends with 203 and its message.
TEST(OutOfMemory, EveryLimitEndsCompleteOrWithError203) {
    if (orv::testing::kUnderSanitizer) GTEST_SKIP() << "AddressSanitizer reserves far more address space";
    struct Case {
        const char* exe;
        std::vector<const char*> args;
        const char* prefix;
        int complete;  // the exit code of a run that completes
    };
    const Case cases[] = {
        {ORVANTIS_CATALOGUE, {"--json"}, "orvantis-catalogue: ", 0},
        {ORVANTIS_CATALOGUE, {"--forms"}, "orvantis-catalogue: ", 0},
        {ORVANTIS_EXE, {}, "orvantis: ", 1},  // standard input at its end: "input ended"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exe) + (c.args.empty() ? "" : std::string(" ") + c.args[0]));
        std::set<int> seen;
        for (long kib = 2048; kib <= 24 * 1024; kib += 256) {
            Ending e = runLimited(c.exe, c.args, kib);
            seen.insert(e.status);
            if (e.status == 127 || e.status == 126) continue;  // the program could not be started
            // Below the limits at which the dynamic loader starts (and fails with 127 to map the
            // libraries), the kernel cannot map the executable itself and kills the exec with
            // SIGSEGV: the program never ran. Once the loader has run, a SIGSEGV is a fault.
            if (e.status == 128 + SIGSEGV && !seen.count(127)) continue;
            if (e.status == c.complete) continue;
            EXPECT_EQ(e.status, 203) << kib << " KiB: " << e.err;
            EXPECT_EQ(e.err, std::string(c.prefix) + "error 203: out of memory\n") << kib << " KiB";
        }
        EXPECT_TRUE(seen.count(c.complete)) << "no limit up to 24 MiB let the run complete";
    }
}

}  // namespace
