// Reading the 20 data files into the point-group tables.
#pragma once

#include <string>

#include "tables/tables.hpp"

namespace orv {

// The names of the 20 data files.
inline constexpr std::array<const char*, 20> kDataFileNames = {
    "PGSIZE.DAT",  "PGTYPE.DAT",   "PGNUM.DAT",   "DOUCUBM.DAT",  "DOUHEXM.DAT",
    "CUBINV.DAT",  "HEXINV.DAT",   "SUBSIZC.DAT", "SUBSIZH.DAT",  "ELSUBCU.DAT",
    "ELSUBHE.DAT", "NUMSUB.DAT",   "SUBGROUP.DAT", "PGSYMBOL.DAT", "CUBELSY.DAT",
    "HEXELSY.DAT", "CUBSUBI.DAT",  "CUBSUBS.DAT", "HEXSUBI.DAT",  "HEXSUBS.DAT",
};

// Where the data files are read from, and why: the folder given with --data; else the one
// named by the environment variable ORVANTIS_DATA; else the current directory when it holds any
// of the 20 files; else data/ beside the executable (a build tree); else the installed data
// folder <prefix>/share/orvantis. All 20 files are read from the one folder chosen.
struct DataFolder {
    std::string path;  // "" for the current directory, otherwise a path ending in '/'
    std::string why;   // why it was chosen, for the messages that name it
};
inline constexpr const char* kDataEnvironmentVariable = "ORVANTIS_DATA";
DataFolder findDataFolder(const std::string& given = {});

// The same search for another front end (the Python module): how the user names a folder,
// and the folder that stands for the program's own, with the installed data relative to it.
struct DataSearch {
    std::string given;                     // "" when not given
    std::string givenWith = "--data";      // how it is given, for the messages
    std::string anchorDir;                 // "" for the executable's folder
    std::string anchorName = "the program";
    std::string installedFromAnchor;       // "" for the program's installed layout
};
DataFolder findDataFolder(const DataSearch& search);

// Reads the 20 files from `dir` ("" or a path ending in '/') into `t`, which must be all
// zero. On a missing or malformed file throws platform::FatalExit with the error number:
// 2, 3, 4, 5 (cannot open), 100 (read failure, or an integer file that ends too early),
// 106 (invalid integer), 201 (a count or number outside its table).
// `chosen`, when given, says why `dir` is the data folder; a file that cannot be opened is
// then reported with the folder and the reason.
void loadTablesFrom(const std::string& dir, Tables& t, const std::string& chosen = {});
inline void loadTablesFrom(const DataFolder& folder, Tables& t) { loadTablesFrom(folder.path, t, folder.why); }

}  // namespace orv
