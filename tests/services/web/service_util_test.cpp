/*
 * Holds the web client's helpers (URL escaping, text decoding, Base64, hex, stream reading,
 * emptiness checks) and its process-wide base URL to literal expected results. The fixture resets
 * the statics around each test and gathers the client's log lines, so a test can count the line a
 * refusal writes as well as check its result.
 */
#include "services/web/service_util.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "services/web/service_common.h"
#include "services/web/service_keys.h"
#include "tests/services/web/web_data_fixture.h"

namespace fern::services {
namespace {

class ServiceUtilTest : public test::WebDataTest {};

TEST_F(ServiceUtilTest, UrlEncodeEscapesEveryByteOutsideTheUnreservedSet) {
    // Escaping goes byte by byte: the two UTF-8 bytes C3 BC of one letter give %C3%BC. The text
    // with a zero byte needs its explicit length 2, since a plain literal would end at that byte.
    struct Case {
        std::string text;
        std::string escaped;
    } cases[] = {
        {"a b/\xC3\xBC", "a%20b%2F%C3%BC"},
        {"AZaz09-._~", "AZaz09-._~"},
        {"k=v&x?#[]@!$'()*+,;%", "k%3Dv%26x%3F%23%5B%5D%40%21%24%27%28%29%2A%2B%2C%3B%25"},
        {std::string("\0\n", 2), "%00%0A"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(ServiceUtil::UrlEncode(c.text), c.escaped);
    }
    // Long texts are escaped whole: no piece boundary shows.
    std::string longText(40000, 'a');
    // One space grows to three characters, so 40000 becomes 40002, and %20 starts at 32766, the
    // index the space had.
    longText[32766] = ' ';
    std::string escaped = ServiceUtil::UrlEncode(longText);
    EXPECT_EQ(escaped.size(), 40002u);
    EXPECT_EQ(escaped.substr(32765, 5), "a%20a");
}

TEST_F(ServiceUtilTest, DecodeTextDropsAByteOrderMarkAndReadsUtf16) {
    // FF FE means the low byte comes first and FE FF the high byte, so 41 00 and 00 41 both read
    // as A. FC 00 is U+00FC, which takes two bytes in UTF-8.
    struct Case {
        ServiceUtil::Bytes bytes;
        std::string text;
    } cases[] = {
        {{0xEF, 0xBB, 0xBF, 0x41}, "A"},
        {{0x41, 0x42}, "AB"},
        {{0xFF, 0xFE, 0x41, 0x00, 0xFC, 0x00}, "A\xC3\xBC"},
        {{0xFE, 0xFF, 0x00, 0x41}, "A"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ServiceUtil::DecodeText(&c.bytes), c.text);
    }
    EXPECT_EQ(ServiceUtil::DecodeText(nullptr), "");
}

TEST_F(ServiceUtilTest, Base64AndHexRoundTrips) {
    for (std::string text : {"", "f", "fo", "foo", "foob", "\xC3\xBC\x01"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ServiceUtil::FromBase64Text(ServiceUtil::Utf8Base64(text)), text);
    }
    EXPECT_EQ(ServiceUtil::Utf8Base64("foob"), "Zm9vYg==");
    EXPECT_EQ(ServiceUtil::FromBase64Text("Zm9v!"), std::nullopt);
    // The count covers the whole test, so the six round trips above must not log such a line
    // either.
    EXPECT_EQ(Count("Base64"), 1);
    ServiceUtil::Bytes bytes{0x00, 0xAB, 0x7F};
    EXPECT_EQ(ServiceUtil::ToHex(&bytes), "00AB7F");
    ServiceUtil::Bytes none;
    EXPECT_EQ(ServiceUtil::ToHex(&none), std::nullopt);
    EXPECT_EQ(ServiceUtil::ToHex(nullptr), std::nullopt);
}

TEST_F(ServiceUtilTest, ReadAllReadsPastOneBuffer) {
    std::string text(40000, 'x');
    std::istringstream stream(text);
    std::optional<ServiceUtil::Bytes> bytes = ServiceUtil::ReadAll(stream);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), text.size());
}

TEST_F(ServiceUtilTest, CommonHelpers) {
    EXPECT_EQ(ServiceUtil::JoinComma({"a", "b", "c"}), "a,b,c");
    EXPECT_EQ(ServiceCommon::JoinWithDashes("1", "2", "3", "4", "5", "6"), "1-2-3-4-5-6");
    platform::JsonNode zero(std::int64_t{0});
    platform::JsonNode empty(std::string{});
    // Zero counts as a value; an empty string and a missing node do not.
    EXPECT_FALSE(ServiceCommon::IsNullOrEmpty(&zero));
    EXPECT_TRUE(ServiceCommon::IsNullOrEmpty(&empty));
    EXPECT_TRUE(ServiceCommon::IsNullOrEmpty(nullptr));
    // Require gives something back when its condition fails and nothing when it holds, so true
    // here means refused.
    EXPECT_TRUE(ServiceCommon::Require(false, "no"));
    EXPECT_FALSE(ServiceCommon::Require(true, "no"));
}

// The runner's local service starts when its address is first asked for: the source is asked once, on that
// first use, and an address set outright, or a restore, drops a source that was never asked.
TEST_F(ServiceUtilTest, ABaseUrlSourceIsAskedOnceOnFirstUseAndDroppedBySetOrRestore) {
    int asked = 0;
    ServiceCommon::SetBaseUrlSource([&asked] {
        ++asked;
        return std::string("http://127.0.0.1:9/1/");
    });
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(ServiceCommon::BaseUrl(), "http://127.0.0.1:9/1/");
    EXPECT_EQ(ServiceCommon::BaseUrl(), "http://127.0.0.1:9/1/");
    EXPECT_EQ(asked, 1);

    ServiceCommon::SetBaseUrlSource([&asked] {
        ++asked;
        return std::string("http://never/");
    });
    ServiceCommon::SetBaseUrl("http://127.0.0.1:8/1/");
    EXPECT_EQ(ServiceCommon::BaseUrl(), "http://127.0.0.1:8/1/");
    ServiceCommon::SetBaseUrlSource([&asked] {
        ++asked;
        return std::string("http://never/");
    });
    // The pending source refers to the local counter, so it must be gone before the test returns.
    // The final count of 1 covers all three sources.
    ServiceCommon::RestoreProcessStart();
    EXPECT_EQ(ServiceCommon::BaseUrl(), std::string(ServiceKeys::BaseUrl));
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace fern::services
