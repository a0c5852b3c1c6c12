/*
 * Keeps exact base-ten amounts as a whole count of units and a number of decimals, and moves them
 * to and from text without passing through a binary real. Parse gathers an unsigned magnitude
 * digit by digit and applies the sign at the end, while ToString places the point by counting
 * digits from the right. Comparison works on reduced copies, so the stored scale stays as it was
 * given.
 */
#include "platform/text/decimal.h"

#include <cstdlib>

#include "platform/base/log.h"

namespace fern::platform {

namespace {

// Without trailing zero decimals, so equal values have equal forms.
Decimal Normalised(int64_t units, int scale) {
    // 190 at scale 2 becomes 19 at scale 1. Stopping at scale 0 leaves a whole 100 alone and ends
    // the loop for zero units.
    while (scale > 0 && units % 10 == 0) {
        units /= 10;
        --scale;
    }
    return Decimal(units, scale);
}

}  // namespace

Decimal::Decimal(int64_t units, int scale) {
    if (scale < 0 || scale > MaxScale) {
        Log::Warning("Decimal: scale " + std::to_string(scale) + " is out of range; using 0");
        return;
    }
    units_ = units;
    scale_ = scale;
}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    // The magnitude in unsigned units, so the most negative amount fits too.
    const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
    uint64_t magnitude = 0;
    int digits = 0;
    int scale = 0;
    bool point = false;
    bool valid = true;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // A second point also ends up here, since the branch above takes just the first.
        if (c < '0' || c > '9' || (point && scale == MaxScale)) {
            valid = false;
            break;
        }
        const auto digit = static_cast<uint64_t>(c - '0');
        // Tested before multiplying, so the product cannot wrap. With a limit ending in 5807, a
        // magnitude ending in 580 accepts a next digit of 7 but not 8.
        if (magnitude > (limit - digit) / 10) {
            valid = false;
            break;
        }
        magnitude = magnitude * 10 + digit;
        ++digits;
        if (point) ++scale;
    }
    // "5." is refused because a point needs a decimal after it; ".5" passes.
    if (!valid || digits == 0 || (point && scale == 0)) {
        Log::Warning("Decimal: '" + std::string(text) + "' is not a decimal number");
        return std::nullopt;
    }
    // Unsigned subtraction from zero also yields the bit pattern of the most negative value, which
    // has no positive counterpart in 64 signed bits.
    const int64_t units = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return Decimal(units, scale);
}

std::string Decimal::ToString() const {
    std::string digits =
        std::to_string(units_ < 0 ? -static_cast<uint64_t>(units_) : static_cast<uint64_t>(units_));
    const auto width = static_cast<std::size_t>(scale_);
    // Leaves at least one digit before the point: -5 at scale 2 is padded to "005" and becomes
    // "-0.05".
    if (digits.size() <= width) digits.insert(0, width + 1 - digits.size(), '0');
    if (width > 0) digits.insert(digits.size() - width, 1, '.');
    return units_ < 0 ? "-" + digits : digits;
}

bool Decimal::operator==(const Decimal& other) const {
    const Decimal a = Normalised(units_, scale_);
    const Decimal b = Normalised(other.units_, other.scale_);
    return a.units_ == b.units_ && a.scale_ == b.scale_;
}

}  // namespace fern::platform
