/*
 * Builds a home scene out of the audio rig alone and checks that one player serves both its music
 * and its effects. The builder is registered under the home scene's name before the load, because
 * LoadScene finds it by that name. Later requests go through the static AudioHub calls and show up
 * on the sources of the player found in the scene.
 */
#include "content/audio_rig.h"

#include <gtest/gtest.h>

#include <string>

#include "content/sound_table.h"
#include "core/audio_hub.h"
#include "core/audio_player.h"
#include "core/keys.h"
#include "platform/audio/audio_clip.h"
#include "platform/objects/engine.h"
#include "platform/objects/scene_manager.h"
#include "tests/support/engine_fixture.h"

namespace fern::content {
namespace {

using core::AudioHub;
using core::AudioPlayer;
using core::Keys;
using core::SfxPitch;
using core::SfxVolume;

void BuildHomeWithSound() {
    AudioRig::Build();
}

class AudioRigTest : public test::EngineTest {
protected:
    static std::string Music(std::string_view name) {
        return std::string(Keys::musicPrefix) + std::string(name);
    }
};

TEST_F(AudioRigTest, HomeSceneRigPlaysTheHomeMusicAndEffectsThroughOnePooledPlayer) {
    platform::SceneRegistry::Register(std::string(Keys::homeSceneName), &BuildHomeWithSound);
    AudioHub::EnsureDefaults();
    // Set before the load, so the rig's music has to start at its own home volume times this 0.5.
    AudioHub::musicVolume = 0.5f;
    platform::SceneManager::LoadScene(Keys::homeSceneName);
    Step(0.125f);

    ASSERT_EQ(platform::FindObjectsOfType<AudioPlayer>().size(), 1u);
    AudioPlayer& player = *platform::FindObjectOfType<AudioPlayer>();
    ASSERT_EQ(player.sources.size(), 21u);
    EXPECT_TRUE(player.musicSource->isPlaying());
    EXPECT_EQ(player.musicSource->clip->name, Music(Keys::homeMusicClip));
    EXPECT_FLOAT_EQ(player.musicSource->volume, AudioRig::homeMusicVolume * 0.5f);
    EXPECT_EQ(player.victorySource->clip->name, Music(SoundTable::victoryMusic));
    EXPECT_FALSE(player.victorySource->isPlaying());

    AudioHub::PlaySfx("ButtonClick", SfxVolume{1.0f}, SfxPitch{1.0f}, false, 0.0f);
    ASSERT_TRUE(player.sources[0]->isPlaying());
    EXPECT_EQ(player.sources[0]->clip->name, "ButtonClick");
    // Two steps of 0.125 seconds outlast the click clip, so its source goes idle without any stop
    // call.
    RunSeconds(0.25f, 0.125f);
    EXPECT_FALSE(player.sources[0]->isPlaying());

    // The same music source swaps its clip and keeps playing; no scene was loaded, so the player
    // reference still holds.
    AudioHub::PlayMusic(SoundTable::teamViewMusic, 1.0f);
    EXPECT_EQ(player.musicSource->clip->name, Music(SoundTable::teamViewMusic));
    EXPECT_TRUE(player.musicSource->isPlaying());
}

}  // namespace
}  // namespace fern::content
