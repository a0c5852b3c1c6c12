#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fern::platform {

// A base-ten amount with a fixed number of decimal places, as money is reported to the store and the
// analytics service: 1.99 is 199 units at scale 2, exact where a binary real is not. The scale is kept, so
// 1.90 writes as "1.90"; equality compares values (1.9 == 1.90).
class Decimal {
public:
    static constexpr int MaxScale = 18;

    constexpr Decimal() = default;
    // A scale outside 0..MaxScale is logged and gives zero.
    Decimal(int64_t units, int scale);

    // Reads "12", "-0.5", "1.99": an optional sign, digits, an optional point and digits, so every text
    // ToString writes reads back. Units beyond 64 bits, more than MaxScale decimals or anything else give
    // no value and a log line.
    static std::optional<Decimal> Parse(std::string_view text);

    int64_t units() const { return units_; }
    int scale() const { return scale_; }
    // Invariant text with exactly `scale` decimals: "1.99", "-0.50", "3".
    std::string ToString() const;

    bool operator==(const Decimal& other) const;

private:
    int64_t units_ = 0;
    int scale_ = 0;
};

}  // namespace fern::platform
