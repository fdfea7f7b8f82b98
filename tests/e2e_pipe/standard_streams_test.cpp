// The built program with its standard output or standard error closed, with a screen that
// cannot be written (a full device, a pipe whose reader has gone), or under a file size limit,
// its keys coming through a pipe, or with its printer file deleted or renamed while it runs: no
// file of the program takes the place of a closed descriptor, a screen that cannot be written
// ends the program with error 160 and a message, a write past the size limit is a printer
// failure like any other, and a report goes to the PRINTER.TXT there is when it is printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "analysis/descent.hpp"
#include "output/reports.hpp"
#include "tests/support/scripted.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

namespace fs = std::filesystem;

using orv::testing::readFile;
using orv::testing::TempDir;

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

// More to a run than its keys and its standard streams.
struct Extra {
    // The limit of the size of any file it writes, when not 0 (a soft limit, which the test
    // may lift while the program runs).
    rlim_t fileSizeLimit = 0;
    // Done once the keys are written, given the program's process id; then `moreKeys` are
    // typed.
    std::function<void(pid_t)> thenDo;
    std::string moreKeys;
};

// Runs the program in `dir` with `input` through a pipe as its keys. The program starts with
// SIGPIPE and SIGXFSZ at their default actions, as a shell would start it.
Outcome run(const fs::path& dir, const std::string& input, Sink out, Sink err, const Extra& extra = {}) {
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
        if (extra.fileSizeLimit != 0) {
            rlimit limit{extra.fileSizeLimit, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::alarm(60);  // a program that waits for ever fails the test instead of hanging it
        ::execl(ORVANTIS_EXE, "orvantis", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(keys[0]);
    ::close(gone[0]);
    ::close(gone[1]);
    // The program may end before it has read all of its keys.
    auto previous = ::signal(SIGPIPE, SIG_IGN);
    (void)!::write(keys[1], input.data(), input.size());
    if (extra.thenDo) extra.thenDo(pid);
    (void)!::write(keys[1], extra.moreKeys.data(), extra.moreKeys.size());
    ::close(keys[1]);
    ::signal(SIGPIPE, previous);
    Outcome o;
    ::waitpid(pid, &o.waitStatus, 0);
    o.out = readFile(dir / "stdout.txt");
    o.err = readFile(dir / "stderr.txt");
    o.printerExists = fs::exists(dir / "PRINTER.TXT");
    if (fs::is_regular_file(dir / "PRINTER.TXT")) o.printed = readFile(dir / "PRINTER.TXT");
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
    const Outcome whole = run(reference.path(), printThenEndTheInput(), Sink::File, Sink::File);
    ASSERT_EQ(exitCode(whole.waitStatus), 1) << whole.err;
    EXPECT_EQ(whole.err, "orvantis: input ended\n");
    ASSERT_TRUE(whole.printerExists);
    ASSERT_FALSE(whole.printed.empty());
    ASSERT_NE(whole.out.find(" Choose 1-8, A, B, or E"), std::string::npos);

    // Standard error closed: the program runs as usual, and its message is lost.
    TempDir dir;
    const Outcome o = run(dir.path(), printThenEndTheInput(), Sink::File, Sink::Closed);
    EXPECT_EQ(exitCode(o.waitStatus), 1) << o.waitStatus;
    ASSERT_TRUE(o.printerExists);
    EXPECT_TRUE(o.printed == whole.printed) << "the screen or a message went into PRINTER.TXT";
    EXPECT_EQ(o.out, whole.out);
}

// Standard output closed: the screen cannot be written, so the program ends with error 160 at
// its first screen, as with a full device, and says so on standard error when that is open.
// Nothing is printed, and no file takes the place of the screen.
TEST(ClosedStandardDescriptors, AClosedScreenEndsTheProgramWithError160) {
    for (Sink err : {Sink::File, Sink::Closed}) {
        SCOPED_TRACE(err == Sink::File ? "standard output closed" : "both closed");
        TempDir dir;
        const Outcome o = run(dir.path(), printThenEndTheInput(), Sink::Closed, err);
        ASSERT_TRUE(WIFEXITED(o.waitStatus)) << "ended by signal " << WTERMSIG(o.waitStatus);
        EXPECT_EQ(WEXITSTATUS(o.waitStatus), 160);
        if (err == Sink::File) {
            EXPECT_EQ(o.err, "orvantis: error 160: cannot write the screen: the standard output is closed\n");
        }
        EXPECT_FALSE(o.printerExists);
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), err == Sink::File ? 1 : 0)
            << "a file other than stderr.txt";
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
        const Outcome o = run(dir.path(), printThenEndTheInput(), c.out, Sink::File);
        ASSERT_TRUE(WIFEXITED(o.waitStatus)) << "ended by signal " << WTERMSIG(o.waitStatus);
        EXPECT_EQ(WEXITSTATUS(o.waitStatus), 160);
        EXPECT_EQ(o.err, std::string("orvantis: error 160: cannot write the screen (standard output): ") +
                             c.reason + "\n");
        // The first screen that fails is the title's: nothing was printed.
        EXPECT_FALSE(o.printerExists);
    }
}

// Reads `count` bytes from `fd`, waiting at most 15 s for each piece.
std::string readBytes(int fd, std::size_t count) {
    std::string got;
    char buffer[4096];
    while (got.size() < count) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 15000) != 1) break;
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, count - got.size()));
        if (n <= 0) break;
        got.append(buffer, static_cast<std::size_t>(n));
    }
    return got;
}

