/*
 * Each call locks the weak pointer while it runs, so the tween cannot be freed midway, and an
 * empty or expired handle answers false or does nothing.
 */
#include "platform/tween/tween_handle.h"

#include "platform/tween/tween.h"

namespace fern::platform {

bool TweenHandle::IsActive() const {
    const auto tween = tween_.lock();
    return tween && !tween->finished();
}

bool TweenHandle::IsTweening() const {
    const auto tween = tween_.lock();
    return tween && tween->IsTweening();
}

bool TweenHandle::IsPaused() const {
    const auto tween = tween_.lock();
    // Kill leaves the paused flag set, so finished is tested as well.
    return tween && !tween->finished() && tween->paused();
}

void TweenHandle::Kill() const {
    if (const auto tween = tween_.lock()) tween->Kill();
}

void TweenHandle::Pause() const {
    if (const auto tween = tween_.lock()) tween->SetPaused(true);
}

void TweenHandle::Play() const {
    if (const auto tween = tween_.lock()) tween->SetPaused(false);
}

}  // namespace fern::platform
