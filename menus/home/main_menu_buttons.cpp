/*
 * Prepares the scene in Start and then turns button presses into events, music changes and scene
 * loads. The handlers hold no state: an opener raises an event on the hub that owns the panel, and
 * whoever subscribed there does the showing. HomeMenuController answers the hero and team events
 * this way, and SettingsMenu the settings one. A new button needs its handler here and an entry in
 * RegisterMethods.
 */
#include "menus/home/main_menu_buttons.h"

#include <string_view>

#include "core/audio_hub.h"
#include "core/character_progress.h"
#include "core/event_hub.h"
#include "core/game_events.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/item_bag.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/scene_loader.h"
#include "core/toggle_event.h"
#include "platform/base/application.h"
#include "platform/objects/component.h"
#include "platform/time/time.h"
#include "services/ads_manager.h"
#include "services/daily_reward_events.h"
#include "services/leaderboard_service.h"
#include "services/timed_reward_events.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::AudioHub;
using core::EventHub;

namespace {

// Requested in frames per second each time Start runs.
constexpr int kTargetFrameRate = 60;
// The store's first offer view.
constexpr int kFirstOfferView = 0;

// Plays a clip at full requested volume; pitch stays at 1 unless the caller passes another.
void MainMenuSound(std::string_view clip, float pitch = 1.0f) {
    AudioHub::PlaySfx(clip, core::SfxVolume(1.0f), core::SfxPitch(pitch), false, 0.0f);
}

}  // namespace

void MainMenuButtons::Start() {
    platform::Application::SetTargetFrameRate(kTargetFrameRate);
    // Comes first among the game's own steps, so the stage state is fresh before sound, ads and
    // saves are set up.
    core::GameState::Reset();
    AudioHub::EnsureDefaults();
    services::AdsManager::Init();
    // Time scale is global and may have been left at another value, such as the zero HeroEntrance
    // sets.
    platform::Time::SetTimeScale(1.0f);
    core::SaveStore::MigratePrefs();
}

void MainMenuButtons::SignInGameCenter() {
    services::LeaderboardService::Authenticate();
}

void MainMenuButtons::OpenHeroPanel() {
    MainMenuSound(Texts::selectSound, selectPitch);
    // The panel is asked to open before the refresh is raised, so a view that starts listening
    // when it is shown can still catch the refresh.
    EventHub::RaiseHeroPanelToggled(true);
    core::Inventory::RaiseRefreshed();
}

// Switches to the team track; OpenTeamViewHomeMusic raises the same event but plays the home
// track.
void MainMenuButtons::OpenTeamView() {
    AudioHub::PlayMusic(Texts::teamMusic, 1.0f);
    EventHub::RaiseTeamViewToggled(true);
}

void MainMenuButtons::OpenTeamViewHomeMusic() {
    AudioHub::PlayMusic(core::Keys::homeMusicClip, 1.0f);
    EventHub::RaiseTeamViewToggled(true);
}

// The load happens at the end of the frame, so the new battle starts with the range already cleared.
void MainMenuButtons::OnPlayAgain() {
    core::SceneLoader::Load(core::Keys::battleSceneName);
    // Needs currentStage to be set, as it is used without a test. SettingsMenu::OnRestart repeats
    // this pair of steps, so a change to one belongs in the other.
    core::GameState::currentStage->coinRange = {0.0f, 0.0f};
}

// Unlike OnPlayAgain, leaves the coin range alone.
void MainMenuButtons::OnHome() {
    core::SceneLoader::Load(core::Keys::homeSceneName);
}

void MainMenuButtons::OpenItemBag() {
    // Item bag, consumables, popup, companions and the two reward panels are each toggled through
    // a hub of their own rather than EventHub.
    core::GameEvents::RaiseItemBagToggled(true);
    MainMenuSound(Texts::panelSound);
}

void MainMenuButtons::OpenItemUpgrade() {
    EventHub::RaiseItemUpgradePanelToggled(true);
    MainMenuSound(Texts::panelSound);
}

void MainMenuButtons::OpenSettings() {
    EventHub::RaiseSettingsToggled(true);
    MainMenuSound(Texts::clickSound);
}

