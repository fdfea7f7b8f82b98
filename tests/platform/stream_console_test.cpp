#include "platform/stream_console.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "platform/fatal.hpp"

namespace orv::platform {
namespace {

// A StreamConsole reading what was written into a pipe (closed after it, so the input
// ends there) and writing into another pipe.
class PipedConsole {
public:
    explicit PipedConsole(const std::string& input) {
        int in[2], out[2];
        EXPECT_EQ(::pipe(in), 0);
        EXPECT_EQ(::pipe(out), 0);
        EXPECT_TRUE(writeAll(in[1], input));
        ::close(in[1]);
        inRead_ = in[0];
        outRead_ = out[0];
        outWrite_ = out[1];
        ::fcntl(outRead_, F_SETFL, O_NONBLOCK);
        console = std::make_unique<StreamConsole>(inRead_, outWrite_);
    }
    ~PipedConsole() {
        console.reset();
        ::close(inRead_);
        ::close(outRead_);
        ::close(outWrite_);
    }
    // What reached the output pipe so far.
    std::string written() {
        std::string s;
        char buf[256];
        ssize_t n;
        while ((n = ::read(outRead_, buf, sizeof buf)) > 0) s.append(buf, n);
        return s;
    }

    std::unique_ptr<StreamConsole> console;

private:
    int inRead_, outRead_, outWrite_;
};

void expectInputEnded(const std::function<void()>& read) {
    try {
        read();
        ADD_FAILURE() << "no FatalExit at the end of input";
    } catch (const FatalExit& e) {
        EXPECT_EQ(e.code(), kExitInputEnded);
        EXPECT_STREQ(e.what(), "input ended");
    }
}

TEST(StreamConsole, AKeyIsTheNextByteWhateverItIs) {
    PipedConsole p(std::string("aE\x1b[A\r\n\0", 8));
    std::string keys;
    for (int i = 0; i < 8; ++i) {
        Key k = p.console->readKey();
        EXPECT_FALSE(k.special);
        keys.push_back(k.ch);
    }
    EXPECT_EQ(keys, std::string("aE\x1b[A\r\n\0", 8));
    expectInputEnded([&] { p.console->readKey(); });
}

TEST(StreamConsole, LinesRunToLineFeedWithOneCarriageReturnBeforeItDropped) {
    PipedConsole p("32\r\n\n\r\n1\n a\rb \r\r\nlast");
    for (const char* expected : {"32", "", "", "1", " a\rb \r", "last"}) {
        EXPECT_EQ(p.console->readLine(), expected);
    }
    expectInputEnded([&] { p.console->readLine(); });
}

TEST(StreamConsole, KeysAndLinesShareOneInput) {
    // The title screen's key, then the number of G, then a menu key.
    PipedConsole p("x32\r\nE");
    EXPECT_EQ(p.console->readKey().ch, 'x');
    EXPECT_EQ(p.console->readLine(), "32");
    EXPECT_EQ(p.console->readKey().ch, 'E');
    expectInputEnded([&] { p.console->readKey(); });
}

TEST(StreamConsole, TheScreenIsWrittenOutBeforeEveryRead) {
    PipedConsole p("k5\n");
    p.console->clearScreen();
    p.console->write("press any key");
    p.console->lineEnd();
    EXPECT_EQ(p.written(), "");  // kept until it is needed
    p.console->readKey();
    EXPECT_EQ(p.written(), std::string(kClearScreen) + "press any key\n");
    p.console->write("number: ");
    p.console->writeInt(42, 5);
    p.console->readLine();
    EXPECT_EQ(p.written(), "number:    42");
    p.console->write("bye");
    expectInputEnded([&] { p.console->readLine(); });
    EXPECT_EQ(p.written(), "bye");  // the last screen is out before the program ends
}

}  // namespace
}  // namespace orv::platform
