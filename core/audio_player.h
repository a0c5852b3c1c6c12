#pragma once

#include <string_view>
#include <vector>

#include "core/clear_step.h"
#include "core/keys.h"
#include "platform/audio/audio_source.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/time/routine.h"

namespace fern::core {

// The scene's sound: plays every requested effect on the first idle source of its pool, starts the
// scene's music when it wakes (the home music in the home scene, the stage's music in battle) and answers
// the music requests and the victory steps. One per scene that has sound; it goes with its scene.
class AudioPlayer : public platform::Behaviour {
public:
    static constexpr int pooledCopies = 20;
    static constexpr float victoryVolumeFactor = 0.2f;
    static constexpr std::string_view musicPrefix = Keys::musicPrefix;

    // The effect pool: the source on this object (or below it), then its copies.
    std::vector<platform::Ref<platform::AudioSource>> sources;
    platform::Ref<platform::AudioSource> battleMusicSource;
    platform::Ref<platform::AudioSource> victorySource;
    // The home music, and every clip asked for through AudioHub::PlayMusic.
    platform::Ref<platform::AudioSource> musicSource;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPlaySfx(std::string_view clip, float volume, float pitch, bool loop, float duration);
    void OnPlayMusic(std::string_view clip, float value);
    void OnMusicVolume(float volume);
    void OnStageClearStep(ClearStep step);

    platform::Routine StopAfter(platform::AudioSource* source, float duration);
    // Stops a looping effect once its duration of game time has passed.
    platform::Routine StopAfterRoutine(platform::Ref<platform::AudioSource> source, float duration);

private:
    void BuildPool();
    void StartSceneMusic();
};

}  // namespace fern::core
