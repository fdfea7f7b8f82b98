// Space groups by every name a user may type, and the errors that name the closest symbols.
#include <gtest/gtest.h>

#include "analysis/analysis_error.hpp"
#include "analysis/space_group_symbols.hpp"
#include "tests/space_groups/space_group_support.hpp"

namespace orv::space {
namespace {

using testing::source;

// Checks the lookup from a typed name to a Hall number, and the way back. The first test feeds a
// table of spellings to hallNumberOf, the second feeds it names it must refuse and searches the
// error's message for a fragment, and the third starts from settings and checks their symbols and
// classes. The expected numbers are positions among the settings of source(), so they hold only
// for that numbering. The closing loop ties both directions together over the whole range.
TEST(SpaceGroupSymbols, EveryWrittenForm) {
    struct Case {
        const char* name;
        int hall;
    };
    // A bare symbol must land on one default setting: "Fd-3m" gives 525 just as ":1" does, and
    // "R-3m" gives 458 just as ":H" does, while ":2" and ":R" select 526 and 459.
    const Case cases[] = {
        {"221", 517},          {"Pm-3m", 517},       {"P m -3 m", 517},     {"P 4/m -3 2/m", 517},
        {"pm-3m", 517},        {" Pm-3m ", 517},     {"hall:517", 517},     {"hall: 82", 82},
        {"14", 81},            {"P21/c", 81},        {"P2_1/c", 81},        {"P 1 21/c 1", 81},
        {"P 1 2_1/n 1", 82},   {"P21/c:b2", 82},     {"P 1 1 21/b", 86},    {"Fd-3m", 525},
        {"Fd-3m:2", 526},      {"F d -3 m:1", 525},  {"R-3m", 458},         {"R-3m:R", 459},
        {"R -3 2/m:H", 458},   {"Pnma", 292},        {"Pbnm", 294},         {"Cmce", 304},
        {"Cmca", 304},         {"Abm2", 191},        {"Aem2", 191},         {"P6_222", 474},
        {"P6222", 474},        {"P3_221", 443},      {"P-42_1m", 390},      {"P-421m", 390},
        {"Pba2", 161},         {"I4/mcm", 425},      {"P4mm", 376},         {"Ia-3d", 530},
        {"1", 1},              {"230", 530},         {"Pm3m", 517},        {"Ia3d", 530},         {"C2/m", 63},          {"A 1 2/m 1", 64},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(hallNumberOf(source(), c.name), c.hall) << c.name;
    }
}

TEST(SpaceGroupSymbols, UnknownNamesSayWhatIsClosest) {
    struct Case {
        const char* name;
        const char* inMessage;
    };
    // The last name holds a raw escape byte; its message must show the four printable characters
    // \x1B instead.
    const Case cases[] = {
        {"Pm3n4", "Pm-3n"},       {"P4/mmn", "P4/mmm"},     {"231", "1 to 230"},
        {"0", "1 to 230"},        {"hall:531", "1 to 530"}, {"hall:x", "1 to 530"},
        {"Fd-3m:3", "1, 2"},      {"Pm-3m:2", "one setting"}, {"", "closest"},
        {"P\x1b[31m", "\\x1B"},
    };
    for (const Case& c : cases) {
        try {
            hallNumberOf(source(), c.name);
            // Reached only if the call returns; the failure is recorded without throwing, so the
            // remaining names are still tried.
            ADD_FAILURE() << "accepted " << c.name;
        } catch (const AnalysisError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Input);
            EXPECT_NE(std::string(e.what()).find(c.inMessage), std::string::npos) << e.what();
        }
    }
}

TEST(SpaceGroupSymbols, ClassesOfATypeAndTheSymbolShown) {
    const SpaceGroupSource& db = source();
    EXPECT_EQ(settingSymbol(db, 517), "P m -3 m");
    EXPECT_EQ(settingSymbol(db, 526), "F d -3 m:2");
    EXPECT_EQ(settingSymbol(db, 459), "R -3 m:R");
    // Two spellings joined by " = " form one symbol here, and the loop below passes that whole
    // string back to hallNumberOf, which must accept it.
    EXPECT_EQ(settingSymbol(db, 81), "P 2_1/c = P 1 2_1/c 1");
    EXPECT_EQ(latticeSystemOf(db.setting(458)), LatticeSystem::Rhombohedral);
    EXPECT_EQ(latticeSystemOf(db.setting(456)), LatticeSystem::Hexagonal);  // P-3m1
    EXPECT_EQ(laueClassOf(db.setting(512)), "m-3m");                        // F-43m
    EXPECT_EQ(laueClassOf(db.setting(388)), "4/mmm");                       // P-42m
    EXPECT_EQ(pointGroupOf(db.setting(443)), "32");
    EXPECT_EQ(centringOf(db.setting(10)), 'A');  // A 1 2 1
    EXPECT_EQ(centringOf(db.setting(523)), 'F');
    for (int hall = 1; hall <= kHallNumbers; ++hall) {
        EXPECT_FALSE(laueClassOf(db.setting(hall)).empty()) << hall;
        // Every setting is found again by the symbol it is shown by, and by hall:N.
        EXPECT_EQ(hallNumberOf(db, settingSymbol(db, hall)), hall) << settingSymbol(db, hall);
        EXPECT_EQ(hallNumberOf(db, "hall:" + std::to_string(hall)), hall);
    }
}

}  // namespace
}  // namespace orv::space
