/*
 * Opens a data file and words the fatal messages for reads that cannot go on. The inline reads in
 * the class do the parsing and call in here on failure, handing over through the reader's own
 * fields the position, the last run and the field count. Every such path ends in platform::fatal,
 * so the readers need no error result from it.
 */
#include "tables/data_reader.hpp"

#include <filesystem>

namespace orv {

namespace {

// Code 5, like any other code not listed, reads as access denied.
std::string openErrorText(int code) {
    switch (code) {
        case 2: return "file not found";
        case 3: return "path not found";
        case 4: return "too many open files";
        default: return "access denied";
    }
}

}  // namespace

// The error code of the failed open serves both to choose the wording and as the code passed to
// fatal.
void DataReader::open(const std::string& dir, const std::string& chosen) {
    platform::TextFile::OpenResult r = file_.open(dir + name_);
    if (r.error != 0) {
        std::string why = r.notRegular != nullptr ? "not a regular file but " + std::string(r.notRegular)
                                                  : openErrorText(r.error);
        std::string message = "cannot open data file ";
        message += escapedBytes(dir);
        message += name_;
        message += " (";
        message += why;
        message += ')';
        if (!chosen.empty()) {
            // The folder as the user would look for it: the current directory by its path.
            std::string folder = dir;
            // An empty folder would tell the user nothing, so the absolute path is shown; joining
            // it with an empty name adds the final slash. If the path cannot be had, ./ stands in.
            if (folder.empty()) {
                std::error_code ec;
                const std::filesystem::path cwd = std::filesystem::current_path(ec);
                folder = ec ? std::string("./") : (cwd / "").string();
            }
            message += "; the data folder is ";
            message += escapedBytes(folder);
            message += " because ";
            message += chosen;
        }
        platform::fatal(r.error, message);
    }
    // Reached only after a successful open, so a reader can be used for another file. Clearing
    // afterCr_ matters when the last file ended in a CR: a leading LF in the new one must still
    // count as a line end.
    line_ = column_ = 1;
    afterCr_ = false;
    // Lines count from 1, so 0 matches none and the first field read starts a new count.
    fieldLine_ = fieldsOnLine_ = 0;
}

// Both bounds are allowed values: with 2 and 32, a value of 33 is reported as outside 2..32.
void DataReader::rangeError(int v, int lo, int hi, const char* what) const {
    platform::fatal(platform::kExitRangeError, std::string(what) + " " + std::to_string(v) +
                                                   " in data file " + name_ + " is outside " +
                                                   std::to_string(lo) + ".." + std::to_string(hi));
}

// The position is where the run began, because line_ and column_ already stand behind it. Numbers
// beyond 16 bits, such as 40000, end here too.
void DataReader::invalidNumber() const {
    platform::fatal(platform::kExitInvalidNumber,
                    "invalid number \"" + escapedBytes(run_) + "\" in data file " + name_ +
                        " at line " + std::to_string(runLine_) + ", column " + std::to_string(runColumn_));
}

// The byte has only been peeked at, so the current position is its own.
void DataReader::notPrintable(int c) const {
    platform::fatal(platform::kExitInvalidNumber,
                    "data file " + name_ + " holds the byte " + platform::hexByte(c) + " at line " +
                        std::to_string(line_) + ", column " + std::to_string(column_) +
                        ", in a symbol, where only printable ASCII belongs");
}

// The field count already includes the missing field, since readField raises it before reading.
// When the field is empty nothing was consumed, and peek() still shows what stopped it: the end of
// the file or a line end.
void DataReader::missingSymbol(const SymbolName& name, bool empty) {
    const std::string field =
        "field " + std::to_string(fieldsOnLine_) + " of line " + std::to_string(fieldLine_);
    std::string where;
    if (!empty) where = field + " holds only blanks";
    else if (peek() == platform::TextFile::kEnd) where = "the file ends before " + field;
    else where = field + " is empty";
    platform::fatal(platform::kExitReadFailure, "data file " + name_ + " misses the " +
                                                    name.notation + " symbol of " + name.of + " " +
                                                    std::to_string(name.entry) + ": " + where);
}

void DataReader::lineTooLong(int fields, std::size_t width) {
    // Saved before the loop, as each take() moves the column. With two full fields of 10
    // characters, the surplus is reported from column 21.
    const int line = line_, column = column_;
    // What follows, up to the line end, as far as a message can quote it.
    std::string rest;
    for (int c = peek(); c != platform::TextFile::kEnd && c != '\r' && c != '\n' && rest.size() < 24; c = peek()) {
        rest.push_back(static_cast<char>(take()));
    }
    platform::fatal(platform::kExitInvalidNumber,
                    "data file " + name_ + " holds more than its " + std::to_string(fields) + (fields == 1 ? " field of " : " fields of ") +
                        std::to_string(width) + " characters on line " + std::to_string(line) + ": \"" +
                        escapedBytes(rest) + "\" goes on at column " + std::to_string(column));
}

}  // namespace orv
