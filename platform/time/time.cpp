/*
 * Holds the one clock the engine advances and the rest of the program reads. BeginFrame adds each
 * frame's length to a scaled and an unscaled running sum, and SetFixedStep switches deltaTime and
 * time to the fixed-step values until it is called with false. The sums are doubles, narrowed to
 * float only when read.
 */
#include "platform/time/time.h"

#include <string>

#include "platform/base/log.h"
#include "platform/base/statics.h"

namespace fern::platform {

namespace {

struct Clock {
    float frameTime = 0.0f;
    float timeScale = 1.0f;
    float scaledDelta = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    int frameCount = 0;
    float fixedDelta = 0.02f;
    bool inFixedStep = false;
    double fixedTime = 0.0;
};

// A function-local static is built on first use, so static initialisers elsewhere may reach the
// clock in any order.
Clock& TheClock() {
    static Clock clock;
    return clock;
}

const bool timeReset = Statics::Register(&TimeControl::Reset);

}  // namespace

float Time::deltaTime() {
    const Clock& c = TheClock();
    return c.inFixedStep ? c.fixedDelta : c.scaledDelta;
}
float Time::unscaledDeltaTime() {
    return TheClock().frameTime;
}
float Time::time() {
    const Clock& c = TheClock();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::unscaledTime() {
    return static_cast<float>(TheClock().unscaledTime);
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(TheClock().unscaledTime);
}
float Time::fixedDeltaTime() {
    return TheClock().fixedDelta;
}
int Time::frameCount() {
    return TheClock().frameCount;
}
float Time::timeScale() {
    return TheClock().timeScale;
}
void Time::SetTimeScale(float scale) {
    TheClock().timeScale = scale < 0.0f ? 0.0f : scale;
}
// Ignores the fixed step, unlike time(): it gives the frame clock's sum even while inFixedStep is
// set.
double Time::timeExact() {
    return TheClock().time;
}
double Time::unscaledTimeExact() {
    return TheClock().unscaledTime;
}

void TimeControl::BeginFrame(float frameTime) {
    Clock& c = TheClock();
    c.frameTime = frameTime;
    // The scale is read here, so a SetTimeScale made mid-frame counts from the next BeginFrame. A
    // frame of 0.02 at scale 0.5 adds 0.01 to time and 0.02 to unscaledTime.
    c.scaledDelta = frameTime * c.timeScale;
    c.time += static_cast<double>(c.scaledDelta);
    c.unscaledTime += static_cast<double>(frameTime);
    ++c.frameCount;
}

void TimeControl::SetFixedStep(bool inFixedStep, double fixedTime) {
    TheClock().inFixedStep = inFixedStep;
    TheClock().fixedTime = fixedTime;
}

// The negated comparison also refuses NaN, and a refused value leaves the old step in force.
void TimeControl::SetFixedDeltaTime(float seconds) {
    // A step of zero or less would never catch up with game time.
    if (!(seconds > 0.0f)) {
        Log::Warning("Fixed time step must be above zero; keeping " + std::to_string(TheClock().fixedDelta));
        return;
    }
    TheClock().fixedDelta = seconds;
}

void TimeControl::Reset() {
    TheClock() = Clock{};
}

}  // namespace fern::platform
