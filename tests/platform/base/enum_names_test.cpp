/*
 * Checks the enum name tables with a small enum declared here: a table is supplied by an
 * EnumNamesOf overload, and names, parsing and membership are all answered from it, at compile
 * time as well as at run time.
 */
#include "platform/base/enum_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log.h"

namespace fern::platform {
namespace {

// Values with gaps and a start above 0, as several of the game's enums have.
enum class Lamp { Dim = 2, Bright = 5, Off = 7 };

// The parameter has no name because its value is not used; its type alone selects this table.
constexpr auto EnumNamesOf(Lamp) {
    return MakeEnumTable<Lamp>({
        {Lamp::Dim, "Dim"},
        {Lamp::Bright, "Bright"},
        {Lamp::Off, "Off"},
    });
}

static_assert(EnumName(Lamp::Bright) == "Bright", "names are known at compile time");
static_assert(ParseEnum<Lamp>("Off") == Lamp::Off);
// Counts the entries, not the span of values from 2 to 7.
static_assert(EnumNames<Lamp>::members().size() == 3);

TEST(EnumNamesTest, EveryMemberRoundTripsThroughItsName) {
    std::vector<std::string> order;
    for (const auto& [value, name] : EnumNames<Lamp>::members()) {
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(EnumName(value), name);
        EXPECT_EQ(ParseEnum<Lamp>(name), value);
        EXPECT_TRUE(EnumNames<Lamp>::Has(value));
        order.emplace_back(name);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Dim", "Bright", "Off"})) << "members come in table order";
}

TEST(EnumNamesTest, ValuesAndTextsOutsideTheTableHaveNoMember) {
    // Covers values below the first member, in both gaps, past the last and negative.
    for (int value : {0, 1, 3, 6, 8, -1}) {
        SCOPED_TRACE(value);
        EXPECT_TRUE(EnumName(static_cast<Lamp>(value)).empty());
        EXPECT_FALSE(EnumNames<Lamp>::Has(static_cast<Lamp>(value)));
    }
    // Parsing wants the exact text: other case, added spaces, a longer word and the number behind
    // Dim are all refused.
    for (const char* text : {"", "dim", "Dim ", " Dim", "Dimmer", "2"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseEnum<Lamp>(text));
    }
}

TEST(EnumNamesTest, LogLevelsKeepTheirLowerCaseNames) {
    EXPECT_EQ(EnumName(LogLevel::Info), "info");
    EXPECT_EQ(EnumName(LogLevel::Warning), "warning");
    EXPECT_EQ(EnumName(LogLevel::Error), "error");
}

}  // namespace
}  // namespace fern::platform
