#include "tables/data_reader.hpp"

namespace orv {

namespace {

std::string openErrorText(int code) {
    switch (code) {
        case 2: return "file not found";
        case 3: return "path not found";
        case 4: return "too many open files";
        default: return "access denied";
    }
}

}  // namespace

void DataReader::open(const std::string& dir) {
    platform::TextFile::OpenResult r = file_.open(dir + name_);
    if (r.error != 0) {
        std::string why = r.notRegular != nullptr ? "not a regular file but " + std::string(r.notRegular)
                                                  : openErrorText(r.error);
        platform::fatal(r.error, "error " + std::to_string(r.error) + ": cannot open data file " + dir +
                                     name_ + " (" + why + ")");
    }
}

}  // namespace orv
