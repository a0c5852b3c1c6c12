#pragma once

#include <cstdint>

namespace fern::core {

// The game's sums are 32-bit and wrap on overflow; computing them in 64 bits and narrowing keeps that
// without signed-overflow faults.
constexpr int WrapToInt32(std::int64_t value) {
    return static_cast<int>(value);
}

}  // namespace fern::core
