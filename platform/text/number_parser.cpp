/*
 * Reads integers and reals from text through std::from_chars, which ignores the locale. The typed
 * entry points share two templates that trim the text, deal with the sign and insist that the
 * whole remainder is consumed. A failure of any kind ends in one log line and an empty result.
 */
#include "platform/text/number_parser.h"

#include <charconv>
#include <limits>
#include <string>
#include <system_error>

#include "platform/base/log.h"
#include "platform/text/text_trim.h"

namespace fern::platform {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Callers pass the text as it came in, before trimming, so the log shows stray white space as
// well.
void LogBad(std::string_view text, std::string_view kind) {
    Log::Warning("NumberParser: cannot read '" + std::string(text) + "' as " + std::string(kind));
}

template <class T>
std::optional<T> ReadInteger(std::string_view text, std::string_view kind) {
    std::string_view number = TextTrim::Trim(text);
    const size_t signLength = !number.empty() && (number.front() == '+' || number.front() == '-') ? 1 : 0;
    // Requiring a digit right after the sign refuses empty text, a lone sign and "+-5", which
    // from_chars would accept once the plus is gone.
    if (number.size() > signLength && IsDigit(number[signLength])) {
        // from_chars takes a '-' but not a '+'.
        if (number.front() == '+') number.remove_prefix(1);
        T value{};
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The end test refuses trailing characters, as in "12a"; the error test catches values too
        // large for T.
        if (error == std::errc() && end == number.data() + number.size()) return value;
    }
    LogBad(text, kind);
    return std::nullopt;
}

// A magnitude below the type's range reads as zero (or the nearest subnormal), as the runtime's did; one
// above it fails.
template <class T>
std::optional<T> ReadMagnitude(std::string_view number) {
    const char* const last = number.data() + number.size();
    T value{};
    const auto narrow = std::from_chars(number.data(), last, value);
    if (narrow.ptr != last) return std::nullopt;
    if (narrow.ec == std::errc()) return value;
    if (narrow.ec != std::errc::result_out_of_range) return std::nullopt;
    // The range error does not tell too large from too small, so a wider type reads the text
    // again. For a float, "1e-50" comes back below 1 and narrows to zero, while "1e50" is above 1
    // and fails. The test needs a number without its sign.
    long double wide = 0;
    const auto widened = std::from_chars(number.data(), last, wide);
    if (widened.ec != std::errc() || widened.ptr != last || wide > 1) return std::nullopt;
    return static_cast<T>(wide);
}

template <class T>
std::optional<T> ReadReal(std::string_view text, std::string_view kind) {
    const std::string_view trimmed = TextTrim::Trim(text);
    // These names match in this exact spelling and case; other spellings fail further down.
    if (trimmed == "NaN") return std::numeric_limits<T>::quiet_NaN();
    if (trimmed == "Infinity" || trimmed == "+Infinity") return std::numeric_limits<T>::infinity();
    if (trimmed == "-Infinity") return -std::numeric_limits<T>::infinity();
    std::string_view number = trimmed;
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (number.front() == '+' || negative)) number.remove_prefix(1);
    // Only a digit or a point may start the number: from_chars would also take "inf", "nan" and a second
    // sign.
    if (!number.empty() && (IsDigit(number.front()) || number.front() == '.')) {
        // Putting the sign back by negation keeps negative zero: "-0" gives -0.0.
        if (const auto value = ReadMagnitude<T>(number)) return negative ? -*value : *value;
    }
    LogBad(text, kind);
    return std::nullopt;
}

}  // namespace

std::optional<int> NumberParser::ParseInt(std::string_view text) {
    return ReadInteger<int>(text, "a whole number");
}

std::optional<int64_t> NumberParser::ParseInt64(std::string_view text) {
    return ReadInteger<int64_t>(text, "a whole number");
}

std::optional<float> NumberParser::ParseFloat(std::string_view text) {
    return ReadReal<float>(text, "a number");
}

std::optional<double> NumberParser::ParseDouble(std::string_view text) {
    return ReadReal<double>(text, "a number");
}

}  // namespace fern::platform
