#pragma once

#include <string>
#include <string_view>

#include "platform/base/signal.h"
#include "platform/skeleton/animation_state.h"
#include "platform/skeleton/skeleton_renderer.h"

namespace fern::platform {

// A skeleton renderer that plays animations. The skeleton kit steps every started, active and enabled one
// once a frame, after the tweens (see Engine::Step), by the scaled frame time × timeScale, in scene order;
// the animation state's callbacks fire inside that step. A time scale of 0 freezes it: nothing advances
// and nothing fires.
class SkeletonAnimation : public SkeletonRenderer {
public:
    SkeletonAnimation();
    explicit SkeletonAnimation(std::string dataName);
    SkeletonAnimation(const SkeletonAnimation& other);
    ~SkeletonAnimation() override;

    // Set on track 0 with `loop` whenever the skeleton is built.
    std::string initialAnimationName;
    bool loop = false;
    float timeScale = 1.0f;

    // After the animation state's step, before the world transforms: helpers that pose bones themselves
    // (a bone leaning after a target) apply their changes here, so they show in the same frame.
    Signal<SkeletonAnimation&> UpdateLocal;

    AnimationState& state();
    // The animation on track 0, empty when none plays.
    std::string animationName() const;
    // Plays the animation on track 0 with `loop`; the one already playing is left alone; empty clears it.
    void SetAnimationName(std::string_view animationName);

    // One frame of animation: the kit calls it with the scaled frame time.
    void Step(float deltaTime);
    bool readyToStep() const;
    // The skeleton kit's frame step: every animation that is ready, in scene order.
    static void StepAll();

    void Start() override;

protected:
    void OnRebuilt() override;

private:
    AnimationState state_;
    bool stepping_ = false;
};

}  // namespace fern::platform
