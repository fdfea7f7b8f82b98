// What the end-to-end tests share: a fresh working directory, the built program, and whole
// screens compared with the expected screens kept in tests/e2e_pty/screens/.
//
// ORVANTIS_WRITE_SCREENS=1 in the environment writes the screens a run shows into that
// folder instead of comparing them; every screen written that way is then read against the
// program's texts by hand before it is committed.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "pty_program.hpp"
#include "tests/support/temp_dir.hpp"

namespace orv::e2e {

class WorkDir : public orv::testing::TempDir {
public:
    std::string str() const { return path().string(); }
};

using orv::testing::readFile;

inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
}

inline bool writingScreens() {
    const char* v = std::getenv("ORVANTIS_WRITE_SCREENS");
    return v != nullptr && std::string(v) == "1";
}

inline std::string screensDir() { return std::string(ORVANTIS_SOURCE_DIR) + "/tests/e2e_pty/screens"; }

// The lines where two texts differ, for a failure message.
inline std::string lineDifference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected), a(actual);
    std::string le, la, out;
    for (int n = 1;; ++n) {
        bool he = static_cast<bool>(std::getline(e, le));
        bool ha = static_cast<bool>(std::getline(a, la));
        if (!he && !ha) break;
        if (!he) le = "<none>";
        if (!ha) la = "<none>";
        if (le != la) {
            out += "line " + std::to_string(n) + ":\n  expected [" + le + "]\n  shown    [" + la + "]\n";
        }
    }
    return out;
}

// The whole screen equals the expected screen `name`.
inline ::testing::AssertionResult screenIs(const std::string& name, const std::string& shown) {
    std::string path = screensDir() + "/" + name + ".txt";
    if (writingScreens()) {
        std::filesystem::create_directories(screensDir());
        writeFile(path, shown);
        return ::testing::AssertionSuccess();
    }
    if (!std::filesystem::exists(path)) return ::testing::AssertionFailure() << "no screen " << path;
    std::string expected = readFile(path);
    if (expected == shown) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "screen " << name << " differs:\n"
                                         << lineDifference(expected, shown) << "whole screen:\n"
                                         << shown;
}

#define EXPECT_SCREEN(prog, name) EXPECT_TRUE(::orv::e2e::screenIs(name, (prog).screen()))

}  // namespace orv::e2e

namespace orv::e2e {

// The screens of one session, step by step, compared with tests/e2e_pty/screens/<name>.txt,
// where each screen follows a line "#### " and the keys of its step.
class ScreenLog {
public:
    explicit ScreenLog(std::string name) : name_(std::move(name)) {}

    void add(const std::string& step, const std::string& screen) { shown_.push_back({step, screen}); }

    ::testing::AssertionResult matches() const {
        std::string path = screensDir() + "/" + name_ + ".txt";
        if (writingScreens()) {
            std::filesystem::create_directories(screensDir());
            std::string all;
            for (const auto& [step, screen] : shown_) all += "#### " + step + "\n" + screen;
            writeFile(path, all);
            return ::testing::AssertionSuccess();
        }
        std::vector<std::pair<std::string, std::string>> expected;
        std::istringstream in(readFile(path));
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("#### ", 0) == 0) {
                expected.push_back({line.substr(5), ""});
            } else if (!expected.empty()) {
                expected.back().second += line + "\n";
            }
        }
        std::string failures;
        if (expected.size() != shown_.size()) {
            failures += "expected " + std::to_string(expected.size()) + " screens, the session showed " +
                        std::to_string(shown_.size()) + "\n";
        }
        for (std::size_t i = 0; i < std::min(expected.size(), shown_.size()); ++i) {
            if (expected[i].first != shown_[i].first) {
                failures += "step " + std::to_string(i + 1) + " is [" + shown_[i].first + "], expected [" +
                            expected[i].first + "]\n";
                break;
            }
            if (expected[i].second != shown_[i].second) {
                failures += "screen after step " + std::to_string(i + 1) + " [" + shown_[i].first + "]:\n" +
                            lineDifference(expected[i].second, shown_[i].second);
            }
        }
        if (failures.empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name_ << ":\n" << failures;
    }

private:
    std::string name_;
    std::vector<std::pair<std::string, std::string>> shown_;
};

// Shows keys in a step name: Enter as <Enter>, escape as <Esc>, other controls as ^X.
inline std::string keyNames(std::string_view keys) {
    std::string out;
    for (char c : keys) {
        if (c == '\n' || c == '\r') out += "<Enter>";
        else if (c == 0x1b) out += "<Esc>";
        else if (static_cast<unsigned char>(c) < 0x20) out += std::string("^") + static_cast<char>(c + 64);
        else out += c;
    }
    return out;
}

}  // namespace orv::e2e
