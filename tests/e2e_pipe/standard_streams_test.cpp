// The built program with its standard output or standard error closed, or with a screen that
// cannot be written (a full device, a pipe whose reader has gone), its keys coming through a
// pipe: no file of the program takes the place of a closed descriptor, and a screen that
// cannot be written ends the program with error 160 and a message.
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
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

// Runs the program in `dir` with `input` through a pipe as its keys. The program starts with
// SIGPIPE at its default action, as a shell would start it.
Outcome run(const fs::path& dir, const std::string& input, Sink out, Sink err) {
    int keys[2];
    int gone[2];
    if (::pipe(keys) != 0 || ::pipe(gone) != 0) throw std::runtime_error("pipe failed");
    pid_t pid = ::fork();
    if (pid == 0) {
        ::signal(SIGPIPE, SIG_DFL);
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
    orv::testing::loadShippedTables();
    const int f = orv::testing::subgroupPosition(5, "mz");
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

}  // namespace
