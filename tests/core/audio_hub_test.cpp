#include "core/audio_hub.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

class AudioHubTest : public test::EngineTest {};

template <class... Args>
constexpr bool kPlaySfxTakes = requires(Args... args) {
    AudioHub::PlaySfx(args...);
};

// The loop flag first, as some callers write it, or volume and pitch swapped or bare, must not compile.
static_assert(kPlaySfxTakes<std::string_view, SfxVolume, SfxPitch, bool, float>);
static_assert(!kPlaySfxTakes<std::string_view, bool, float, float, float>);
static_assert(!kPlaySfxTakes<std::string_view, bool, SfxVolume, SfxPitch, float>);
static_assert(!kPlaySfxTakes<std::string_view, SfxPitch, SfxVolume, bool, float>);
static_assert(!kPlaySfxTakes<std::string_view, float, float, bool, float>);

class HubListener : public platform::Behaviour {
public:
    std::vector<float> sfxVolumes;
    std::vector<float> musicVolumes;
    std::vector<std::string> music;

    void OnEnable() override {
        AudioHub::SfxRequested.Add(this, &HubListener::OnSfx);
        AudioHub::MusicVolumeChanged.Add(this, &HubListener::OnMusicVolume);
        AudioHub::MusicRequested.Add(this, &HubListener::OnMusic);
    }
    void OnDisable() override {
        AudioHub::SfxRequested.Remove(this, &HubListener::OnSfx);
        AudioHub::MusicVolumeChanged.Remove(this, &HubListener::OnMusicVolume);
        AudioHub::MusicRequested.Remove(this, &HubListener::OnMusic);
    }

private:
    void OnSfx(std::string_view, float volume, float, bool, float) { sfxVolumes.push_back(volume); }
    void OnMusicVolume(float volume) { musicVolumes.push_back(volume); }
    void OnMusic(std::string_view clip, float) { music.emplace_back(clip); }
};

TEST_F(AudioHubTest, DefaultsApplyOnceSoSettingsSurviveALaterCall) {
    EXPECT_FALSE(AudioHub::initialized);
    AudioHub::EnsureDefaults();
    EXPECT_TRUE(AudioHub::initialized);
    EXPECT_EQ(AudioHub::sfxVolume, 1.0f);
    EXPECT_EQ(AudioHub::musicVolume, 1.0f);
    AudioHub::sfxVolume = 0.3f;
    AudioHub::musicVolume = 0.6f;
    AudioHub::EnsureDefaults();
    EXPECT_EQ(AudioHub::sfxVolume, 0.3f);
    EXPECT_EQ(AudioHub::musicVolume, 0.6f);
}

TEST_F(AudioHubTest, RequestsWithoutAListenerChangeNothing) {
    AudioHub::EnsureDefaults();
    AudioHub::SetMusicVolume(0.2f);
    AudioHub::PlaySfx("Hit", SfxVolume{1.0f}, SfxPitch{1.0f}, false, 0.0f);
    AudioHub::PlayMusic("HomeScene", 1.0f);
    EXPECT_EQ(AudioHub::musicVolume, 1.0f);
}

TEST_F(AudioHubTest, EffectVolumeScalesTheRequestAndMusicVolumeIsStoredAfterTheRaise) {
    AudioHub::EnsureDefaults();
    auto* listener = MakeComponent<HubListener>("Listener");
    AudioHub::sfxVolume = 0.5f;
    AudioHub::PlaySfx("Hit", SfxVolume{0.8f}, SfxPitch{1.0f}, false, 0.0f);
    AudioHub::SetMusicVolume(0.6f);
    AudioHub::PlayMusic("Team", 1.0f);

    EXPECT_EQ(listener->sfxVolumes, std::vector<float>{0.4f});
    EXPECT_EQ(listener->musicVolumes, std::vector<float>{0.6f});
    EXPECT_EQ(AudioHub::musicVolume, 0.6f);
    EXPECT_EQ(listener->music, std::vector<std::string>{"Team"});
}

}  // namespace
}  // namespace fern::core
