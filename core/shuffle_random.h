#pragma once

#include <cstdint>

namespace fern::core {

// The private generator of the generic shuffles, apart from the engine's, so shuffling never moves the
// game's own draws. FromClock seeds it from the engine clock in milliseconds, as a generator made
// without a seed would be; two made in the same millisecond draw alike.
class ShuffleRandom {
public:
    explicit ShuffleRandom(uint32_t seed);
    static ShuffleRandom FromClock();

    // Uniform in [0, maxExclusive); 0 when maxExclusive is not positive.
    int Next(int maxExclusive);
    // Uniform in [0, 2^31 - 1].
    int NextNonNegative();
    // How many numbers have been drawn so far.
    int draws() const { return draws_; }

private:
    uint32_t NextBits();

    uint64_t state_;
    int draws_ = 0;
};

}  // namespace fern::core
