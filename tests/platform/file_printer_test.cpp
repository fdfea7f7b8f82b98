#include "platform/file_printer.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "temp_dir.hpp"

namespace orv::platform {
namespace {

namespace fs = std::filesystem;
using orv::testing::TempDir;

std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FilePrinter, CreatesTheFileOnlyAtTheFirstAppendAndAppendsUntranslated) {
    TempDir dir;
    const std::string path = dir / "PRINTER.TXT";
    { FilePrinter unused(path); }
    EXPECT_FALSE(fs::exists(path)) << "a session that prints nothing leaves no file";

    const std::string page = " G= m-3m\r\n\r\n 1) x\r\n";
    {
        FilePrinter p(path);
        EXPECT_FALSE(fs::exists(path));
        EXPECT_TRUE(p.append(page.substr(0, 10)));
        EXPECT_TRUE(fs::exists(path));
        EXPECT_TRUE(p.append(page.substr(10)));
    }
    EXPECT_EQ(contents(path), page);

    // A later run adds its pages after the earlier ones.
    {
        FilePrinter p(path);
        EXPECT_TRUE(p.append("second\r\n"));
    }
    EXPECT_EQ(contents(path), page + "second\r\n");
}

TEST(FilePrinter, AFileThatCannotBeCreatedFailsUntilItCanBe) {
    TempDir dir;
    const std::string path = dir / "offline/PRINTER.TXT";  // its folder does not exist yet
    FilePrinter p(path);

    EXPECT_FALSE(p.append("lost\r\n"));
    EXPECT_NE(p.lastFailure().find(path), std::string::npos) << p.lastFailure();
    EXPECT_NE(p.lastFailure().find("No such file or directory"), std::string::npos)
        << p.lastFailure();
    EXPECT_FALSE(fs::exists(path));

    // Each append tries to open the file again.
    fs::create_directory(dir.path() / "offline");
    EXPECT_TRUE(p.append("printed\r\n"));
    EXPECT_EQ(contents(path), "printed\r\n");
}

TEST(FilePrinter, AFailedAppendClosesTheFileSoThePrinterCanComeBackOnLine) {
    TempDir dir;
    const std::string path = dir / "PRINTER.TXT";
    // The printer file is at first a full disk...
    fs::create_symlink("/dev/full", path);
    FilePrinter p(path);
    EXPECT_FALSE(p.append("page one\r\n"));
    EXPECT_NE(p.lastFailure().find("No space left on device"), std::string::npos)
        << p.lastFailure();
    EXPECT_FALSE(p.append("page one again\r\n"));

    // ...then room is made. Writing on through the old descriptor would fail again.
    fs::remove(path);
    EXPECT_TRUE(p.append("page one, printed\r\n"));
    EXPECT_TRUE(p.append("page two\r\n"));
    EXPECT_EQ(contents(path), "page one, printed\r\npage two\r\n");
}

TEST(FilePrinter, APathThatIsAFolderFailsEveryTimeItIsTried) {
    TempDir dir;
    FilePrinter p(dir.path().string());
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_FALSE(p.append("x\r\n"));
        EXPECT_NE(p.lastFailure().find("Is a directory"), std::string::npos) << p.lastFailure();
    }
}

}  // namespace
}  // namespace orv::platform
