// The outputs for programs: the summary as TSV and CSV, the element table, and --subgroup
// with a point-group type.
#include <gtest/gtest.h>

#include <map>

#include "tables/operations.hpp"
#include "tests/catalogue/catalogue_run.hpp"

namespace orv::testing {
namespace {

using Record = std::vector<std::string>;

// An RFC 4180 reader: records end with CR LF, a quoted cell may hold commas, quotes doubled.
std::vector<Record> readCsv(const std::string& text) {
    std::vector<Record> records;
    Record record;
    std::string cell;
    // True between an opening and a closing quote; commas and line ends met meanwhile are text of
    // the cell.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The doubled quote is tested before the closing one, or the first of the two would
            // end the cell. So "a""b" is read as a"b, and the extra step skips the second quote.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && cell.empty()) {
            // A quote opens a quoted cell only while the cell is still empty; one found after
            // other text falls through to the last branch and is kept as a character.
            quoted = true;
        } else if (c == ',') {
            record.push_back(cell);
            cell.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // No comma follows the last cell of a record, so the line end has to store it before
            // the record. The extra step passes over the LF, which the last branch would report as
            // bare.
            record.push_back(cell);
            records.push_back(record);
            record.clear();
            cell.clear();
            ++i;
        } else {
            EXPECT_NE(c, '\n') << "a bare LF in CSV";
            cell += c;
        }
    }
    // Text left over here means that the output stopped without a final CR LF. Empty output passes
    // and gives no records.
    EXPECT_TRUE(cell.empty() && record.empty()) << "the last CSV record has no CR LF";
    return records;
}

// Cells are split at every tab with no quoting, so n tabs give n + 1 cells and empty ones are
// kept: a, tab, tab, b is read as three cells.
std::vector<Record> readTsv(const std::string& text) {
    std::vector<Record> records;
    for (const std::string& line : splitLines(text)) {
        // A CR before the LF would otherwise stay in the line's last cell.
        EXPECT_EQ(line.find('\r'), std::string::npos);
        Record r;
        std::size_t start = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', start);
            r.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        records.push_back(r);
    }
    return records;
}

const Record kSummaryHeader = {"G", "F",   "order", "index", "sameSymmetryStates", "classCount", "class",
                               "j", "F1j", "J",     "K"};

// Both delimited forms hold the values of the blank-separated table, row by row, in both
// notations; the records of one (G, F) are its twin-law entries in order.
TEST(CatalogueFormats, TsvAndCsvHoldTheValuesOfTheSummaryTable) {
    for (const char* notation : {"international", "schoenflies"}) {
        SCOPED_TRACE(notation);
        const CatalogueRun text = runCatalogue({"--notation", notation});
        const CatalogueRun tsv = runCatalogue({"--notation", notation, "--format", "tsv"});
        // The options come in another order here and the format is joined with an equals sign, so
        // both spellings are run.
        const CatalogueRun csv = runCatalogue({"--format=csv", "--notation", notation});
        ASSERT_EQ(tsv.exitCode, 0) << tsv.err;
        ASSERT_EQ(csv.exitCode, 0) << csv.err;
        const std::vector<Record> t = readTsv(tsv.out);
        // This compares header, cells and record order at once, so the checks below need only look
        // at the TSV.
        EXPECT_EQ(readCsv(csv.out), t) << "CSV and TSV hold the same cells";
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t[0], kSummaryHeader);
        // Runs on through the records of all rows and is not reset for each row; it starts past
        // the header.
        std::size_t next = 1;
        const SummaryTable table = parseSummary(text.out);
        ASSERT_EQ(table.rows.size(), 433u);
        for (const SummaryRow& row : table.rows) {
            // Class 1 has no twin-law entry. A row with 3 classes thus has 2 entries, which become
            // the records of classes 2 and 3, hence x + 2 below.
            ASSERT_EQ(row.laws.size(), static_cast<std::size_t>(row.classes - 1)) << row.line;
            for (std::size_t x = 0; x < row.laws.size(); ++x, ++next) {
                // Stops the test before t is read past its end when the TSV has too few records.
                ASSERT_LT(next, t.size());
                const TwinLawEntry& law = row.laws[x];
                // The values are rebuilt as text from the parsed table. Where the table prints
                // None for J, the delimited forms leave the cell empty.
                const Record expected = {row.g,
                                         row.f,
                                         std::to_string(row.order),
                                         std::to_string(row.index),
                                         std::to_string(row.sameSymmetry),
                                         std::to_string(row.classes),
                                         std::to_string(x + 2),
                                         std::to_string(law.j),
                                         law.fij,
                                         law.j1j == "None" ? "" : law.j1j,
                                         law.k1j};
                EXPECT_EQ(t[next], expected) << row.line;
            }
        }
        EXPECT_EQ(next, t.size()) << "no record beyond the twin laws of the table";
    }
}

