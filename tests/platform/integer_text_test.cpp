// The one written form of an integer, shared by the data files and the keyboard.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/integer_text.hpp"

namespace orv::platform {
namespace {

TEST(IntegerText, TheOneFormAndNothingElse) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> value;
    };
    const Case cases[] = {
        {"0", 0},          {"+7", 7},        {"-48", -48},      {"$1F", 31},     {"$ff", 255},
        {"-$10", -16},     {"007", 7},       {"", std::nullopt}, {"+", std::nullopt},
        {"$", std::nullopt}, {"-$", std::nullopt}, {"1 ", std::nullopt}, {" 1", std::nullopt},
        {"1e3", std::nullopt}, {"$1G", std::nullopt}, {"1F", std::nullopt}, {"+-1", std::nullopt},
        {"$-1", std::nullopt}, {"0x10", std::nullopt},
        // However long, a number saturates instead of wrapping.
        {"99999999999999999999999999", kIntegerCeiling},
        {"-99999999999999999999999999", -kIntegerCeiling},
        {"$FFFFFFFFFFFFFFFFFFFFFFFF", kIntegerCeiling},
        {"18446744073709551617", kIntegerCeiling},  // 2^64 + 1
    };
    for (const Case& c : cases) EXPECT_EQ(parseInteger(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace
}  // namespace orv::platform
