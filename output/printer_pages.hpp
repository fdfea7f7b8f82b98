// A printer report as a value: the 66-line pages it prints and the stretches of it that are
// printer blocks. The printer forms return it; printing.hpp sends it to the printer.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orv::output {

inline constexpr int kPrinterPageLines = 66;

// The two wordings of the printer failure message.
enum class MessageForm { A, B };

struct PrinterPages {
    // A printer block: a stretch of the report whose printing is tested as a whole. A failure
    // in it shows the recovery dialogue in its message form and the report is printed on from
    // the page that failed; a failure outside every block ends the program (error 160).
    struct Block {
        std::size_t begin = 0;  // bytes of `text`
        std::size_t end = 0;
        MessageForm form = MessageForm::A;
        bool clearsScreen = false;  // the screen is cleared each time the block is printed
    };

    std::string text;                   // the pages one after the other, CR LF line ends
    std::vector<std::size_t> pageEnds;  // where each page ends in `text`; the last at its end
    std::vector<Block> blocks;          // in the order of the text

    // The block that holds byte `at` of the text, or none.
    const Block* blockAt(std::size_t at) const {
        for (const Block& b : blocks)
            if (b.begin <= at && at < b.end) return &b;
        return nullptr;
    }
    // The page that holds byte `at`, 0-based (the number of pages when `at` is the end).
    std::size_t pageAt(std::size_t at) const {
        std::size_t page = 0;
        while (page < pageEnds.size() && pageEnds[page] <= at) ++page;
        return page;
    }
};

}  // namespace orv::output
