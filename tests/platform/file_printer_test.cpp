#include "platform/file_printer.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/support/temp_dir.hpp"
#include "tests/support/scripted.hpp"

namespace orv::platform {
namespace {

namespace fs = std::filesystem;
using orv::testing::TempDir;

using orv::testing::readFile;

void writeFileText(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(FilePrinter, CreatesTheFileOnlyAtTheFirstAppendAndAppendsUntranslated) {
    TempDir dir;
    const std::string path = dir / "PRINTER.TXT";
    { FilePrinter unused(path); }
    EXPECT_FALSE(fs::exists(path)) << "a session that prints nothing leaves no file";

    const std::string page = " G= m-3m\r\n\r\n 1) x\r\n";
    {
        FilePrinter p(path);
        EXPECT_FALSE(fs::exists(path));
        EXPECT_TRUE(p.append(page.substr(0, 10)));
        EXPECT_TRUE(fs::exists(path));
        EXPECT_TRUE(p.append(page.substr(10)));
    }
    EXPECT_EQ(readFile(path), page);

    // A later run adds its pages after the earlier ones.
    {
        FilePrinter p(path);
        EXPECT_TRUE(p.append("second\r\n"));
    }
    EXPECT_EQ(readFile(path), page + "second\r\n");
}

TEST(FilePrinter, AFileThatCannotBeCreatedFailsUntilItCanBe) {
    TempDir dir;
    const std::string path = dir / "offline/PRINTER.TXT";  // its folder does not exist yet
    FilePrinter p(path);

    EXPECT_FALSE(p.append("lost\r\n"));
    EXPECT_NE(p.lastFailure().find(path), std::string::npos) << p.lastFailure();
    EXPECT_NE(p.lastFailure().find("No such file or directory"), std::string::npos)
        << p.lastFailure();
    EXPECT_FALSE(fs::exists(path));

    // Each append tries to open the file again.
    fs::create_directory(dir.path() / "offline");
    EXPECT_TRUE(p.append("printed\r\n"));
    EXPECT_EQ(readFile(path), "printed\r\n");
}

TEST(FilePrinter, AFailedAppendClosesTheFileSoThePrinterCanComeBackOnLine) {
    TempDir dir;
    const std::string path = dir / "PRINTER.TXT";
    // The printer file is at first a full disk...
    fs::create_symlink("/dev/full", path);
    FilePrinter p(path);
    EXPECT_FALSE(p.append("page one\r\n"));
    EXPECT_NE(p.lastFailure().find("No space left on device"), std::string::npos)
        << p.lastFailure();
    EXPECT_FALSE(p.append("page one again\r\n"));

    // ...then room is made. Writing on through the old descriptor would fail again.
    fs::remove(path);
    EXPECT_TRUE(p.append("page one, printed\r\n"));
    EXPECT_TRUE(p.append("page two\r\n"));
    EXPECT_EQ(readFile(path), "page one, printed\r\npage two\r\n");
}

TEST(FilePrinter, APathThatIsAFolderFailsEveryTimeItIsTried) {
    TempDir dir;
    FilePrinter p(dir.path().string());
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(p.append("x\r\n"));
        EXPECT_NE(p.lastFailure().find("Is a directory"), std::string::npos) << p.lastFailure();
    }
}

// ---------------------------------------------------------------------------------------
// Failures part-way through an append, FIFOs, locking and the signal hook. Each case that
// changes the state of the process (limits, signal dispositions) runs in a forked child,
// which reports by its exit status (0: every check held; n: check n failed) and is killed by
// an alarm if it blocks.

int inChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(10);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFSIGNALED(status)) return 1000 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

// Pages of 66 numbered CR LF lines, each line different, so that a line written twice or a
// part of one shows.
std::string pages(int count, const std::string& tag) {
    std::string text;
    for (int line = 1; line <= 66 * count; ++line) {
        text += tag + " line " + std::to_string(line) + " of the printout";
        text += "\r\n";
    }
    return text;
}

bool wholePages(const std::string& printed) {
    std::size_t lines = 0;
    std::size_t start = 0;
    while (start < printed.size()) {
        std::size_t end = printed.find("\r\n", start);
        if (end == std::string::npos) return false;
        if (printed.find('\n', start) != end + 1) return false;
        ++lines;
        start = end + 2;
    }
    return lines % 66 == 0;
}

void limitFileSize(std::size_t bytes) {
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &r);
}

void liftFileSizeLimit() {
    rlimit r{};
    ::getrlimit(RLIMIT_FSIZE, &r);
    r.rlim_cur = r.rlim_max;
    ::setrlimit(RLIMIT_FSIZE, &r);
}

