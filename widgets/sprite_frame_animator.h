/*
 * Declares an animator driven by its settings (frames, direction, end mode, delay range) and by
 * running state that Stop and Restart reset. The fields are public, but the timing pair should be
 * changed through its setters, which keep both values in step.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/sprite/sprite.h"
#include "platform/sprite/sprite_renderer.h"

namespace fern::ui {

// A frame-by-frame sprite animation on its object's sprite renderer and canvas image, with four end modes,
// a random start delay and an optional sound.
class SpriteFrameAnimator : public platform::Behaviour {
public:
    enum class PlayState { Stopped = 0, Playing = 1, Paused = 2, Finished = 3 };
    // Plain enums, since endMode and direction are stored as int.
    enum EndMode : int { Once = 0, ThereAndBackOnce = 1, Loop = 2, ThereAndBackForever = 3 };
    enum Direction : int { Forward = 0, Backward = 1 };

    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    platform::Ref<platform::Image> image;
    float framesPerSecond = 10.0f;
    // The value Update reads; framesPerSecond is only its reciprocal.
    float frameDuration = 0.1f;
    PlayState state = PlayState::Stopped;
    // May be empty.
    std::function<void(PlayState)> stateChanged;
    int endMode = Once;
    int direction = Forward;
    bool playOnStart = false;
    bool useStartDelay = false;
    float minStartDelay = 0.0f;
    float maxStartDelay = 1.0f;
    // Drawn between the two limits at every Stop and Restart, but waited for only with
    // useStartDelay.
    float startDelay = 0.0f;
    // Matters for Once and ThereAndBackOnce; the other two modes never finish.
    bool repeatAtEnd = false;
    std::shared_ptr<const platform::AudioClip> clip;
    std::vector<std::shared_ptr<const platform::Sprite>> frames;
    int frameIndex = 0;
    // The way the frames run now; it differs from direction on the way back.
    int currentDirection = Forward;
    float frameTimer = 0.0f;
    float delayTimer = 0.0f;
    // Ends reached since the last Stop or Restart.
    int endCount = 0;
    bool rewindAfterDelay = false;
    bool delayDone = false;

    float FramesPerSecond() const { return framesPerSecond; }
    void SetFramesPerSecond(float fps);
    float FrameDuration() const { return frameDuration; }
    void SetFrameDuration(float seconds);
    PlayState State() const { return state; }

    void Start() override;
    void Update() override;
    void Play();
    void Pause();
    void Stop();
    void Rewind();

    static void RegisterMethods(platform::MethodTable& table);

private:
    void SetState(PlayState next);
    void ShowFirstFrame();
    void ApplyFrame();
    void NextFrame();
    void OnEnd();
    void Reverse();
    void Restart(bool rewind);
    // -1 for an empty list.
    int LastIndex() const { return static_cast<int>(frames.size()) - 1; }
};

}  // namespace fern::ui
