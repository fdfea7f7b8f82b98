// Every input the fuzzers found a fault with is kept in fuzz/regressions/<target>/ and
// replayed here through the same target code (an abort is a failure of this test program),
// together with a seeded random run of each target that does not need clang. The findings
// are also checked directly, so a failure names what went wrong.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/targets.hpp"
#include "platform/key_decoder.hpp"
#include "tables/loader.hpp"

namespace orv::fuzz {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

using Target = int (*)(const std::uint8_t*, std::size_t);

int run(Target t, const std::string& input) {
    return t(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

struct Kept {
    const char* folder;
    Target target;
};

TEST(FuzzRegressions, EveryKeptInputIsHandled) {
    for (Kept k : {Kept{"loader", loaderOne}, Kept{"number_line", numberLineOne}, Kept{"key_decoder", keyDecoderOne},
                   Kept{"space_group_symbol", spaceGroupSymbolOne}, Kept{"transformation", transformationOne},
                   Kept{"triplet", tripletOne}, Kept{"structure_json", structureJsonOne},
                   Kept{"magnetic_name", magneticNameOne}}) {
        fs::path dir = fs::path(ORVANTIS_SOURCE_DIR) / "fuzz/regressions" / k.folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            SCOPED_TRACE(entry.path().string());
            EXPECT_EQ(run(k.target, readAll(entry.path())), 0);
        }
    }
}

// Finding 1 of the key decoder: an escape sequence of more than 32 bytes, given all at once,
// was taken as one key of all its bytes, while the terminal console, which reads byte by byte,
// cuts it after 32. Both now cut it after 32.
TEST(FuzzRegressions, AKeyNeverHasMoreThan32BytesHoweverManyAreGiven) {
    std::string seq = "\x1b[" + std::string(40, '0') + "v";
    platform::DecodedKey all = platform::decodeKey(seq, false);
    ASSERT_TRUE(all.complete);
    EXPECT_EQ(all.consumed, platform::kMaxKeyBytes);
    EXPECT_TRUE(all.key.special);
    platform::DecodedKey cut = platform::decodeKey(seq.substr(0, platform::kMaxKeyBytes), false);
    EXPECT_EQ(cut.consumed, all.consumed);
}

// Mutations of a data file as a fuzzer makes them: bytes changed, inserted, removed, the file
// cut short, digits changed, a run of bytes copied elsewhere.
std::string mutate(std::string s, std::mt19937& rng) {
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits; ++e) {
        switch (pick(7)) {
        case 0: if (!s.empty()) s[pick(s.size())] = static_cast<char>(pick(256)); break;
        case 1: s.insert(s.begin() + static_cast<long>(pick(s.size() + 1)), static_cast<char>(pick(256))); break;
        case 2: if (!s.empty()) s.erase(pick(s.size()), 1 + pick(8)); break;
        case 3: s.resize(pick(s.size() + 1)); break;
        case 4: {
            std::size_t at = s.find_first_of("0123456789", pick(s.size() + 1));
            if (at != std::string::npos) s[at] = static_cast<char>('0' + pick(10));
            break;
        }
        case 5: {
            std::size_t at = s.find_first_of("0123456789", pick(s.size() + 1));
            if (at != std::string::npos) s.insert(at, std::to_string(pick(100000)));
            break;
        }
        default: {
            if (s.size() < 2) break;
            std::size_t from = pick(s.size()), len = 1 + pick(std::min<std::size_t>(64, s.size() - from));
            s.insert(pick(s.size()), s.substr(from, len));
            break;
        }
        }
    }
    return s;
}

TEST(FuzzRegressions, SeededMutationsOfEveryDataFileLoadOrEndWithADocumentedError) {
    std::mt19937 rng(20240601);
    for (std::size_t f = 0; f < kDataFileNames.size(); ++f) {
        std::string shipped = readAll(fs::path(ORVANTIS_SOURCE_DIR) / "data" / kDataFileNames[f]);
        for (int i = 0; i < 60; ++i) {
            std::string input;
            input += static_cast<char>(f);
            input += static_cast<char>(rng() & 0xff);  // G for the analyses
            input += static_cast<char>(rng() & 0xff);  // F
            input += mutate(shipped, rng);
            SCOPED_TRACE(std::string(kDataFileNames[f]) + " mutation " + std::to_string(i));
            EXPECT_EQ(run(loaderOne, input), 0);
        }
    }
}

TEST(FuzzRegressions, SeededRandomLinesAndKeyBytes) {
    std::mt19937 rng(7);
    const std::string alphabet = " +-$0123456789abcdefABCDEFxg\t\x1b[O;~";
    for (int i = 0; i < 20000; ++i) {
        std::string s;
        std::size_t n = rng() % 24;
        for (std::size_t k = 0; k < n; ++k) {
            s += (rng() % 4 == 0) ? static_cast<char>(rng() & 0xff) : alphabet[rng() % alphabet.size()];
        }
        EXPECT_EQ(run(numberLineOne, s), 0);
        EXPECT_EQ(run(keyDecoderOne, s), 0);
    }
}

TEST(FuzzRegressions, SeededRandomMagneticNames) {
    // Mutations of real symbols: primes, directions and kinds moved, dropped and repeated.
    std::mt19937 rng(1690);
    const std::string pieces[] = {"4", "z", "/", "m", "'", "x", "xy", " ", "-3", "1'", "(", ")", "D4h", ",", ".", "6", "2"};
    const std::string seeds[] = {"4z/mz m'x m'xy", "4/mm'm'", "m'-3'm", "15.6.58", "D4h(z,x)(C4h(z))", "2'x'/mx'"};
    for (int i = 0; i < 400; ++i) {
        std::string s(2, '\0');
        s[0] = static_cast<char>(rng() & 0xff);
        s[1] = static_cast<char>(rng() & 0xff);
        std::string name = seeds[rng() % std::size(seeds)];
        for (int e = static_cast<int>(rng() % 4); e > 0; --e) {
            const std::size_t at = name.empty() ? 0 : rng() % (name.size() + 1);
            if (rng() % 2 == 0 && at < name.size()) {
                name.erase(at, 1);
            } else {
                name.insert(at, pieces[rng() % std::size(pieces)]);
            }
        }
        s += name;
        EXPECT_EQ(run(magneticNameOne, s), 0) << name;
    }
}

// The readers of space groups, transformations and triplets on seeded random texts made of
// the characters they read (and some others).
TEST(FuzzRegressions, SeededRandomSpaceGroupTexts) {
    std::mt19937 rng(19);
    const std::string alphabet = " PIFCRABabcxyzmne-+/,;:_0123456789hall";
    for (int i = 0; i < 3000; ++i) {
        std::string s;
        const std::size_t n = rng() % 20;
        for (std::size_t k = 0; k < n; ++k)
            s += (rng() % 8 == 0) ? static_cast<char>(rng() & 0xff) : alphabet[rng() % alphabet.size()];
        EXPECT_EQ(run(spaceGroupSymbolOne, s), 0) << s;
        EXPECT_EQ(run(transformationOne, s), 0) << s;
        EXPECT_EQ(run(tripletOne, s), 0) << s;
    }
    for (const char* s : {"a-b,a+b,2c;0,0,1/2", "-y,x,z+1/2", "x-y,x,z+1/3", "P 1 21/c 1", "Fd-3m:2", "hall:517",
                          "1/2a+1/2b,c,a", "2x,y,z", "x,y", "a,b,c;1/0,0,0", "99999999999a,b,c"}) {
        EXPECT_EQ(run(spaceGroupSymbolOne, s), 0) << s;
        EXPECT_EQ(run(transformationOne, s), 0) << s;
        EXPECT_EQ(run(tripletOne, s), 0) << s;
    }
}

// The structure reader on seeded mutations of a valid cell.
TEST(FuzzRegressions, SeededMutationsOfAStructureFile) {
    std::mt19937 rng(23);
    const std::string valid =
        R"({"lattice": [[3.9, 0, 0], [0, 3.9, 0], [0, 0, 3.9e0]], "comment": {"a": [true, null, "x\"y"]},)"
        R"( "positions": [[0, 0, 0], [0.5, 0.5, 0.5]], "numbers": [55, 17]})";
    EXPECT_EQ(run(structureJsonOne, valid), 0);
    for (int i = 0; i < 3000; ++i) {
        std::string s = valid;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = rng() % s.size();
            switch (rng() % 3) {
                case 0: s.erase(at, 1 + rng() % 8); break;
                case 1: s.insert(at, 1, "[]{},:\"0-.e9"[rng() % 12]); break;
                default: s[at] = static_cast<char>(rng() & 0xff); break;
            }
            if (s.empty()) s = "{";
        }
        EXPECT_EQ(run(structureJsonOne, s), 0) << s;
    }
}

}  // namespace
}  // namespace orv::fuzz