// A full disk in the middle of a block: the file-size limit lets the block's first write
// through in part, and the next write fails with EFBIG. The part is cut off again; once
// there is room, the block written again is in the file once.
TEST(FilePrinter, AFailurePartWayThroughAnAppendLeavesNothingOfIt) {
    TempDir dir;
    const std::string path = dir / "PRINTER.TXT";
    const std::string before = pages(1, "earlier run");
    const std::string block = pages(5, "block");
    ASSERT_TRUE(FilePrinter(path).append(before));

    const int result = inChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        FilePrinter p(path);
        limitFileSize(before.size() + block.size() / 2 + 3);
        if (p.append(block)) return 1;
        if (p.lastFailure().find("File too large") == std::string::npos) return 2;
        if (fs::file_size(path) != before.size()) return 3;
        liftFileSizeLimit();
        if (!p.append(block)) return 4;
        return 0;
    });
    EXPECT_EQ(result, 0);
    const std::string printed = readFile(path);
    EXPECT_TRUE(printed == before + block) << printed.size() << " bytes, expected " << before.size() + block.size();
    EXPECT_TRUE(wholePages(printed));
}

// The page ends of `count` pages made by pages().
std::vector<std::size_t> endsOf(const std::string& text, int count) {
    std::vector<std::size_t> ends;
    for (int page = 1; page <= count; ++page) ends.push_back(text.size() * page / count);
    return ends;
}

// A report of five pages that meets the file-size limit in the middle of its third page: the
// file keeps the first two pages, whole, and the printer says how far it got; printed on from
// the third page once there is room, the file holds the report once.
TEST(FilePrinter, AFailurePartWayThroughAReportKeepsItsWholePages) {
    TempDir dir;
    const std::string path = dir / "PRINTER.TXT";
    const std::string before = pages(1, "earlier run");
    const std::string report = pages(5, "report");
    const std::vector<std::size_t> ends = endsOf(report, 5);
    ASSERT_TRUE(FilePrinter(path).append(before));

    const int result = inChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        FilePrinter p(path);
        limitFileSize(before.size() + (ends[1] + ends[2]) / 2);
        const std::size_t reached = p.print(report, ends);
        if (reached != (ends[1] + ends[2]) / 2) return 1;
        if (p.lastFailure().find("File too large") == std::string::npos) return 2;
        if (fs::file_size(path) != before.size() + ends[1]) return 3;
        liftFileSizeLimit();
        const std::vector<std::size_t> rest = {ends[2] - ends[1], ends[3] - ends[1], ends[4] - ends[1]};
        if (p.print(std::string_view(report).substr(ends[1]), rest) != report.size() - ends[1]) return 4;
        return 0;
    });
    EXPECT_EQ(result, 0);
    const std::string printed = readFile(path);
    EXPECT_TRUE(printed == before + report) << printed.size() << " bytes, expected " << before.size() + report.size();
    EXPECT_TRUE(wholePages(printed));
}

TEST(FilePrinter, AFifoWithoutAReaderFailsAtOnce) {
    TempDir dir;
    const std::string path = dir / "PRINTER.TXT";
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    const int result = inChild([&] {
        FilePrinter p(path);
        if (p.append("line\r\n")) return 1;
        if (p.lastFailure().find("No such device or address") == std::string::npos) return 2;
        return 0;
    });
    EXPECT_EQ(result, 0) << (result == 1000 + SIGALRM ? "the append blocked" : "");
}

// The reader of a FIFO quits: with SIGPIPE ignored, as the program has it, the append fails
// with EPIPE; the next one, with no reader, fails at once instead of waiting for one.
TEST(FilePrinter, AFifoWhoseReaderQuitsFails) {
    TempDir dir;
    const std::string path = dir / "PRINTER.TXT";
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    const int result = inChild([&] {
        ::signal(SIGPIPE, SIG_IGN);
        const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
        if (reader < 0) return 1;
        FilePrinter p(path);
        if (!p.append("first\r\n")) return 2;
        char got[16] = {};
        if (::read(reader, got, sizeof got) != 7 || std::string(got, 7) != "first\r\n") return 3;
        ::close(reader);
        if (p.append("second\r\n")) return 4;
        if (p.lastFailure().find("Broken pipe") == std::string::npos) return 5;
        if (p.append("third\r\n")) return 6;
        if (p.lastFailure().find("No such device or address") == std::string::npos) return 7;
        return 0;
    });
    EXPECT_EQ(result, 0) << (result == 1000 + SIGALRM ? "an append blocked" : "");
}