// A printer that fails in its write, with EFBIG past the file size limit or with EPIPE when
// the reader of a FIFO has quit, gives the printer failure dialogue instead of ending the
// program by SIGXFSZ or SIGPIPE: the dialogue, Enter, the same failure again, then the keys
// end (status 1).
TEST(PrinterWriteFailure, IsTheFailureDialogueNotADeathBySignal) {
    const std::string failure = " An error has occured with the printer, please check that the printer";
    TempDir reference;
    const Outcome whole = run(reference.path(), printThenEndTheInput(), Sink::File, Sink::File);
    ASSERT_EQ(exitCode(whole.waitStatus), 1) << whole.err;
    ASSERT_FALSE(whole.printed.empty());
    ASSERT_EQ(whole.out.find(failure), std::string::npos);

    for (bool fifo : {false, true}) {
        SCOPED_TRACE(fifo ? "a FIFO whose reader quits" : "past the file size limit");
        TempDir dir;
        const fs::path printer = dir.path() / "PRINTER.TXT";
        Extra extra;
        std::string before;  // what the file held before the run
        int reader = -1;
        if (fifo) {
            // The reader takes the first printout and quits; then the same is printed again.
            ASSERT_EQ(::mkfifo(printer.c_str(), 0644), 0);
            reader = ::open(printer.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            ASSERT_GE(reader, 0);
            std::string first;
            extra.thenDo = [&](pid_t) {
                first = readBytes(reader, whole.printed.size());
                ::close(reader);
            };
            extra.moreKeys = "12p\n";
            const Outcome o = run(dir.path(), printThenEndTheInput(), Sink::File, Sink::File, extra);
            EXPECT_TRUE(first == whole.printed) << "the first printout did not come through the FIFO";
            ASSERT_TRUE(WIFEXITED(o.waitStatus)) << "ended by signal " << WTERMSIG(o.waitStatus);
            EXPECT_EQ(WEXITSTATUS(o.waitStatus), 1) << o.err;
            const std::size_t firstFailure = o.out.find(failure);
            ASSERT_NE(firstFailure, std::string::npos) << o.out;
            EXPECT_NE(o.out.find(failure, firstFailure + 1), std::string::npos) << "no second failure";
        } else {
            // Far more than the screens take, so that only the printout reaches the limit.
            for (int i = 0; i < 20000; ++i) before += "an earlier printout\r\n";
            std::ofstream(printer, std::ios::binary) << before;
            extra.fileSizeLimit = before.size() + 100;
            const Outcome o = run(dir.path(), printThenEndTheInput() + "\n", Sink::File, Sink::File, extra);
            ASSERT_LT(o.out.size(), before.size());
            ASSERT_TRUE(WIFEXITED(o.waitStatus)) << "ended by signal " << WTERMSIG(o.waitStatus);
            EXPECT_EQ(WEXITSTATUS(o.waitStatus), 1) << o.err;
            EXPECT_EQ(o.err, "orvantis: input ended\n");
            const std::size_t firstFailure = o.out.find(failure);
            ASSERT_NE(firstFailure, std::string::npos) << o.out;
            EXPECT_NE(o.out.find(failure, firstFailure + 1), std::string::npos) << "no second failure";
            EXPECT_TRUE(o.printed == before) << "the failed printout left " << o.printed.size() - before.size()
                                             << " bytes";
        }
    }
}

// Waits until the file at `p` holds `size` bytes, at most 15 s.
bool waitForSize(const fs::path& p, std::size_t size) {
    for (int waited = 0; waited < 15000; waited += 5) {
        std::error_code ignored;
        if (fs::file_size(p, ignored) == size) return true;
        ::usleep(5000);
    }
    return false;
}

// Option 1 of 2/m > mz is printed; then PRINTER.TXT is renamed or deleted, as the user does to
// start afresh; then option 2 is printed. It goes to a new PRINTER.TXT, and the renamed file
// keeps option 1 alone.
TEST(PrinterFile, DeletedOrRenamedWhileTheProgramRunsAReportGoesToANewOne) {
    const orv::Tables& t = orv::testing::shippedTables();
    const orv::Descent d = orv::analyseUpTo(t, orv::PointGroupNo{5}, orv::testing::subgroupPosition(t, 5, "mz"), orv::Stage::TwinLaws);
    const orv::output::Report r{t, d, orv::Notation::International};
    const std::string option1 = orv::output::cosetReportPages(r).text;
    const std::string option2 = orv::output::stateReportPages(r).text;
    for (bool rename : {true, false}) {
        SCOPED_TRACE(rename ? "renamed" : "deleted");
        TempDir dir;
        const fs::path printer = dir.path() / "PRINTER.TXT";
        Extra extra;
        bool printedFirst = false;
        extra.thenDo = [&](pid_t) {
            printedFirst = waitForSize(printer, option1.size());
            if (rename) {
                fs::rename(printer, dir.path() / "first.TXT");
            } else {
                fs::remove(printer);
            }
        };
        extra.moreKeys = "22p";
        const Outcome o = run(dir.path(), printThenEndTheInput(), Sink::File, Sink::File, extra);
        ASSERT_TRUE(printedFirst) << "option 1 was not printed";
        EXPECT_EQ(exitCode(o.waitStatus), 1) << o.err;
        EXPECT_TRUE(o.printed == option2) << o.printed.size() << " bytes, expected " << option2.size();
        if (rename) {
            EXPECT_TRUE(readFile(dir.path() / "first.TXT") == option1);
        }
    }
}

// The permutations of m-3m > 1 (one printer block of many pages) meet the file-size limit in
// their second page: the dialogue shows with the first page printed; the limit is lifted (the
// printer repaired) and Enter pressed; the report is printed on from the second page. The file
// then holds the report once, exactly as a printer that never failed would have it. (The file
// holds an earlier printout far larger than the screens, so that only the printout meets the
// limit.)
TEST(PrinterWriteFailure, AfterTheRepairTheReportIsPrintedOnFromThePageThatFailed) {
    const orv::Tables& t = orv::testing::shippedTables();
    const orv::ListPosition trivial = orv::testing::subgroupPosition(t, 32, "1");
    const orv::Descent d = orv::analyseUpTo(t, orv::PointGroupNo{32}, trivial, orv::Stage::TwinLaws);
    const orv::output::PrinterPages pages = orv::output::permReportPages(orv::output::Report{t, d, orv::Notation::International});
    ASSERT_GE(pages.pageEnds.size(), 3u);
    int breaks = 0;
    for (int c = 1; c <= trivial.value(); ++c)
        if (c == 19 || (c > 19 && (c - 19) % 23 == 0)) ++breaks;
    const std::string keys = "x32\n" + std::string(static_cast<std::size_t>(breaks), '\n') +
                             std::to_string(trivial.value()) + "\n32p";
    TempDir dir;
    std::string before;
    for (int i = 0; i < 20000; ++i) before += "an earlier printout\r\n";
    std::ofstream(dir.path() / "PRINTER.TXT", std::ios::binary) << before;
    Extra extra;
    extra.fileSizeLimit = before.size() + (pages.pageEnds[0] + pages.pageEnds[1]) / 2;
    std::size_t heldAtTheDialogue = 0;
    bool dialogue = false;
    extra.thenDo = [&](pid_t pid) {
        for (int waited = 0; waited < 15000 && !dialogue; waited += 5) {
            dialogue = readFile(dir.path() / "stdout.txt").find(" An error has occured with the printer") != std::string::npos;
            if (!dialogue) ::usleep(5000);
        }
        heldAtTheDialogue = readFile(dir.path() / "PRINTER.TXT").size();
        const rlimit lifted{RLIM_INFINITY, RLIM_INFINITY};
        ::prlimit(pid, RLIMIT_FSIZE, &lifted, nullptr);
    };
    extra.moreKeys = "\n";
    const Outcome o = run(dir.path(), keys, Sink::File, Sink::File, extra);
    ASSERT_TRUE(dialogue) << "no printer failure";
    EXPECT_EQ(heldAtTheDialogue, before.size() + pages.pageEnds[0]) << "the file held more or less than the first page";
    EXPECT_EQ(exitCode(o.waitStatus), 1) << o.err;
    EXPECT_TRUE(o.printed == before + pages.text)
        << o.printed.size() << " bytes, expected " << before.size() + pages.text.size();
    EXPECT_EQ(o.out.find(" An error has occured", o.out.find(" An error has occured") + 1), std::string::npos)
        << "a second failure";
}

TEST(UnwritableScreen, DoesNotHideTheErrorThatEndsTheProgram) {
    // One data file in the current directory makes it the data folder, where the others are
    // missing: error 2 comes before the first screen is written, and stays the error.
    TempDir dir;
    fs::copy_file(orv::testing::shippedDataDir() + "PGSIZE.DAT", dir.path() / "PGSIZE.DAT");
    const Outcome o = run(dir.path(), "x", Sink::Full, Sink::File);
    ASSERT_TRUE(WIFEXITED(o.waitStatus)) << o.waitStatus;
    EXPECT_EQ(WEXITSTATUS(o.waitStatus), 2) << o.err;
    EXPECT_EQ(o.err.find("160"), std::string::npos) << o.err;
}

}  // namespace
