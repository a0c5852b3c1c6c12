/*
 * Tests how numbers become text, both with a format string and without one. Rows of a table hold a
 * number in a variant, and std::visit passes it on with its own type, because the expected text
 * depends on that type: -1 in hexadecimal has 8 digits as an int and 16 as an int64_t, and a float
 * keeps fewer digits than a double. A last test covers formats that fall back to the plain value
 * with a warning.
 */
#include "platform/text/number_format.h"

#include <cstdint>
#include <limits>
#include <string>
#include <typeinfo>
#include <variant>

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

namespace fern::platform {
namespace {

using Number = std::variant<int, int64_t, float, double>;

// The type name tells apart rows that print alike, such as 16.5 and 16.5f. std::to_string writes
// six decimals, so 1e-5f appears in the trace as 0.000010.
std::string Describe(const Number& value) {
    return std::visit([](auto v) { return std::string(typeid(v).name()) + " " + std::to_string(v); }, value);
}

// The views point at string literals, which live as long as the program, so the rows own no text.
struct FormatCase {
    Number value;
    std::string_view format;
    std::string_view expected;
};

TEST(NumberFormat, CustomAndStandardFormatsWriteWhatTheRuntimeWrote) {
    const float third = 1.0f / 3.0f;
    // The double 1.005 is stored slightly below that number, yet 1.01 is expected, so rounding
    // works on shortened decimal digits and not on the exact binary value. The section after a
    // semicolon is chosen by the rounded result: -0.2 rounds to 0 and takes the "zero" section,
    // not the bracketed one. In "Lv. 0" the only digit place comes after the point, so the whole
    // part 42 is written just before the point. With "0,,", 1234567 is divided by a million and
    // rounds to 1.
    const FormatCase cases[] = {
        // Rounding is half away from zero, and a float is taken at 7 digits before the format applies.
        {16.5, "0", "17"},
        {16.5f, "0", "17"},
        {15.5f, "0", "16"},
        {-0.5, "0", "-1"},
        {-0.5f, "0", "-1"},
        {0.52f * 100.0f, "0", "52"},
        {0.255f, "0%", "26%"},
        {0.5f, "0.0%", "50.0%"},
        {5, "0%", "500%"},
        {2.25, "0.0", "2.3"},
        {2.25f, "0.0", "2.3"},
        {1.005f, "0.00", "1.01"},
        {1.005, "0.00", "1.01"},
        {0.125, "0.00", "0.13"},
        {9.96f, "0.0", "10.0"},
        {123456.7f, "0.0", "123456.7"},
        {1e20, "0", "100000000000000000000"},
        // Rounded to zero: no minus sign.
        {-0.4f, "0", "0"},
        {-0.001, "0.0", "0.0"},
        {-0.0f, "0.00", "0.00"},
        // Optional digits and the decimal point.
        {third, "0.###", "0.333"},
        {2.0f, "0.###", "2"},
        {2.5f, "0.###", "2.5"},
        {0, "#", ""},
        {0, "0", "0"},
        {7, "00", "07"},
        {7, "000", "007"},
        {1234, "00", "1234"},
        {0.1f, "0.00", "0.10"},
        // Grouping, and commas before the point scaling by a thousand each.
        {1234567, "#,0", "1,234,567"},
        {1234567, "#,##0", "1,234,567"},
        {999, "#,0", "999"},
        {-1234, "#,0", "-1,234"},
        {1234.5f, "#,0.0", "1,234.5"},
        {int64_t{9'876'543'210}, "#,0", "9,876,543,210"},
        {1234567, "0,,", "1"},
        // Literal text and sections.
        {42, "x 0", "x 42"},
        // An unquoted point is the decimal point even inside words.
        {42, "Lv. 0", "Lv42. 0"},
        {42, "'Lv.' 0", "Lv. 42"},
        {3, "'#'0", "#3"},
        {3, "\\#0", "#3"},
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);zero", "zero"},
        {-0.2, "0;(0);zero", "zero"},
        {1234.5678, "0.0E+00", "1.2E+03"},
        {0.00012, "0.0e0", "1.2e-4"},
        // Standard formats.
        {255, "X2", "FF"},
        {10, "x4", "000a"},
        {-1, "X", "FFFFFFFF"},
        {int64_t{-1}, "X", "FFFFFFFFFFFFFFFF"},
        {12345, "G3", "1.23E+04"},
        {third, "G", "0.3333333"},
        {third, "R", "0.333333343"},
        {0.1, "R", "0.1"},
        {0.1 + 0.2, "R", "0.30000000000000004"},
        {third, "", "0.3333333"},
        // Not finite: the runtime's symbols whatever the format.
        {std::numeric_limits<float>::quiet_NaN(), "0", "NaN"},
        {-std::numeric_limits<double>::infinity(), "0.0", "-Infinity"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(Describe(c.value) + " with \"" + std::string(c.format) + "\"");
        // The generic lambda keeps the stored type. Widening a float to double here would bring in
        // digits beyond the seven that a float is meant to show.
        const std::string text =
            std::visit([&](auto v) { return NumberFormat::Format(v, c.format); }, c.value);
        EXPECT_EQ(text, c.expected);
    }
}

struct DefaultTextCase {
    Number value;
    std::string_view expected;
};

TEST(NumberFormat, DefaultTextKeepsSevenDigitsOfAFloatAndFifteenOfADouble) {
    // Scientific notation starts once the exponent reaches the digit limit: 123456789012345 has 15
    // digits and stays plain, while 1e15 needs 16 and becomes 1E+15. At the small end 0.0001 stays
    // plain and 1e-5 does not. The int64_t row is 2^53 + 1, which a double cannot hold, so it
    // would change if integers were formatted through double.
    const DefaultTextCase cases[] = {
        {0.1f, "0.1"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {123456.7f, "123456.7"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1.0f / 3.0f, "0.3333333"},
        {100.0f, "100"},
        {-2.5f, "-2.5"},
        {-0.0f, "0"},
        // 2^-11 is exactly 0.00048828125: a true tie at the eighth digit, rounded up.
        {0.00048828125f, "0.0004882813"},
        {std::numeric_limits<float>::max(), "3.402823E+38"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {-0.0, "0"},
        {-42, "-42"},
        {int64_t{9'007'199'254'740'993}, "9007199254740993"},
    };
    for (const DefaultTextCase& c : cases) {
        SCOPED_TRACE(Describe(c.value));
        EXPECT_EQ(std::visit([](auto v) { return NumberFormat::ToString(v); }, c.value), c.expected);
    }
}

TEST(NumberFormat, UnsupportedStandardFormatWritesThePlainValueAndLogs) {
    test::LogCapture log;
    log.Install();
    EXPECT_EQ(NumberFormat::Format(1234, "N2"), "1234");
    // X2 works for the integer 255 but not for a float, so support depends on the value's type as
    // well as on the letter.
    EXPECT_EQ(NumberFormat::Format(2.5f, "X2"), "2.5");
    log.Remove();
    // The exact count means that a fallback logs once per call.
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("N2"));
}

}  // namespace
}  // namespace fern::platform
