#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/objects/behaviour.h"

namespace fern::platform {

// Plays clips headless: nothing is heard, but playback keeps time. A sound plays from Play until its clip's
// length ÷ pitch has passed in unscaled (real) time, counted from the frame after Play, whatever the time
// scale; the audio kit advances playback once a frame, after the skeletons. A looping sound plays until
// stopped. A pitch of 0 or less holds the source's sounds. Without a clip Play plays
// nothing. A source on an inactive object or disabled cannot play (logged), and stops when it is disabled.
// A copy (Instantiate) takes the settings, not the playback.
class AudioSource : public Behaviour {
public:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1.0f;
        double position = 0.0;
        int startFrame = 0;
    };

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    // Plays the clip whenever the source is enabled.
    bool playOnAwake = false;

    // Plays the clip from its start, replacing what the clip played before; one-shots go on.
    void Play();
    // Plays a clip once beside whatever plays, leaving `clip` alone; it ends at its length ÷ pitch.
    void PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale = 1.0f);
    // Stops the clip and every one-shot.
    void Stop();

    bool isPlaying() const { return playing_ || !oneShots_.empty(); }
    // Playback position in the clip, in seconds of the clip; 0 when it does not play.
    float time() const { return playing_ ? static_cast<float>(position_) : 0.0f; }
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

    void OnEnable() override;
    void OnDisable() override;

    // One frame of playback: the audio kit calls it with the unscaled frame time.
    void Advance(float deltaTime);
    // The audio kit's frame step: every source with something playing, in the order they started.
    static void StepAll();

private:
    bool CanPlay() const;
    void Listen();

    bool playing_ = false;
    double position_ = 0.0;
    int playFrame_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace fern::platform
