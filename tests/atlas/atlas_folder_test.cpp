// The folder the atlas is written into: nothing planted below it is followed or written
// through, a folder of the user's own is refused, and a page is replaced whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "catalogue/atlas_folder.hpp"
#include "tests/catalogue/catalogue_run.hpp"
#include "tests/support/temp_dir.hpp"

namespace orv::testing {
namespace {

namespace fs = std::filesystem;

void writeText(const fs::path& p, std::string_view text) { std::ofstream(p, std::ios::binary) << text; }

// A folder that holds an atlas written before: the style sheet that marks one.
void markAsAtlas(const fs::path& dir) {
    fs::create_directory(dir);
    writeText(dir / "atlas.css", std::string(catalogue::kAtlasMarker) + "body { }\n");
}

int occurrences(const std::string& text, std::string_view what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The hidden files below dir: the new pages not yet renamed, which a run must not leave.
std::vector<std::string> strayFiles(const fs::path& dir) {
    std::vector<std::string> stray;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.path().filename().string().starts_with(".")) stray.push_back(e.path().string());
    return stray;
}

constexpr std::string_view kOwn = "the user's own file\n";

// What is planted in an atlas's folder, what the run must say, and the user's file or folder
// outside it that must stay as it was.
struct Planted {
    const char* what;
    std::function<void(const fs::path& site, const fs::path& outside)> plant;
    int exitCode;
    const char* blamed;  // the file the message names, relative to the site
    const char* why;
};

const Planted kPlanted[] = {
    {"a symbolic link at index.html",
     [](const fs::path& site, const fs::path& outside) { fs::create_symlink(outside / "file", site / "index.html"); },
     160, "index.html", "not a regular file but a symbolic link"},
    {"a symbolic link at notation.html",
     [](const fs::path& site, const fs::path& outside) {
         fs::create_symlink(outside / "file", site / "notation.html");
     },
     160, "notation.html", "not a regular file but a symbolic link"},
    {"a link to a file not there yet",
     [](const fs::path& site, const fs::path& outside) { fs::create_symlink(outside / "new", site / "index.html"); },
     160, "index.html", "not a regular file but a symbolic link"},
    {"a symbolic link for groups/",
     [](const fs::path& site, const fs::path& outside) { fs::create_directory_symlink(outside, site / "groups"); }, 160,
     "groups", "not a folder but a symbolic link"},
    {"a symbolic link deep below, in descents/",
     [](const fs::path& site, const fs::path& outside) {
         fs::create_directory(site / "descents");
         fs::create_symlink(outside / "file", site / "descents" / "32-22.html");
     },
     160, "descents/32-22.html", "not a regular file but a symbolic link"},
    {"a symbolic link for magnetic/",
     [](const fs::path& site, const fs::path& outside) { fs::create_directory_symlink(outside, site / "magnetic"); },
     160, "magnetic", "not a folder but a symbolic link"},
    {"a symbolic link at a magnetic descent's page",
     [](const fs::path& site, const fs::path& outside) {
         fs::create_directory(site / "magnetic");
         fs::create_symlink(outside / "file", site / "magnetic" / "20-2.html");
     },
     160, "magnetic/20-2.html", "not a regular file but a symbolic link"},
    {"a FIFO at physics.html (opening it would wait for a reader for ever)",
     [](const fs::path& site, const fs::path&) { ASSERT_EQ(::mkfifo((site / "physics.html").c_str(), 0644), 0); }, 160,
     "physics.html", "not a regular file but a FIFO"},
    {"a folder at index.html", [](const fs::path& site, const fs::path&) { fs::create_directory(site / "index.html"); },
     160, "index.html", "not a regular file but a folder"},
    {"a file at groups", [](const fs::path& site, const fs::path&) { writeText(site / "groups", "x"); }, 160, "groups",
     "not a folder but a regular file"},
    // Renamed over, the hard link is replaced by the page: the file it shared stays.
    {"a hard link at index.html",
     [](const fs::path& site, const fs::path& outside) { fs::create_hard_link(outside / "file", site / "index.html"); },
     0, nullptr, nullptr},
};

TEST(AtlasFolder, WritesNothingThroughWhatIsPlantedBelowTheFolder) {
    for (const Planted& p : kPlanted) {
        SCOPED_TRACE(p.what);
        TempDir tmp;
        const fs::path site = tmp.path() / "site", outside = tmp.path() / "outside";
        fs::create_directory(outside);
        writeText(outside / "file", kOwn);
        markAsAtlas(site);
        p.plant(site, outside);
        const CatalogueRun run = runCatalogue({"--atlas", site.string()});
        EXPECT_EQ(run.exitCode, p.exitCode) << run.err;
        if (p.blamed != nullptr) {
            EXPECT_NE(run.err.find("error 160: cannot write the atlas: " + (site / p.blamed).string() + ": " + p.why),
                      std::string::npos)
                << run.err;
            EXPECT_EQ(occurrences(run.err, "error 160"), 1) << run.err;
        } else {
            EXPECT_EQ(fs::hard_link_count(site / "index.html"), 1u);
            EXPECT_NE(readFile(site / "index.html").find("<h1>"), std::string::npos);
        }
        // Outside, everything as it was.
        EXPECT_EQ(readFile(outside / "file"), kOwn);
        std::vector<std::string> there;
        for (const auto& e : fs::directory_iterator(outside)) there.push_back(e.path().filename().string());
        EXPECT_EQ(there, std::vector<std::string>{"file"});
        EXPECT_EQ(strayFiles(site), std::vector<std::string>{}) << "no temporary file is left";
    }
}

TEST(AtlasFolder, RefusesAFolderOfTheUsersOwnUnlessItHoldsAnAtlas) {
    const struct {
        const char* what;
        std::function<void(const fs::path&)> fill;
        bool refused;
    } cases[] = {
        {"the user's own index.html", [](const fs::path& d) { writeText(d / "index.html", kOwn); }, true},
        {"a hidden file only", [](const fs::path& d) { writeText(d / ".notes", kOwn); }, true},
        {"a style sheet of another site", [](const fs::path& d) { writeText(d / "atlas.css", "body { }\n"); }, true},
        {"the marker's line cut short",
         [](const fs::path& d) { writeText(d / "atlas.css", catalogue::kAtlasMarker.substr(0, 10)); }, true},
        {"a link to an atlas's style sheet",
         [](const fs::path& d) {
             markAsAtlas(d.parent_path() / "elsewhere");
             fs::create_symlink(d.parent_path() / "elsewhere" / "atlas.css", d / "atlas.css");
         },
         true},
        {"nothing", [](const fs::path&) {}, false},
        {"an atlas written before, and the user's notes beside it",
         [](const fs::path& d) {
             markAsAtlas(d);
             writeText(d / "notes.txt", kOwn);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir tmp;
        const fs::path site = tmp.path() / "site";
        fs::create_directory(site);
        c.fill(site);
        std::vector<fs::path> before;
        for (const auto& e : fs::directory_iterator(site)) before.push_back(e.path());
        const CatalogueRun run = runCatalogue({"--atlas", site.string()});
        if (c.refused) {
            EXPECT_EQ(run.exitCode, 64) << run.err;
            EXPECT_NE(run.err.find("orvantis-catalogue: --atlas " + site.string() +
                                   ": the folder holds files but no atlas written before"),
                      std::string::npos)
                << run.err;
            EXPECT_EQ(run.out, "");
            std::vector<fs::path> after;
            for (const auto& e : fs::directory_iterator(site)) after.push_back(e.path());
            EXPECT_EQ(after.size(), before.size()) << "nothing written";
            if (fs::exists(site / "index.html")) {
                EXPECT_EQ(readFile(site / "index.html"), kOwn);
            }
        } else {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_TRUE(fs::is_regular_file(site / "descents" / "32-22-s.html"));
            if (fs::exists(site / "notes.txt")) {
                EXPECT_EQ(readFile(site / "notes.txt"), kOwn);
            }
        }
    }
}

// The folder's name is quoted in the messages as the user's other values are: a control byte in
// it reaches the terminal escaped.
TEST(AtlasFolder, ItsNameIsEscapedInTheMessages) {
    TempDir tmp;
    const fs::path site = tmp.path() / "site\x1b[31m";
    fs::create_directory(site);
    writeText(site / "index.html", kOwn);
    const CatalogueRun refused = runCatalogue({"--atlas", site.string()});
    EXPECT_EQ(refused.exitCode, 64);
    EXPECT_NE(refused.err.find((tmp.path() / "site\\x1b[31m").string()), std::string::npos) << refused.err;
    EXPECT_EQ(refused.err.find('\x1b'), std::string::npos) << refused.err;

    fs::remove(site / "index.html");
    markAsAtlas(site);
    ::mkfifo((site / "physics.html").c_str(), 0600);
    const CatalogueRun planted = runCatalogue({"--atlas", site.string()});
    EXPECT_EQ(planted.exitCode, 160);
    EXPECT_NE(planted.err.find("site\\x1b[31m/physics.html"), std::string::npos) << planted.err;
    EXPECT_EQ(planted.err.find('\x1b'), std::string::npos) << planted.err;
}

// A page is written beside the old one and renamed over it: a run that fails in the middle of
// a page (here the file-size limit, reached inside the first large page) leaves the old page
// whole, and no part of the new one.
TEST(AtlasFolder, AWriteThatFailsPartWayLeavesTheOldPageWhole) {
    TempDir tmp;
    const fs::path site = tmp.path() / "site";
    ASSERT_EQ(runCatalogue({"--atlas", site.string()}).exitCode, 0);
    const std::string notation = readFile(site / "notation.html");
    ASSERT_GT(notation.size(), 20u * 1024);
    writeText(site / "notation.html", "<p>the page of an earlier version</p>\n");
    // 40 blocks of 512 bytes: the style sheet fits, the notation page does not.
    const CatalogueRun run = runCatalogue(
        {"-c", "trap '' XFSZ; ulimit -f 40; exec \"$0\" --atlas \"$1\"", ORVANTIS_CATALOGUE, site.string()}, {},
        "/bin/sh");
    EXPECT_EQ(run.exitCode, 160) << run.err;
    EXPECT_NE(run.err.find("error 160: cannot write the atlas: " + (site / "notation.html").string() + ": "),
              std::string::npos)
        << run.err;
    EXPECT_EQ(readFile(site / "notation.html"), "<p>the page of an earlier version</p>\n");
    EXPECT_EQ(strayFiles(site), std::vector<std::string>{});
    // And written again, the page is the whole new one.
    ASSERT_EQ(runCatalogue({"--atlas", site.string()}).exitCode, 0);
    EXPECT_EQ(readFile(site / "notation.html"), notation);
}

}  // namespace
}  // namespace orv::testing
