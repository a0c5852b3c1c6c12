/*
 * Parses JSON texts into JsonNode values and writes them back, checking what survives the trip.
 * The accepted texts cover number kinds, member order, repeated names and nesting at the limit.
 * The refused ones must yield no value and must fill the error string.
 */
#include "platform/json/json.h"

#include <gtest/gtest.h>

#include <string>

namespace fern::platform {
namespace {

TEST(JsonTest, TextsRoundTripThroughValues) {
    for (std::string text : {R"({"b":1,"a":[true,false,null],"c":{"d":-2.5,"e":"\u00fc\n"}})", "[]", "{}",
                             R"("x")", "9223372036854775807", "-1", "3.0", "1e+300"}) {
        SCOPED_TRACE(text);
        std::optional<JsonNode> value = Json::Parse(text);
        ASSERT_TRUE(value);
        // Two written forms are compared, not the source text, so the writer may spell an escape
        // or exponent its own way.
        std::optional<JsonNode> again = Json::Parse(Json::Write(*value));
        ASSERT_TRUE(again);
        EXPECT_EQ(Json::Write(*again), Json::Write(*value));
    }
    EXPECT_EQ(Json::Write(*Json::Parse(R"({"b":1,"a":2})")), R"({"b":1,"a":2})");
}

TEST(JsonTest, NumbersKeepTheirKind) {
    std::optional<JsonNode> value = Json::Parse(R"([1, 1.5, 18446744073709551615, 3.0])");
    ASSERT_TRUE(value);
    const JsonList& items = *value->AsList();
    EXPECT_EQ(*items[0].AsInt64(), 1);
    EXPECT_EQ(*items[1].AsDouble(), 1.5);
    // 18446744073709551615 is above the int64 maximum of 9223372036854775807, so it is held as a
    // double.
    EXPECT_TRUE(items[2].AsDouble());
    EXPECT_TRUE(items[3].AsDouble());
    EXPECT_EQ(Json::Write(items[3]), "3.0");
}

TEST(JsonTest, RepeatedMemberKeepsItsPlaceAndTheLastValue) {
    std::optional<JsonNode> value = Json::Parse(R"({"a":1,"b":2,"a":3})");
    ASSERT_TRUE(value);
    EXPECT_EQ(Json::Write(*value), R"({"a":3,"b":2})");
}

TEST(JsonTest, BadTextIsRefusedWithAReason) {
    // One level past the limit must fail, while `fine` sits exactly on it and must parse.
    std::string deep(Json::maxDepth + 1, '[');
    deep += std::string(Json::maxDepth + 1, ']');
    std::string fine(Json::maxDepth, '[');
    fine += std::string(Json::maxDepth, ']');
    for (std::string text : {std::string(""), std::string("{"), std::string("[1,]"), std::string("\"\xFF\""),
                             std::string("1 2"), deep}) {
        SCOPED_TRACE(text.substr(0, 10));
        std::string error;
        EXPECT_FALSE(Json::Parse(text, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(Json::Parse(fine));
}

TEST(JsonTest, WritingReplacesMalformedUtf8) {
    // The byte FF cannot occur in UTF-8; EF BF BD encodes U+FFFD, the replacement character.
    EXPECT_EQ(Json::Write(JsonNode(std::string("a\xFF"))), "\"a\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace fern::platform
