// The classes of domain pairs: the orbits of G on ordered pairs of domain states (option 4).
#pragma once

#include <cstdint>

#include "analysis/rep_twin_laws.hpp"

namespace orv {

// An ordered pair of domain states (S(first), S(second)).
struct ClassPair {
    std::int16_t first = 0;
    std::int16_t second = 0;
    friend bool operator==(const ClassPair&, const ClassPair&) = default;
};

// The members of the classes of domain pairs. Class x = 1 .. classCount is the class of the
// x-th representative pair; classPairs[x][1] is that pair (1, repState[x]) and
// classPairs[x][1 .. classSize[x]] are all its pairs. classSize[0] is the number of pairs of
// the trivial class {S(i),S(i)}, whose pairs are not stored.
struct DomainPairClasses {
    Table1<Table1<ClassPair, 50>, 50> classPairs{};
    std::array<std::int16_t, 51> classSize{};
    std::int16_t classCount = 0;
};

// Builds the classes from repCount, repState, stateCount and permTable (the representatives
// left by the option-5 computation). Writes nothing.
void computeClassMembers(DomainPairClasses& classes);

// The report of the given classes: on the screen (header, classes with paging, end prompt),
// and on the printer as one printer block in message form B.
void writeClassReportScreen(const DomainPairClasses& classes);
void writeClassReportPrinter(const DomainPairClasses& classes);

// The two forms of option 4: they build the classes (clearing the screen) and report them.
void classReportScreen(std::int16_t show);
void classReportPrinter();

}  // namespace orv
