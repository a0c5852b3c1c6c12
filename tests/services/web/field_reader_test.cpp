/*
 * Checks how FieldReader reads typed values from a parsed JSON object, above all when the stored
 * type is not the one asked for. ReaderOf builds a reader from JSON text, and Shown turns each
 * result into a string so that one table can cover getters of different types. The fixture's log
 * counts tell a silent miss from a reported one, so the tests clear the lines wherever earlier
 * reads would disturb a count.
 */
#include "services/web/field_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/json/json.h"
#include "services/web/service_geo_point.h"
#include "services/web/service_keys.h"
#include "tests/services/web/web_data_fixture.h"

namespace fern::services {
namespace {

class FieldReaderTest : public test::WebDataTest {
protected:
    // The text must be a JSON object. A failed expectation does not stop the test, so text that
    // does not parse gives a reader on a null object.
    static FieldReader ReaderOf(std::string_view text) {
        std::optional<platform::JsonNode> parsed = platform::Json::Parse(text);
        EXPECT_TRUE(parsed && parsed->AsObject()) << text;
        return FieldReader(parsed ? parsed->SharedObject() : nullptr);
    }
    // "none" keeps a missing value apart from a real zero, which shows as "0". The branches need
    // if constexpr because a std::string has no Value or ToString, and a branch not taken is not
    // compiled for that type.
    template <class T>
    static std::string Shown(const std::optional<T>& value) {
        if (!value) return "none";
        if constexpr (std::is_same_v<T, std::string>) {
            return *value;
        } else if constexpr (std::is_same_v<T, ServiceFlag>) {
            return value->Value() ? "true" : "false";
        } else {
            return value->ToString();
        }
    }
};

TEST_F(FieldReaderTest, TypedGettersOnWrongTypesGiveNoValueOrZeroWithALogLine) {
    // The numbers sit at the edges of conversion. Fractions are cut toward zero, so -3.9 gives -3.
    // As a 32-bit int, 4294967297 wraps to 1 without a log line, while 1e300 gives 0 with one.
    FieldReader reader =
        ReaderOf(R"({"text":"x","num":3,"frac":3.9,"neg":-3.9,"big":4294967297,"huge":1e300,"flag":true,)"
                 R"("list":[1,2],"obj":{"a":1},"nothing":null})");
    // The rows follow three patterns. A wrong type for a text, flag or record gives no value and
    // two error lines; a wrong type for a number gives 0 and one number line; a missing key or a
    // null gives no value and logs nothing.
    struct Case {
        const char* what;
        std::function<std::string()> read;
        std::string shown;
        int errorLines;
        int numberLines;
    } cases[] = {
        {"text of a number", [&] { return Shown(reader.GetText("num")); }, "none", 2, 0},
        {"text of a flag", [&] { return Shown(reader.GetText("flag")); }, "none", 2, 0},
        {"text of an object", [&] { return Shown(reader.GetText("obj")); }, "none", 2, 0},
        {"flag of a text", [&] { return Shown(reader.GetFlag("text")); }, "none", 2, 0},
        {"flag of a number", [&] { return Shown(reader.GetFlag("num")); }, "none", 2, 0},
        {"int of a text", [&] { return Shown(reader.GetInt32("text")); }, "0", 0, 1},
        {"int of a flag", [&] { return Shown(reader.GetInt32("flag")); }, "0", 0, 1},
        {"int of a list", [&] { return Shown(reader.GetInt32("list")); }, "0", 0, 1},
        {"int of 3.9", [&] { return Shown(reader.GetInt32("frac")); }, "3", 0, 0},
        {"int of -3.9", [&] { return Shown(reader.GetInt32("neg")); }, "-3", 0, 0},
        {"int of 2^32 + 1", [&] { return Shown(reader.GetInt32("big")); }, "1", 0, 0},
        {"int of 1e300", [&] { return Shown(reader.GetInt32("huge")); }, "0", 0, 1},
        {"int64 of 2^32 + 1", [&] { return Shown(reader.GetInt64("big")); }, "4294967297", 0, 0},
        {"int64 of -3.9", [&] { return Shown(reader.GetInt64("neg")); }, "-3", 0, 0},
        {"double of an int", [&] { return Shown(reader.GetDouble("num")); }, "3", 0, 0},
        {"double of a text", [&] { return Shown(reader.GetDouble("text")); }, "0", 0, 1},
        {"record of a list", [&] { return reader.GetField<ServiceGeoPoint>("list") ? "some" : "none"; },
         "none", 2, 0},
        {"missing key", [&] { return Shown(reader.GetText("absent")); }, "none", 0, 0},
        {"null value", [&] { return Shown(reader.GetInt32("nothing")); }, "none", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counts are per read, so lines from the row before must go first.
        ClearLines();
        EXPECT_EQ(c.read(), c.shown);
        EXPECT_EQ(Count(ServiceKeys::ErrorPrefix), c.errorLines);
        EXPECT_EQ(Count(ServiceKeys::NumberLogPrefix), c.numberLines);
    }
}

TEST_F(FieldReaderTest, ConvertToReportsWhyAConversionFailed) {
    platform::JsonNode text(std::string("x"));
    std::string error;
    EXPECT_FALSE(FieldReader::ConvertTo<ServiceFlag>(&text, &error));
    // The message names the wanted type between a fixed prefix and suffix, and "Boolean" is the
    // name used for ServiceFlag.
    EXPECT_EQ(error, std::string(ServiceKeys::CannotConvertPrefix) + "Boolean" +
                         std::string(ServiceKeys::CannotConvertSuffix));
}

TEST_F(FieldReaderTest, FailedReadOfASecretFieldDoesNotLogTheSecret) {
    FieldReader reader = ReaderOf(R"({"password":"hunter2","nested":{"sessionToken":"r:tok"}})");
    EXPECT_FALSE(reader.GetFlag(ServiceKeys::PasswordKey));
    // Here the secret sits one level down in the object that fails to convert, so masking has to
    // reach into nested values and not only look at the key being read.
    EXPECT_FALSE(reader.GetFlag("nested"));
    EXPECT_EQ(Count("hunter2"), 0);
    EXPECT_EQ(Count("r:tok"), 0);
    // One masked value for each of the two failed reads.
    EXPECT_EQ(Count(ServiceKeys::MaskedSecret), 2);
}

TEST_F(FieldReaderTest, TypedListsConvertEachElementAndAMissingListIsNone) {
    FieldReader reader = ReaderOf(R"({"numbers":[1,2.5,-7],"mixed":[1,"a",true],"text":"x"})");
    std::optional<std::vector<ServiceValue<int>>> numbers = reader.GetTypedList<ServiceValue<int>>("numbers");
    ASSERT_TRUE(numbers);
    // Elements convert by the same rule as single numbers, so 2.5 becomes 2.
    EXPECT_EQ(*numbers, (std::vector<ServiceValue<int>>{ServiceValue<int>(1), ServiceValue<int>(2),
                                                        ServiceValue<int>(-7)}));
    // With JsonNode as the element type the nodes are taken as they are, so a list of mixed types
    // keeps all three.
    std::optional<std::vector<platform::JsonNode>> mixed = reader.GetTypedList<platform::JsonNode>("mixed");
    ASSERT_TRUE(mixed);
    ASSERT_EQ(mixed->size(), 3u);
    EXPECT_EQ(*(*mixed)[1].AsText(), "a");
    ClearLines();
    EXPECT_FALSE(reader.GetTypedList<std::string>("absent"));
    EXPECT_FALSE(reader.GetTypedList<std::string>("text"));
    // A value that is not a list is treated like an absent one: each of the two reads gives none
    // and logs one missing-list line.
    EXPECT_EQ(Count(std::string(ServiceKeys::InfoPrefix) + std::string(ServiceKeys::MissingListPrefix)), 2);
}

}  // namespace
}  // namespace fern::services
