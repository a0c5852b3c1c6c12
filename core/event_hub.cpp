/*
 * Passes each menu or panel signal on to the static event of the same name, with the arguments in
 * the order the event declares. The raises keep no state and check nothing: null pointers and
 * repeated values go to the listeners as they came. Callers can therefore signal a change without
 * knowing who listens, and any filtering is up to the listeners.
 */
#include "core/event_hub.h"

#include <utility>

namespace fern::core {

// The event carries a std::string, so the view is copied and the caller's text need not outlive
// the call.
void EventHub::RaiseFormationSlotEvent(std::string_view memberName) {
    FormationSlotEvent.Raise(std::string(memberName));
}

void EventHub::RaiseTeamViewToggled(bool shown) {
    TeamViewToggled.Raise(shown);
}

void EventHub::RaiseHeroPanelToggled(bool shown) {
    HeroPanelToggled.Raise(shown);
}

// Both pointers are passed without ownership; a listener that stores them must watch the objects'
// lifetime itself.
void EventHub::RaiseHeroChanged(HeroBody* hero, UnitInfo* info) {
    HeroChanged.Raise(hero, info);
}

void EventHub::RaiseHeroStatsChanged(HeroBody* hero) {
    HeroStatsChanged.Raise(hero);
}

void EventHub::RaiseSkillSelected(HeroType kind, SkillSlot slot) {
    SkillSelected.Raise(kind, slot);
}

void EventHub::RaiseSkillUpgradePanelClosed() {
    SkillUpgradePanelClosed.Raise();
}

// The pointer is taken by value and moved on, so the event shares ownership of the caller's record
// and a listener can keep that same record, not a copy.
void EventHub::RaiseStageSelected(std::shared_ptr<StageRecord> stage) {
    StageSelected.Raise(std::move(stage));
}

void EventHub::RaiseStageViewClosed() {
    StageViewClosed.Raise();
}

void EventHub::RaiseWalletChanged() {
    WalletChanged.Raise();
}

void EventHub::RaiseHeroUnlockRequested(battle::HeroUnit* hero) {
    HeroUnlockRequested.Raise(hero);
}

void EventHub::RaiseMapNodeClicked(platform::Vector3 position) {
    MapNodeClicked.Raise(position);
}

void EventHub::RaiseItemEffectRequested(int power, platform::Vector3 position) {
    ItemEffectRequested.Raise(power, position);
}

void EventHub::RaiseStageStarting() {
    StageStarting.Raise();
}

void EventHub::RaiseSettingsToggled(bool shown) {
    SettingsToggled.Raise(shown);
}

// Both arguments are bools, so swapping them would still compile: shown comes first, the tab
// second.
void EventHub::RaiseShopToggled(bool shown, bool gemsTab) {
    ShopToggled.Raise(shown, gemsTab);
}

void EventHub::RaiseItemDragToggled(bool dragging) {
    ItemDragToggled.Raise(dragging);
}

void EventHub::RaiseHomeLayoutDone() {
    HomeLayoutDone.Raise();
}

void EventHub::RaiseStatPointSpent() {
    StatPointSpent.Raise();
}

void EventHub::RaiseHeroUnlocked(battle::HeroUnit* hero) {
    HeroUnlocked.Raise(hero);
}

void EventHub::RaisePartyMemberPlaced() {
    PartyMemberPlaced.Raise();
}

void EventHub::RaiseStageModeChanged(bool shown) {
    StageModeChanged.Raise(shown);
}

void EventHub::RaiseRespecPanelToggled(bool shown) {
    RespecPanelToggled.Raise(shown);
}

void EventHub::RaiseItemUpgradePanelToggled(bool shown) {
    ItemUpgradePanelToggled.Raise(shown);
}

void EventHub::RaiseStorePageOpened(int page) {
    StorePageOpened.Raise(page);
}

void EventHub::RaisePurchaseCompleted() {
    PurchaseCompleted.Raise();
}

void EventHub::RaiseGemStoreToggled(bool shown) {
    GemStoreToggled.Raise(shown);
}

}  // namespace fern::core
