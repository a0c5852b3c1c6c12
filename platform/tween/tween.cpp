/*
 * Drives the clock of a tween: Advance spends the given seconds on the delay, begins the tween
 * once, then walks through the loops while the virtual calls show each position. Callbacks run in
 * the midst of this and may kill the tween, so finished_ is tested again before going on.
 */
#include "platform/tween/tween.h"

#include <exception>
#include <utility>

#include "platform/base/log.h"

namespace fern::platform {

Tween::Tween(TweenParams params) : params_(std::move(params)) {
    delayLeft_ = params_.delay > 0.0f ? static_cast<double>(params_.delay) : 0.0;
    if (params_.loops == 0) params_.loops = 1;
}

Tween::~Tween() = default;

bool Tween::Fire(const std::function<void()>& callback) {
    if (!callback) return finished_;
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(std::string("Tween callback failed: ") + error.what());
    } catch (...) {
        Log::Error("Tween callback failed with an unknown error");
    }
    return finished_;
}

bool Tween::LoopIsForward() const {
    return params_.loopType == LoopType::Restart || completedLoops_ % 2 == 0;
}

void Tween::Complete() {
    // Set before the callback, so code in onComplete already finds the tween finished.
    finished_ = true;
    Fire(params_.onComplete);
}

void Tween::Advance(double seconds) {
    if (finished_ || paused_) return;
    if (TargetsGone()) {
        finished_ = true;
        return;
    }
    double left = seconds;
    if (delayLeft_ > 0.0) {
        delayLeft_ -= left;
        if (delayLeft_ > 0.0) return;
        // Time beyond the delay is played: 0.1 s of delay and a step of 0.25 s leave 0.15 s.
        left = -delayLeft_;
        delayLeft_ = 0.0;
    }
    if (!begun_) {
        begun_ = true;
        Begin();
        BeginLoop(true);
        if (Fire(params_.onStart)) return;
    }
    // Nothing to loop over: the end shows at once and each completion fires once.
    if (duration_ <= 0.0) {
        Seek(0.0, true);
        if (finished_ || Fire(params_.onStepComplete)) return;
        Complete();
        return;
    }
    position_ += left;
    // A long step may cross several loops. In a 1 s yoyo, a first step of 1.25 s shows the far
    // end, counts a loop, then shows 0.75 on the way back.
    while (position_ >= duration_) {
        const bool forward = LoopIsForward();
        Seek(forward ? duration_ : 0.0, forward);
        if (finished_) return;
        ++completedLoops_;
        if (Fire(params_.onStepComplete)) return;
        if (params_.loops >= 0 && completedLoops_ >= params_.loops) {
            Complete();
            return;
        }
        position_ -= duration_;
        BeginLoop(LoopIsForward());
        if (finished_) return;
    }
    const bool forward = LoopIsForward();
    Seek(forward ? position_ : duration_ - position_, forward);
    if (finished_) return;
    Fire(params_.onUpdate);
}

}  // namespace fern::platform
