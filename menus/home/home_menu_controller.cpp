/*
 * Switches the home screen between its three tabs and between the hero panel and the team view. A
 * tab button goes straight to SelectTab, which updates containers, highlights, texts and layout
 * items in one pass. The two views are driven through EventHub instead: ShowHeroPanel raises
 * events, and the handlers subscribed in OnEnable change the objects, so other classes can open
 * the same views by raising them.
 */
#include "menus/home/home_menu_controller.h"

#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/tutorial_hub.h"
#include "menus/heroes/hero_info_panel.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/canvas/toggle.h"
#include "platform/canvas/toggle_group.h"
#include "platform/objects/component.h"
#include "widgets/texts.h"
#include "widgets/tween_label.h"

namespace fern::ui {

using core::AudioHub;
using core::EventHub;

void HomeMenuController::Awake() {
    heroInfoPanel = GetComponentInChildren<HeroInfoPanel>(true);
    tabLabel = GetComponentInChildren<TweenLabel>(true);
    // A camera assigned in the scene wins; the one on this object is the fallback.
    if (!overlayCamera) overlayCamera = GetComponent<platform::Camera>();
    if (heroPanel) heroPanel->SetActive(false);
    platform::Log::Info("Data folder: " + platform::Application::persistentDataPath());
}

void HomeMenuController::Start() {
    SetOverlay(false);
    // The first item's height serves as the resting height for the whole list, so the items are
    // expected to share it. At 40 the lowered height is 30; with no first item the defaults give 0
    // and -10.
    if (!layoutItems.empty() && layoutItems.front()) normalY = layoutItems.front()->localPosition().y;
    loweredY = normalY - lowerBy;
}

void HomeMenuController::OnEnable() {
    EventHub::HeroPanelToggled.Add(this, &HomeMenuController::OnHeroPanelToggled);
    EventHub::TeamViewToggled.Add(this, &HomeMenuController::OnTeamViewToggled);
}

void HomeMenuController::OnDisable() {
    // The hub's events outlive this component, so the handlers must come off again; OnEnable adds
    // them back.
    EventHub::HeroPanelToggled.Remove(this, &HomeMenuController::OnHeroPanelToggled);
    EventHub::TeamViewToggled.Remove(this, &HomeMenuController::OnTeamViewToggled);
}

void HomeMenuController::SelectTab1() {
    SelectTab(0);
}

void HomeMenuController::SelectTab2() {
    SelectTab(1);
}

void HomeMenuController::SelectTab3() {
    SelectTab(2);
}

// The index must be 0 to 2, because tabKeys is read without a check. Texts run in reverse: for tab
// 0 the entry at index 2 gets the selected colour, as 3 - 1 - 2 = 0.
void HomeMenuController::SelectTab(int tab) {
    const auto chosen = static_cast<std::size_t>(tab);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i]) continue;
        // The chosen tab moves to the front container and the others to the back one, which also
        // returns the previously chosen tab.
        platform::Transform* container = i == chosen ? frontContainer.get() : backContainer.get();
        if (container) tabs[i]->transform()->SetParent(container);
    }
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i]) continue;
        if (platform::Transform* highlight = tabs[i]->transform()->Find(highlightName))
            highlight->gameObject()->SetActive(i == chosen);
    }
    // The third tab is the home position: panel and label slide back for it.
    const bool homeTab = tab == 2;
    if (heroInfoPanel) {
        if (homeTab)
            heroInfoPanel->SlideBack();
        else
            heroInfoPanel->SlideAway();
    }
    AudioHub::PlaySfx(Texts::panelSound, core::SfxVolume(1.0f), core::SfxPitch(tabSoundPitch), false, 0.0f);
    // The texts are listed from the third tab to the first.
    for (std::size_t i = 0; i < tabTexts.size(); ++i)
        if (tabTexts[i])
            tabTexts[i]->SetColor(tabTexts.size() - 1 - i == chosen ? selectedColor : normalColor);
    if (tabLabel) {
        if (homeTab)
            tabLabel->SlideBack();
        else
            tabLabel->SlideIn();
    }
    LowerMatching(tabKeys[chosen]);
    if (tab == 0) EventHub::RaiseHomeLayoutDone();
    if (tab == 1) core::TutorialHub::RaiseHomeGuideStep();
}

// Writes a height to every non-null item, so those lowered for the previous tab rise again. The
// match is a case-sensitive substring test, and x and z are kept.
void HomeMenuController::LowerMatching(std::string_view key) {
    for (const auto& item : layoutItems) {
        if (!item) continue;
        platform::Vector3 local = item->localPosition();
        local.y = item->gameObject()->name().find(key) != std::string::npos ? loweredY : normalY;
        item->SetLocalPosition(local);
    }
}

// Raises the two events with opposite values, so one view closes as the other opens. The click is
// played on closing only.
void HomeMenuController::ShowHeroPanel(bool on) {
    EventHub::RaiseHeroPanelToggled(on);
    EventHub::RaiseTeamViewToggled(!on);
    if (!on) AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void HomeMenuController::CloseHeroPanel() {
    // Resets the switch without notifying its listeners, so that one wired to ShowHeroPanel does
    // not raise the same events a second time.
    if (heroScreenToggle) heroScreenToggle->SetIsOnWithoutNotify(false);
    ShowHeroPanel(false);
}

void HomeMenuController::OnHeroPanelToggled(bool shown) {
    if (heroPanel) heroPanel->SetActive(shown);
}

void HomeMenuController::OnTeamViewToggled(bool shown) {
    SetOverlay(shown);
}

void HomeMenuController::SetOverlay(bool on) {
    // Depth goes from -1 to 2 along with the overlay's active state, so camera and object have to
    // change together.
    if (overlayCamera) overlayCamera->depth = on ? overlayDepthOn : overlayDepthOff;
    if (overlay) overlay->SetActive(on);
}

void HomeMenuController::RegisterMethods(platform::MethodTable& table) {
    table.Method("SelectTab1", &HomeMenuController::SelectTab1);
    table.Method("SelectTab2", &HomeMenuController::SelectTab2);
    table.Method("SelectTab3", &HomeMenuController::SelectTab3);
    table.Method("ShowHeroPanel", &HomeMenuController::ShowHeroPanel);
    table.Method("CloseHeroPanel", &HomeMenuController::CloseHeroPanel);
}

}  // namespace fern::ui
