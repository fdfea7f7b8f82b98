// A small model of the terminal the program runs on: 80 columns by 25 lines, fed with the
// bytes the program (and the terminal's own echo) sends, so that a test can compare what the
// user sees, screen by screen.
//
// It knows what this program and a terminal in line mode send: ESC [ H (cursor home, also
// with a row and column), ESC [ 2 J (clear the screen), ESC [ K, CR, LF (scrolling at the
// bottom line), backspace (the erase echo "\b \b"), tab, and printable characters, a UTF-8
// character taking one cell. A character written in the last column leaves the cursor there
// until the next character, which wraps to the next line, as terminals do. Any other escape
// or control sequence is kept in `unknown()` so that a test can insist there is none.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace orv::e2e {

class ScreenModel {
public:
    static constexpr int kRows = 25;
    static constexpr int kCols = 80;

    ScreenModel() { clear(); }

    void feed(std::string_view bytes) {
        for (char c : bytes) feedByte(static_cast<unsigned char>(c));
    }

    // The screen as text: one line per row, each line up to its last written cell (blanks
    // the program wrote count, so trailing blanks it wrote are kept; cells never written are
    // not). Trailing empty rows are dropped; every line ends in '\n'.
    std::string text() const {
        std::vector<std::string> lines;
        for (int r = 0; r < kRows; ++r) lines.push_back(row(r));
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        return out;
    }

    std::string row(int r) const {
        int last = -1;
        for (int c = 0; c < kCols; ++c) {
            if (written_[r][c]) last = c;
        }
        std::string s;
        for (int c = 0; c <= last; ++c) s += written_[r][c] ? cells_[r][c] : std::string(" ");
        return s;
    }

    int cursorRow() const { return row_; }
    int cursorCol() const { return col_; }
    // How many times the whole screen was cleared.
    int clears() const { return clears_; }
    // How many lines scrolled off the top.
    int scrolled() const { return scrolled_; }
    const std::vector<std::string>& unknown() const { return unknown_; }

private:
    void clear() {
        for (auto& r : cells_) {
            for (auto& c : r) c.assign(1, ' ');
        }
        for (auto& r : written_) {
            for (auto& w : r) w = false;
        }
    }

    void lineFeed() {
        if (row_ < kRows - 1) {
            ++row_;
            return;
        }
        for (int r = 1; r < kRows; ++r) {
            for (int c = 0; c < kCols; ++c) {
                cells_[r - 1][c] = cells_[r][c];
                written_[r - 1][c] = written_[r][c];
            }
        }
        for (int c = 0; c < kCols; ++c) {
            cells_[kRows - 1][c].assign(1, ' ');
            written_[kRows - 1][c] = false;
        }
        ++scrolled_;
    }

    void put(std::string ch) {
        if (pendingWrap_) {
            pendingWrap_ = false;
            col_ = 0;
            lineFeed();
        }
        cells_[row_][col_] = std::move(ch);
        written_[row_][col_] = true;
        if (col_ == kCols - 1) {
            pendingWrap_ = true;
        } else {
            ++col_;
        }
    }

    void csi(char final) {
        // Parameters are decimal numbers separated by ';'.
        std::vector<int> p;
        int v = -1;
        bool privateMode = false;
        for (char c : params_) {
            if (c >= '0' && c <= '9') {
                v = (v < 0 ? 0 : v * 10) + (c - '0');
            } else if (c == ';') {
                p.push_back(v);
                v = -1;
            } else {
                privateMode = true;
            }
        }
        p.push_back(v);
        auto arg = [&](std::size_t i, int dflt) { return i < p.size() && p[i] > 0 ? p[i] : dflt; };
        if (privateMode) {
            unknown_.push_back("\x1b[" + params_ + final);
            return;
        }
        switch (final) {
        case 'H':
        case 'f':
            row_ = std::min(arg(0, 1), kRows) - 1;
            col_ = std::min(arg(1, 1), kCols) - 1;
            pendingWrap_ = false;
            return;
        case 'J':
            if (p[0] == 2) {
                clear();
                ++clears_;
                return;
            }
            if (p[0] <= 0) {  // to the end of the screen
                for (int c = col_; c < kCols; ++c) written_[row_][c] = false;
                for (int r = row_ + 1; r < kRows; ++r) {
                    for (int c = 0; c < kCols; ++c) written_[r][c] = false;
                }
                return;
            }
            break;
        case 'K':
            if (p[0] <= 0) {
                for (int c = col_; c < kCols; ++c) written_[row_][c] = false;
                return;
            }
            break;
        default:
            break;
        }
        unknown_.push_back("\x1b[" + params_ + final);
    }

    void feedByte(unsigned char b) {
        switch (state_) {
        case State::Escape:
            if (b == '[') {
                state_ = State::Csi;
                params_.clear();
            } else {
                unknown_.push_back(std::string("\x1b") + static_cast<char>(b));
                state_ = State::Ground;
            }
            return;
        case State::Csi:
            if (b >= 0x40 && b <= 0x7e) {
                state_ = State::Ground;
                csi(static_cast<char>(b));
            } else {
                params_ += static_cast<char>(b);
            }
            return;
        case State::Ground:
            break;
        }
        if (b >= 0x80 && b < 0xc0) {  // a UTF-8 continuation byte belongs to the last cell
            int c = pendingWrap_ ? kCols - 1 : col_ - 1;
            if (c >= 0) cells_[row_][c] += static_cast<char>(b);
            return;
        }
        switch (b) {
        case 0x1b:
            state_ = State::Escape;
            return;
        case '\r':
            col_ = 0;
            pendingWrap_ = false;
            return;
        case '\n':
            lineFeed();
            pendingWrap_ = false;
            return;
        case '\b':
            if (pendingWrap_) {
                pendingWrap_ = false;
            } else if (col_ > 0) {
                --col_;
            }
            return;
        case '\t':
            col_ = std::min(kCols - 1, (col_ / 8 + 1) * 8);
            return;
        case 0x07:  // bell
            return;
        default:
            break;
        }
        if (b < 0x20 || b == 0x7f) {
            unknown_.push_back(std::string(1, static_cast<char>(b)));
            return;
        }
        put(std::string(1, static_cast<char>(b)));
    }

    enum class State { Ground, Escape, Csi };
    State state_ = State::Ground;
    std::string params_;
    std::string cells_[kRows][kCols];
    bool written_[kRows][kCols];
    int row_ = 0;
    int col_ = 0;
    bool pendingWrap_ = false;
    int clears_ = 0;
    int scrolled_ = 0;
    std::vector<std::string> unknown_;
};

}  // namespace orv::e2e
