/*
 * Checks a JSON codec that is lenient when decoding and strict when encoding. Decoding skips stray
 * commas and turns bad numbers into zero, but gives an absent value for broken structure, a bad
 * Unicode escape or nesting past a limit. Encoding writes compact text in plain ASCII. Tables of
 * text and value pairs drive both directions, and the round trip test joins them. The last tests
 * cover a second name for the codec and the ordering of the dictionary type that holds objects.
 */
#include "libs/json_codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "libs/ad_json_codec.h"
#include "platform/text/utf16.h"
#include "tests/support/log_capture.h"

namespace fern::libs {

// GoogleTest finds this through the namespace of JsonValue, so it must stay outside the unnamed
// namespace below. The kind is printed as well because different values can encode alike: absent
// and NaN both give null.
void PrintTo(const JsonValue& value, std::ostream* out) {
    *out << JsonCodec::Encode(value) << " (kind " << static_cast<int>(value.kind()) << ")";
}

namespace {

using List = JsonValue::List;

// Adds entries in the order given, which matters because dictionaries keep and encode that order.
JsonValue Dict(std::vector<std::pair<std::u16string, JsonValue>> entries) {
    JsonDictionary dictionary;
    for (auto& [key, value] : entries)
        dictionary.Set(std::move(key), std::move(value));
    return JsonValue(std::move(dictionary));
}

// Builds balanced arrays: a depth of 3 gives [[[]]].
std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

class JsonCodecTest : public ::testing::Test {
protected:
    void SetUp() override { log_.Install(); }
    void TearDown() override { log_.Remove(); }
    test::LogCapture log_;
};

TEST_F(JsonCodecTest, DecodesTextsIntoValuesForgivingWhatThePluginSends) {
    struct Case {
        std::string text;
        JsonValue value;
    };
    // A number without a dot is read as an integer, so 1e5 fails and gives 0, as does one too
    // large for 64 bits. Unknown escapes are dropped and an unterminated string keeps what it has.
    // A missing value or stray brace becomes an absent entry, while an unclosed array, a misplaced
    // colon or a bare word makes the whole result absent, even from deep inside. A repeated key
    // keeps the later value, and text after the first complete value is ignored.
    const Case cases[] = {
        {"", JsonValue()},
        {" \t\r\n ", JsonValue()},
        {"null", JsonValue()},
        {"true", true},
        {"false", false},
        {"hello", JsonValue()},
        {"42", int64_t{42}},
        {"-7", int64_t{-7}},
        {"-", int64_t{0}},
        {"1e5", int64_t{0}},
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"99999999999999999999", int64_t{0}},
        {"1.5", 1.5},
        {"-0.25e2", -25.0},
        {"1.2.3", 0.0},
        {"\"abc\"", u"abc"},
        {"\"a\\\"b\\\\c\\/d\"", u"a\"b\\c/d"},
        {"\"\\b\\f\\n\\r\\t\"", u"\b\f\n\r\t"},
        {"\"\\q\\x\"", u""},
        {"\"\\u00e9\\u00E9\"", u"\u00e9\u00e9"},
        {"\"\\ud83d\\ude00\"", u"\U0001F600"},
        {"\"unterminated", u"unterminated"},
        {"\"ends in \\", u"ends in "},
        {"\"caf\xC3\xA9\"", u"caf\u00e9"},
        {"[]", List{}},
        {"[1,2,3]", List{int64_t{1}, int64_t{2}, int64_t{3}}},
        {"[1,,2,]", List{int64_t{1}, int64_t{2}}},
        {"[true}]", List{true, JsonValue()}},
        {"[1,2", JsonValue()},
        {"[1:2]", JsonValue()},
        {"[word]", JsonValue()},
        {"{}", Dict({})},
        {"{\"a\":1,\"b\":[true,null]}", Dict({{u"a", int64_t{1}}, {u"b", List{true, JsonValue()}}})},
        {"{\"a\":1,\"a\":2}", Dict({{u"a", int64_t{2}}})},
        {"{,\"a\":1,,}", Dict({{u"a", int64_t{1}}})},
        {"{\"a\":,\"b\":2}", Dict({{u"a", JsonValue()}, {u"b", int64_t{2}}})},
        {"{\"a\" 1}", JsonValue()},
        {"{\"a\":1", JsonValue()},
        {"{a:1}", JsonValue()},
        {"{\"a\":[1:2],\"b\":3}", JsonValue()},
        {"[{\"a\":}]", JsonValue()},
        {"[{\"a\":1}}]", List{Dict({{u"a", int64_t{1}}}), JsonValue()}},
        {"1 2", int64_t{1}},
        {"\u00a0\u3000 7", int64_t{7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonCodec::Decode(c.text), c.value);
    }
}

TEST_F(JsonCodecTest, BrokenUnicodeEscapeFailsTheWholeDecodeWithALogLine) {
    // Covers too few digits before a quote, too few at the end of input, a wrong digit inside an
    // array and a wrong one inside an object.
    for (const std::string text : {"\"\\u12\"", "\"\\u12", "[\"\\u12g4\"]", "{\"k\":\"\\uzzzz\"}"}) {
        SCOPED_TRACE(text);
        // The log is cleared for each text, so each one has to produce its own message.
        log_.Clear();
        EXPECT_TRUE(JsonCodec::Decode(text).IsAbsent());
        EXPECT_TRUE(log_.Contains("JsonCodec: cannot decode a \\u escape")) << log_.Text();
    }
}

TEST_F(JsonCodecTest, NestingDeeperThanTheLimitIsRefusedWithoutRecursingFurther) {
    // The limit itself is still accepted; one level more is refused. The message is checked as
    // absent first, so that its later presence must come from the refused texts.
    EXPECT_FALSE(JsonCodec::Decode(Nested(JsonCodec::kMaxDepth)).IsAbsent());
    EXPECT_FALSE(log_.Contains("nesting"));
    EXPECT_TRUE(JsonCodec::Decode(Nested(JsonCodec::kMaxDepth + 1)).IsAbsent());
    // Far more levels than the limit, to show that decoding stops there instead of using up the
    // call stack.
    EXPECT_TRUE(JsonCodec::Decode(std::string(100000, '{') + "\"a\"").IsAbsent());
    EXPECT_TRUE(log_.Contains("nesting deeper than 512 levels")) << log_.Text();
}

TEST_F(JsonCodecTest, EncodesEveryValueKindWithoutWhiteSpace) {
    // Keys that are not text are written as text. The map is sorted, so 1 comes before 2 although
    // it was listed second.
    std::map<int, JsonValue> numbered{{2, JsonValue(true)}, {1, JsonValue(u"x")}};
    struct Case {
        JsonValue value;
        std::string text;
    };
    // The lowest 64-bit integer is written as a subtraction because its positive half does not fit
    // the type. Floats keep a fraction, as in 3.0, and 0.1f must not show the extra digits it
    // would have as a double. NaN and the infinities become null. Characters outside printable
    // ASCII are escaped, with those above 16 bits written as two surrogates.
    const Case cases[] = {
        {JsonValue(), "null"},
        {true, "true"},
        {false, "false"},
        {int64_t{-9223372036854775807 - 1}, "-9223372036854775808"},
        {std::uint8_t{255}, "255"},
        {std::int16_t{-300}, "-300"},
        {std::uint64_t{18446744073709551615u}, "18446744073709551615"},
        {0.5f, "0.5"},
        {3.0f, "3.0"},
        {0.1f, "0.1"},
        {1.0e20, "1.0e+20"},
        {-2.5e-7, "-2.5e-07"},
        {platform::Decimal(199, 2), "1.99"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<float>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {u"abc", "\"abc\""},
        {u"q\"b\\s/\b\t\n\f\r\v", "\"q\\\"b\\\\s/\\b\\t\\n\\f\\r\\u000b\""},
        {u"\u007f\u00e9\U0001F600", "\"\\u007f\\u00e9\\ud83d\\ude00\""},
        {char16_t{u'c'}, "\"c\""},
        {char16_t{0x2603}, "\"\\u2603\""},
        {JsonValue::Other(u"Vector(1, 2)"), "\"Vector(1, 2)\""},
        {List{}, "[]"},
        {List{int64_t{1}, JsonValue(), List{u"a"}}, "[1,null,[\"a\"]]"},
        {Dict({}), "{}"},
        {Dict({{u"b", int64_t{1}}, {u"a", List{}}}), "{\"b\":1,\"a\":[]}"},
        {JsonValue::FromMap(numbered), "{\"1\":\"x\",\"2\":true}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(JsonCodec::Encode(c.value), c.text);
    }
}

TEST_F(JsonCodecTest, DecodedValuesSurviveARoundTrip) {
    const std::string texts[] = {
        "{\"name\":\"Fern\\u00e9 \\ud83d\\ude00\",\"level\":12,\"ratio\":0.1,\"big\":1.0e300,"
        "\"tags\":[\"a\",\"b\",[]],\"none\":null,\"ok\":true,\"nested\":{\"x\":-3,\"y\":-0.0}}",
        "[1,2.5,\"\\u0001\\u001f\\u007f\",{},[[]]]",
        "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        const JsonValue decoded = JsonCodec::Decode(text);
        ASSERT_FALSE(decoded.IsAbsent());
        const std::string encoded = JsonCodec::Encode(decoded);
        // Compares values, not source text, because spelling may change: an escaped slash comes
        // back plain. The next check shows that the spelling settles after one encoding.
        EXPECT_EQ(JsonCodec::Decode(encoded), decoded) << encoded;
        EXPECT_EQ(JsonCodec::Encode(JsonCodec::Decode(encoded)), encoded);
    }
}

TEST_F(JsonCodecTest, DecodingTakesUtf16AndUtf8Alike) {
    const std::u16string text = u"{\"k\":\"\u00e9\U0001F600\"}";
    // The same text is passed once as UTF-16 and once as UTF-8; the emoji needs two units in the
    // first and four bytes in the second.
    EXPECT_EQ(JsonCodec::Decode(text), JsonCodec::Decode(platform::Utf16::ToUtf8(text)));
    EXPECT_EQ(*JsonCodec::Decode(text).AsDictionary()->Find(u"k")->AsText(), u"\u00e9\U0001F600");
}

TEST_F(JsonCodecTest, TheAdPluginsNameIsTheSameCodec) {
    const JsonValue value = AdJsonCodec::Decode(std::string("{\"placement\":\"video\",\"completed\":true}"));
    EXPECT_EQ(AdJsonCodec::Encode(value), JsonCodec::Encode(value));
    EXPECT_EQ(AdJsonCodec::Encode(value), "{\"placement\":\"video\",\"completed\":true}");
}

TEST_F(JsonCodecTest, DictionaryKeepsFirstInsertionOrderAcrossItsIndexThreshold) {
    JsonDictionary dictionary;
    // Fills the keys a to t with the values 0 to 19.
    for (int i = 0; i < 20; ++i)
        dictionary.Set(std::u16string(1, static_cast<char16_t>(u'a' + i)), JsonValue(i));
    // Setting an existing key replaces its value in place: the count stays 20 and c stays third,
    // at index 2.
    dictionary.Set(u"c", JsonValue(u"again"));
    ASSERT_EQ(dictionary.Count(), 20u);
    EXPECT_EQ(dictionary.Entries()[2].first, u"c");
    EXPECT_EQ(*dictionary.Find(u"c")->AsText(), u"again");
    EXPECT_EQ(*dictionary.Find(u"t")->AsInteger(), 19);
    EXPECT_EQ(dictionary.Find(u"z"), nullptr);
}

}  // namespace
}  // namespace fern::libs
