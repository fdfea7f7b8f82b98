// The printer forms written by orvantis-catalogue, its options, and its data errors, against
// the interactive program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "shell/menu.hpp"
#include "tables/loader.hpp"
#include "tables/tables.hpp"
#include "tests/catalogue/catalogue_run.hpp"
#include "tests/support/scripted.hpp"

namespace orv::testing {
namespace {

// What the interactive program sends to the printer for menu option k with output option 2
// (printer only), after the printing note.
std::string printedByTheProgram(int groupG, int subF, int notation, int k) {
    Shell shell(shippedTables());
    shell.select(PointGroupNo{groupG}, ListPosition{subF});
    shell.selection.notation = static_cast<Notation>(notation);
    ScriptedSession session("2p");
    shell.runAnalysis(k);
    EXPECT_EQ(session.console.unread(), 0u);
    return session.printer.printed;
}

TEST(CatalogueForms, EachFormIsWhatTheProgramPrints) {
    struct Case {
        int groupG;
        std::string f;  // International symbol
        int notation;
    };
    const Case cases[] = {{32, "4z mx mxy", 1}, {32, "4z mx mxy", 2}, {27, "mx my mz", 2}, {15, "2z", 1}};
    for (const Case& c : cases) {
        const int subF = subgroupPosition(shippedTables(), c.groupG, c.f).value();
        ASSERT_GT(subF, 0) << c.f;
        SCOPED_TRACE(std::to_string(c.groupG) + " > " + c.f + " notation " + std::to_string(c.notation));
        const std::vector<std::string> pair = {"--group", std::to_string(c.groupG), "--subgroup", c.f,
                                               "--notation", c.notation == 1 ? "international" : "schoenflies"};
        std::string all;
        for (int k = 1; k <= 5; ++k) {
            std::vector<std::string> args = pair;
            args.push_back("--forms=" + std::to_string(k));
            CatalogueRun run = runCatalogue(args);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const std::string expected = printedByTheProgram(c.groupG, subF, c.notation, k);
            EXPECT_FALSE(expected.empty());
            EXPECT_EQ(run.out, expected) << "form " << k;
            all += expected;
        }
        std::vector<std::string> args = pair;
        args.push_back("--forms");
        EXPECT_EQ(runCatalogue(args).out, all) << "--forms writes the forms 1 to 5 in order";
        args.back() = "--forms=5,1";
        EXPECT_EQ(runCatalogue(args).out, printedByTheProgram(c.groupG, subF, c.notation, 1) +
                                              printedByTheProgram(c.groupG, subF, c.notation, 5));
    }
}

TEST(CatalogueForms, EveryPairFillsWholePrinterPages) {
    CatalogueRun run = runCatalogue({"--forms", "--classes"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::size_t lines = 0, bareLineFeeds = 0;
    for (std::size_t i = 0; i < run.out.size(); ++i) {
        if (run.out[i] != '\n') continue;
        if (i > 0 && run.out[i - 1] == '\r') {
            ++lines;
        } else {
            ++bareLineFeeds;
        }
    }
    EXPECT_EQ(bareLineFeeds, 0u);
    EXPECT_EQ(run.out.find('\f'), std::string::npos);
    EXPECT_EQ(lines % 66, 0u);
    EXPECT_GE(lines, 247u * 5 * 66);
    EXPECT_EQ(run.out.substr(run.out.size() - 2), "\r\n");
}

TEST(CatalogueOptions, OneSelectionByNumberOrSymbolInEitherNotation) {
    const std::string position = std::to_string(subgroupPosition(shippedTables(), 32, "4z mx mxy").value());
    const std::vector<std::vector<std::string>> same = {
        {"--group", "32", "--subgroup", position},
        {"--group", "m-3m", "--subgroup", "4z mx mxy"},
        {"--group", "Oh", "--subgroup", "C4v(z,x)"},
        {"--group=m-3m", "--subgroup=C4v(z,x)", "--summary"},
        {"--subgroup", "4z mx mxy", "--notation", "international", "--group", "32"},
    };
    const CatalogueRun first = runCatalogue(same[0]);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(splitLines(first.out).size(), 2u);
    EXPECT_NE(first.out.find("m-3m   4z mx mxy "), std::string::npos);
    for (const auto& args : same) {
        CatalogueRun run = runCatalogue(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, first.out) << args[1];
    }
    // Numbers in range come first: 32 is m-3m and not the point group 32 (D3), 1 is the first
    // subgroup listed and not the trivial group; a number out of range is tried as a symbol.
    EXPECT_NE(runCatalogue({"--group", "D3"}).out.find("\n32 "), std::string::npos);
    EXPECT_EQ(splitLines(runCatalogue({"--group", "222"}).out).size(), 1u + 4u);
    EXPECT_NE(runCatalogue({"--group", "222"}).out.find("\n222 "), std::string::npos);
    CatalogueRun trivial = runCatalogue({"--group", "32", "--subgroup", "C1"});
    EXPECT_NE(trivial.out.find("\nm-3m   1                    1    48"), std::string::npos) << trivial.out;
    CatalogueRun firstListed = runCatalogue({"--group", "32", "--subgroup", "1"});
    EXPECT_EQ(firstListed.out.find("\nm-3m   1 "), std::string::npos) << firstListed.out;
}

TEST(CatalogueOptions, CommandLineErrorsEndWithCode64AndNoOutput) {
    const std::vector<std::vector<std::string>> wrong = {
        {"--bogus"},
        {"summary"},
        {"--notation"},
        {"--notation", "hermann"},
        {"--notation=international", "--notation=schoenflies"},
        {"--json", "--summary"},
        {"--forms=6"},
        {"--forms="},
        {"--subgroup", "1"},
        {"--group", "32", "--subgroup", "1", "--classes"},
        {"--group", "m3m"},
        {"--group", "0"},
        {"--group", "1"},  // the data list no subgroup of 1
        {"--group", "32", "--subgroup", "98"},
        {"--group", "32", "--subgroup", "4z  mx mxy"},
        {"--group", "6/mmm", "--subgroup", "4z mx mxy"},
        {"--group="},
    };
    for (const auto& args : wrong) {
        CatalogueRun run = runCatalogue(args);
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        EXPECT_EQ(run.exitCode, 64) << shown;
        EXPECT_EQ(run.out, "") << shown;
        EXPECT_EQ(run.err.rfind("orvantis-catalogue: ", 0), 0u) << shown << ": " << run.err;
    }
}

TEST(CatalogueOptions, HelpDocumentsEveryOptionAndExitCode) {
    CatalogueRun run = runCatalogue({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    for (const char* text : {"--summary", "--json", "--forms", "--group", "--subgroup", "--classes",
                             "--notation", "--help", "schoenflies", "247", "433", "N:F", "classes",
                             "None", "  64 ", "  160 ", "  201 ", "  106 ", "  100 ", "2, 3, 4, 5"}) {
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    }
}

// The data are looked for, and their errors reported, as by orvantis itself.
TEST(CatalogueData, DataErrorsAreThoseOfTheProgram) {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvantis-catalogue-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path dir = pattern;
    const std::filesystem::path shipped = std::filesystem::path(ORVANTIS_SOURCE_DIR) / "data";

    auto compare = [&](int expectedCode) {
        CatalogueRun catalogue = runCatalogue({"--summary"}, dir.string());
        CatalogueRun program = runCatalogue({}, dir.string(), ORVANTIS_EXE);
        EXPECT_EQ(catalogue.exitCode, expectedCode) << catalogue.err;
        EXPECT_EQ(program.exitCode, expectedCode) << program.err;
        const std::string prefix = "orvantis-catalogue: ";
        ASSERT_EQ(catalogue.err.rfind(prefix, 0), 0u) << catalogue.err;
        ASSERT_EQ(program.err.rfind("orvantis: ", 0), 0u) << program.err;
        EXPECT_EQ(catalogue.err.substr(prefix.size()), program.err.substr(10));
        EXPECT_EQ(catalogue.out, "");
    };

    // The current directory holds one data file: it is the data directory, and the others
    // are missing from it.
    std::filesystem::copy_file(shipped / "PGSIZE.DAT", dir / "PGSIZE.DAT");
    compare(2);
    // All files, one of them holding a letter where a number belongs.
    for (const char* name : kDataFileNames) {
        std::filesystem::copy_file(shipped / name, dir / name, std::filesystem::copy_options::overwrite_existing);
    }
    std::ofstream(dir / "NUMSUB.DAT", std::ios::binary | std::ios::trunc) << "x\r\n";
    compare(106);
    // With good files in the current directory the catalogue reads them.
    std::filesystem::copy_file(shipped / "NUMSUB.DAT", dir / "NUMSUB.DAT",
                               std::filesystem::copy_options::overwrite_existing);
    CatalogueRun good = runCatalogue({"--group", "2"}, dir.string());
    EXPECT_EQ(good.exitCode, 0) << good.err;
    EXPECT_EQ(splitLines(good.out).size(), 2u);

    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

}  // namespace
}  // namespace orv::testing
