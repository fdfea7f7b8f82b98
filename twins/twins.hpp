// orvantis-twins: the twin laws of a real crystal from its cell and its space group, for one
// crystal (a readable report, JSON, TSV or CSV) or for many (JSON Lines in, JSON Lines out).
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/twin_laws.hpp"
#include "catalogue/catalogue.hpp"
#include "twins/request.hpp"

namespace orv::twins {

using platform::UsageError;

enum class Output { Report, Json, Tsv, Csv };

struct Options {
    std::string cell;        // --cell as typed
    std::string spaceGroup;  // --space-group as typed
    std::string limit;       // --max-obliquity as typed, "" for the default
    std::string input;       // --input FILE, "-" for standard input
    Output output = Output::Report;
    std::string dataDir;
    bool help = false;
    bool version = false;
};

// Throws UsageError.
Options parseOptions(const std::vector<std::string>& args);
std::string_view helpText();

// The crystal symmetry of each name asked for, resolved once (a batch names few groups),
// and each unknown name's message, given again.
class CrystalCache {
public:
    explicit CrystalCache(const SpaceGroupSource& db) : db_(db) {}
    // Throws orv::AnalysisError (Input) for an unknown name.
    const twin::CrystalSymmetry& get(const std::string& name);

private:
    const SpaceGroupSource& db_;
    std::unordered_map<std::string, twin::CrystalSymmetry> known_;
    std::unordered_map<std::string, std::string> unknown_;
};

// The twin laws of many crystals, each coset table made once for its space-group setting and
// kind of lattice (the reduction and the lattice group in the reduced basis): a batch of
// crystals of a few space groups repeats the same few tables.
class TwinLawSolver {
public:
    explicit TwinLawSolver(const SpaceGroupSource& db) : crystals_(db) {}
    // Throws orv::AnalysisError as twin::twinLaws does, and for an unknown name.
    twin::TwinLaws solve(const std::string& spaceGroup, const twin::UnitCell& cell, double maxObliquity);

private:
    struct Key {
        int hall = 0;
        twin::Mat3 reduction{};
        std::vector<twin::Mat3> group;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    // Bounded, so that a batch of ever new lattices keeps a bounded memory.
    static constexpr std::size_t kMaxTables = 4096;

    CrystalCache crystals_;
    std::unordered_map<Key, twin::CosetTable, KeyHash> tables_;
};

// One JSON object (without a line end): "cell", "spaceGroup", "maxObliquity",
// "latticeGroup", "twinLaws".
void appendJson(const twin::TwinLaws& laws, std::string& out);
// {"error": message, "line": n}.
void appendErrorJson(std::string_view message, int line, std::string& out);
// The readable report, with the catalogue descent of the cosets.
void appendReport(const twin::TwinLaws& laws, const twin::CatalogueDescent& descent, std::string& out);
// One header and one record for each twin law.
void appendDelimited(const twin::TwinLaws& laws, catalogue::Format f, std::string& out);

// A number as JSON and the report write it: the shortest text that reads back as the same
// double ("40.1", "90").
std::string numberText(double x);
// An obliquity to 1/10000 of a degree, trailing zeros dropped ("0.1432", "0.2", "0").
std::string obliquityText(double degrees);

// The JSON Lines run: each line of `input` answered by one line in `out`, blank lines
// skipped. Returns the number of lines that were in error.
int answerLines(std::string_view input, TwinLawSolver& solver, double defaultLimit, catalogue::OutputBuffer& out);

int run(const std::vector<std::string>& args, bool outputClosed = false);
int main(int argc, char** argv);

}  // namespace orv::twins
