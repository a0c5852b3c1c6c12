/*
 * Steps a 64-bit state once per draw and mixes it into 32 bits, which the public draws then scale
 * to their ranges.
 */
#include "core/shuffle_random.h"

#include "platform/time/time.h"

namespace fern::core {

ShuffleRandom::ShuffleRandom(uint32_t seed) : state_(seed) {}

ShuffleRandom ShuffleRandom::FromClock() {
    const double milliseconds = platform::Time::unscaledTimeExact() * 1000.0;
    return ShuffleRandom(static_cast<uint32_t>(static_cast<uint64_t>(milliseconds)));
}

int ShuffleRandom::Next(int maxExclusive) {
    // Drawn before the range test, so an empty range still advances the state and the count.
    const uint32_t bits = NextBits();
    if (maxExclusive <= 0) return 0;
    // Scales by multiplying and shifting: bits 0x80000000 with maxExclusive 10 give 5.
    return static_cast<int>((static_cast<uint64_t>(bits) * static_cast<uint64_t>(maxExclusive)) >> 32);
}

int ShuffleRandom::NextNonNegative() {
    return static_cast<int>(NextBits() >> 1);
}

// SplitMix64: every seed, 0 included, gives a full-period stream.
uint32_t ShuffleRandom::NextBits() {
    ++draws_;
    state_ += 0x9E3779B97F4A7C15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

}  // namespace fern::core
