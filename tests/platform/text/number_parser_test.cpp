/*
 * Tests reading whole and real numbers from text, where success gives a value and failure gives an
 * empty result plus one warning. Texts written by the number formatter are fed back in, which ties
 * the two together.
 */
#include "platform/text/number_parser.h"

#include <cmath>
#include <iterator>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "platform/text/number_format.h"
#include "tests/support/log_capture.h"

namespace fern::platform {
namespace {

TEST(NumberParser, ReadsWholeNumbersWithSignAndSpaces) {
    EXPECT_EQ(NumberParser::ParseInt("42"), 42);
    EXPECT_EQ(NumberParser::ParseInt(" -7\t"), -7);
    EXPECT_EQ(NumberParser::ParseInt("+5"), 5);
    EXPECT_EQ(NumberParser::ParseInt("2147483647"), std::numeric_limits<int>::max());
    // The smallest int is one further from zero than the largest, so reading the digits as a
    // positive int and then negating would overflow here.
    EXPECT_EQ(NumberParser::ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(NumberParser::ParseInt64("9007199254740993"), int64_t{9'007'199'254'740'993});
}

TEST(NumberParser, ReadsRealsInvariantlyIncludingTheRuntimesOwnTexts) {
    EXPECT_EQ(NumberParser::ParseFloat("0.5"), 0.5f);
    EXPECT_EQ(NumberParser::ParseFloat("1E-05"), 1e-5f);
    EXPECT_EQ(NumberParser::ParseFloat(" -2.5 "), -2.5f);
    EXPECT_EQ(NumberParser::ParseFloat(".5"), 0.5f);
    EXPECT_EQ(NumberParser::ParseFloat("+3."), 3.0f);
    EXPECT_EQ(NumberParser::ParseFloat("Infinity"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NumberParser::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
    // NaN differs from itself, so an equality check could not pass.
    EXPECT_TRUE(std::isnan(NumberParser::ParseFloat("NaN").value()));
    // Too small for a float counts as success and gives zero, whereas too large, such as 1e400, is
    // refused.
    EXPECT_EQ(NumberParser::ParseFloat("1e-50"), 0.0f);
    EXPECT_EQ(NumberParser::ParseDouble("0.1"), 0.1);
    const double sum = 0.1 + 0.2;
    // "R" writes 0.30000000000000004. The default text "0.3" would read back as a different
    // double.
    EXPECT_EQ(NumberParser::ParseDouble(NumberFormat::Format(sum, "R")), sum);
    const float third = 1.0f / 3.0f;
    EXPECT_EQ(NumberParser::ParseFloat(NumberFormat::Format(third, "R")), third);
}

TEST(NumberParser, BadTextGivesNoValueAndOneLogLineEach) {
    const std::string_view badWhole[] = {"",    " ",   "abc", "12abc", "2147483648",
                                         "+-5", "- 5", "1.5", "0x10",  "1,000"};
    // The symbols are matched by case: "Infinity" and "NaN" are accepted, "infinity" and "nan" are
    // not.
    const std::string_view badReal[] = {"",   "inf",   "nan", "infinity", "1,5", "1.2.3",
                                        "e5", "1e400", "--1", "+-1",      "."};
    test::LogCapture log;
    log.Install();
    for (const std::string_view text : badWhole) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(NumberParser::ParseInt(text).has_value());
    }
    for (const std::string_view text : badReal) {
        SCOPED_TRACE(std::string(text));
        EXPECT_FALSE(NumberParser::ParseFloat(text).has_value());
    }
    EXPECT_FALSE(NumberParser::ParseInt64("9223372036854775808").has_value());
    EXPECT_FALSE(NumberParser::ParseDouble("1e999").has_value());
    log.Remove();
    // 10 whole texts, 11 real ones and the two calls after the loops make 23 warnings, so a text
    // logged twice would fail the test.
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning),
              static_cast<int>(std::size(badWhole) + std::size(badReal)) + 2);
    EXPECT_TRUE(log.Contains("'12abc'"));
}

}  // namespace
}  // namespace fern::platform
