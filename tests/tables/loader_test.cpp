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
#include "tests/tables/data_copy.hpp"

namespace {

namespace fs = std::filesystem;
using orv::Tables;
using orv::testing::DataCopy;
using orv::testing::load;
using orv::testing::loadError;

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
    for (int a = 1; a <= 24; ++a) {
        EXPECT_EQ(t->invTable[1][a + 24], t->invTable[1][a] + 24);
        for (int b = 1; b <= 24; ++b) {
            EXPECT_EQ(t->mulTable[1][a + 24][b + 24], t->mulTable[1][a][b]);
            EXPECT_EQ(t->mulTable[1][a + 24][b], t->mulTable[1][a][b] + 24);
        }
    }
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(t->invTable[2][k + 12], t->invTable[2][k] + 12);
    // Hexagonal cells beyond the family's range stay empty.
    EXPECT_EQ(t->mulTable[2][25][1], 0);
    EXPECT_EQ(t->invTable[2][25], 0);
    EXPECT_EQ(t->subSize[2][54], 0);
    EXPECT_TRUE(t->elSymbol[3][25].empty());
    EXPECT_TRUE(t->subSymbol[3][54].empty());
    // Symbols keep the blanks of their fields.
    EXPECT_EQ(t->pgSymbol[1][32].view(), "m-3m   ");
    EXPECT_EQ(t->pgSymbol[2][32].view(), "Oh     ");
}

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
                     for (char c : s) if (c != '\r') out += c;
                     return out;
                 });
             }
         }},
        {"a product above 48 is reduced by 48",
         [](DataCopy& d) { d.rewrite("DOUCUBM.DAT", [](std::string s) { return "49" + s.substr(s.find('1') + 1); }); }},
        {"text after the number in the one-value-a-line files",
         [](DataCopy& d) {
             for (const char* name : {"PGSIZE.DAT", "PGTYPE.DAT", "NUMSUB.DAT"}) {
                 d.rewrite(name, [](std::string s) { return s.insert(s.find('\r'), " text 99"); });
             }
         }},
        {"free-format integers on one line each",
         [](DataCopy& d) {
             d.rewrite("ELSUBCU.DAT", [](std::string s) {
                 for (char& c : s) if (c == '\r' || c == '\n') c = ' ';
                 return s;
             });
         }},
        {"a Ctrl-Z ends a file",
         [](DataCopy& d) { d.rewrite("PGNUM.DAT", [](std::string s) { return s + "\x1a" "garbage 1 2 3"; }); }},
        {"symbol lines longer than their fields",
         [](DataCopy& d) {
             d.rewrite("PGSYMBOL.DAT", [](std::string s) {
                 std::string out;
                 for (char c : s) {
                     if (c == '\r') out += "IGNORED";
                     out += c;
                 }
                 return out;
             });
         }},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        DataCopy copy;
        v.change(copy);
        auto [code, message] = loadError(copy.dir());
        ASSERT_EQ(code, 0) << message;
        EXPECT_TRUE(sameTables(*load(copy.dir()), *shipped));
    }
}

TEST(Loader, AProductOf72IsReducedTo24) {
    auto shipped = load(orv::testing::shippedDataDir());
    ASSERT_EQ(shipped->mulTable[1][1][24], 24);
    DataCopy copy;
    copy.rewrite("DOUCUBM.DAT", [](std::string s) {
        std::size_t at = s.find(" 24\r\n");
        return s.replace(at, 3, " 72");
    });
    EXPECT_TRUE(sameTables(*load(copy.dir()), *shipped));
}

TEST(Loader, AShortSymbolLineLeavesEmptyFieldsAndTheNextLineInPlace) {
    DataCopy copy;
    // Cut the first line of the cubic symbols after three fields.
    copy.rewrite("CUBELSY.DAT", [](std::string s) { return s.erase(36, s.find('\r') - 36); });
    auto t = load(copy.dir());
    auto shipped = load(orv::testing::shippedDataDir());
    EXPECT_EQ(t->elSymbol[1][3], shipped->elSymbol[1][3]);
    EXPECT_TRUE(t->elSymbol[1][4].empty());
    EXPECT_TRUE(t->elSymbol[1][6].empty());
    EXPECT_EQ(t->elSymbol[1][7], shipped->elSymbol[1][7]);
}

// Leaves a Unix-domain socket at `p`: it stays in the file system when closed.
void bindSocket(const fs::path& p) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    ASSERT_LT(p.string().size(), sizeof addr.sun_path);
    std::strcpy(addr.sun_path, p.c_str());
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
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
        fs::remove(copy.file(c.file));
        c.make(copy.file(c.file));
        auto [code, message] = loadError(copy.dir());
        EXPECT_EQ(code, orv::platform::kExitAccessDenied);
        EXPECT_EQ(message, "error 5: cannot open data file " + copy.dir() + c.file +
                               " (not a regular file but " + c.kind + ")");
    }
}

TEST(Loader, ALinkToARegularFileIsReadAsTheFile) {
    DataCopy copy;
    for (const char* name : orv::kDataFileNames) {
        fs::remove(copy.file(name));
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
        EXPECT_NE(message.find(f.file), std::string::npos) << message;
        EXPECT_NE(message.find("error " + std::to_string(f.code)), std::string::npos) << message;
    }
}

TEST(Loader, APathThroughAFileIsPathNotFound) {
    DataCopy copy;
    auto [code, message] = loadError(copy.file("PGSIZE.DAT").string() + "/");
    EXPECT_EQ(code, 3) << message;
}

TEST(Loader, NoFileHandleLeftIsErrorFour) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizers' runtime needs file handles of its own while the limit is low";
#endif
    DataCopy copy;
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
    int lowest = ::dup(0);
    ASSERT_GE(lowest, 0);
    ::close(lowest);
    rlimit tight = old;
    tight.rlim_cur = static_cast<rlim_t>(lowest + 5);  // fewer than the eleven files open at once
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    auto [code, message] = loadError(copy.dir());
    setrlimit(RLIMIT_NOFILE, &old);
    EXPECT_EQ(code, 4) << message;
}

}  // namespace
