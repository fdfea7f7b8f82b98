#include "output/pager.hpp"

namespace orv::output {

namespace {

// The end of the last whole line of `text`: the printer receives whole lines only.
std::size_t wholeLinesEnd(const std::string& text) {
    const std::size_t lastLineEnd = text.rfind("\r\n");
    return lastLineEnd == std::string::npos ? 0 : lastLineEnd + 2;
}

}  // namespace

void ScreenPager::text(std::string_view s) { screen().text(s); }
void ScreenPager::end() { screen().end(); }
void ScreenPager::newPage() { screenPageBreak(lines, prompt_); }

void PrinterPager::newPage() {
    for (int i = lines; i < kPrinterPageLines; ++i) end();
    lines = 0;
    // A page ends at a line end: a line begun on it and not ended by a fill goes on the next.
    const std::size_t pageEnd = wholeLinesEnd(pages_.text);
    if (pageEnd > (pages_.pageEnds.empty() ? 0 : pages_.pageEnds.back())) pages_.pageEnds.push_back(pageEnd);
}

void PrinterPager::beginBlock(MessageForm form, bool clearsScreen) {
    pages_.blocks.push_back({pages_.text.size(), pages_.text.size(), form, clearsScreen});
}

void PrinterPager::endBlock() { pages_.blocks.back().end = pages_.text.size(); }

PrinterPages PrinterPager::take() && {
    // Lines after the last page's end are a page of their own; a line left unfinished is not
    // printed.
    pages_.text.resize(wholeLinesEnd(pages_.text));
    if (pages_.text.size() > (pages_.pageEnds.empty() ? 0 : pages_.pageEnds.back())) {
        pages_.pageEnds.push_back(pages_.text.size());
    }
    return std::move(pages_);
}

}  // namespace orv::output
