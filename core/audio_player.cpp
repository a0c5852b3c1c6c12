#include "core/audio_player.h"

#include <memory>
#include <string>

#include "core/audio_hub.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/stage_music.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/objects/scene_manager.h"

namespace fern::core {

using platform::AudioClip;
using platform::AudioSource;
using platform::Resources;

namespace {

std::shared_ptr<const AudioClip> LoadMusic(std::string_view name) {
    return Resources::Load<AudioClip>(std::string(AudioPlayer::musicPrefix) + std::string(name));
}

}  // namespace

void AudioPlayer::Awake() {
    AudioHub::EnsureDefaults();
    BuildPool();
    StartSceneMusic();
}

// The copies are plain objects that carry only an audio source with the first one's settings. Copying the
// first source's own object would also copy whatever else sits there, this player included when the
// source is on the player's object, and every copied player would build a pool of its own in turn.
void AudioPlayer::BuildPool() {
    AudioSource* first = GetComponentInChildren<AudioSource>();
    if (!first) {
        platform::Log::Warning("AudioPlayer on '" + name() +
                               "': no audio source to build the effect pool from");
        return;
    }
    sources.emplace_back(first);
    for (int i = 0; i < pooledCopies; ++i) {
        platform::GameObject* copy = platform::GameObject::Create(first->name());
        copy->transform()->SetPosition(first->transform()->position());
        copy->transform()->SetParent(transform(), true);
        sources.emplace_back(copy->AddComponent<AudioSource>(*first));
    }
    for (const platform::Ref<AudioSource>& source : sources)
        source->minDistance = source->maxDistance;
}

void AudioPlayer::StartSceneMusic() {
    const std::string scene = platform::SceneManager::GetActiveSceneName();
    if (scene == Keys::homeSceneName) {
        if (!musicSource) {
            platform::Log::Warning("AudioPlayer: no music source for the home music");
            return;
        }
        musicSource->volume = musicSource->volume * AudioHub::musicVolume;
        musicSource->Play();
    } else if (scene == Keys::battleSceneName) {
        if (!battleMusicSource) {
            platform::Log::Warning("AudioPlayer: no battle music source");
            return;
        }
        if (!GameState::currentStage) {
            platform::Log::Warning("AudioPlayer: no stage chosen, so no battle music");
            return;
        }
        battleMusicSource->clip = LoadMusic(platform::EnumName(GameState::currentStage->music));
        battleMusicSource->volume = battleMusicSource->volume * AudioHub::musicVolume;
        battleMusicSource->Play();
    }
}

void AudioPlayer::OnEnable() {
    AudioHub::SfxRequested.Add(this, &AudioPlayer::OnPlaySfx);
    GameEvents::StageClearStep.Add(this, &AudioPlayer::OnStageClearStep);
    AudioHub::MusicVolumeChanged.Add(this, &AudioPlayer::OnMusicVolume);
    AudioHub::MusicRequested.Add(this, &AudioPlayer::OnPlayMusic);
}

void AudioPlayer::OnDisable() {
    AudioHub::SfxRequested.Remove(this, &AudioPlayer::OnPlaySfx);
    GameEvents::StageClearStep.Remove(this, &AudioPlayer::OnStageClearStep);
    AudioHub::MusicVolumeChanged.Remove(this, &AudioPlayer::OnMusicVolume);
    AudioHub::MusicRequested.Remove(this, &AudioPlayer::OnPlayMusic);
}

// Every source busy: the effect is dropped, silently.
void AudioPlayer::OnPlaySfx(std::string_view clip, float volume, float pitch, bool loop, float duration) {
    const std::shared_ptr<const AudioClip> loaded = Resources::Load<AudioClip>(clip);
    for (const platform::Ref<AudioSource>& ref : sources) {
        AudioSource* source = ref.get();
        if (!source || source->isPlaying()) continue;
        source->clip = loaded;
        source->volume = volume;
        source->pitch = pitch;
        source->loop = loop;
        if (loop) StartCoroutine(StopAfter(source, duration));
        source->Play();
        return;
    }
}

void AudioPlayer::OnPlayMusic(std::string_view clip, float) {
    if (!musicSource) {
        platform::Log::Warning("AudioPlayer: no music source to play " + std::string(clip) + " on");
        return;
    }
    musicSource->clip = LoadMusic(clip);
    musicSource->Play();
}

// The new volume replaces the scene-set one that Awake scaled; the victory music keeps its own.
void AudioPlayer::OnMusicVolume(float volume) {
    if (musicSource) musicSource->volume = volume;
    if (battleMusicSource) battleMusicSource->volume = volume;
}

void AudioPlayer::OnStageClearStep(ClearStep step) {
    if (step == ClearStep::AllWavesCleared) {
        // Silenced rather than stopped: the battle music keeps playing.
        if (battleMusicSource) battleMusicSource->volume = 0.0f;
    } else if (step == ClearStep::VictoryPose) {
        if (!victorySource) {
            platform::Log::Warning("AudioPlayer: no victory music source");
            return;
        }
        victorySource->volume = AudioHub::musicVolume * victoryVolumeFactor;
        victorySource->Play();
    }
}

platform::Routine AudioPlayer::StopAfter(AudioSource* source, float duration) {
    return StopAfterRoutine(platform::Ref<AudioSource>(source), duration);
}

platform::Routine AudioPlayer::StopAfterRoutine(platform::Ref<AudioSource> source, float duration) {
    co_await platform::WaitForSeconds(duration);
    if (source) source->Stop();
}

}  // namespace fern::core
