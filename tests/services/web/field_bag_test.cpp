/*
 * Checks how FieldBag collects named values for a request: what it skips, how it wraps plain
 * values, and what happens when a key is put twice. Results are compared as serialized JSON, which
 * also fixes the order of the entries, and the fixture counts log lines.
 */
#include "services/web/field_bag.h"

#include <gtest/gtest.h>

#include <string>

#include "services/web/service_keys.h"
#include "services/web/service_serializer.h"
#include "tests/services/web/web_data_fixture.h"

namespace fern::services {
namespace {

class FieldBagTest : public test::WebDataTest {};

TEST_F(FieldBagTest, PutRulesSkipNoValueAndLetTheLaterValueWinAfterOneLine) {
    FieldBag bag;
    // An empty optional and a null JSON node both mean no value and leave the bag untouched.
    bag.Put("a", std::optional<std::string>());
    bag.Put("b", FieldValue(platform::JsonNode()));
    EXPECT_EQ(bag.size(), 0u);
    bag.PutValue("a", 1);
    bag.PutValue("z", true);
    // The later value wins but keeps the key's first place, so "a" still comes before "z", and the
    // clash is logged once.
    bag.PutValue("a", std::string("second"));
    EXPECT_EQ(Count(ServiceKeys::DuplicateKeyLog), 1);
    EXPECT_EQ(ServiceSerializer::Serialize(FieldValue::Dictionary(bag.entries())),
              R"({"a":"second","z":true})");
}

TEST_F(FieldBagTest, PlainValuesAreStoredAsTheirWrappers) {
    FieldBag bag;
    bag.PutValue("flag", false);
    bag.PutValue("int", 7);
    // The one is widened before the shift because 2^40 does not fit in a 32-bit int.
    bag.PutValue("long", std::int64_t{1} << 40);
    bag.PutValue("double", 2.5);
    // A string literal must be stored as text and not turn into a flag through its pointer.
    bag.PutValue("text", "t");
    EXPECT_TRUE(bag.Find("flag")->As<ServiceFlag>());
    EXPECT_TRUE(bag.Find("int")->As<ServiceValue<int>>());
    EXPECT_TRUE(bag.Find("long")->As<ServiceValue<std::int64_t>>());
    EXPECT_TRUE(bag.Find("double")->As<ServiceValue<double>>());
    EXPECT_TRUE(bag.Find("text")->As<std::string>());
    EXPECT_EQ(ServiceSerializer::Serialize(FieldValue::Dictionary(bag.entries())),
              R"({"flag":false,"int":7,"long":1099511627776,"double":2.5,"text":"t"})");
}

TEST_F(FieldBagTest, PutNestedReplacesAPlainValueAndKeepsTheLaterOperand) {
    FieldBag bag;
    bag.PutValue("f", 1);
    bag.PutNested("f", "$lt", FieldValue::Of(5));
    bag.PutNested("f", "$gt", FieldValue::Of(2));
    // Earlier lines are dropped so that the count covers only the repeated $lt. That operand goes
    // from 5 to 4 and stays ahead of $gt.
    ClearLines();
    bag.PutNested("f", "$lt", FieldValue::Of(4));
    EXPECT_EQ(Count(ServiceKeys::DuplicateKeyLog), 1);
    EXPECT_EQ(ServiceSerializer::Serialize(FieldValue::Dictionary(bag.entries())),
              R"({"f":{"$lt":4,"$gt":2}})");
}

}  // namespace
}  // namespace fern::services
