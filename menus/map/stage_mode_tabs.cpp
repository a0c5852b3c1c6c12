/*
 * Runs the level chooser around one event, StageModeChanged: true opens the panel with fresh locks
 * and team level, false closes it and makes the map refresh. Choosing a tab writes the tier into
 * GameState::currentStage and then raises false, so the panel closes through the same handler that
 * serves CloseChooser. GameState::currentStage must be set before Start and before a choice.
 */
#include "menus/map/stage_mode_tabs.h"

#include <string>

#include "core/audio_hub.h"
#include "core/event_hub.h"
#include "core/game_flags.h"
#include "core/game_state.h"
#include "core/team_level.h"
#include "core/ui_utils.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "widgets/texts.h"

namespace fern::ui {

namespace {

constexpr float kTabVolume = 0.75f;
constexpr float kTabPitch = 2.0f;

}  // namespace

void StageModeTabs::Start() {
    if (platform::GameObject* object = platform::GameObject::Find(indicatorName))
        indicator = object->GetComponent<platform::Image>();
    ShowLevel(core::GameState::currentStage->level);
}

void StageModeTabs::OnEnable() {
    core::EventHub::StageModeChanged.Add(this, &StageModeTabs::OnStageModeChanged);
}

void StageModeTabs::OnDisable() {
    core::EventHub::StageModeChanged.Remove(this, &StageModeTabs::OnStageModeChanged);
}

void StageModeTabs::OnStageModeChanged(bool shown) {
    if (fade) StartCoroutine(core::UiUtils::FadeRoutine(fade.get(), shown ? fadeAlpha : 0.0f));
    if (!shown) {
        if (panel) panel->SetActive(false);
        return;
    }
    if (teamLevelText) teamLevelText->SetText(std::to_string(core::TeamLevel::level));
    if (!noLock) LockTabs();
    // Runs after LockTabs because the mirrors copy the locks' active flags; with noLock they copy
    // whatever state the locks already have.
    for (std::size_t i = 0; i < mirrors.size(); ++i)
        if (mirrors[i] && locks[i]) mirrors[i]->SetActive(locks[i]->activeSelf());
    if (panel) panel->SetActive(true);
}

void StageModeTabs::LockTabs() {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        // Index i stands for tier i + 1, as tier 0 has no lock. At team level 45, tabs[0] and
        // tabs[1] open, since 45 reaches both 20 and 45, while tabs[2] waits for 70.
        const bool open = core::TeamLevel::level >= tabLevels[i];
        if (!open && core::GameFlags::skipTutorials) continue;
        if (tabs[i]) tabs[i]->SetEnabled(open);
        if (locks[i]) locks[i]->SetActive(!open);
    }
}

void StageModeTabs::ChooseLevel(int level) {
    // Written before the event is raised: the stage buttons sync from currentStage while handling
    // it.
    core::GameState::currentStage->level = level;
    core::EventHub::RaiseStageModeChanged(false);
    ShowLevel(level);
    core::AudioHub::PlaySfx(Texts::selectSound, core::SfxVolume(kTabVolume), core::SfxPitch(kTabPitch), false,
                            0.0f);
}

void StageModeTabs::CloseChooser() {
    // The tier is unchanged here, yet the stage buttons still sync and refresh on this event.
    core::EventHub::RaiseStageModeChanged(false);
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void StageModeTabs::ShowLevel(int level) {
    // A tier without a picture leaves the indicator as it was and keeps the index inside
    // levelSprites.
    if (!indicator || level < 0 || level >= static_cast<int>(std::size(levelSprites))) return;
    core::UiUtils::SetSpriteByName(indicator.get(), levelSprites[level]);
}

void StageModeTabs::RegisterMethods(platform::MethodTable& table) {
    table.Method("ChooseLevel0", &StageModeTabs::ChooseLevel0);
    table.Method("ChooseLevel1", &StageModeTabs::ChooseLevel1);
    table.Method("ChooseLevel2", &StageModeTabs::ChooseLevel2);
    table.Method("ChooseLevel3", &StageModeTabs::ChooseLevel3);
    table.Method("CloseChooser", &StageModeTabs::CloseChooser);
}

}  // namespace fern::ui
