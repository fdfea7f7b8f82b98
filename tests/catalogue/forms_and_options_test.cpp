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

// A whole number in range is a number, as it always was, but where its digits are also a symbol
// the catalogue says on standard error how it read them and how to write either reading so
// that it cannot be mistaken; what it writes on standard output is as without the note.
TEST(CatalogueOptions, ANumberThatIsAlsoASymbolIsReadAsTheNumberAndSaysSo) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> sameAs;  // without a note
        std::string err;
    };
    const std::string p = "orvantis-catalogue: ";
    const Case cases[] = {
        {{"--group", "32"},
         {"--group", "m-3m"},
         p + "--group 32 is read as point group No. 32 (m-3m); for the point group 32 (D3) write --group D3, and "
             "--group No.32 keeps this reading without this note\n"},
        {{"--group", "6", "--elements"}, {"--group", "No.6", "--elements"},
         p + "--group 6 is read as point group No. 6 (222); for the point group 6 (C6) write --group C6, and "
             "--group No.6 keeps this reading without this note\n"},
        {{"--group", "m-3m", "--subgroup", "23"},
         {"--group", "m-3m", "--subgroup", "4x my myz"},
         p + "--subgroup 23 is read as position 23 of the subgroup list of G = m-3m (4x my myz); for the subgroup "
             "23 (T) write --subgroup T, and --subgroup No.23 keeps this reading without this note\n"},
        {{"--group", "32", "--subgroup", "32", "--json"},
         {"--group", "No.32", "--subgroup", "-3q", "--json"},
         p + "--group 32 is read as point group No. 32 (m-3m); for the point group 32 (D3) write --group D3, and "
             "--group No.32 keeps this reading without this note\n" +
             p + "--subgroup 32 is read as position 32 of the subgroup list of G = m-3m (-3q); for the 4 "
                 "subgroups of type 32 (D3) write --subgroup D3, and --subgroup No.32 keeps this reading without "
                 "this note\n"},
        // One reading only: the number 1 is the point group 1; -1 lists only the trivial group
        // first; m-3m lists no subgroup 6; 222 is no number in range.
        {{"--group", "1", "--elements"}, {"--group", "C1", "--elements"}, ""},
        {{"--group", "-1", "--subgroup", "1"}, {"--group", "Ci", "--subgroup", "C1"}, ""},
        {{"--group", "m-3m", "--subgroup", "6"}, {"--group", "m-3m", "--subgroup", "No.6"}, ""},
        {{"--group", "222"}, {"--group", "D2"}, ""},
        // Blanks around a value, the bar-less and the full symbols.
        {{"--group", " m3m ", "--subgroup", " 4z mx mxy "}, {"--group", "m-3m", "--subgroup", "4z mx mxy"}, ""},
        {{"--group", "4/m -3 2/m", "--subgroup", "2/m 2/m 2/m"}, {"--group", "Oh", "--subgroup", "D2h"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1] + (c.args.size() > 3 ? " " + c.args[3] : ""));
        const CatalogueRun run = runCatalogue(c.args);
        const CatalogueRun plain = runCatalogue(c.sameAs);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_FALSE(run.out.empty());
        EXPECT_EQ(run.out, plain.out);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(plain.err, "");
    }
    // What cannot be read says what is close, or the range of a number written as one.
    EXPECT_EQ(runCatalogue({"--group", "m-3n"}).err,
              p + "--group: no point group 'm-3n' (a number 1 to 32, a symbol such as m-3m or Oh, or an oriented "
                  "symbol such as 4z mx mxy); did you mean m-3m?\n");
    EXPECT_EQ(runCatalogue({"--group", "No.40"}).err,
              p + "--group: no point group No.40: the numbers are 1 to 32\n");
    EXPECT_EQ(runCatalogue({"--group", "m-3m", "--subgroup", "4zmx mxy"}).err,
              p + "--subgroup: G = m-3m lists no subgroup '4zmx mxy' (a position 1 to 97, an oriented symbol or a "
                  "point-group type such as 4mm); did you mean 4z mx mxy?\n");
    EXPECT_EQ(runCatalogue({"--group", "m-3m", "--subgroup", "No.98"}).err,
              p + "--subgroup: No.98 is not in the subgroup list of G = m-3m: the positions are 1 to 97\n");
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
        {"--group", "m-3n"},
        {"--group", "No.40"},
        {"--group", "0"},
        {"--group", "1"},  // the data list no subgroup of 1
        {"--group", "32", "--subgroup", "98"},
        {"--group", "32", "--subgroup", "No.98"},
        {"--group", "32", "--subgroup", "4z  mx mxy"},
        {"--group", "6/mmm", "--subgroup", "4z mx mxy"},
        {"--group="},
        {"--format", "xml"},
        {"--format", "tsv", "--json"},
        {"--format", "csv", "--forms"},
        {"--format", "tsv", "--format", "csv"},
        {"--elements", "--forms"},
        {"--elements", "--classes"},
        {"--elements", "--elements"},
        {"--elements", "--ferroic"},
        {"--elements", "--species"},
        {"--group", "m-3m", "--subgroup", "6mm"},  // a type that m-3m does not list
        {"--group", "32", "--subgroup", "4mm", "--classes"},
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
                             "--notation", "--help", "--format", "--elements", "tsv", "csv", "RFC 4180", "schoenflies", "247", "433", "N:F", "classes",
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
