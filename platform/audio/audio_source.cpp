/*
 * Keeps time for clips and one-shots without producing sound. Play and PlayOneShot put the source
 * on a shared list, StepAll advances that list once per call, and sources with nothing left to
 * play are then dropped. The list holds raw pointers, so the destructor has to take the source off
 * it.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/base/log.h"
#include "platform/objects/engine.h"
#include "platform/objects/game_object.h"
#include "platform/time/time.h"

namespace fern::platform {

namespace {

// Sources with something playing, in the order they started.
std::vector<AudioSource*>& Sounding() {
    static std::vector<AudioSource*> sources;
    return sources;
}

}  // namespace

void AudioSource::StepAll() {
    auto& sources = Sounding();
    if (sources.empty()) return;
    // Real time, as on the device: slow motion and a paused game do not hold a sound.
    const float deltaTime = Time::unscaledDeltaTime();
    for (AudioSource* source : sources)
        source->Advance(deltaTime);
    // Removal waits until the loop is over, so the list does not shrink while it is being walked.
    std::erase_if(sources, [](const AudioSource* source) { return !source->isPlaying(); });
}

// The playback fields are left at their defaults and the copy is not listed, so it is silent until
// it is played itself.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      playOnAwake(other.playOnAwake) {}

AudioSource::~AudioSource() {
    std::erase(Sounding(), this);
}

bool AudioSource::CanPlay() const {
    if (enabled() && gameObject() && gameObject()->activeInHierarchy()) return true;
    Log::Warning("AudioSource on '" + name() + "' is disabled or inactive and cannot play");
    return false;
}

void AudioSource::Listen() {
    auto& sources = Sounding();
    // A second entry would advance the source twice per step and double its speed.
    if (std::find(sources.begin(), sources.end(), this) == sources.end()) sources.push_back(this);
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    // Playing without a clip also ends the previous playback, while one-shots continue.
    playing_ = clip != nullptr;
    position_ = 0.0;
    playFrame_ = Time::frameCount();
    if (playing_) Listen();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShotClip, float volumeScale) {
    if (!CanPlay() || !oneShotClip) return;
    oneShots_.push_back(OneShot{std::move(oneShotClip), volumeScale, 0.0, Time::frameCount()});
    Listen();
}

void AudioSource::Stop() {
    // The source stays listed until the next StepAll; if it is played again before then, Listen
    // finds it and it keeps its place.
    playing_ = false;
    position_ = 0.0;
    oneShots_.clear();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(float deltaTime) {
    const int frame = Time::frameCount();
    // At pitch 2, a frame of 0.1 s moves 0.2 s through the clip; at pitch 0 or less the step is 0
    // and the sound stays where it is.
    const double step = pitch > 0.0f ? static_cast<double>(deltaTime) * static_cast<double>(pitch) : 0.0;
    // The frame in which Play was called does not count, even if StepAll runs later in that frame.
    if (playing_ && frame > playFrame_) {
        position_ += step;
        const double length = clip ? static_cast<double>(clip->length) : 0.0;
        if (!clip || (!loop && position_ >= length)) {
            playing_ = false;
            position_ = 0.0;
        } else if (position_ >= length) {
            // The overshoot is carried into the next round: position 2.5 in a clip of 2 s becomes
            // 0.5. A length of 0 is kept away from fmod, which would give NaN.
            position_ = length > 0.0 ? std::fmod(position_, length) : 0.0;
        }
    }
    for (OneShot& shot : oneShots_)
        if (frame > shot.startFrame) shot.position += step;
    std::erase_if(oneShots_, [frame](const OneShot& shot) {
        // The frame test lets even a one-shot of length 0 last until a later frame.
        return frame > shot.startFrame && shot.position >= static_cast<double>(shot.clip->length);
    });
}

}  // namespace fern::platform
