// Where a report writes its lines: the screen, a screenful at a time, or 66-line printer pages.
//
// A report writes its lines once, into the pager it is given, and counts them in the pager's
// line counter; at its check points it compares the counter with its page condition, which
// the report chooses by the device, and when the condition holds it asks for a new page. The
// two pagers differ in what a new page is and in where the lines go.
#pragma once

#include <cstdint>
#include <string_view>

#include "output/printer_pages.hpp"
#include "output/printing.hpp"
#include "output/writer.hpp"

namespace orv::output {

class Pager : public Writer {
public:
    // The report's line counter: lines on the screen since the header or the last page break,
    // or lines on the current printer page.
    std::int16_t lines = 0;

    virtual bool onPrinter() const = 0;
    // A new page, and the counter starts again at 0. On the screen: the pager's paging prompt
    // without a line end, the Enter key, a clear screen. On the printer: 66 - counter empty
    // lines (none when the counter is 66 or more), which end the page.
    virtual void newPage() = 0;
};

// The installed console's screen, paged with one of the two paging prompts.
class ScreenPager final : public Pager {
public:
    explicit ScreenPager(std::string_view prompt = kContinueListing) : prompt_(prompt) {}
    void text(std::string_view s) override;
    void end() override;
    bool onPrinter() const override { return false; }
    void newPage() override;

private:
    std::string_view prompt_;
};

// Printer pages collected into a value.
class PrinterPager final : public Pager {
public:
    void text(std::string_view s) override { pages_.text += s; }
    void end() override { pages_.text += "\r\n"; }
    bool onPrinter() const override { return true; }
    void newPage() override;

    // The lines written from here to endBlock() are a printer block.
    void beginBlock(MessageForm form, bool clearsScreen = false);
    void endBlock();

    // The pages written; every report ends its last page with newPage().
    PrinterPages take() &&;

private:
    PrinterPages pages_;
};

}  // namespace orv::output
