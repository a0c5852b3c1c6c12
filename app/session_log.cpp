/*
 * Turns game events into log lines and follows the balances across scenes. The subscriptions made
 * in OnEnable drive the handlers, while Update watches for a change of the active scene. Update
 * and OnCurrency both end in TellBalances, which compares the stored balances with the last ones
 * it saw; home_ decides whether a currency event may be told at once or has to wait for the return
 * to the home scene.
 */
#include "app/session_log.h"

#include <memory>
#include <string>
#include <string_view>

#include "core/character_progress.h"
#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/item_bag.h"
#include "core/keys.h"
#include "core/save_store.h"
#include "core/stage_record.h"
#include "platform/base/log.h"
#include "platform/objects/scene_manager.h"

namespace fern::app {

using core::EventHub;

namespace {

// Indexed by the numeric value of CurrencyKind, as balances_ is, so the order here must match the
// enum. A new currency needs an entry here, a case in Balance, a slot in balances_ and a place in
// the list TellBalances walks.
constexpr std::string_view kCurrencyNames[] = {"Coins", "Crystals", "Gems"};

int Balance(core::CurrencyKind kind) {
    switch (kind) {
        case core::CurrencyKind::Coins:
            return core::SaveStore::GetCoins();
        case core::CurrencyKind::Crystals:
            return core::SaveStore::GetCrystals();
        case core::CurrencyKind::Gems:
            return core::SaveStore::GetGems();
    }
    // Reached only by a value outside the three kinds above, which then counts as an empty
    // balance.
    return 0;
}

void Toggled(std::string_view what, bool shown) {
    platform::Log::Info(std::string(what) + (shown ? " opened" : " closed"));
}

// to_string writes the minus itself, so only the plus has to be added: 50 gives "+50" and -20
// gives "-20".
std::string Signed(int difference) {
    return (difference >= 0 ? "+" : "") + std::to_string(difference);
}

}  // namespace

// Each Add here is paired with a Remove of the same event and method in OnDisable. A handler added
// to one list only would either stay subscribed after the object is disabled or never be called.
void SessionLog::OnEnable() {
    core::SaveStore::CurrencyChanged.Add(this, &SessionLog::OnCurrency);
    EventHub::HeroPanelToggled.Add(this, &SessionLog::OnHeroScreen);
    EventHub::TeamViewToggled.Add(this, &SessionLog::OnTeamView);
    EventHub::SettingsToggled.Add(this, &SessionLog::OnSettings);
    EventHub::ShopToggled.Add(this, &SessionLog::OnShop);
    EventHub::GemStoreToggled.Add(this, &SessionLog::OnGemStore);
    core::ItemBag::ItemScreenToggled.Add(this, &SessionLog::OnItemShop);
    core::CharacterProgress::CompanionPanelToggled.Add(this, &SessionLog::OnCompanionPanel);
    EventHub::StageModeChanged.Add(this, &SessionLog::OnStageMode);
    EventHub::StageStarting.Add(this, &SessionLog::OnStagePicked);
    EventHub::StatPointSpent.Add(this, &SessionLog::OnStatPoint);
    EventHub::PartyMemberPlaced.Add(this, &SessionLog::OnMemberPlaced);
    EventHub::PurchaseCompleted.Add(this, &SessionLog::OnPurchase);
}

void SessionLog::OnDisable() {
    core::SaveStore::CurrencyChanged.Remove(this, &SessionLog::OnCurrency);
    EventHub::HeroPanelToggled.Remove(this, &SessionLog::OnHeroScreen);
    EventHub::TeamViewToggled.Remove(this, &SessionLog::OnTeamView);
    EventHub::SettingsToggled.Remove(this, &SessionLog::OnSettings);
    EventHub::ShopToggled.Remove(this, &SessionLog::OnShop);
    EventHub::GemStoreToggled.Remove(this, &SessionLog::OnGemStore);
    core::ItemBag::ItemScreenToggled.Remove(this, &SessionLog::OnItemShop);
    core::CharacterProgress::CompanionPanelToggled.Remove(this, &SessionLog::OnCompanionPanel);
    EventHub::StageModeChanged.Remove(this, &SessionLog::OnStageMode);
    EventHub::StageStarting.Remove(this, &SessionLog::OnStagePicked);
    EventHub::StatPointSpent.Remove(this, &SessionLog::OnStatPoint);
    EventHub::PartyMemberPlaced.Remove(this, &SessionLog::OnMemberPlaced);
    EventHub::PurchaseCompleted.Remove(this, &SessionLog::OnPurchase);
}

void SessionLog::Update() {
    const std::string scene = platform::SceneManager::GetActiveSceneName();
    // Scenes are told apart by name alone, so the rest runs once per change and not every frame.
    // scene_ starts empty, which makes the first named scene count as a change.
    if (scene == scene_) return;
    scene_ = scene;
    // Away from the home scene this turns false and currency events are ignored, so gains pile up
    // against the last told balance. With 100 Coins on leaving and gains of 30 and 20 in a battle,
    // the return tells one line: "Coins: 150 (+50)".
    home_ = scene_ == core::Keys::homeSceneName;
    if (home_) TellBalances();
}

// Every balance that moved since it was last told; the first time on the home scene only reads them.
void SessionLog::TellBalances() {
    for (const core::CurrencyKind kind :
         {core::CurrencyKind::Coins, core::CurrencyKind::Crystals, core::CurrencyKind::Gems}) {
        const int index = static_cast<int>(kind);
        const int balance = Balance(kind);
        const int difference = balance - balances_[index];
        // Stored whether or not a line follows, so the next difference counts from this reading.
        // On the first pass this fills the starting values, and without the balancesKnown_ test
        // below the whole wallet would be logged as a gain.
        balances_[index] = balance;
        if (balancesKnown_ && difference != 0)
            platform::Log::Info(std::string(kCurrencyNames[index]) + ": " + std::to_string(balance) + " (" +
                                Signed(difference) + ")");
    }
    balancesKnown_ = true;
}

// A balance announced without a change (a label asking for a refresh) says nothing.
void SessionLog::OnCurrency(core::CurrencyKind /*kind*/) {
    // The announced kind is not needed, because TellBalances compares all three. If two balances
    // moved before the first event, that event tells both, and the second finds no difference and
    // stays silent.
    if (home_ && balancesKnown_) TellBalances();
}

void SessionLog::OnHeroScreen(bool shown) {
    Toggled("Hero screen", shown);
}

void SessionLog::OnTeamView(bool shown) {
    Toggled("Team view", shown);
}

void SessionLog::OnSettings(bool shown) {
    Toggled("Settings", shown);
}

void SessionLog::OnShop(bool shown, bool gemsTab) {
    // The tab only changes the name in the line: shown with gemsTab set gives "Currency shop
    // (Gems) opened".
    Toggled(gemsTab ? "Currency shop (Gems)" : "Currency shop", shown);
}

void SessionLog::OnGemStore(bool shown) {
    Toggled("Gem store", shown);
}

void SessionLog::OnItemShop(bool shown) {
    Toggled("Item shop", shown);
}

void SessionLog::OnCompanionPanel(bool shown) {
    Toggled("Companion panel", shown);
}

void SessionLog::OnStageMode(bool shown) {
    Toggled("Level chooser", shown);
}

void SessionLog::OnStagePicked() {
    // The event carries no stage, so it is read from the game state. currentStage must already
    // point at the chosen stage when StageStarting is raised, as it is dereferenced directly.
    const core::StageRecord& stage = *core::GameState::currentStage;
    platform::Log::Info("Stage " + std::to_string(stage.number) + " \"" + stage.displayName + "\", tier " +
                        std::to_string(stage.level) + ": start pressed");
}

void SessionLog::OnStatPoint() {
    platform::Log::Info("Stat point spent");
}

void SessionLog::OnMemberPlaced() {
    platform::Log::Info("Formation: a member placed");
}

void SessionLog::OnPurchase() {
    platform::Log::Info("Purchase granted");
}

}  // namespace fern::app