void MainMenuButtons::OpenConsumableBag() {
    core::ItemBag::RaiseItemScreenToggled(true);
    MainMenuSound(Texts::panelSound);
}

// Raises the shop event, which takes two flags, and not the gem store event that OpenGemStore
// uses.
void MainMenuButtons::OpenGemShop() {
    EventHub::RaiseShopToggled(true, true);
    MainMenuSound(Texts::clickSound);
}

void MainMenuButtons::ShowLeaderboard() {
    services::LeaderboardService::ShowBoard();
}

void MainMenuButtons::OpenLevelChooser() {
    // Reports a change of stage mode rather than toggling a panel.
    EventHub::RaiseStageModeChanged(true);
    MainMenuSound(Texts::clickSound);
}

void MainMenuButtons::OpenRespec() {
    EventHub::RaiseRespecPanelToggled(true);
    MainMenuSound(Texts::clickSound);
}

void MainMenuButtons::OpenFirstOffer() {
    // Carries a view index instead of an open flag; 0 selects the first view.
    EventHub::RaiseStorePageOpened(kFirstOfferView);
    MainMenuSound(Texts::clickSound);
}

void MainMenuButtons::OpenTogglePopup() {
    core::ToggleEvent::RaiseToggled(true);
    MainMenuSound(Texts::clickSound);
}

void MainMenuButtons::OpenGemStore() {
    EventHub::RaiseGemStoreToggled(true);
    MainMenuSound(Texts::clickSound);
}

void MainMenuButtons::OpenRefillTimer() {
    // Asks for the panel through the timed reward events; OpenLoginCalendar does the same through
    // the daily reward events.
    services::TimedRewardEvents::RaiseOpenRequested(true);
    MainMenuSound(Texts::clickSound);
}

void MainMenuButtons::OpenLoginCalendar() {
    services::DailyRewardEvents::RaiseOpenRequested(true);
    MainMenuSound(Texts::clickSound);
}

void MainMenuButtons::OpenCompanions() {
    core::CharacterProgress::RaiseCompanionPanelToggled(true);
    MainMenuSound(Texts::clickSound);
}

void MainMenuButtons::RegisterMethods(platform::MethodTable& table) {
    // The strings are independent of the C++ names: renaming a method leaves its registered name
    // unchanged, and anything looking it up by that name keeps working.
    table.Method("SignInGameCenter", &MainMenuButtons::SignInGameCenter);
    table.Method("OpenHeroPanel", &MainMenuButtons::OpenHeroPanel);
    table.Method("OpenTeamView", &MainMenuButtons::OpenTeamView);
    table.Method("OpenTeamViewHomeMusic", &MainMenuButtons::OpenTeamViewHomeMusic);
    table.Method("OnPlayAgain", &MainMenuButtons::OnPlayAgain);
    table.Method("OnHome", &MainMenuButtons::OnHome);
    table.Method("OpenItemBag", &MainMenuButtons::OpenItemBag);
    table.Method("OpenItemUpgrade", &MainMenuButtons::OpenItemUpgrade);
    table.Method("OpenSettings", &MainMenuButtons::OpenSettings);
    table.Method("OpenConsumableBag", &MainMenuButtons::OpenConsumableBag);
    table.Method("OpenGemShop", &MainMenuButtons::OpenGemShop);
    table.Method("ShowLeaderboard", &MainMenuButtons::ShowLeaderboard);
    table.Method("OpenLevelChooser", &MainMenuButtons::OpenLevelChooser);
    table.Method("OpenRespec", &MainMenuButtons::OpenRespec);
    table.Method("OpenFirstOffer", &MainMenuButtons::OpenFirstOffer);
    table.Method("OpenTogglePopup", &MainMenuButtons::OpenTogglePopup);
    table.Method("OpenGemStore", &MainMenuButtons::OpenGemStore);
    table.Method("OpenRefillTimer", &MainMenuButtons::OpenRefillTimer);
    table.Method("OpenLoginCalendar", &MainMenuButtons::OpenLoginCalendar);
    table.Method("OpenCompanions", &MainMenuButtons::OpenCompanions);
}

}  // namespace fern::ui
