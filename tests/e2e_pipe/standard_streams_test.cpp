// The built program with its standard output or standard error closed, with a screen that
// cannot be written (a full device, a pipe whose reader has gone), or under a file size limit,
// its keys coming through a pipe: no file of the program takes the place of a closed
// descriptor, a screen that cannot be written ends the program with error 160 and a message,
// and a write past the size limit is a printer failure like any other.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/scripted.hpp"

namespace {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path;
    TempDir() {
        std::string t = (fs::temp_directory_path() / "orvantis-streams-XXXXXX").string();
        if (!::mkdtemp(t.data())) throw std::runtime_error("mkdtemp failed");
        path = t;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Where the program's standard output or standard error goes.
enum class Sink { File, Closed, Full, ReaderGone };

struct Outcome {
    int waitStatus = -1;
    std::string out;  // what went to a File sink
    std::string err;
    std::string printed;
    bool printerExists = false;
};

// Opens `sink` on descriptor `fd` in the child, whose files go into `dir`.
void openSink(Sink sink, int fd, const fs::path& dir, int readerGone) {
    int opened = -1;
    switch (sink) {
        case Sink::File:
            opened = ::open((dir / (fd == 1 ? "stdout.txt" : "stderr.txt")).c_str(),
                            O_WRONLY | O_CREAT | O_TRUNC, 0644);
            break;
        case Sink::Closed: ::close(fd); return;
        case Sink::Full: opened = ::open("/dev/full", O_WRONLY); break;
        case Sink::ReaderGone: opened = readerGone; break;
    }
    if (opened < 0) ::_exit(125);
    if (opened != fd) {
        ::dup2(opened, fd);
        ::close(opened);
    }
}

// Runs the program in `dir` with `input` through a pipe as its keys, and files limited to
// `fileSizeLimit` bytes when it is not 0. The program starts with SIGPIPE and SIGXFSZ at their
// default actions, as a shell would start it.
Outcome run(const fs::path& dir, const std::string& input, Sink out, Sink err,
            rlim_t fileSizeLimit = 0) {
    int keys[2];
    int gone[2];
    if (::pipe(keys) != 0 || ::pipe(gone) != 0) throw std::runtime_error("pipe failed");
    pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGPIPE, SIG_DFL);
        ::signal(SIGXFSZ, SIG_DFL);
        ::close(keys[1]);
        ::close(gone[0]);  // the reader of a ReaderGone sink is gone from the start
        if (::chdir(dir.c_str()) != 0) ::_exit(126);
        ::dup2(keys[0], 0);
        ::close(keys[0]);
        // The pipe's write end moves above the standard descriptors first, so that closing
        // one of them cannot free a number it holds.
        int writeEnd = ::fcntl(gone[1], F_DUPFD, 10);
        ::close(gone[1]);
        openSink(out, 1, dir, out == Sink::ReaderGone ? ::dup(writeEnd) : -1);
        openSink(err, 2, dir, err == Sink::ReaderGone ? ::dup(writeEnd) : -1);
        ::close(writeEnd);
        if (fileSizeLimit != 0) {
            rlimit limit{fileSizeLimit, fileSizeLimit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execl(ORVANTIS_EXE, "orvantis", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(keys[0]);
    ::close(gone[0]);
    ::close(gone[1]);
    // The program may end before it has read all of its keys.
    auto previous = ::signal(SIGPIPE, SIG_IGN);
    (void)!::write(keys[1], input.data(), input.size());
    ::close(keys[1]);
    ::signal(SIGPIPE, previous);
    Outcome o;
    ::waitpid(pid, &o.waitStatus, 0);
    o.out = readFile(dir / "stdout.txt");
    o.err = readFile(dir / "stderr.txt");
    o.printerExists = fs::exists(dir / "PRINTER.TXT");
    if (o.printerExists) o.printed = readFile(dir / "PRINTER.TXT");
    return o;
}

// Option 1 of 2/m > mz printed only, then the keys end at the main menu: the program ends
// with "input ended" (status 1) on standard error after printing.
std::string printThenEndTheInput() {
    const int f = orv::testing::subgroupPosition(orv::testing::shippedTables(), 5, "mz").value();
    return "x5\n" + std::to_string(f) + "\n12p";
}

int exitCode(int waitStatus) { return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1; }

TEST(ClosedStandardDescriptors, PrinterTxtHoldsOnlyThePrintedPages) {
    TempDir reference;
    const Outcome whole = run(reference.path, printThenEndTheInput(), Sink::File, Sink::File);
    ASSERT_EQ(exitCode(whole.waitStatus), 1) << whole.err;
    EXPECT_EQ(whole.err, "orvantis: input ended\n");
    ASSERT_TRUE(whole.printerExists);
    ASSERT_FALSE(whole.printed.empty());
    ASSERT_NE(whole.out.find(" Choose 1-8, A, B, or E"), std::string::npos);

    struct Case {
        const char* what;
        Sink out, err;
    };
    for (const Case& c : {Case{"standard output closed", Sink::Closed, Sink::File},
                          Case{"standard error closed", Sink::File, Sink::Closed},
                          Case{"both closed", Sink::Closed, Sink::Closed}}) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const Outcome o = run(dir.path, printThenEndTheInput(), c.out, c.err);
        EXPECT_EQ(exitCode(o.waitStatus), 1) << o.waitStatus;
        ASSERT_TRUE(o.printerExists);
        EXPECT_EQ(o.printed.size(), whole.printed.size());
        EXPECT_TRUE(o.printed == whole.printed) << "the screen or a message went into PRINTER.TXT";
        if (c.out == Sink::File) {
            EXPECT_EQ(o.out, whole.out);
        }
        if (c.err == Sink::File) {
            EXPECT_EQ(o.err, whole.err);
        }
    }
}

TEST(UnwritableScreen, EndsTheProgramWithError160AndAMessage) {
    struct Case {
        const char* what;
        Sink out;
        const char* reason;
    };
    for (const Case& c : {Case{"a full device", Sink::Full, "No space left on device"},
                          Case{"a pipe without a reader", Sink::ReaderGone, "Broken pipe"}}) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const Outcome o = run(dir.path, printThenEndTheInput(), c.out, Sink::File);
        ASSERT_TRUE(WIFEXITED(o.waitStatus)) << "ended by signal " << WTERMSIG(o.waitStatus);
        EXPECT_EQ(WEXITSTATUS(o.waitStatus), 160);
        EXPECT_EQ(o.err, std::string("orvantis: error 160: cannot write the screen (standard output): ") +
                             c.reason + "\n");
        // The first screen that fails is the title's: nothing was printed.
        EXPECT_FALSE(o.printerExists);
    }
}

TEST(FileSizeLimit, AWritePastItIsAPrinterFailure) {
    // The printed header is a printer block: the failure dialogue, Enter, the same failure
    // again; then the keys end.
    TempDir dir;
    const Outcome o = run(dir.path, printThenEndTheInput() + "\n", Sink::File, Sink::File, 100);
    ASSERT_TRUE(WIFEXITED(o.waitStatus)) << "ended by signal " << WTERMSIG(o.waitStatus);
    EXPECT_EQ(WEXITSTATUS(o.waitStatus), 1) << o.err;
    const std::string failure = " An error has occured with the printer, please check that the printer";
    std::size_t first = o.out.find(failure);
    ASSERT_NE(first, std::string::npos) << o.out;
    EXPECT_NE(o.out.find(failure, first + 1), std::string::npos) << "no second failure";
}

TEST(UnwritableScreen, DoesNotHideTheErrorThatEndsTheProgram) {
    // One data file in the current directory makes it the data folder, where the others are
    // missing: error 2 comes before the first screen is written, and stays the error.
    TempDir dir;
    fs::copy_file(orv::testing::shippedDataDir() + "PGSIZE.DAT", dir.path / "PGSIZE.DAT");
    const Outcome o = run(dir.path, "x", Sink::Full, Sink::File);
    ASSERT_TRUE(WIFEXITED(o.waitStatus)) << o.waitStatus;
    EXPECT_EQ(WEXITSTATUS(o.waitStatus), 2) << o.err;
    EXPECT_EQ(o.err.find("160"), std::string::npos) << o.err;
}

}  // namespace
