// The space groups of International Tables Vol. A as spglib's database holds them: the 530
// settings of the 230 types, numbered by their Hall numbers 1..530 as spglib numbers them,
// each with its symbols and its operations. This is the one place that includes spglib.h; it
// loads spglib at the first call (dlopen), so that programs that never ask for a space group do
// not start spglib's OpenMP runtime. A spglib that cannot be loaded is error 201.
//
// Operations leave here exact: integer rotations and translations as integer multiples of
// 1/24 (every translation of the database is one; anything else is a fault of the data, error
// 201). Two more calls reach spglib and carry its floating point, each only where a guess or a
// measurement is all there is:
//   - candidateHallNumber: spglib's guess at the type of a group of operations, which the
//     analysis takes as a candidate only and accepts after rebuilding the group exactly;
//   - structureSymmetry: the symmetry of a user's crystal structure, found with the user's
//     symprec (the one tolerance of the space-group analyses, named in their output).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tables/operations.hpp"

namespace orv {

inline constexpr int kHallNumbers = 530;
inline constexpr int kSpaceGroupTypes = 230;
// Every translation of the database is a multiple of 1/24 (thirds, quarters, sixths, eighths).
inline constexpr int kTranslationDenominator = 24;

// x -> R x + t / 24, in the basis of the setting.
struct DatabaseOperation {
    IntMatrix rotation{};
    std::array<int, 3> translation{};  // in 24ths
    friend bool operator==(const DatabaseOperation&, const DatabaseOperation&) = default;
};

struct SpaceGroupSetting {
    int hall = 0;    // 1..530
    int number = 0;  // the type, 1..230
    std::string international;  // spglib's `international`: "P m -3 m", "P 2_1/c = P 1 2_1/c 1"
    std::string shortSymbol;    // "Pm-3m", "P2_1/c"
    std::string fullSymbol;     // "P 4/m -3 2/m", "P 1 2_1/c 1"
    std::string choice;         // "", "b1", "-c2", "cab", "1", "2", "H", "R", "1cab"
    std::string hallSymbol;     // "-P 4 2 3"
    std::string pointGroup;     // the international symbol of its point group: "m-3m"
    // As the database lists them: the operations of one cell, its centring translations
    // included (192 for Fm-3m).
    std::vector<DatabaseOperation> operations;
};

// The 530 settings, read from spglib once and passed by const reference after.
class SpaceGroupSource {
public:
    // 1..530; anything else is a fault of the caller (std::out_of_range).
    const SpaceGroupSetting& setting(int hall) const;
    // The Hall numbers of a type 1..230, in the database's order; the first is the setting
    // spglib reports for a structure of that type, the standard setting here.
    std::span<const int> hallNumbersOf(int number) const;
    int standardHall(int number) const { return hallNumbersOf(number).front(); }

private:
    friend SpaceGroupSource loadSpaceGroupSource();
    std::vector<SpaceGroupSetting> settings_;           // [hall - 1]
    std::vector<std::vector<int>> hallsOfType_;         // [number - 1]
};

// Reads the database. Its faults (a translation that is not a multiple of 1/24, a Hall
// number without operations) end the program with error 201.
SpaceGroupSource loadSpaceGroupSource();

// An operation with an exact translation, t = numerator / denominator componentwise.
struct ExactOperation {
    IntMatrix rotation{};
    std::array<std::int64_t, 3> numerator{};
    std::int64_t denominator = 1;
};

// spglib's guess at the Hall number of the space group whose operations modulo its lattice
// are `operations`, written in a primitive basis of that lattice whose metric (the Gram
// matrix of the basis vectors, in any unit) is `gram`; 0 when spglib finds none. Only a
// candidate: spglib 2.0.2 misnames some groups.
int candidateHallNumber(std::span<const ExactOperation> operations, const std::array<std::array<std::int64_t, 3>, 3>& gram);

// A crystal structure as spglib takes it: lattice vectors as rows in Angstrom, fractional
// positions, atomic numbers.
struct CrystalCell {
    std::array<std::array<double, 3>, 3> lattice{};
    std::vector<std::array<double, 3>> positions;
    std::vector<int> numbers;
};

// What spglib finds for a structure, in its own conventions: the operations in the basis of
// the cell given (translations as spglib returns them), the Hall number of the setting it
// chose and its standardisation x_std = transformation x + originShift.
struct StructureSymmetry {
    bool found = false;
    std::string error;  // spglib's message when not found
    int hall = 0;
    int number = 0;
    std::vector<IntMatrix> rotations;
    std::vector<std::array<double, 3>> translations;
    std::array<std::array<double, 3>, 3> transformation{};
    std::array<double, 3> originShift{};
};
StructureSymmetry structureSymmetry(const CrystalCell& cell, double symprec);

}  // namespace orv
