// The three kinds of read of the data files: an integer, a symbol field of fixed width, and
// a skip to the next line.
#pragma once

#include <cstdint>
#include <string>

#include "platform/text_file.hpp"
#include "platform/fatal.hpp"
#include "tables/fixed_string.hpp"

namespace orv {

inline constexpr int kCtrlZ = 26;

// One data file being read.
class DataReader {
public:
    explicit DataReader(const char* name) : name_(name) {}

    // Opens the file in `dir` ("" or a path ending in '/'); a file that cannot be opened, or
    // is not a regular file, ends the program with error 2, 3, 4 or 5.
    void open(const std::string& dir);
    void close() { file_.close(); }

    // Integer read: skip codes up to 32, then convert a run of at most 32 codes above 32.
    std::int16_t readInt() {
        while (peek() != platform::TextFile::kEnd && peek() <= 32) file_.get();
        if (peek() == platform::TextFile::kEnd) {
            checkReadFailure();
            platform::fatal(platform::kExitReadFailure,
                  "error 100: data file " + name_ + " ends before all its values are read");
        }
        std::string run;
        while (run.size() < 32 && peek() != platform::TextFile::kEnd && peek() > 32) {
            run.push_back(static_cast<char>(file_.get()));
        }
        checkReadFailure();
        long value = 0;
        if (!convert(run, value)) {
            platform::fatal(platform::kExitInvalidNumber,
                  "error 106: invalid number \"" + run + "\" in data file " + name_);
        }
        return static_cast<std::int16_t>(value);
    }

    // Symbol field of capacity N: up to N characters of the current line.
    template <std::size_t N>
    void readField(FixedString<N>& out) {
        out.clear();
        while (out.size() < N) {
            int c = peek();
            if (c == platform::TextFile::kEnd || c == '\r' || c == '\n') break;
            out.push_back(static_cast<char>(file_.get()));
        }
        checkReadFailure();
    }

    // Skip to the next line: the rest of the line and its line end.
    void skipLine() {
        for (;;) {
            int c = peek();
            if (c == platform::TextFile::kEnd) break;
            file_.get();
            if (c == '\n') break;
            if (c == '\r') {
                if (peek() == '\n') file_.get();
                break;
            }
        }
        checkReadFailure();
    }

    // A value that must lie in lo..hi, or the program ends with a range error.
    std::int16_t readIntIn(int lo, int hi, const char* what) {
        std::int16_t v = readInt();
        if (v < lo || v > hi) rangeError(v, lo, hi, what);
        return v;
    }

    [[noreturn]] void rangeError(int v, int lo, int hi, const char* what) const {
        platform::fatal(platform::kExitRangeError, "error 201: " + std::string(what) + " " +
                                             std::to_string(v) + " in data file " + name_ +
                                             " is outside " + std::to_string(lo) + ".." +
                                             std::to_string(hi));
    }

private:
    int peek() {
        int c = file_.peek();
        return c == kCtrlZ ? platform::TextFile::kEnd : c;
    }

    void checkReadFailure() {
        if (file_.failed()) {
            platform::fatal(platform::kExitReadFailure, "error 100: cannot read data file " + name_);
        }
    }

    // An optionally signed decimal integer, or '$' and hexadecimal digits, that fits 16 bits.
    static bool convert(std::string_view s, long& value) {
        bool negative = false;
        if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
            negative = s[0] == '-';
            s.remove_prefix(1);
        }
        int base = 10;
        if (!s.empty() && s[0] == '$') {
            base = 16;
            s.remove_prefix(1);
        }
        if (s.empty()) return false;
        long v = 0;
        for (char c : s) {
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return false;
            v = v * base + d;
            if (v > 32768) return false;
        }
        value = negative ? -v : v;
        return value >= -32768 && value <= 32767;
    }

    std::string name_;
    platform::TextFile file_;
};

}  // namespace orv
