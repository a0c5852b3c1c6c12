#pragma once

#include <memory>
#include <utility>

namespace fern::platform {

class Tween;

// A weak handle to a tween or sequence of the kit. Once the tween completes or is killed the handle is
// inactive and every call on it does nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    // Made, and not yet completed or killed (paused counts as active).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Active and not paused; true during the delay.
    bool IsTweening() const;
    bool IsPaused() const;

    // Ends it where it stands; no completion fires.
    void Kill() const;
    void Pause() const;
    void Play() const;

private:
    friend struct Tweens;
    explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

    std::weak_ptr<Tween> tween_;
};

}  // namespace fern::platform
