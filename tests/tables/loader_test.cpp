// Loading the shipped data, and the errors of a data folder with one faulty file.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tables/loader.hpp"
#include "tests/support/scripted.hpp"
#include "tests/support/sanitizer.hpp"
#include "tests/tables/data_copy.hpp"

namespace {

namespace fs = std::filesystem;
using orv::Tables;
using orv::testing::DataCopy;
using orv::testing::load;
using orv::testing::loadError;

// Loads the data files into Tables and checks both the values that come out and the errors that
// come back. The tests that need a changed file make a DataCopy, alter it, and pass its folder to
// loadError, which turns the thrown FatalExit into a code and a message, or gives code 0 when
// loading succeeds. Where a change must make no difference, sameTables compares the twelve members
// it lists with those of the shipped data. The table-driven tests make a new copy for every row,
// so one row's fault cannot leak into the next. Many rows work by byte offsets, so they depend on
// the exact line widths of the shipped files.
bool sameTables(const Tables& a, const Tables& b) {
    return a.pgSize == b.pgSize && a.pgType == b.pgType && a.pgNum == b.pgNum &&
           a.mulTable == b.mulTable && a.invTable == b.invTable && a.subSize == b.subSize &&
           a.elSub == b.elSub && a.numSub == b.numSub && a.subGroup == b.subGroup &&
           a.pgSymbol == b.pgSymbol && a.elSymbol == b.elSymbol && a.subSymbol == b.subSymbol;
}

TEST(Loader, ReadsTheShippedDataWithTheInversionStructure) {
    auto t = load(orv::testing::shippedDataDir());
    EXPECT_EQ(t->pgSize[32], 48);
    EXPECT_EQ(t->pgSize[27], 24);
    EXPECT_EQ(t->pgType[27], 2);
    EXPECT_EQ(t->numSub[1], 0);
    // In family 1 the numbers 25 to 48 repeat 1 to 24 with the inversion added. The inversion
    // commutes with every operation and is its own inverse, so two of them cancel in a product and
    // a single one carries through as +24. With a = 1 and b = 24 the product is 24, so cell
    // [25][48] must hold 24 and cell [25][24] must hold 48.
    for (int a = 1; a <= 24; ++a) {
        EXPECT_EQ(t->invTable[1][a + 24], t->invTable[1][a] + 24);
        for (int b = 1; b <= 24; ++b) {
            EXPECT_EQ(t->mulTable[1][a + 24][b + 24], t->mulTable[1][a][b]);
            EXPECT_EQ(t->mulTable[1][a + 24][b], t->mulTable[1][a][b] + 24);
        }
    }
    // The hexagonal family has 24 elements, so its inversion half starts at 13 and the shift is 12
    // instead of 24.
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(t->invTable[2][k + 12], t->invTable[2][k] + 12);
    // Hexagonal cells beyond the family's range stay empty.
    EXPECT_EQ(t->mulTable[2][25][1], 0);
    // Index 25 is the first past the 24 hexagonal elements, and 54 the first past the 53 hexagonal
    // subgroups. The arrays are sized for the larger cubic family, so these cells exist and must
    // keep their empty value.
    EXPECT_EQ(t->invTable[2][25], 0);
    EXPECT_EQ(t->subSize[2][54], 0);
    EXPECT_TRUE(t->elSymbol[3][25].empty());
    EXPECT_TRUE(t->subSymbol[3][54].empty());
    // Symbols keep the blanks of their fields.
    EXPECT_EQ(t->pgSymbol[1][32].view(), "m-3m   ");
    // The first index picks the notation, 1 for International and 2 for Schoenflies. Point-group
    // symbols are 7 characters wide, so "Oh" is stored with five blanks after it, and code that
    // compares or prints it must expect them.
    EXPECT_EQ(t->pgSymbol[2][32].view(), "Oh     ");
}

// Each variant changes the bytes of a copy without changing their meaning, so loading must succeed
// and give tables equal to the shipped ones.
TEST(Loader, LayoutsThatReadTheSame) {
    auto shipped = load(orv::testing::shippedDataDir());
    struct Variant {
        const char* what;
        std::function<void(DataCopy&)> change;
    };
    const std::vector<Variant> variants = {
        {"LF line ends alone",
         [](DataCopy& d) {
             for (const char* name : orv::kDataFileNames) {
                 d.rewrite(name, [](std::string s) {
                     std::string out;
                     // Dropping every CR leaves LF as the only line end and shortens each line by
                     // one byte, so this fails if the loader ever depends on fixed line lengths in
                     // bytes.
                     for (char c : s) if (c != '\r') out += c;
                     return out;
                 });
             }
         }},
        {"a product above 48 is reduced by 48",
         [](DataCopy& d) { d.rewrite("DOUCUBM.DAT", [](std::string s) {
             // The first value of the file is a 1. Written as 49 it must come back as 49 - 48 = 1.
             // Whatever stood before the digit is dropped too, which is harmless because these
             // integers are read in free format.
             const std::size_t first = s.find("1");
             return "49" + s.substr(first + 1);
         }); }},
        {"text after the number in the one-value-a-line files",
         [](DataCopy& d) {
             for (const char* name : {"PGSIZE.DAT", "PGTYPE.DAT", "NUMSUB.DAT"}) {
                 // Only the first line gets the extra text. It ends in a number on purpose: if the
                 // rest of the line were not skipped after the value, either "text" would fail as
                 // a number or 99 would be taken as the next one.
                 d.rewrite(name, [](std::string s) { return s.insert(s.find('\r'), " text 99"); });
             }
         }},
        {"free-format integers on one line each",
         [](DataCopy& d) {
             d.rewrite("ELSUBCU.DAT", [](std::string s) {
                 // With every line end turned into a blank the whole file is one line, so the
                 // element lists must be delimited by their counts and not by line ends.
                 for (char& c : s) if (c == '\r' || c == '\n') c = ' ';
                 return s;
             });
         }},
        {"a Ctrl-Z ends a file",
         [](DataCopy& d) { d.rewrite("PGNUM.DAT", [](std::string s) { return s + "\x1a" "garbage 1 2 3"; }); }},
        {"a Ctrl-Z right after the last field of a symbol file",
         [](DataCopy& d) { d.rewrite("CUBSUBS.DAT", [](std::string s) { return s.insert(s.rfind('\r'), "\x1a"); }); }},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        DataCopy copy;
        v.change(copy);
        auto [code, message] = loadError(copy.dir());
        // The assertion has to come before the second load: load lets FatalExit through, so a
        // faulty variant would otherwise end the test with an exception instead of this message.
        // It also leaves the whole test, so later variants are not tried after a failure.
        ASSERT_EQ(code, 0) << message;
        EXPECT_TRUE(sameTables(*load(copy.dir()), *shipped));
    }
}

TEST(Loader, AProductOf72IsReducedTo24) {
    auto shipped = load(orv::testing::shippedDataDir());
    // This is the premise of the test: element 1 times element 24 gives 24, so a 24 at the end of
    // a line is there to be replaced.
    ASSERT_EQ(shipped->mulTable[1][1][24], 24);
    DataCopy copy;
    copy.rewrite("DOUCUBM.DAT", [](std::string s) {
        // The replacement has the same three characters in width, so nothing else in the file
        // moves. 72 is above 48 and becomes 72 - 48 = 24, the value that stood there.
        std::size_t at = s.find(" 24\r\n");
        return s.replace(at, 3, " 72");
    });
    EXPECT_TRUE(sameTables(*load(copy.dir()), *shipped));
}

// Fields 54 to 97 of the hexagonal subgroup files are never printed: they may be absent, and
// where lines of them are present the reading rules hold: a short line ends its fields, and
// the next line is read from its first column.
TEST(Loader, UnusedHexagonalSubgroupFieldsMayBeShortOrAbsent) {
    // Pads a symbol to the 16 characters of a subgroup field. The text must not be longer than 16,
    // or the unsigned subtraction wraps round to a huge count.
    auto field = [](const std::string& s) { return s + std::string(16 - s.size(), ' '); };
    DataCopy copy;
    // The shipped file ends with line 14, which holds field 53 only. Line 15 gets fields 57
    // and 58, line 16 field 61.
    copy.rewrite("HEXSUBI.DAT", [&](std::string s) {
        return s + field("a57") + field("a58") + "\r\n" + field("a61") + "\r\n";
    });
    auto t = load(copy.dir());
    auto shipped = load(orv::testing::shippedDataDir());
    EXPECT_EQ(t->subSymbol[3][53], shipped->subSymbol[3][53]);
    for (int k = 54; k <= 97; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(shipped->subSymbol[3][k].empty());
        EXPECT_TRUE(shipped->subSymbol[4][k].empty());
        // The three fields present keep their padding to 16 characters, while absent ones are
        // empty strings and not 16 blanks. The same distinction decides between the messages "is
        // empty" and "holds only blanks" in the next test.
        std::string expected = k == 57 || k == 58 || k == 61 ? field("a" + std::to_string(k)) : "";
        EXPECT_EQ(std::string(t->subSymbol[3][k].view()), expected);
    }
}

// Every symbol the program prints must be in its file: a field that is empty, or holds only
// blanks, ends loading with error 100, naming the file, the symbol and where it should be.
TEST(Loader, AMissingSymbolEndsLoadingWithError100) {
    struct Fault {
        const char* what;
        const char* file;
        std::function<std::string(std::string)> change;
        const char* message;  // after "error 100: data file <file> misses the "
    };
    const std::string blank16(16, ' ');
    const std::vector<Fault> faults = {
        {"an empty file", "PGSYMBOL.DAT", [](std::string) { return std::string(); },
         "International symbol of point group 1: the file ends before field 1 of line 1"},
        {"a line cut after three fields", "PGSYMBOL.DAT",
         [](std::string s) { return s.erase(79 + 21, 77 - 21); },
         "International symbol of point group 15: field 4 of line 2 is empty"},
        {"a symbol of blanks", "PGSYMBOL.DAT",
         [](std::string s) { return s.replace(s.find("Oh     "), 7, "       "); },
         "Schoenflies symbol of point group 32: field 10 of line 6 holds only blanks"},
        {"a line cut after three fields", "CUBELSY.DAT",
         [](std::string s) {
             const std::size_t lineEnd = s.find("\r");
             return s.erase(36, lineEnd - 36);
         },
         "International symbol of cubic operation 4: field 4 of line 1 is empty"},
        {"the last line missing", "CUBELSY.DAT", [](std::string s) { return s.substr(0, 15 * 74); },
         "Schoenflies symbol of cubic operation 43: the file ends before field 1 of line 16"},
        {"an empty line", "HEXELSY.DAT", [](std::string s) { return s.erase(4 * 74, 72); },
         "Schoenflies symbol of hexagonal operation 1: field 1 of line 5 is empty"},
        {"the line of field 97 missing", "CUBSUBI.DAT",
         [](std::string s) { return s.substr(0, 24 * 66); },
         "International symbol of cubic subgroup 97: the file ends before field 1 of line 25"},
        {"a field of blanks", "CUBSUBS.DAT", [&](std::string s) { return s.replace(16, 16, blank16); },
         "Schoenflies symbol of cubic subgroup 2: field 2 of line 1 holds only blanks"},
        {"the line of field 53 missing", "HEXSUBI.DAT",
         [](std::string s) { return s.substr(0, 13 * 66); },
         "International symbol of hexagonal subgroup 53: the file ends before field 1 of line 14"},
        {"a short line of blanks for field 53", "HEXSUBS.DAT",
         [](std::string s) { return s.substr(0, 13 * 66) + "   \r\n"; },
         "Schoenflies symbol of hexagonal subgroup 53: field 1 of line 14 holds only blanks"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(std::string(f.file) + ": " + f.what);
        DataCopy copy;
        copy.rewrite(f.file, f.change);
        auto [code, message] = loadError(copy.dir());
        EXPECT_EQ(code, orv::platform::kExitReadFailure);
        // The whole message is compared, so a change to the wording in the loader, or to how it
        // counts fields and lines, has to be made in these rows too.
        EXPECT_EQ(message, "error 100: data file " + std::string(f.file) + " misses the " + f.message);
    }
}

// A symbol goes to the terminal, the printer and JSON as it is stored, so a byte that is not
// printable ASCII (a control code, a C1 code, any byte above 126) ends loading with error 106,
// naming the file, the line and the column; the message shows the byte escaped.
TEST(Loader, ASymbolByteThatIsNotPrintableAsciiEndsLoadingWithError106) {
    struct Fault {
        const char* file;
        std::size_t offset;     // of the byte replaced
        // A std::string and not a C string, because one row replaces a byte with NUL, which would
        // end a C string at once and leave nothing to insert.
        std::string bytes;      // what replaces it
        const char* where;      // in the message
        const char* shown;      // the byte as the message shows it
    };
    const std::vector<Fault> faults = {
        {"CUBELSY.DAT", 1, "\x1b", "line 1, column 2", "\\x1b"},
        {"PGSYMBOL.DAT", 2 * 79 + 72 + 2, "\x9b", "line 4, column 3", "\\x9b"},
        {"CUBSUBI.DAT", 66, "\xc3\xa9", "line 2, column 1", "\\xc3"},
        {"HEXELSY.DAT", 7 * 74 + 71, "\t", "line 8, column 72", "\\x09"},
        {"CUBSUBS.DAT", 5 * 66 + 20, "\x7f", "line 6, column 21", "\\x7f"},
        {"PGSYMBOL.DAT", 0, std::string(1, '\0'), "line 1, column 1", "\\x00"},
        // A field that is never printed is read all the same.
        {"HEXSUBS.DAT", 13 * 66 + 18, "\x01", "line 15, column 1", "\\x01"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(std::string(f.file) + " " + f.where);
        DataCopy copy;
        copy.rewrite(f.file, [&](std::string s) {
            if (f.offset >= s.size()) s += "\x01" "field 57\r\n";  // a line of unused fields
            return s.replace(f.offset, 1, f.bytes);
        });
        auto [code, message] = loadError(copy.dir());
        EXPECT_EQ(code, orv::platform::kExitInvalidNumber);
        EXPECT_EQ(message, "error 106: data file " + std::string(f.file) + " holds the byte " + f.shown +
                               " at " + f.where + ", in a symbol, where only printable ASCII belongs");
        // The comparison above fixes the escaped form; this states the rule behind it, and still
        // tells whether a raw byte got through if the wording ever differs.
        EXPECT_TRUE(orv::testing::printableAscii(message)) << message;
    }
}

// A symbol wider than its field pushes the fields after it along the line (m-3m's list would
// show "xy4z mx mxy4x my"), so a symbol line with more than its fields ends loading with error
// 106, naming the file and the line, before anything shifted is used.
TEST(Loader, ASymbolLineLongerThanItsFieldsEndsLoadingWithError106) {
    struct Fault {
        const char* what;
        const char* file;
        std::function<std::string(std::string)> change;
        const char* message;  // after "error 106: data file <file> holds more than its "
    };
    const std::vector<Fault> faults = {
        {"text after the 11 fields of every line", "PGSYMBOL.DAT",
         [](std::string s) {
             std::string out;
             for (char c : s) {
                 if (c == '\r') out += "IGNORED";
                 out += c;
             }
             return out;
         },
         "11 fields of 7 characters on line 1: \"IGNORED\" goes on at column 78"},
        {"a symbol one character wider than its field", "CUBSUBI.DAT",
         [](std::string s) { return s.insert(66 + 2, "x"); },
         "4 fields of 16 characters on line 2: \" \" goes on at column 65"},
        {"a blank after the 6 fields of the last line", "CUBELSY.DAT",
         [](std::string s) { return s.insert(s.rfind('\r'), " "); },
         "6 fields of 12 characters on line 16: \" \" goes on at column 73"},
        {"the line of field 53 with four unused fields after it", "HEXSUBS.DAT",
         [](std::string s) { return s.insert(s.rfind('\r'), std::string(3 * 16, 'a') + "extra"); },
         "4 fields of 16 characters on line 14: \"extra\" goes on at column 65"},
        {"the line of field 97 with a second field, escaped in the message", "CUBSUBS.DAT",
         [](std::string s) { return s.insert(s.rfind('\r'), "C1\x1b[31m"); },
         "1 field of 16 characters on line 25: \"C1\\x1b[31m\" goes on at column 17"},
        {"a line of unused fields with five of them", "HEXSUBI.DAT",
         [](std::string s) { return s + std::string(5 * 16, 'a') + "\r\n"; },
         "4 fields of 16 characters on line 15: \"aaaaaaaaaaaaaaaa\" goes on at column 65"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(std::string(f.file) + ": " + f.what);
        DataCopy copy;
        copy.rewrite(f.file, f.change);
        auto [code, message] = loadError(copy.dir());
        EXPECT_EQ(code, orv::platform::kExitInvalidNumber);
        EXPECT_EQ(message, "error 106: data file " + std::string(f.file) + " holds more than its " + f.message);
    }
}

// Leaves a Unix-domain socket at `p`: it stays in the file system when closed.
void bindSocket(const fs::path& p) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Strictly less, because strcpy also writes the terminating NUL. sun_path is a short fixed
    // array, and a long temporary folder name could exceed it. A failed ASSERT returns from this
    // helper only, not from the test that called it.
    ASSERT_LT(p.string().size(), sizeof addr.sun_path);
    std::strcpy(addr.sun_path, p.c_str());
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // bind() is what creates the entry in the file system, and it fails when something already
    // exists at the path, so the caller has to remove the data file first.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
    ::close(fd);
}

// A data file must be a regular file: a FIFO would block in open(), /dev/zero would be read
// for ever. Either ends loading at once with error 5 that says what the file is.
TEST(Loader, ADataFileThatIsNoRegularFileEndsLoadingWithError5) {
    struct Case {
        const char* what;
        const char* file;
        std::function<void(const fs::path&)> make;
        const char* kind;
    };
    // The link to /dev/null would read as an empty file, so it shows that the kind of file is
    // checked before its content: error 5 must come, not the error 100 of a file that ends early.
    // Both device rows also show that a link is judged by what it points to.
    const std::vector<Case> cases = {
        {"a FIFO, the first file opened", "CUBELSY.DAT",
         [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a FIFO"},
        {"a link to /dev/zero", "DOUCUBM.DAT", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "a character device"},
        {"a link to /dev/null", "PGNUM.DAT", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         "a character device"},
        {"a folder", "HEXELSY.DAT", [](const fs::path& p) { fs::create_directory(p); }, "a directory"},
        {"a socket", "CUBSUBS.DAT", [](const fs::path& p) { bindSocket(p); }, "a socket"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataCopy copy;
        // The copied file must go first, since mkfifo, create_symlink, create_directory and bind
        // all refuse a path that is taken.
        fs::remove(copy.file(c.file));
        c.make(copy.file(c.file));
        auto [code, message] = loadError(copy.dir());
        EXPECT_EQ(code, orv::platform::kExitAccessDenied);
        // dir() already ends in a slash, so the file name follows it directly, as in the path the
        // loader reports.
        EXPECT_EQ(message, "error 5: cannot open data file " + copy.dir() + c.file +
                               " (not a regular file but " + c.kind + ")");
    }
}

TEST(Loader, ALinkToARegularFileIsReadAsTheFile) {
    DataCopy copy;
    for (const char* name : orv::kDataFileNames) {
        fs::remove(copy.file(name));
        // The target is made absolute because a relative one would be looked up from the folder of
        // the link and not from the working directory. When the copy is destroyed, remove_all
        // deletes the links and leaves the shipped files in place.
        fs::create_symlink(fs::absolute(orv::testing::shippedDataDir() + name), copy.file(name));
    }
    EXPECT_TRUE(sameTables(*load(copy.dir()), *load(orv::testing::shippedDataDir())));
}

TEST(Loader, FaultyFilesEndTheProgramWithTheirErrorNumber) {
    struct Fault {
        const char* what;
        std::function<void(DataCopy&)> make;
        int code;
        const char* file;  // named in the message
    };
    // The codes separate the stages of loading: 2 for a file that is missing, 5 for one that is
    // not a regular file, 100 for data that ends early, 106 for text that is no 16-bit integer,
    // and 201 for a readable number outside its range. replace() changes the first match only, and
    // most replacements keep the width. The product 30 is rejected because a stored product must
    // lie within 1 to 24 and the reduction by 48 applies only to values above 48.
    const std::vector<Fault> faults = {
        {"missing point-group orders", [](DataCopy& d) { fs::remove(d.file("PGSIZE.DAT")); }, 2, "PGSIZE.DAT"},
        {"missing products", [](DataCopy& d) { fs::remove(d.file("DOUHEXM.DAT")); }, 2, "DOUHEXM.DAT"},
        {"the first file opened is reported first",
         [](DataCopy& d) {
             fs::remove(d.file("HEXSUBS.DAT"));
             fs::remove(d.file("CUBELSY.DAT"));
         },
         2, "CUBELSY.DAT"},
        {"a folder in place of a file",
         [](DataCopy& d) {
             fs::remove(d.file("CUBINV.DAT"));
             fs::create_directory(d.file("CUBINV.DAT"));
         },
         5, "CUBINV.DAT"},
        {"not a number", [](DataCopy& d) { d.replace("SUBSIZC.DAT", "24", "2x"); }, 106, "SUBSIZC.DAT"},
        {"a number too large for 16 bits", [](DataCopy& d) { d.replace("HEXINV.DAT", "1", "99999"); }, 106, "HEXINV.DAT"},
        {"products that end early",
         [](DataCopy& d) { d.rewrite("DOUCUBM.DAT", [](std::string s) { return s.substr(0, s.size() / 2); }); },
         100, "DOUCUBM.DAT"},
        {"subgroup lists that end early",
         [](DataCopy& d) { d.rewrite("SUBGROUP.DAT", [](std::string s) { return s.substr(0, s.size() - 20); }); },
         100, "SUBGROUP.DAT"},
        {"an order above 48", [](DataCopy& d) { d.replace("PGSIZE.DAT", "48", "49"); }, 201, "PGSIZE.DAT"},
        {"a hexagonal order above 24",
         [](DataCopy& d) { d.replace("PGSIZE.DAT", "24", "25"); }, 201, "PGSIZE.DAT"},
        {"a family other than 1 or 2", [](DataCopy& d) { d.replace("PGTYPE.DAT", "1", "3"); }, 201, "PGTYPE.DAT"},
        {"an element number outside the family", [](DataCopy& d) { d.replace("PGNUM.DAT", "25", "49"); }, 201, "PGNUM.DAT"},
        {"a subgroup order above 24", [](DataCopy& d) { d.replace("SUBSIZC.DAT", "24", "25"); }, 201, "SUBSIZC.DAT"},
        {"more subgroups than the list holds", [](DataCopy& d) { d.replace("NUMSUB.DAT", "97", "98"); }, 201, "NUMSUB.DAT"},
        {"a subgroup number outside the family", [](DataCopy& d) { d.replace("SUBGROUP.DAT", "97", "98"); }, 201, "SUBGROUP.DAT"},
        {"a product outside the family", [](DataCopy& d) { d.replace("DOUCUBM.DAT", " 2 ", "30 "); }, 201, "DOUCUBM.DAT"},
        {"an inverse outside the family", [](DataCopy& d) { d.replace("CUBINV.DAT", "1", "25"); }, 201, "CUBINV.DAT"},
        {"an order of 0", [](DataCopy& d) { d.replace("SUBSIZH.DAT", "12", " 0"); }, 201, "SUBSIZH.DAT"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        DataCopy copy;
        f.make(copy);
        auto [code, message] = loadError(copy.dir());
        EXPECT_EQ(code, f.code) << message;
        // Only the number and the file name are looked for here, so the rest of the wording may
        // change without breaking these rows.
        EXPECT_NE(message.find(f.file), std::string::npos) << message;
        EXPECT_NE(message.find("error " + std::to_string(f.code)), std::string::npos) << message;
    }
}

TEST(Loader, APathThroughAFileIsPathNotFound) {
    DataCopy copy;
    // The folder given is a regular file with a slash after it, so every path built from it runs
    // through a file. That must give 3, path not found, and not the 2 of a missing file.
    auto [code, message] = loadError(copy.file("PGSIZE.DAT").string() + "/");
    EXPECT_EQ(code, 3) << message;
}

TEST(Loader, NoFileHandleLeftIsErrorFour) {
    if (orv::testing::kUnderSanitizer) {
        GTEST_SKIP() << "the sanitizers' runtime needs file handles of its own while the limit is low";
    }
    DataCopy copy;
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    // dup() returns the lowest free descriptor number, which tells where the next opened file will
    // land. It needs descriptor 0 to be open. The duplicate is closed again so that the number is
    // free for the loader.
    int lowest = ::dup(0);
    ASSERT_GE(lowest, 0);
    ::close(lowest);
    rlimit tight = old;
    // The limit is one above the highest descriptor number allowed. If lowest is 3 the limit is 8,
    // so at most the five descriptors 3 to 7 can still be opened. Only the soft limit is lowered,
    // which lets the process raise it again without privileges.
    tight.rlim_cur = static_cast<rlim_t>(lowest + 5);  // fewer than the eleven files open at once
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    auto [code, message] = loadError(copy.dir());
    // Restored before anything is checked, because reporting a failure, removing the copy and the
    // tests that follow may need descriptors. The copy was likewise made before the limit was
    // lowered.
    setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_EQ(code, 4) << message;
}

}  // namespace
