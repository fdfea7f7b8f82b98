// The three kinds of read of the data files: an integer, a symbol field of fixed width, and
// a skip to the next line. The reader keeps the line and column it stands at, so that every
// error can say where in the file it lies.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/escaped_text.hpp"
#include "platform/integer_text.hpp"
#include "platform/text_file.hpp"
#include "platform/fatal.hpp"
#include "tables/fixed_string.hpp"

namespace orv {

inline constexpr int kCtrlZ = 26;

using platform::escapedBytes;

// Names a symbol in messages: "the <notation> symbol of <of> <entry>", as in "the
// International symbol of cubic subgroup 5".
struct SymbolName {
    const char* notation;
    const char* of;
    int entry;
};

// One data file being read.
class DataReader {
public:
    explicit DataReader(const char* name) : name_(name) {}

    // Opens the file in `dir` ("" or a path ending in '/'); a file that cannot be opened, or
    // is not a regular file, ends the program with error 2, 3, 4 or 5.
    // `chosen` says why the program reads from `dir`, for the message.
    void open(const std::string& dir, const std::string& chosen = {});
    void close() { file_.close(); }

    const std::string& name() const { return name_; }

    // Integer read: skip codes up to 32, then convert a run of at most 32 codes above 32.
    // The end of the file ends the program with error 100, a run that is no integer with 106.
    std::int16_t readInt() {
        std::int16_t value = 0;
        switch (scanInt(value)) {
            case Scan::Value: return value;
            case Scan::End:
                platform::fatal(platform::kExitReadFailure,
                                "data file " + name_ + " ends before all its values are read");
            case Scan::Invalid: invalidNumber();
        }
        return value;
    }

    // The same read where its failure is no error: nothing at the end of the file or where
    // the run is no integer (the run is consumed all the same).
    std::optional<std::int16_t> readIntIfAny() {
        std::int16_t value = 0;
        if (scanInt(value) == Scan::Value) return value;
        return std::nullopt;
    }

    // Symbol field of capacity N: up to N characters of the current line. Only printable
    // ASCII may be read into a field: anything else ends the program with error 106.
    template <std::size_t N>
    void readField(FixedString<N>& out) {
        if (line_ != fieldLine_) {
            fieldLine_ = line_;
            fieldsOnLine_ = 0;
        }
        ++fieldsOnLine_;
        out.clear();
        while (out.size() < N) {
            int c = peek();
            if (c == platform::TextFile::kEnd || c == '\r' || c == '\n') break;
            if (c < 0x20 || c > 0x7e) notPrintable(c);
            out.push_back(static_cast<char>(take()));
        }
        checkReadFailure();
    }

    // A symbol the program prints: a field that is empty or holds only blanks ends the
    // program with error 100, naming the symbol and where it should stand.
    template <std::size_t N>
    void readSymbol(FixedString<N>& out, const SymbolName& name) {
        readField(out);
        if (out.view().find_first_not_of(' ') == std::string_view::npos) missingSymbol(name, out.empty());
    }

    // Skip to the next line: the rest of the line and its line end.
    void skipLine() {
        for (;;) {
            int c = peek();
            if (c == platform::TextFile::kEnd) break;
            take();
            if (c == '\n') break;
            if (c == '\r') {
                if (peek() == '\n') take();
                break;
            }
        }
        checkReadFailure();
    }

    // The end of a line of `fields` symbol fields of `width` characters: only the line end may
    // follow the last of them (the end of the file too). Anything more means that a field is
    // wider than its width, and every field after it on the line would be read shifted: the
    // program ends with error 106, naming the line. Then skips the line end.
    void endFieldLine(int fields, std::size_t width) {
        const int c = peek();
        if (c != platform::TextFile::kEnd && c != '\r' && c != '\n') lineTooLong(fields, width);
        skipLine();
    }

    // A value that must lie in lo..hi, or the program ends with a range error.
    std::int16_t readIntIn(int lo, int hi, const char* what) {
        std::int16_t v = readInt();
        if (v < lo || v > hi) rangeError(v, lo, hi, what);
        return v;
    }

    [[noreturn]] void rangeError(int v, int lo, int hi, const char* what) const;

private:
    enum class Scan { Value, End, Invalid };

    int peek() {
        int c = file_.peek();
        return c == kCtrlZ ? platform::TextFile::kEnd : c;
    }

    // Consumes one byte and moves the position: a CR, an LF alone, or the LF of a CR LF ends
    // a line.
    int take() {
        int c = file_.get();
        if (c == '\r' || (c == '\n' && !afterCr_)) {
            ++line_;
            column_ = 1;
        } else if (c != '\n') {
            ++column_;
        }
        afterCr_ = c == '\r';
        return c;
    }

    // A number is a run of at most kMaxRun codes above the blank; every code up to the blank
    // (line ends, tabs, other control codes) separates numbers.
    static constexpr int kBlank = ' ';
    static constexpr std::size_t kMaxRun = 32;

    Scan scanInt(std::int16_t& value) {
        while (peek() != platform::TextFile::kEnd && peek() <= kBlank) take();
        if (peek() == platform::TextFile::kEnd) {
            checkReadFailure();
            return Scan::End;
        }
        runLine_ = line_;
        runColumn_ = column_;
        run_.clear();
        while (run_.size() < kMaxRun && peek() != platform::TextFile::kEnd && peek() > kBlank) {
            run_.push_back(static_cast<char>(take()));
        }
        checkReadFailure();
        long v = 0;
        if (!convert(run_, v)) return Scan::Invalid;
        value = static_cast<std::int16_t>(v);
        return Scan::Value;
    }

    void checkReadFailure() {
        if (file_.failed()) {
            platform::fatal(platform::kExitReadFailure, "cannot read data file " + name_);
        }
    }

    [[noreturn]] void invalidNumber() const;
    [[noreturn]] void notPrintable(int c) const;
    [[noreturn]] void missingSymbol(const SymbolName& name, bool empty);
    [[noreturn]] void lineTooLong(int fields, std::size_t width);

    // A number of the one written form that fits 16 bits.
    static bool convert(std::string_view s, long& value) {
        const std::optional<std::int64_t> v = platform::parseInteger(s);
        if (!v || *v < -32768 || *v > 32767) return false;
        value = static_cast<long>(*v);
        return true;
    }

    std::string name_;
    platform::TextFile file_;
    // Where the next byte stands, 1-based.
    int line_ = 1;
    int column_ = 1;
    bool afterCr_ = false;
    // The fields read on line fieldLine_ so far.
    int fieldLine_ = 0;
    int fieldsOnLine_ = 0;
    // The last run read as an integer, and where it began.
    std::string run_;
    int runLine_ = 0;
    int runColumn_ = 0;
};

}  // namespace orv
