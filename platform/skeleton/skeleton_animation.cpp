/*
 * Plays animations on top of the skeleton that the base class builds. StepAll gathers handles to
 * the engine's animation components, then steps those that are ready: Step advances the animation
 * state, raises UpdateLocal and finally recomputes the world transforms. A component is ready only
 * after Start has run. The name accessors work on track 0, and a rebuild resets the state before
 * setting the initial animation there.
 */
#include "platform/skeleton/skeleton_animation.h"

#include <exception>
#include <vector>

#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/objects/ref.h"
#include "platform/time/time.h"

namespace fern::platform {

namespace {

// Every constructor, the copy one included, must increment this because the destructor always
// decrements it; at zero StepAll skips the component search.
int liveAnimations = 0;

}  // namespace

void SkeletonAnimation::StepAll() {
    Engine* engine = Engine::Current();
    if (!engine || liveAnimations == 0) return;
    // Handles, because callbacks may create or destroy objects; ones made during the step wait a frame.
    // The buffer is kept from frame to frame; the step is never re-entered.
    static std::vector<Ref<SkeletonAnimation>> batch;
    batch.clear();
    for (SkeletonAnimation* animation : engine->ComponentsOfType<SkeletonAnimation>())
        batch.emplace_back(animation);
    const float deltaTime = Time::deltaTime();
    for (const Ref<SkeletonAnimation>& handle : batch) {
        SkeletonAnimation* animation = handle.get();
        // Tested right before the step, since a callback of an earlier animation in this batch may
        // have destroyed or disabled this one.
        if (!animation || !animation->readyToStep()) continue;
        // A std::exception ends only this component's step for the frame; the rest of the batch
        // still runs.
        try {
            animation->Step(deltaTime);
        } catch (const std::exception& error) {
            Log::Error("Skeleton animation on '" + animation->name() + "' failed: " + error.what());
        }
    }
}

SkeletonAnimation::SkeletonAnimation() {
    ++liveAnimations;
}

SkeletonAnimation::SkeletonAnimation(std::string dataName) : SkeletonRenderer(std::move(dataName)) {
    ++liveAnimations;
}

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : SkeletonRenderer(other),
      initialAnimationName(other.initialAnimationName),
      loop(other.loop),
      timeScale(other.timeScale) {
    ++liveAnimations;
}

SkeletonAnimation::~SkeletonAnimation() {
    --liveAnimations;
}

AnimationState& SkeletonAnimation::state() {
    EnsureBuilt();
    return state_;
}

// Reads state_ directly, so unlike state() it does not trigger the build.
std::string SkeletonAnimation::animationName() const {
    const TrackEntry* entry = state_.GetCurrent(0);
    return entry ? entry->animationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(std::string_view animationName) {
    AnimationState& animationState = state();
    const TrackEntry* entry = animationState.GetCurrent(0);
    if (entry && entry->animationName() == animationName) return;
    if (animationName.empty()) {
        animationState.ClearTrack(0);
        return;
    }
    animationState.SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::OnRebuilt() {
    state_.Reset(skeleton_.data());
    if (valid_ && !initialAnimationName.empty()) state_.SetAnimation(0, initialAnimationName, loop);
}

void SkeletonAnimation::Start() {
    stepping_ = true;
}

bool SkeletonAnimation::readyToStep() const {
    return stepping_ && isActiveAndEnabled() && !IsDestroyPending() && !gameObject()->IsDestroyPending();
}

void SkeletonAnimation::Step(float deltaTime) {
    if (!valid_) return;
    // With a timeScale of 0.5, a 0.02 s frame advances the state by 0.01 s.
    state_.Update(deltaTime * timeScale);
    UpdateLocal.Raise(*this);
    skeleton_.UpdateWorldTransform();
}

}  // namespace fern::platform
