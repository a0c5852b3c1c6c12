#include "core/audio_player.h"

#include <gtest/gtest.h>

#include <string>

#include "core/audio_hub.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "platform/audio/audio_clip.h"
#include "platform/objects/resources.h"
#include "platform/objects/scene_manager.h"
#include "platform/time/time.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

using platform::AudioSource;

constexpr float kSceneMusicVolume = 0.8f;

// Holds the player built by the scene under test; the scene builder cannot return it.
platform::Ref<AudioPlayer> builtPlayer;

platform::AudioSource* Source(const char* name, platform::GameObject* parent, float volume) {
    platform::GameObject* object = platform::GameObject::Create(name);
    object->transform()->SetParent(parent->transform(), false);
    auto* source = object->AddComponent<AudioSource>();
    source->volume = volume;
    source->loop = true;
    return source;
}

void BuildSoundScene() {
    platform::GameObject* object = platform::GameObject::Create("Sound");
    auto* first = object->AddComponent<AudioSource>();
    first->maxDistance = 40.0f;
    auto* player = object->AddComponent<AudioPlayer>();
    auto* music = Source("Music", object, kSceneMusicVolume);
    music->clip =
        platform::Resources::Load<platform::AudioClip>(std::string(AudioPlayer::musicPrefix) + "HomeScene");
    player->musicSource = music;
    player->battleMusicSource = Source("BattleMusic", object, kSceneMusicVolume);
    auto* victory = Source("Victory", object, 1.0f);
    victory->clip =
        platform::Resources::Load<platform::AudioClip>(std::string(AudioPlayer::musicPrefix) + "Win");
    player->victorySource = victory;
    builtPlayer = player;
}

class AudioPlayerTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::AudioClip::Register("Hit", 1.0f);
        for (const char* music : {"HomeScene", "Win", "BattleTheme2", "Team"})
            platform::AudioClip::Register(std::string(AudioPlayer::musicPrefix) + music, 30.0f);
        for (std::string_view scene :
             {Keys::homeSceneName, Keys::battleSceneName, std::string_view("QuietScene")})
            platform::SceneRegistry::Register(std::string(scene), &BuildSoundScene);
    }
    void TearDown() override {
        builtPlayer.reset();
        EngineTest::TearDown();
    }

    AudioPlayer& Load(std::string_view scene) {
        platform::SceneManager::LoadScene(scene);
        Step();
        return *builtPlayer;
    }
    static int Playing(const AudioPlayer& player) {
        int playing = 0;
        for (const auto& source : player.sources)
            playing += source->isPlaying() ? 1 : 0;
        return playing;
    }
};

TEST_F(AudioPlayerTest, PoolHoldsTheFirstSourceAndTwentyPlainCopiesWithDistanceNeverLoweringVolume) {
    AudioPlayer& player = Load("QuietScene");
    ASSERT_EQ(player.sources.size(), 21u);
    EXPECT_EQ(player.sources[0].get(), player.GetComponent<AudioSource>());
    for (const auto& source : player.sources) {
        EXPECT_EQ(source->minDistance, 40.0f);
        EXPECT_EQ(source->maxDistance, 40.0f);
    }
    EXPECT_EQ(platform::FindObjectsOfType<AudioPlayer>().size(), 1u);
    for (std::size_t i = 1; i < player.sources.size(); ++i)
        EXPECT_EQ(player.sources[i]->gameObject()->components().size(), 2u);
    EXPECT_FALSE(player.musicSource->isPlaying());
    EXPECT_FALSE(player.battleMusicSource->isPlaying());
}

TEST_F(AudioPlayerTest, EffectPlaysAtTheHubScaledVolumeOnTheFirstIdleSource) {
    AudioPlayer& player = Load("QuietScene");
    AudioHub::sfxVolume = 0.5f;
    AudioHub::PlaySfx("Hit", SfxVolume{0.8f}, SfxPitch{1.5f}, false, 0.0f);
    AudioSource& first = *player.sources[0];
    EXPECT_TRUE(first.isPlaying());
    EXPECT_EQ(first.volume, 0.4f);
    EXPECT_EQ(first.pitch, 1.5f);
    EXPECT_EQ(first.clip->name, "Hit");

    AudioHub::PlaySfx("Hit", SfxVolume{1.0f}, SfxPitch{1.0f}, false, 0.0f);
    EXPECT_TRUE(player.sources[1]->isPlaying());
    RunSeconds(1.0f, 0.125f);
    EXPECT_EQ(Playing(player), 0);
}

