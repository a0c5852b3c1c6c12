/*
 * Converts single JSON values to numbers, flags, texts and object readers. Number conversions
 * don't fail: both integer forms go through TruncatedInt64, and a value they can't take becomes 0
 * with a log line. The other conversions return none and leave their reason through CannotConvert.
 */
#include "services/web/json_value_converter.h"

#include <cmath>
#include <limits>

#include "services/web/service_keys.h"
#include "services/web/service_log_mask.h"
#include "services/web/service_logger.h"

namespace fern::services {

namespace {

// 2^63: the first double past every int64.
constexpr double JsonConverterInt64Bound = 9223372036854775808.0;

// A stored int64 is returned as it is, without passing through a double that could round it. A
// double loses its fraction, so -2.7 gives -2.
std::optional<std::int64_t> TruncatedInt64(const platform::JsonNode& value) {
    if (const std::int64_t* integer = value.AsInt64()) return *integer;
    if (const double* number = value.AsDouble()) {
        double whole = std::trunc(*number);
        // The check must come before the cast, which is undefined for a double out of range. -2^63
        // fits and is let in, 2^63 does not, and NaN fails the comparison.
        if (whole >= -JsonConverterInt64Bound && whole < JsonConverterInt64Bound) {
            return static_cast<std::int64_t>(whole);
        }
    }
    return std::nullopt;
}

void LogNotANumber(const platform::JsonNode& value) {
    ServiceLogger::Write(std::string(ServiceKeys::NumberLogPrefix) + ServiceLogMask::JsonText(value));
}

}  // namespace

// For example, 3.9 gives 3, 4294967301 (2^32 + 5) gives 5 and 4294967295 gives -1.
int JsonValueConverter::ToInt32(const platform::JsonNode& value) {
    std::optional<std::int64_t> whole = TruncatedInt64(value);
    if (!whole) {
        LogNotANumber(value);
        return 0;
    }
    // The low 32 bits, as the service's own clients read a wider number.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(*whole)));
}

std::int64_t JsonValueConverter::ToInt64(const platform::JsonNode& value) {
    std::optional<std::int64_t> whole = TruncatedInt64(value);
    if (!whole) {
        LogNotANumber(value);
        return 0;
    }
    return *whole;
}

double JsonValueConverter::ToDouble(const platform::JsonNode& value) {
    if (const double* number = value.AsDouble()) return *number;
    // An integer beyond 2^53 in size may be rounded here, as a double has 53 bits of precision.
    if (const std::int64_t* integer = value.AsInt64()) return static_cast<double>(*integer);
    LogNotANumber(value);
    return 0.0;
}

std::optional<bool> JsonValueConverter::ToBool(const platform::JsonNode& value, std::string* error) {
    if (const bool* flag = value.AsBool()) return *flag;
    CannotConvert("Boolean", error);
    return std::nullopt;
}

std::optional<std::string> JsonValueConverter::ToText(const platform::JsonNode& value, std::string* error) {
    if (const std::string* text = value.AsText()) return *text;
    CannotConvert("String", error);
    return std::nullopt;
}

std::optional<FieldReader> JsonValueConverter::ObjectReader(const platform::JsonNode& value,
                                                            std::string_view typeName, std::string* error) {
    // The reader shares ownership of the object, so it can outlive the node it came from.
    std::shared_ptr<const platform::JsonObject> object = value.SharedObject();
    if (!object) {
        CannotConvert(typeName, error);
        return std::nullopt;
    }
    return FieldReader(std::move(object));
}

void JsonValueConverter::CannotConvert(std::string_view typeName, std::string* error) {
    if (!error) return;
    *error = std::string(ServiceKeys::CannotConvertPrefix) + std::string(typeName) +
             std::string(ServiceKeys::CannotConvertSuffix);
}

}  // namespace fern::services