// An append holds an advisory lock of the file from before its first byte to after its
// last. The printer here is a FIFO whose reader waits, so that the append stays in the
// middle of its write while the test looks at the lock.
TEST(FilePrinter, HoldsTheFileLockedForTheWholeAppend) {
    TempDir dir;
    const std::string path = dir / "PRINTER.TXT";
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const int other = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);  // another instance's
    ASSERT_GE(other, 0);
    const std::string block = pages(150, "block");  // far more than a pipe holds
    ASSERT_GT(block.size(), 4u * 65536u);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(10);
        ::_exit(FilePrinter(path).append(block) ? 0 : 1);
    }
    // Wait until the writer holds the lock, as it must while its write waits for the reader.
    bool heldByTheWriter = false;
    for (int tries = 0; tries < 5000 && !heldByTheWriter; ++tries) {
        if (::flock(other, LOCK_EX | LOCK_NB) == 0) {
            ::flock(other, LOCK_UN);
            ::usleep(2000);
        } else {
            heldByTheWriter = errno == EWOULDBLOCK;
        }
    }
    EXPECT_TRUE(heldByTheWriter) << "the append took no lock";
    // Read everything; the writer finishes and lets the lock go. (The test's own writing end
    // is closed first, so that the reader sees the end when the writer is gone.)
    ::close(other);
    ::fcntl(reader, F_SETFL, 0);
    std::string got;
    char buffer[65536];
    while (got.size() < block.size()) {
        ssize_t n = ::read(reader, buffer, sizeof buffer);
        if (n <= 0) break;
        got.append(buffer, static_cast<std::size_t>(n));
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(got == block);
    const int again = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    EXPECT_EQ(::flock(again, LOCK_EX | LOCK_NB), 0) << "the lock is released after the append";
    ::close(again);
    ::close(reader);
}

// The handlers of the ending signals call abandonUnfinishedPrint(). Here the signal is SIGXFSZ,
// sent by the kernel when a write goes past the file-size limit, so it comes in the middle
// of the append: what the append had written is cut off before the process ends.
TEST(FilePrinter, AbandonUnfinishedPrintCutsBackTheAppendInProgress) {
    TempDir dir;
    const std::string path = dir / "PRINTER.TXT";
    const std::string before = pages(1, "earlier run");
    {
        FilePrinter p(path);
        ASSERT_TRUE(p.append(before));
        abandonUnfinishedPrint();  // with no append in progress there is nothing to cut
    }
    ASSERT_EQ(readFile(path), before);

    const int result = inChild([&] {
        struct sigaction sa {};
        sa.sa_handler = [](int) {
            abandonUnfinishedPrint();
            ::_exit(42);
        };
        ::sigaction(SIGXFSZ, &sa, nullptr);
        FilePrinter p(path);
        limitFileSize(before.size() + 1000);
        (void)p.append(pages(5, "interrupted"));
        return 1;  // the signal did not come
    });
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(readFile(path) == before) << fs::file_size(path) << " bytes, expected " << before.size();
}

// The same in the middle of a report of five pages: the pages that went out whole before the
// signal stay.
TEST(FilePrinter, AbandonUnfinishedPrintKeepsTheWholePagesOfTheReport) {
    TempDir dir;
    const std::string path = dir / "PRINTER.TXT";
    const std::string before = pages(1, "earlier run");
    const std::string report = pages(5, "interrupted");
    const std::vector<std::size_t> ends = endsOf(report, 5);
    ASSERT_TRUE(FilePrinter(path).append(before));
    const int result = inChild([&] {
        struct sigaction sa {};
        sa.sa_handler = [](int) {
            abandonUnfinishedPrint();
            ::_exit(42);
        };
        ::sigaction(SIGXFSZ, &sa, nullptr);
        FilePrinter p(path);
        limitFileSize(before.size() + ends[2] + 10);
        (void)p.print(report, ends);
        return 1;
    });
    EXPECT_EQ(result, 42);
    EXPECT_TRUE(readFile(path) == before + report.substr(0, ends[2]))
        << fs::file_size(path) << " bytes, expected " << before.size() + ends[2];
}

