// Writing report lines to the screen or to the printer.
//
// A report that has the same lines on the screen and on the printer writes them through a
// Writer (a Pager, pager.hpp), so that the two forms cannot drift apart.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.hpp"

namespace orv::output {

class Writer {
public:
    virtual ~Writer() = default;
    virtual void text(std::string_view s) = 0;
    virtual void end() = 0;  // a line end

    void num(long value, int width) { text(platform::rightAligned(value, width)); }
    void line(std::string_view s) {
        text(s);
        end();
    }
    void blank(int lines = 1) {
        for (int i = 0; i < lines; ++i) end();
    }
};

// The console screen. (A printer report is written into a PrinterPager, pager.hpp.)
Writer& screen();

// Console operations for the dialogues and report screens.
void clearScreen();
platform::Key readKey();
std::string readLine();
// Waits for the Enter key: one line is read and dropped.
void waitForEnter();

}  // namespace orv::output
