#pragma once

#include <cstdint>

namespace fern::platform {

// The engine clock. Scaled time stops at time scale 0; unscaled time always advances by the frame time.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static int frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);

    // Precise sums used by the scheduler, so long runs do not drift.
    static double timeExact();
    static double unscaledTimeExact();
};

// Engine-side control of the clock.
struct TimeControl {
    static void BeginFrame(float frameTime);
    static void SetFixedStep(bool inFixedStep, double fixedTime);
    static void SetFixedDeltaTime(float seconds);
    static void Reset();
};

}  // namespace fern::platform