TEST(CatalogueFormats, ATypeGivenToSubgroupSelectsEverySubgroupOfThatType) {
    const CatalogueRun run = runCatalogue({"--group", "m-3m", "--subgroup", "4mm"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const SummaryTable table = parseSummary(run.out);
    std::vector<std::string> fs;
    for (const SummaryRow& row : table.rows) fs.push_back(row.f);
    // The type 4mm covers three subgroups, one for each direction of the fourfold axis, and their
    // order is checked too.
    EXPECT_EQ(fs, (std::vector<std::string>{"4z mx mxy", "4x my myz", "4y mz mzx"}));
    // The same three in every output, in either notation for the type.
    EXPECT_EQ(runCatalogue({"--group", "Oh", "--subgroup", "C4v"}).out, run.out);
    const CatalogueRun json = runCatalogue({"--group", "32", "--subgroup", "4mm", "--json"});
    const std::vector<std::string> objects = splitLines(json.out);
    ASSERT_EQ(objects.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t f = objects[k].find("\"F\":{");
        ASSERT_NE(f, std::string::npos);
        // Both searches start at F, so the symbol of G cannot match. The positions agree when the
        // first symbol after F is the expected one; a match further on lies at a larger position
        // and fails.
        EXPECT_EQ(objects[k].find("\"international\":\"", f),
                  objects[k].find("\"international\":\"" + fs[k] + "\"", f));
    }
    // 6mm is a valid type, but a cubic group has no sixfold axis. The run must end as a usage
    // error, with nothing on standard output and the types that are listed in the message.
    const CatalogueRun missing = runCatalogue({"--group", "m-3m", "--subgroup", "6mm"});
    EXPECT_EQ(missing.exitCode, 64);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("lists no subgroup of type 6mm"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("4mm, -42m, 4/mmm"), std::string::npos) << missing.err;
}

// Every element of both families; each row checked against the ITA triplet it shows: the
// matrix is the triplet's, the inverse undoes it and the order is that of its powers.
TEST(CatalogueFormats, ElementTableOfBothFamiliesAndOfOneG) {
    const CatalogueRun csv = runCatalogue({"--elements", "--format", "csv"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err;
    const std::vector<Record> rows = readCsv(csv.out);
    ASSERT_EQ(rows.size(), 1u + 48u + 24u);
    EXPECT_EQ(rows[0], (Record{"family", "number", "international", "schoenflies", "triplet", "w11",    "w12",  "w13",
                               "w21",    "w22",    "w23",           "w31",         "w32",     "w33",    "kind", "sense",
                               "axis",   "plane",  "geometry",      "hkl",         "order",   "inverse"}));
    // Worked by hand: 3p takes x to y to z, a turn of +120 degrees about [1 1 1], and maps
    // (h k l) to (h k l) W^-1 = (l h k); mx'' of the hexagonal family, -y,-x,z, reverses the
    // covector (1 1 0).
    for (const char* row :
         {"\r\ncubic,5,3p,C3p,\"z,x,y\",0,0,1,1,0,0,0,1,0,3,1,1 1 1,,3+ [1 1 1],\"l,h,k\",3,9\r\n",
          "\r\nhexagonal,2,3z,C3z,\"-y,x-y,z\",0,-1,0,1,-1,0,0,0,1,3,1,0 0 1,,3+ [0 0 1],\"-h-k,h,l\",3,3\r\n",
          "\r\nhexagonal,19,mx'',sx'',\"-y,-x,z\",0,-1,0,-1,0,0,0,0,1,m,0,,1 1 0,m (1 1 0),\"-k,-h,l\",2,19\r\n"}) {
        // Each expected row starts and ends with CR LF, so only a whole record matches; the
        // header's line end serves the first element.
        EXPECT_NE(csv.out.find(row), std::string::npos) << row;
    }
    // The inverse column gives a number within the row's own family, so the key needs both. The
    // map is filled before any inverse is looked up, because an inverse may stand further down:
    // that of cubic 5 is 9.
    std::map<std::pair<std::string, int>, IntMatrix> matrices;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Record& row = rows[r];
        ASSERT_EQ(row.size(), 22u);
        IntMatrix m{}, fromTriplet{};
        // Columns 5 to 13 hold the matrix row by row: k = 5 reads column 10, w23, into m[1][2].
        for (int k = 0; k < 9; ++k) m[k / 3][k % 3] = std::stoi(row[5 + k]);
        ASSERT_TRUE(parseTriplet(row[4], fromTriplet)) << row[4];
        EXPECT_EQ(m, fromTriplet) << row[4];
        matrices[{row[0], std::stoi(row[1])}] = m;
    }
    auto times = [](const IntMatrix& a, const IntMatrix& b) {
        IntMatrix p{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) p[i][j] += a[i][k] * b[k][j];
        return p;
    };
    // The identity matrix is the same in any axes, so the cubic one serves the hexagonal rows as
    // well.
    const IntMatrix one = matrices.at({"cubic", 1});
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Record& row = rows[r];
        const IntMatrix& m = matrices.at({row[0], std::stoi(row[1])});
        // One product is enough: for square matrices an inverse on one side is the inverse on the
        // other too.
        EXPECT_EQ(times(m, matrices.at({row[0], std::stoi(row[21])})), one) << row[0] << " " << row[1];
        // The power starts at m itself, so the identity gets order 1 without a turn of the loop
        // and 3p gets 3 after two products. Crystallographic rotations and rotoinversions have
        // orders up to 6; the bound of 7 ends the loop for a wrong matrix, whose order then fails
        // to match.
        IntMatrix power = m;
        int order = 1;
        while (power != one && order < 7) power = times(power, m), ++order;
        EXPECT_EQ(std::to_string(order), row[20]) << row[0] << " " << row[1];
    }

    // G = 4mm: its eight elements in G's order, in every format.
    const CatalogueRun tsv = runCatalogue({"--elements", "--group", "4mm", "--format", "tsv"});
    const std::vector<Record> g = readTsv(tsv.out);
    ASSERT_EQ(g.size(), 9u);
    EXPECT_EQ(g[0], rows[0]);
    const CatalogueRun text = runCatalogue({"--elements", "--group", "4mm"});
    const CatalogueRun json = runCatalogue({"--elements", "--group", "4mm", "--json"});
    // The text table has a header line and the JSON has none, so record r of the TSV is line r of
    // the text but object r - 1 of the JSON.
    ASSERT_EQ(splitLines(text.out).size(), 9u);
    ASSERT_EQ(splitLines(json.out).size(), 8u);
    for (std::size_t r = 1; r < g.size(); ++r) {
        const std::string line = splitLines(text.out)[r];
        EXPECT_EQ(line.rfind("cubic ", 0), 0u) << line;
        // The blanks around the symbol keep mx from being found inside mxy.
        EXPECT_NE(line.find("  " + g[r][2] + " "), std::string::npos) << line;
        EXPECT_NE(line.find(" " + g[r][4] + " "), std::string::npos) << line;
        const std::string object = splitLines(json.out)[r - 1];
        // The family is a word in the tables but a number in JSON, where cubic is 1.
        EXPECT_EQ(object.rfind("{\"family\":1,\"number\":" + g[r][1] + ",\"international\":\"" + g[r][2] + "\"", 0), 0u)
            << object;
        EXPECT_NE(object.find("\"triplet\":\"" + g[r][4] + "\",\"matrix\":[[" + g[r][5] + "," + g[r][6] + "," +
                              g[r][7] + "],"),
                  std::string::npos)
            << object;
        // The closing brace makes these the last fields of the object; order and inverse are
        // written as bare numbers.
        EXPECT_NE(object.find(",\"geometry\":\"" + g[r][18] + "\",\"hkl\":\"" + g[r][19] + "\",\"order\":" + g[r][20] +
                              ",\"inverse\":" + g[r][21] + "}"),
                  std::string::npos)
            << object;
    }
    // The identity comes first in the group's order.
    EXPECT_EQ(g[1][2], "1");
    EXPECT_EQ(g[1][4], "x,y,z");
}

}  // namespace
}  // namespace orv::testing
