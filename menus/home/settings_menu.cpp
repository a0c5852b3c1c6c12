/*
 * Shows and hides the settings panel by scaling it between zero and one, and passes slider changes
 * on to AudioHub. Open and close requests arrive through EventHub or from the toggle key, and both
 * end in OnSettingsToggled. The object stays active while hidden, because Update and the event
 * subscription must keep working for it to open again. Start reads the volumes back from AudioHub,
 * so the sliders show the values in use.
 */
#include "menus/home/settings_menu.h"

#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/scene_loader.h"
#include "core/ui_utils.h"
#include "platform/base/application.h"
#include "platform/input/input.h"
#include "platform/objects/component.h"
#include "platform/objects/scene_manager.h"
#include "platform/tween/tweens.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::AudioHub;
using platform::Tweens;
using platform::Vector3;

namespace {

void SettingsShow(const std::vector<platform::Ref<platform::GameObject>>& objects, bool shown) {
    for (const auto& object : objects)
        if (object) object->SetActive(shown);
}

}  // namespace

void SettingsMenu::Start() {
    transform()->SetLocalScale(Vector3::zero());
    // For other languages neither list is touched, and the objects stay as the scene has them.
    if (platform::Application::systemLanguage() == platform::SystemLanguage::ChineseSimplified) {
        SettingsShow(chineseObjects, true);
        SettingsShow(englishObjects, false);
    }
    // The scene's name decides which button group shows; outside battle both keep their state from
    // the scene.
    if (platform::SceneManager::GetActiveSceneName() == core::Keys::battleSceneName) {
        if (battleButtons) battleButtons->SetActive(true);
        if (menuButtons) menuButtons->SetActive(false);
    }
    if (hiddenAtStart) hiddenAtStart->SetActive(false);
    SyncSliders();
}

void SettingsMenu::OnEnable() {
    core::EventHub::SettingsToggled.Add(this, &SettingsMenu::OnSettingsToggled);
}

void SettingsMenu::OnDisable() {
    core::EventHub::SettingsToggled.Remove(this, &SettingsMenu::OnSettingsToggled);
}

void SettingsMenu::Update() {
    if (!platform::Input::GetKeyDown(toggleKey)) return;
    // Calls the handler directly instead of raising the event, so other subscribers are not told
    // about the key.
    OnSettingsToggled(!IsOpen());
}

bool SettingsMenu::IsOpen() const {
    // An exact test, which relies on the opening tween finishing at precisely 1. A key press
    // during the 0.35 second pop therefore asks for opening again, not closing.
    return transform()->localScale().x == 1.0f;
}

void SettingsMenu::OnSettingsToggled(bool open) {
    if (open) {
        Tweens::To(transform(), openSeconds, "localScale", Vector3::one(),
                   {.ease = platform::EaseType::EaseOutBack});
    } else {
        // An opening tween still under way would go on writing the scale and bring the panel back,
        // so it is killed before the reset.
        Tweens::Kill(transform());
        transform()->SetLocalScale(Vector3::zero());
    }
    // The backdrop fades to 0.75 or 0 in its own routine, while on closing the panel itself
    // vanishes at once.
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), open ? backdropAlpha : 0.0f));
}

void SettingsMenu::Close() {
    // Goes through the hub, so this panel's own handler and any other subscriber hear of the
    // closing.
    core::EventHub::RaiseSettingsToggled(false);
    AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void SettingsMenu::OnMusicVolume(float volume) {
    AudioHub::SetMusicVolume(volume);
    // Kept in the hub as well, where SyncSliders finds it when the next panel starts.
    AudioHub::musicVolume = volume;
}

void SettingsMenu::OnEffectVolume(float volume) {
    // Stored before the preview test, so the volume counts even without a preview source. The
    // preview then plays at the new level for the player to judge.
    AudioHub::sfxVolume = volume;
    if (!preview) return;
    preview->volume = volume;
    preview->Play();
}

void SettingsMenu::OpenLinkA() {
    platform::Application::OpenURL(linkA);
}

void SettingsMenu::OpenLinkB() {
    platform::Application::OpenURL(linkB);
}

void SettingsMenu::OpenLinkC() {
    platform::Application::OpenURL(linkC);
}

void SettingsMenu::OpenStorePage() {
    platform::Application::OpenURL(storePageUrl);
}

void SettingsMenu::OnRestart() {
    core::SceneLoader::Load(core::Keys::battleSceneName);
    // Clears the range on the stage in use, which must not be null here.
    core::GameState::currentStage->coinRange = {0.0f, 0.0f};
}

void SettingsMenu::OnHome() {
    core::SceneLoader::Load(core::Keys::homeSceneName);
}

void SettingsMenu::Quit() {
    platform::Application::Quit();
}

// Setting a slider from code tells its listeners, as the engine's slider does, so the change handlers
// apply the synced values (and the effect preview sounds) when they differ from the scene's.
void SettingsMenu::SyncSliders() {
    // The change handlers write back the value they receive, so syncing does not alter the hub's
    // volumes as long as the slider accepts them unchanged.
    if (musicSlider) musicSlider->SetValue(AudioHub::musicVolume);
    if (effectSlider) effectSlider->SetValue(AudioHub::sfxVolume);
}

void SettingsMenu::RegisterMethods(platform::MethodTable& table) {
    // The volume handlers are registered with the buttons; OnSettingsToggled is not, as it is
    // reached through the event or the key.
    table.Method("Close", &SettingsMenu::Close);
    table.Method("OnMusicVolume", &SettingsMenu::OnMusicVolume);
    table.Method("OnEffectVolume", &SettingsMenu::OnEffectVolume);
    table.Method("OpenLinkA", &SettingsMenu::OpenLinkA);
    table.Method("OpenLinkB", &SettingsMenu::OpenLinkB);
    table.Method("OpenLinkC", &SettingsMenu::OpenLinkC);
    table.Method("OpenStorePage", &SettingsMenu::OpenStorePage);
    table.Method("OnRestart", &SettingsMenu::OnRestart);
    table.Method("OnHome", &SettingsMenu::OnHome);
    table.Method("Quit", &SettingsMenu::Quit);
}

}  // namespace fern::ui