// PRINTER.TXT deleted, renamed, or replaced by another file while the printer holds it open:
// the next report goes to the file the path names then, a new one when it names none.
TEST(FilePrinter, EachReportGoesToTheFileThePathNamesThen) {
    TempDir dir;
    const std::string path = dir / "PRINTER.TXT";
    FilePrinter p(path);
    ASSERT_TRUE(p.append("first\r\n"));

    fs::rename(path, dir / "kept.TXT");
    ASSERT_TRUE(p.append("second\r\n"));
    EXPECT_EQ(readFile(dir / "kept.TXT"), "first\r\n");
    EXPECT_EQ(readFile(path), "second\r\n");

    fs::remove(path);
    ASSERT_TRUE(p.append("third\r\n"));
    EXPECT_EQ(readFile(path), "third\r\n");

    writeFileText(dir / "other.TXT", "another's\r\n");
    fs::rename(dir / "other.TXT", path);
    ASSERT_TRUE(p.append("fourth\r\n"));
    EXPECT_EQ(readFile(path), "another's\r\nfourth\r\n");
    EXPECT_EQ(readFile(dir / "kept.TXT"), "first\r\n");
}

// The file is renamed while a report waits for the lock another program holds on it: the
// report goes to the new PRINTER.TXT, not after the other program's pages in the renamed one.
TEST(FilePrinter, AReportThatWaitedForTheLockGoesToTheFileThePathNamesWhenItGetsIt) {
    TempDir dir;
    const std::string path = dir / "PRINTER.TXT";
    FilePrinter p(path);
    ASSERT_TRUE(p.append("first\r\n"));  // the printer holds the file open from here
    const int other = ::open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(10);
        ::_exit(p.append("waited\r\n") ? 0 : 1);
    }
    // Wait until the child is blocked on the lock: it then holds the old file open.
    bool waiting = false;
    for (int tries = 0; tries < 500 && !waiting; ++tries) {
        ::usleep(2000);
        const std::string state = readFile("/proc/" + std::to_string(pid) + "/wchan");
        waiting = state.find("flock") != std::string::npos || state.find("locks") != std::string::npos;
    }
    ::usleep(20000);  // a machine without wchan gets a moment all the same
    fs::rename(path, dir / "old.TXT");
    ASSERT_EQ(::write(other, "other\r\n", 7), 7);
    ::flock(other, LOCK_UN);
    ::close(other);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readFile(dir / "old.TXT"), "first\r\nother\r\n");
    EXPECT_EQ(readFile(path), "waited\r\n");
}

// ---------------------------------------------------------------------------------------
// The built program with PRINTER.TXT as its printer, started in an empty folder (it finds
// its data beside itself) with its keys from a file.

std::string programKeys(const std::string& requests) {
    // m-3m > 1: the trivial group is the last of m-3m's subgroups, after four pages of the list.
    const int k = orv::testing::subgroupPosition(orv::testing::shippedTables(), 32, "1").value();
    int breaks = 0;
    for (int c = 1; c <= k; ++c)
        if (c == 19 || (c > 19 && (c - 19) % 23 == 0)) ++breaks;
    return "x32\n" + std::string(static_cast<std::size_t>(breaks), '\n') + std::to_string(k) + "\n" + requests;
}