TEST_F(AudioPlayerTest, TwentySecondEffectInOneFrameIsDropped) {
    AudioPlayer& player = Load("QuietScene");
    for (int i = 0; i < 21; ++i) {
        AudioHub::PlaySfx("Hit", SfxVolume{1.0f}, SfxPitch{1.0f}, false, 0.0f);
        EXPECT_EQ(Playing(player), i + 1);
        EXPECT_TRUE(player.sources[static_cast<std::size_t>(i)]->isPlaying());
    }
    player.sources[0]->volume = 0.9f;
    AudioHub::PlaySfx("Hit", SfxVolume{0.3f}, SfxPitch{1.0f}, false, 0.0f);
    EXPECT_EQ(Playing(player), 21);
    for (const auto& source : player.sources)
        EXPECT_NE(source->volume, 0.3f);
}

TEST_F(AudioPlayerTest, LoopingEffectStopsAfterItsDurationOfGameTime) {
    AudioPlayer& player = Load("QuietScene");
    platform::Time::SetTimeScale(0.01f);
    AudioHub::PlaySfx("Hit", SfxVolume{1.0f}, SfxPitch{1.0f}, true, 2.0f);
    AudioSource& looping = *player.sources[0];
    EXPECT_TRUE(looping.loop);
    RunFrames(796, 0.25f);
    EXPECT_TRUE(looping.isPlaying());
    RunFrames(8, 0.25f);
    EXPECT_FALSE(looping.isPlaying());
}

TEST_F(AudioPlayerTest, HomeMusicStartsAtTheSceneVolumeTimesMusicVolumeAndTheSliderReplacesIt) {
    AudioHub::EnsureDefaults();
    AudioHub::musicVolume = 0.5f;
    AudioPlayer& player = Load(Keys::homeSceneName);
    EXPECT_TRUE(player.musicSource->isPlaying());
    EXPECT_FLOAT_EQ(player.musicSource->volume, 0.4f);
    EXPECT_FALSE(player.battleMusicSource->isPlaying());

    AudioHub::SetMusicVolume(0.6f);
    EXPECT_EQ(player.musicSource->volume, 0.6f);
    EXPECT_EQ(AudioHub::musicVolume, 0.6f);

    AudioHub::PlayMusic("Team", 1.0f);
    EXPECT_EQ(player.musicSource->clip->name, std::string(AudioPlayer::musicPrefix) + "Team");
    EXPECT_TRUE(player.musicSource->isPlaying());
    EXPECT_EQ(player.musicSource->volume, 0.6f);
}

TEST_F(AudioPlayerTest, BattlePlaysTheStageMusicAndTheClearStepsSilenceItThenPlayTheVictory) {
    GameState::currentStage->music = StageMusic::BattleTheme2;
    AudioHub::EnsureDefaults();
    AudioHub::musicVolume = 0.5f;
    AudioPlayer& player = Load(Keys::battleSceneName);
    AudioSource& battle = *player.battleMusicSource;
    EXPECT_EQ(battle.clip->name, std::string(AudioPlayer::musicPrefix) + "BattleTheme2");
    EXPECT_TRUE(battle.isPlaying());
    EXPECT_FLOAT_EQ(battle.volume, 0.4f);
    EXPECT_FALSE(player.musicSource->isPlaying());

    GameEvents::RaiseStageClearStep(ClearStep::AllWavesCleared);
    EXPECT_EQ(battle.volume, 0.0f);
    EXPECT_TRUE(battle.isPlaying());
    EXPECT_FALSE(player.victorySource->isPlaying());

    GameEvents::RaiseStageClearStep(ClearStep::VictoryPose);
    EXPECT_TRUE(player.victorySource->isPlaying());
    EXPECT_FLOAT_EQ(player.victorySource->volume, 0.1f);

    AudioHub::SetMusicVolume(0.9f);
    EXPECT_FLOAT_EQ(player.victorySource->volume, 0.1f);
    EXPECT_EQ(battle.volume, 0.9f);
}

TEST_F(AudioPlayerTest, BattleWithNoStageChosenStaysSilentAndSaysSo) {
    GameState::currentStage.reset();
    AudioPlayer& player = Load(Keys::battleSceneName);
    EXPECT_FALSE(player.battleMusicSource->isPlaying());
    EXPECT_EQ(player.sources.size(), 21u);
    EXPECT_TRUE(log().Contains("no stage chosen"));
}

TEST_F(AudioPlayerTest, ALeftSceneTakesItsPlayerAndItsListenersWithIt) {
    Load("QuietScene");
    EXPECT_TRUE(AudioHub::SfxRequested.HasHandlers());
    // The loading scene has no sound of its own.
    platform::SceneManager::LoadScene(Keys::loadingSceneName);
    Step();
    EXPECT_FALSE(AudioHub::SfxRequested.HasHandlers());
    EXPECT_FALSE(AudioHub::MusicVolumeChanged.HasHandlers());
    AudioHub::SetMusicVolume(0.3f);
    EXPECT_EQ(AudioHub::musicVolume, 1.0f);
}

}  // namespace
}  // namespace fern::core
