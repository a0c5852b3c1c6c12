#include "platform/text/decimal.h"

#include <cstdlib>

#include "platform/base/log.h"

namespace fern::platform {

namespace {

// Without trailing zero decimals, so equal values have equal forms.
Decimal Normalised(int64_t units, int scale) {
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
    int64_t units = 0;
    // Leading zeros add nothing to the value, so only the digits after them count against the limit: the
    // "0.…" that ToString writes for 18 decimals must read back.
    int significant = 0;
    bool anyDigit = false;
    int scale = 0;
    bool point = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9' || significant == MaxScale) {
            anyDigit = false;
            break;
        }
        units = units * 10 + (c - '0');
        anyDigit = true;
        if (units != 0) ++significant;
        if (point) ++scale;
    }
    if (!anyDigit || (point && scale == 0)) {
        Log::Warning("Decimal: '" + std::string(text) + "' is not a decimal number");
        return std::nullopt;
    }
    return Decimal(negative ? -units : units, scale);
}

std::string Decimal::ToString() const {
    std::string digits =
        std::to_string(units_ < 0 ? -static_cast<uint64_t>(units_) : static_cast<uint64_t>(units_));
    const auto width = static_cast<std::size_t>(scale_);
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
