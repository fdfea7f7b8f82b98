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
    int err = file_.open(dir + name_);
    if (err != 0) {
        platform::fatal(err, "error " + std::to_string(err) + ": cannot open data file " + dir +
                                 name_ + " (" + openErrorText(err) + ")");
    }
}

}  // namespace orv
