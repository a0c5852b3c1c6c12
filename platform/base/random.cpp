/*
 * Draws random numbers from one process-wide state, made of four generator words and an optional
 * script. The public draws ask NextScripted first and step the generator only when no scripted
 * value is left. InitState replaces just the words and Script just the script, while ResetRandom
 * restores both. The state has no lock, so draws must not run concurrently.
 */
#include "platform/base/random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>

#include "platform/base/statics.h"

namespace fern::platform {

namespace {

// Each word follows from the one before, modulo 2^32. The added 1 keeps seed 0 from filling the
// state with zeros, which xorshift could never leave: its second word is 1.
constexpr std::array<std::uint32_t, 4> SeededWords(std::uint32_t seed) {
    std::array<std::uint32_t, 4> words{seed};
    for (std::size_t i = 1; i < words.size(); ++i)
        words[i] = words[i - 1] * 1812433253u + 1u;
    return words;
}

struct GeneratorState {
    std::array<std::uint32_t, 4> words = SeededWords(Random::defaultSeed);
    std::vector<float> script;
    std::size_t scriptNext = 0;
};

GeneratorState& Generator() {
    static GeneratorState state;
    return state;
}

void ResetRandom() {
    Random::InitState(Random::defaultSeed);
    Random::ClearScript();
}

[[maybe_unused]] const bool randomReset = Statics::Register(&ResetRandom);

std::uint32_t Next() {
    // These names are references, so the assignments shift the stored words in place; t must be
    // taken before x is overwritten.
    auto& [x, y, z, w] = Generator().words;
    const std::uint32_t t = x ^ (x << 11);
    x = y;
    y = z;
    z = w;
    w = w ^ (w >> 19) ^ (t ^ (t >> 8));
    return w;
}

float NextUnit() {
    // The low 23 bits fit a float exactly, and their maximum, 8388607, divides to exactly 1.
    return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f;
}

std::optional<float> NextScripted() {
    auto& state = Generator();
    if (state.scriptNext >= state.script.size()) return std::nullopt;
    return state.script[state.scriptNext++];
}

// NaN falls to the low end.
float ClampScripted(float draw, float low, float high) {
    if (!(draw >= low)) return low;
    return std::min(draw, high);
}

template <std::size_t N>
std::array<float, N> ScriptedPointInUnitShape(float first) {
    std::array<float, N> point{};
    point[0] = ClampScripted(first, -1.0f, 1.0f);
    // Coordinates the script no longer covers become 0: a lone 0.6 gives the circle point (0.6,
    // 0).
    for (std::size_t i = 1; i < N; ++i)
        point[i] = ClampScripted(NextScripted().value_or(0.0f), -1.0f, 1.0f);
    float lengthSquared = 0.0f;
    for (const float coordinate : point)
        lengthSquared += coordinate * coordinate;
    // Points outside are pulled to the edge: (1, 1) becomes about (0.707, 0.707).
    if (lengthSquared > 1.0f) {
        const float length = std::sqrt(lengthSquared);
        for (float& coordinate : point)
            coordinate /= length;
    }
    return point;
}

// Rejection sampling from the enclosing cube keeps the points uniform.
template <std::size_t N>
std::array<float, N> DrawnPointInUnitShape() {
    // Rejected points also consume draws, so the generator steps per call vary.
    while (true) {
        std::array<float, N> point{};
        float lengthSquared = 0.0f;
        for (float& coordinate : point) {
            coordinate = NextUnit() * 2.0f - 1.0f;
            lengthSquared += coordinate * coordinate;
        }
        if (lengthSquared <= 1.0f) return point;
    }
}

template <std::size_t N>
std::array<float, N> PointInUnitShape() {
    if (const auto draw = NextScripted()) return ScriptedPointInUnitShape<N>(*draw);
    return DrawnPointInUnitShape<N>();
}

}  // namespace

void Random::InitState(std::uint32_t seed) {
    Generator().words = SeededWords(seed);
}

int Random::Range(int min, int max) {
    // Taken before the empty-range test, so such a call still uses up a scripted draw, though it
    // never steps the generator.
    const auto draw = NextScripted();
    if (max <= min) return min;
    if (draw) {
        const double lowest = static_cast<double>(min);
        // For Range(1, 7), a scripted 9.7 clamps to 6 and 2.9 truncates to 2.
        const double highest = static_cast<double>(max) - 1.0;
        // std::clamp would let NaN through, and converting it to int is undefined.
        if (std::isnan(*draw)) return min;
        return static_cast<int>(std::clamp(static_cast<double>(*draw), lowest, highest));
    }
    // Widened first because max - min can overflow int: the full int range spans 4294967295.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    const std::uint64_t offset = Next() % span;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(offset));
}

float Random::Range(float min, float max) {
    const float low = std::min(min, max);
    const float high = std::max(min, max);
    if (const auto draw = NextScripted()) return ClampScripted(*draw, low, high);
    // Weighting both ends (rather than min + (max - min) * t) lands exactly on max at t = 1 and cannot
    // overflow for far-apart ends.
    const float t = NextUnit();
    // Uses the ends as passed, so Range(5, 2) gives 5 at t = 0; the clamp then needs the sorted
    // ends.
    const float result = (1.0f - t) * min + t * max;
    return std::clamp(result, low, high);
}

float Random::value() {
    if (const auto draw = NextScripted()) return ClampScripted(*draw, 0.0f, 1.0f);
    return NextUnit();
}

RandomVec2 Random::insideUnitCircle() {
    const auto point = PointInUnitShape<2>();
    return {point[0], point[1]};
}

RandomVec3 Random::insideUnitSphere() {
    const auto point = PointInUnitShape<3>();
    return {point[0], point[1], point[2]};
}

void Random::Script(std::vector<float> draws) {
    // Unused draws from an earlier script are dropped.
    Generator().script = std::move(draws);
    Generator().scriptNext = 0;
}

void Random::ClearScript() {
    Script({});
}

}  // namespace fern::platform
