#include "output/pager.hpp"

#include "output/printing.hpp"

namespace orv::output {

void ScreenPager::text(std::string_view s) { screen().text(s); }
void ScreenPager::end() { screen().end(); }
void ScreenPager::newPage() { screenPageBreak(lines, prompt_); }

void PrinterPager::newPage() {
    for (int i = lines; i < kPrinterPageLines; ++i) end();
    lines = 0;
    // A page ends at a line end: a line begun on it and not ended by a fill goes on the next.
    const std::size_t lastLineEnd = pages_.text.rfind("\r\n");
    const std::size_t pageEnd = lastLineEnd == std::string::npos ? 0 : lastLineEnd + 2;
    if (pageEnd > (pages_.pageEnds.empty() ? 0 : pages_.pageEnds.back())) pages_.pageEnds.push_back(pageEnd);
}

void PrinterPager::beginBlock(MessageForm form, bool clearsScreen) {
    pages_.blocks.push_back({pages_.text.size(), pages_.text.size(), form, clearsScreen});
}

void PrinterPager::endBlock() { pages_.blocks.back().end = pages_.text.size(); }

PrinterPages PrinterPager::take() && {
    // Lines after the last page's end are a page of their own; the printer receives whole
    // lines only, so a line left unfinished is not printed.
    const std::size_t lastLineEnd = pages_.text.rfind("\r\n");
    pages_.text.resize(lastLineEnd == std::string::npos ? 0 : lastLineEnd + 2);
    if (pages_.text.size() > (pages_.pageEnds.empty() ? 0 : pages_.pageEnds.back())) {
        pages_.pageEnds.push_back(pages_.text.size());
    }
    return std::move(pages_);
}

}  // namespace orv::output
