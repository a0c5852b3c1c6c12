#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fern::platform {

// Numbers to text as the game's runtime (Mono of that era, invariant culture) wrote them.
//
// A float is first taken to 7 significant digits and a double to 15, rounding half away from zero, and only
// then formatted; so 16.5f with "0" gives "17" and 0.255f with "0%" gives "26%". A value that rounds to zero
// is written without a minus sign ("0", not "-0").
//
// Formats: the custom numeric formats ("0", "0.0", "0.##", "#,0", "0%", "00", literal text in quotes or after
// a backslash, up to three sections split by ';', "0.0E+00"), and the standard formats G/g[digits] for every
// type, R/r (round trip) for floats and doubles, X/x[digits] (hexadecimal, two's complement) for integers.
// Any other standard format is logged and the plain value is written instead.
struct NumberFormat {
    // The runtime's ToString(): plain decimal for integers; the general form with at most 7 (float) or 15
    // (double) significant digits, switching to "1E-05" style below 1e-4 or beyond that many integer digits;
    // "NaN", "Infinity", "-Infinity".
    static std::string ToString(int value);
    static std::string ToString(int64_t value);
    static std::string ToString(float value);
    static std::string ToString(double value);

    static std::string Format(int value, std::string_view format);
    static std::string Format(int64_t value, std::string_view format);
    static std::string Format(float value, std::string_view format);
    static std::string Format(double value, std::string_view format);
};

}  // namespace fern::platform
