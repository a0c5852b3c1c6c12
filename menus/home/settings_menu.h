#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/slider.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// The settings and pause panel: volume sliders, link buttons, quit, and in the battle scene restart and
// home in place of the menu's buttons. The volumes live in the sound hub for the run, never stored.
class SettingsMenu : public platform::Behaviour {
public:
    static constexpr float openSeconds = 0.35f;
    static constexpr float backdropAlpha = 0.75f;
    static constexpr std::string_view toggleKey = "escape";
    static constexpr std::string_view linkA = "https://fernhollow.example.com/news";
    static constexpr std::string_view linkB = "https://fernhollow.example.com/community";
    static constexpr std::string_view linkC = "https://fernhollow.example.com/support";
    static constexpr std::string_view storePageUrl = "https://apps.apple.com/app/id0000000000";

    platform::Ref<platform::Graphic> backdrop;
    platform::Ref<platform::Slider> musicSlider;
    platform::Ref<platform::Slider> effectSlider;
    std::vector<platform::Ref<platform::GameObject>> englishObjects;
    std::vector<platform::Ref<platform::GameObject>> chineseObjects;
    platform::Ref<platform::GameObject> menuButtons;
    platform::Ref<platform::GameObject> battleButtons;
    platform::Ref<platform::GameObject> hiddenAtStart;
    platform::Ref<platform::AudioSource> preview;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnSettingsToggled(bool open);
    void Close();
    void OnMusicVolume(float volume);
    void OnEffectVolume(float volume);
    void OpenLinkA();
    void OpenLinkB();
    void OpenLinkC();
    void OpenStorePage();
    void OnRestart();
    void OnHome();
    void Quit();
    void SyncSliders();
    // While the opening pop runs the panel still counts as closed.
    bool IsOpen() const;

    static void RegisterMethods(platform::MethodTable& table);
};

}  // namespace fern::ui
