#pragma once

#include <cstdint>
#include <vector>

namespace fern::platform {

struct RandomVec2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct RandomVec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The engine's one generator: Marsaglia's xorshift128, so a seed gives the same draws on every platform.
// Before InitState it runs from defaultSeed, as a fresh process does.
struct Random {
    static constexpr std::uint32_t defaultSeed = 0x12345678u;

    static void InitState(std::uint32_t seed);

    // min inclusive, max exclusive; min when max <= min.
    static int Range(int min, int max);
    // Both ends can come up; min may be greater than max.
    static float Range(float min, float max);
    // In [0, 1], both ends included.
    static float value();
    static RandomVec2 insideUnitCircle();
    static RandomVec3 insideUnitSphere();

    // For tests that need an exact roll: while scripted draws remain, each call takes the next one as its
    // result instead of drawing. An int range truncates it, and every form clamps it into its range
    // (circle and sphere take one draw per coordinate and pull the point into the unit shape). Scripted
    // draws leave the generator where it was.
    static void Script(std::vector<float> draws);
    static void ClearScript();
};

}  // namespace fern::platform
