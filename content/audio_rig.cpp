/*
 * Makes the audio player's object with its four sources: a plain one beside the player itself and
 * three named children stored in the player's music fields. MusicSource gives the children their
 * common settings, and Build then changes what differs.
 */
#include "content/audio_rig.h"

#include <string>

#include "content/sound_table.h"
#include "core/keys.h"
#include "platform/audio/audio_clip.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"

namespace fern::content {

namespace {

// An empty clip name loads nothing and leaves the source without a clip, as the battle source is
// made; any other name gets the music prefix in front before it is loaded.
platform::AudioSource* MusicSource(const char* name, platform::GameObject* parent, std::string_view clip,
                                   float volume) {
    platform::GameObject* object = platform::GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    auto* source = object->AddComponent<platform::AudioSource>();
    source->loop = true;
    source->volume = volume;
    if (!clip.empty())
        source->clip = platform::Resources::Load<platform::AudioClip>(std::string(core::Keys::musicPrefix) +
                                                                      std::string(clip));
    return source;
}

}  // namespace

core::AudioPlayer* AudioRig::Build() {
    platform::GameObject* object = platform::GameObject::Create("AudioPlayer");
    object->AddComponent<platform::AudioSource>();
    auto* player = object->AddComponent<core::AudioPlayer>();
    player->musicSource = MusicSource("MusicSource", object, core::Keys::homeMusicClip, homeMusicVolume);
    player->battleMusicSource = MusicSource("BattleMusicSource", object, {}, battleMusicVolume);
    auto* victory = MusicSource("VictorySource", object, SoundTable::victoryMusic, 1.0f);
    // MusicSource turns looping on, so the victory source has to be set back here.
    victory->loop = false;
    player->victorySource = victory;
    return player;
}

}  // namespace fern::content
