#pragma once

#include <functional>
#include <string>

#include "platform/objects/object.h"
#include "platform/tween/animation_curve.h"
#include "platform/tween/ease.h"

namespace fern::platform {

enum class LoopType {
    // Each loop plays from the start again.
    Restart,
    // Loops alternate forwards and backwards: two loops go there and back.
    Yoyo,
};

// Options of a tween or a sequence, meant for designated initialisers:
// `{.ease = EaseType::EaseOutBack, .delay = 0.5f, .onComplete = ...}`. Every member has an initialiser so
// that leaving some out raises no missing-initialiser warning.
struct TweenParams {
    EaseType ease = kDefaultEase;
    // Elastic amplitude or Back overshoot, in units of the whole change (see EaseShape), and the Elastic
    // period in seconds, as Penner's equations take it. Zero keeps the defaults.
    float amplitude = 0.0f;
    float period = 0.0f;
    // Used with EaseType::AnimationCurve.
    AnimationCurve curve{};
    // Seconds of scaled time before the tween begins. A tween reads its start value when it begins.
    float delay = 0.0f;
    // Number of plays; -1 (or any negative) loops for ever; 0 plays once.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    // To: the end value is the value at creation plus the given one. From and Shake: likewise the start.
    bool relative = false;
    // Kill, Pause, Play and IsTweening by id reach every tween and sequence that carries it.
    std::string id{};
    std::function<void()> onStart{};
    std::function<void()> onUpdate{};
    // After every loop, the last one included.
    std::function<void()> onStepComplete{};
    std::function<void()> onComplete{};
};

// What a running tween or sequence shares: delay, loops, pause, kill and the callbacks, driven by scaled
// time from the kit's frame step. Owned by the kit; reached through TweenHandle.
class Tween {
public:
    explicit Tween(TweenParams params);
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween();

    // Advances by scaled seconds and applies the result; fires the callbacks as their moments pass.
    void Advance(double seconds);
    // Ends the tween where it stands, firing nothing.
    void Kill() { finished_ = true; }
    void SetPaused(bool paused) { paused_ = paused; }

    bool finished() const { return finished_; }
    bool paused() const { return paused_; }
    bool IsTweening() const { return !finished_ && !paused_; }
    const std::string& id() const { return params_.id; }
    double duration() const { return duration_; }

    // True when the tween acts on the object with this id.
    virtual bool Involves(ObjectId target) const = 0;

protected:
    void SetDuration(double seconds) { duration_ = seconds; }
    const TweenParams& params() const { return params_; }
    // Calls a callback; returns true when the tween was killed meanwhile. A fault in the callback is
    // logged and ends only that call.
    bool Fire(const std::function<void()>& callback);

private:
    // True when every object the tween acts on is gone: it then ends without a callback.
    virtual bool TargetsGone() const = 0;
    // The tween begins, after its delay.
    virtual void Begin() = 0;
    // Shows the tween at a position of the current loop, 0..duration along the loop's direction.
    virtual void Seek(double position, bool forward) = 0;
    // A new loop starts in the given direction.
    virtual void BeginLoop(bool forward) = 0;

    void Complete();
    bool LoopIsForward() const;

    TweenParams params_;
    double duration_ = 0.0;
    double delayLeft_ = 0.0;
    double position_ = 0.0;
    int completedLoops_ = 0;
    bool begun_ = false;
    bool paused_ = false;
    bool finished_ = false;
};

}  // namespace fern::platform
