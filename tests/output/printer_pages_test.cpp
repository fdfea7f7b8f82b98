// The printer pages of every report of every descent, as the value the printer forms return:
// each page is 66 whole lines, the pages cover the report, and the printer blocks lie where the
// printer forms have always had them (the header of options 1 and 2, the whole report of the
// others). The printer receives exactly the text of that value.
#include <gtest/gtest.h>

#include <string>

#include "analysis/descent.hpp"
#include "output/reports.hpp"
#include "tests/support/scripted.hpp"

namespace {

using namespace orv;
using output::PrinterPages;

// The number of CR LF line ends in `s`, and whether it ends with one and holds no other LF.
std::size_t lineEnds(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t at = s.find("\r\n"); at != std::string_view::npos; at = s.find("\r\n", at + 2)) ++n;
    return n;
}

void expectPages(const PrinterPages& pages, int option, const std::string& what) {
    ASSERT_FALSE(pages.pageEnds.empty()) << what;
    EXPECT_EQ(pages.pageEnds.back(), pages.text.size()) << what;
    std::size_t begin = 0;
    for (std::size_t page = 0; page < pages.pageEnds.size(); ++page) {
        const std::string_view text = std::string_view(pages.text).substr(begin, pages.pageEnds[page] - begin);
        ASSERT_EQ(lineEnds(text), 66u) << what << " page " << page + 1;
        ASSERT_EQ(text.substr(text.size() - 2), "\r\n") << what << " page " << page + 1;
        ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 66) << what << " page " << page + 1;
        begin = pages.pageEnds[page];
    }
    ASSERT_EQ(pages.blocks.size(), 1u) << what;
    const PrinterPages::Block& b = pages.blocks[0];
    EXPECT_EQ(b.begin, 0u) << what;
    EXPECT_EQ(b.form, option == 4 || option >= 6 ? output::MessageForm::B : output::MessageForm::A) << what;
    EXPECT_EQ(b.clearsScreen, option == 5) << what;
    if (option <= 2) {
        EXPECT_EQ(lineEnds(std::string_view(pages.text).substr(0, b.end)), option == 1 ? 9u : 10u) << what;
    } else {
        EXPECT_EQ(b.end, pages.text.size()) << what;
    }
}

TEST(PrinterPages, EveryReportOfEveryDescentIsWholePagesWithItsBlocks) {
    const Tables& t = orv::testing::shippedTables();
    int reports = 0;
    for (int g = 2; g <= kPointGroups; ++g) {
        for (int f = 1; f <= t.listCount(PointGroupNo{g}); ++f) {
            const Descent d = analyseUpTo(t, PointGroupNo{g}, ListPosition{f}, Stage::TwinLaws);
            for (Notation n : {Notation::International, Notation::Schoenflies}) {
                const output::Report r{t, d, n};
                const std::string what = "G " + std::to_string(g) + " F " + std::to_string(f) + " option ";
                expectPages(output::cosetReportPages(r), 1, what + "1");
                expectPages(output::stateReportPages(r), 2, what + "2");
                expectPages(output::permReportPages(r), 3, what + "3");
                expectPages(output::classReportPages(r), 4, what + "4");
                expectPages(output::repTwinReportPages(r), 5, what + "5");
                if (d.stateCount >= 2) {
                    // g: the first element of G that carries S(1) away; the pair: S(1), S(n).
                    PositionInG moving;
                    for (int e = 1; e <= t.order(d.g) && !moving.valid(); ++e)
                        if (d.image(PositionInG{e}, StateNo{1}) != StateNo{1}) moving = PositionInG{e};
                    ASSERT_TRUE(moving.valid()) << what;
                    expectPages(output::gPairTwinReportPages(r, moving, twinLaw(t, d, StateNo{1}, d.image(moving, StateNo{1}))),
                                6, what + "6");
                    expectPages(output::pairTwinReportPages(r, twinLaw(t, d, StateNo{d.stateCount}, StateNo{1})), 7,
                                what + "7");
                }
                reports += 7;
                if (::testing::Test::HasFatalFailure()) return;
            }
        }
    }
    EXPECT_GT(reports, 433 * 2 * 6);
}

// What a printer form sends is its pages, in one print, and the screen shows what it always
// showed around it.
TEST(PrinterPages, APrinterFormPrintsItsPagesInOnePrint) {
    const Tables& t = orv::testing::shippedTables();
    const Descent d = analyseUpTo(t, PointGroupNo{32}, orv::testing::subgroupPosition(t, 32, "1"), Stage::TwinLaws);
    const output::Report r{t, d, Notation::International};
    struct Case {
        void (*form)(const output::Report&);
        PrinterPages (*pages)(const output::Report&);
        const char* screen;
    };
    const Case cases[] = {
        {output::cosetReportPrinter, output::cosetReportPages, "\f"},
        {output::stateReportPrinter, output::stateReportPages, "\f"},
        {output::permReportPrinter, output::permReportPages, "\f"},
        {output::classReportPrinter, output::classReportPages, "\f"},
        {output::repTwinReportPrinter, output::repTwinReportPages, "\f\f"},
    };
    for (const Case& c : cases) {
        orv::testing::ScriptedSession session;
        c.form(r);
        const PrinterPages pages = c.pages(r);
        EXPECT_EQ(session.printer.appends, 1);
        EXPECT_TRUE(session.printer.printed == pages.text);
        EXPECT_EQ(session.console.output, c.screen);
    }
}

}  // namespace