// Starts the program in `dir` reading `keys`; with a limit, under that file-size limit and
// with SIGXFSZ ignored, as the program will have it.
pid_t startProgram(const TempDir& dir, const std::string& keysName, std::size_t fileSizeLimit = 0) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(dir.path().c_str()) != 0) ::_exit(126);
        const int in = ::open(keysName.c_str(), O_RDONLY);
        const int out = ::open("/dev/null", O_WRONLY);
        const int err = ::open((keysName + ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) ::_exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (fileSizeLimit > 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            limitFileSize(fileSizeLimit);
        }
        ::alarm(60);
        ::execl(ORVANTIS_EXE, "orvantis", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    return pid;
}

int waitForProgram(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1000 + WTERMSIG(status);
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Two instances print the classes of domain pairs of m-3m > 1 (option 4, one block of 45 kB)
// four times each, at the same time, into one file: it holds eight whole copies.
TEST(FilePrinter, TwoInstancesPrintingAtOnceNeverMixTheirBlocks) {
    TempDir dir;
    writeFile(dir / "once", programKeys("42pE"));
    writeFile(dir / "four", programKeys("42p42p42p42pE"));
    ASSERT_EQ(waitForProgram(startProgram(dir, "once")), 0) << readFile(dir / "once.err");
    const std::string block = readFile(dir / "PRINTER.TXT");
    ASSERT_GT(block.size(), 40000u);
    fs::remove(dir / "PRINTER.TXT");

    const pid_t first = startProgram(dir, "four");
    const pid_t second = startProgram(dir, "four");
    EXPECT_EQ(waitForProgram(first), 0);
    EXPECT_EQ(waitForProgram(second), 0);
    std::string eight;
    for (int i = 0; i < 8; ++i) eight += block;
    const std::string printed = readFile(dir / "PRINTER.TXT");
    EXPECT_EQ(printed.size(), eight.size());
    EXPECT_TRUE(printed == eight) << "the blocks of the two instances are mixed";
}

// Eight instances print options 1, 2 and 3 of m-3m > 1 (the first two have their listing
// outside every printer block) twice each, at the same time, into one file: it holds the
// 48 reports one after the other, each whole, and no page holds lines of two reports.
TEST(FilePrinter, EightInstancesPrintingAtOnceNeverMixTheirReports) {
    TempDir dir;
    const std::vector<std::string> requests = {"12p", "22p", "32p"};
    std::vector<std::string> reports;
    for (const std::string& r : requests) {
        writeFile(dir / "once", programKeys(r + "E"));
        ASSERT_EQ(waitForProgram(startProgram(dir, "once")), 0) << readFile(dir / "once.err");
        reports.push_back(readFile(dir / "PRINTER.TXT"));
        fs::remove(dir / "PRINTER.TXT");
        ASSERT_TRUE(wholePages(reports.back())) << r;
    }
    writeFile(dir / "twice", programKeys("12p22p32p12p22p32pE"));
    std::vector<pid_t> running;
    for (int i = 0; i < 8; ++i) running.push_back(startProgram(dir, "twice"));
    for (pid_t pid : running) EXPECT_EQ(waitForProgram(pid), 0);

    const std::string printed = readFile(dir / "PRINTER.TXT");
    std::vector<int> seen(reports.size(), 0);
    std::size_t at = 0;
    while (at < printed.size()) {
        std::size_t which = 0;
        while (which < reports.size() && printed.compare(at, reports[which].size(), reports[which]) != 0) ++which;
        ASSERT_LT(which, reports.size()) << "at byte " << at << " no whole report begins";
        ++seen[which];
        at += reports[which].size();
    }
    EXPECT_EQ(seen, std::vector<int>(reports.size(), 16));
}

// The ends of the 66-line pages of `printed`.
std::vector<std::size_t> pageEnds(const std::string& printed) {
    std::vector<std::size_t> ends;
    std::size_t end = 0, lines = 0;
    while ((end = printed.find("\r\n", end)) != std::string::npos) {
        end += 2;
        if (++lines % 66 == 0) ends.push_back(end);
    }
    return ends;
}

// Whatever ends the program in the middle of a printout, the file is left with the pages that
// went out before the failure, whole, and nothing of the page that failed: error 160 in
// option 1's listing (outside its header block), and the end of the keyboard input in the
// recovery dialogue of option 3's block, which failed twice. The file-size limit lies in the
// middle of the report's first or second page.
TEST(FilePrinter, TheProgramEndingInTheMiddleOfAPrintoutLeavesWholePages) {
    struct Case {
        const char* requests;
        std::size_t pagesThatFit;
        int exitCode;
        const char* message;
    };
    const char* const kTooLarge = "error 160: printer failure (device write fault): cannot write PRINTER.TXT: File too large";
    const Case cases[] = {
        {"12p", 0, 160, kTooLarge},
        {"12p", 1, 160, kTooLarge},
        {"32p\n", 1, 1, "input ended"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.requests) + " with " + std::to_string(c.pagesThatFit) + " pages that fit");
        TempDir dir;
        writeFile(dir / "keys", programKeys(c.requests));
        writeFile(dir / "full", programKeys(std::string(c.requests).substr(0, 3) + "E"));
        ASSERT_EQ(waitForProgram(startProgram(dir, "full")), 0);
        const std::string whole = readFile(dir / "PRINTER.TXT");
        fs::remove(dir / "PRINTER.TXT");
        std::vector<std::size_t> ends = pageEnds(whole);
        ASSERT_GE(ends.size(), 2u);
        ends.insert(ends.begin(), 0);
        const std::size_t limit = (ends[c.pagesThatFit] + ends[c.pagesThatFit + 1]) / 2;

        EXPECT_EQ(waitForProgram(startProgram(dir, "keys", limit)), c.exitCode);
        EXPECT_NE(readFile(dir / "keys.err").find(c.message), std::string::npos) << readFile(dir / "keys.err");
        const std::string printed = readFile(dir / "PRINTER.TXT");
        EXPECT_EQ(printed.size(), ends[c.pagesThatFit]);
        EXPECT_TRUE(whole.substr(0, printed.size()) == printed) << "not the start of the printout";
    }
}

}  // namespace
}  // namespace orv::platform
