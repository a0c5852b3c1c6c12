/*
 * Steps through a list of sprites by elapsed time. Start finds the targets and rewinds; Play lets
 * Update run, which first waits out the optional start delay and then calls NextFrame whenever a
 * frame's time is up. At either end of the list OnEnd decides by the end mode whether to turn,
 * loop, restart or finish. A frame reaches the screen only through ApplyFrame.
 */
#include "widgets/sprite_frame_animator.h"

#include "platform/audio/audio_source.h"
#include "platform/base/random.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace fern::ui {

void SpriteFrameAnimator::SetFramesPerSecond(float fps) {
    frameDuration = 1.0f / fps;
    // Both fields are kept as reciprocals: 4 frames per second gives 0.25 s a frame.
    framesPerSecond = 1.0f / frameDuration;
}

void SpriteFrameAnimator::SetFrameDuration(float seconds) {
    frameDuration = seconds;
    framesPerSecond = 1.0f / seconds;
}

void SpriteFrameAnimator::SetState(PlayState next) {
    // The handler runs before the field is written: inside it State() still gives the old state,
    // and a state it sets itself is overwritten. Setting the same state again tells nobody.
    if (next != state && stateChanged) stateChanged(next);
    state = next;
}

void SpriteFrameAnimator::Start() {
    spriteRenderer = GetComponent<platform::SpriteRenderer>();
    image = GetComponent<platform::Image>();
    // Also cancels a Play called before Start.
    Rewind();
    if (playOnStart) Play();
}

void SpriteFrameAnimator::Rewind() {
    Stop();
    ShowFirstFrame();
}

void SpriteFrameAnimator::Stop() {
    SetState(PlayState::Stopped);
    currentDirection = direction;
    frameTimer = 0.0f;
    delayTimer = 0.0f;
    endCount = 0;
    // A new delay is drawn for the next run; the shown frame stays until ShowFirstFrame or a step
    // changes it.
    startDelay = platform::Random::Range(minStartDelay, maxStartDelay);
    rewindAfterDelay = false;
}

void SpriteFrameAnimator::Play() {
    // Frame and timers are left alone, so Play after Pause goes on where it stopped, though the
    // sound is started anew.
    SetState(PlayState::Playing);
    if (!clip) return;
    if (auto* source = GetComponent<platform::AudioSource>()) {
        source->clip = clip;
        source->Play();
    }
}

void SpriteFrameAnimator::Pause() {
    SetState(PlayState::Paused);
}

void SpriteFrameAnimator::ShowFirstFrame() {
    if (direction == Backward)
        frameIndex = LastIndex();
    else if (direction == Forward)
        frameIndex = 0;
    ApplyFrame();
}

void SpriteFrameAnimator::ApplyFrame() {
    // Index -1 is expected here, from an empty list or a one-frame list that has just turned; the
    // old picture then stays.
    if (frames.empty() || frameIndex < 0 || frameIndex > LastIndex()) return;
    const auto& sprite = frames[static_cast<std::size_t>(frameIndex)];
    if (spriteRenderer) spriteRenderer->SetSprite(sprite);
    if (image) image->SetSprite(sprite);
}

void SpriteFrameAnimator::Update() {
    if (state != PlayState::Playing) return;
    // With a delay of 0.5 s and updates of 0.2 s, three updates wait (0.2, 0.4, 0.6) and the
    // fourth goes on.
    if (useStartDelay && delayTimer < startDelay) {
        delayTimer += platform::Time::deltaTime();
        delayDone = false;
        return;
    }
    // Happens once per wait, as delayDone is set right after it.
    if (!delayDone && rewindAfterDelay) ShowFirstFrame();
    delayDone = true;
    if (frameTimer >= frameDuration) {
        NextFrame();
        // The surplus is kept: at 0.1 s a frame, a timer of 0.25 steps on this update and, with
        // 0.15 left, on the next. No frame is skipped after a slow update.
        frameTimer -= frameDuration;
    } else {
        frameTimer += platform::Time::deltaTime();
    }
}

// At or past the end rather than exactly on it, so an empty list ends at once instead of stepping past it.
void SpriteFrameAnimator::NextFrame() {
    if (currentDirection == Forward) {
        if (frameIndex >= LastIndex()) {
            OnEnd();
            return;
        }
        ++frameIndex;
    } else {
        if (frameIndex <= 0) {
            OnEnd();
            return;
        }
        --frameIndex;
    }
    ApplyFrame();
}

void SpriteFrameAnimator::OnEnd() {
    // Holds the ends reached before this one: 0 at the far end, 1 back at the start.
    const int before = endCount++;
    switch (endMode) {
        case ThereAndBackOnce:
            if (before < 1) {
                Reverse();
                return;
            }
            if (!repeatAtEnd) {
                SetState(PlayState::Finished);
                return;
            }
            currentDirection = direction;
            // No rewind is needed, as the way back ended on the starting frame.
            Restart(false);
            return;
        case Once:
            if (!repeatAtEnd) {
                SetState(PlayState::Finished);
                return;
            }
            currentDirection = direction;
            Restart(true);
            return;
        case Loop:
            frameIndex = direction == Backward ? LastIndex() : 0;
            ApplyFrame();
            return;
        case ThereAndBackForever:
            Reverse();
            return;
        // An unknown mode stays on its end frame, still playing.
        default:
            return;
    }
}

// The end frame is not shown twice: the turn steps straight to its neighbour.
void SpriteFrameAnimator::Reverse() {
    // With three frames the order is 0, 1, 2, 1, 0, 1. A single frame goes to -1 and returns to 0
    // at the next turn.
    if (currentDirection == Backward) {
        currentDirection = Forward;
        ++frameIndex;
    } else {
        currentDirection = Backward;
        --frameIndex;
    }
    ApplyFrame();
}

void SpriteFrameAnimator::Restart(bool rewind) {
    frameTimer = 0.0f;
    delayTimer = 0.0f;
    endCount = 0;
    startDelay = platform::Random::Range(minStartDelay, maxStartDelay);
    rewindAfterDelay = rewind;
    // Written directly: a restart is not a change anyone is told about.
    state = PlayState::Playing;
}

void SpriteFrameAnimator::RegisterMethods(platform::MethodTable& table) {
    table.Method("Play", &SpriteFrameAnimator::Play);
    table.Method("Pause", &SpriteFrameAnimator::Pause);
    table.Method("Stop", &SpriteFrameAnimator::Stop);
    table.Method("Rewind", &SpriteFrameAnimator::Rewind);
}

}  // namespace fern::ui
