/*
 * Runs an action after a number of seconds or frames, or plays a sound after a delay, by means of
 * coroutines that resume once per frame. RunAfterSeconds and RunAfterFrames start their routine on
 * the host at once and return a handle that shares a flags object with it; the routine reads the
 * flags on each pass to pause or cancel. PlaySoundDelayed only creates its routine, which the
 * caller has to start, and has no such flags.
 */
#include "core/game_utils.h"

#include "platform/audio/audio_source.h"
#include "platform/objects/behaviour.h"
#include "platform/time/time.h"

namespace fern::core {

using platform::Routine;

GameUtils::CoroutineHost::CoroutineHost(platform::Behaviour* host, std::function<void()> action,
                                        float seconds)
    : host_(host) {
    if (!host) {
        platform::Log::Error("GameUtils: a delayed run needs a component to run on; the action is dropped");
        return;
    }
    // The routine gets its own share of the flags, so they outlive this handle if the caller
    // discards it.
    host->StartCoroutine(PausableWaitRoutine(seconds, std::move(action), flags_));
}

GameUtils::CoroutineHost::CoroutineHost(platform::Behaviour* host, int frames, std::function<void()> action)
    : host_(host) {
    if (!host) {
        platform::Log::Error("GameUtils: a delayed run needs a component to run on; the action is dropped");
        return;
    }
    host->StartCoroutine(FrameWaitRoutine(frames, std::move(action), flags_));
}

GameUtils::CoroutineHost GameUtils::RunAfterSeconds(platform::Behaviour* host, std::function<void()> action,
                                                    float seconds) {
    return CoroutineHost(host, std::move(action), seconds);
}

GameUtils::CoroutineHost GameUtils::RunAfterFrames(platform::Behaviour* host, int frames,
                                                   std::function<void()> action) {
    return CoroutineHost(host, frames, std::move(action));
}

// Paused frames do not count down. A cancel is honoured up to the moment the action would run, also when
// it comes in the last frame of the wait.
Routine GameUtils::PausableWaitRoutine(float seconds, std::function<void()> action,
                                       std::shared_ptr<CoroutineHost::Flags> flags) {
    // Time is taken off before each wait: 0.5 seconds at 0.25 per frame reaches zero on the second
    // pass, and the action runs on the third. Zero or less skips the loop and runs without
    // waiting.
    while (seconds > 0.0f) {
        if (flags->cancelled) co_return;
        if (!flags->paused) seconds -= platform::Time::deltaTime();
        co_await platform::WaitForNextFrame{};
    }
    if (flags->cancelled) co_return;
    // An empty std::function would throw when called, so it is skipped.
    if (action) action();
}

// Parameters are taken by value because the coroutine keeps them across its waits, when references
// could dangle.
Routine GameUtils::FrameWaitRoutine(int frames, std::function<void()> action,
                                    std::shared_ptr<CoroutineHost::Flags> flags) {
    while (frames > 0) {
        if (flags->cancelled) co_return;
        // A pause keeps the count, so the wait resumes where it stopped.
        if (!flags->paused) --frames;
        co_await platform::WaitForNextFrame{};
    }
    if (flags->cancelled) co_return;
    if (action) action();
}

Routine GameUtils::PlaySoundDelayed(platform::AudioSource* source,
                                    std::shared_ptr<const platform::AudioClip> clip, float delay) {
    return DelayedSoundRoutine(delay, platform::Ref<platform::AudioSource>(source), std::move(clip));
}

// The delay is first tested as given, so zero or less plays in the starting frame.
Routine GameUtils::DelayedSoundRoutine(float delay, platform::Ref<platform::AudioSource> source,
                                       std::shared_ptr<const platform::AudioClip> clip) {
    bool first = true;
    for (;;) {
        // The first pass skips the subtraction, because that frame's deltaTime covers time before
        // the delay began.
        if (!first) delay -= platform::Time::deltaTime();
        first = false;
        if (delay <= 0.0f) break;
        co_await platform::WaitForNextFrame{};
    }
    // Tested only after the wait, since the source may have gone in the meantime.
    if (!source) {
        platform::Log::Warning("GameUtils: the delayed sound has no audio source left to play on");
        co_return;
    }
    source->PlayOneShot(std::move(clip));
}

}  // namespace fern::core
