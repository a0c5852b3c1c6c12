/*
 * Checks that the static events of EventHub, GameEvents, UnitEvents and ItemBag hand their
 * arguments to a listener unchanged. Each check passes an event, a lambda that raises it and the
 * expected payload to ExpectRaiseDelivers, which raises once with no recorder attached and once
 * with it attached. The recorder's list is static and shared by events with the same argument
 * types, so the helper empties it before each check. A failed check ends just that call of the
 * helper, and the remaining events are still tried.
 */
#include "core/event_hub.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/game_events.h"
#include "core/item_bag.h"
#include "core/unit_events.h"
#include "tests/core/expect_raise_delivers.h"
#include "tests/support/engine_fixture.h"

namespace fern::core {
namespace {

using platform::Vector3;
using test::ExpectRaiseDelivers;

class SignalHubTest : public test::EngineTest {};

TEST_F(SignalHubTest, EveryPanelSignalDeliversItsPayload) {
    // Three different components, so a payload that mixed up x, y and z would not compare equal.
    const Vector3 at{1.0f, 2.0f, 3.0f};
    // Shared pointers compare by address, so the StageSelected check passes only if this very
    // record arrives and not an equal copy.
    auto stage = std::make_shared<StageRecord>();
    // The text is joined inside the lambda and that temporary is gone once the raise returns. The
    // comparison runs later, against a string built separately, so the recorded payload has to
    // hold the text by itself.
    ExpectRaiseDelivers(
        "FormationSlotEvent", EventHub::FormationSlotEvent,
        [] { EventHub::RaiseFormationSlotEvent(std::string("Hero of the Third ") + "Slot"); },
        std::string("Hero of the Third Slot"));
    ExpectRaiseDelivers(
        "TeamViewToggled", EventHub::TeamViewToggled, [] { EventHub::RaiseTeamViewToggled(true); }, true);
    ExpectRaiseDelivers(
        "HeroPanelToggled", EventHub::HeroPanelToggled, [] { EventHub::RaiseHeroPanelToggled(true); }, true);
    // The expected nullptr values are converted to the event's own argument types before
    // comparing, which lets a bare nullptr stand for any pointer. Two null arguments must still
    // arrive as one call.
    ExpectRaiseDelivers(
        "HeroChanged", EventHub::HeroChanged, [] { EventHub::RaiseHeroChanged(nullptr, nullptr); }, nullptr,
        nullptr);
    ExpectRaiseDelivers(
        "HeroStatsChanged", EventHub::HeroStatsChanged, [] { EventHub::RaiseHeroStatsChanged(nullptr); },
        nullptr);
    // The two arguments have different enum types and neither is the first member of its enum, so
    // a payload left at a default would show.
    ExpectRaiseDelivers(
        "SkillSelected", EventHub::SkillSelected,
        [] { EventHub::RaiseSkillSelected(HeroType::Hero4, SkillSlot::Skill2); }, HeroType::Hero4,
        SkillSlot::Skill2);
    // With no arguments the recorded tuple is empty and always equal to the expected one, so such
    // a check rests on the number of calls: none before the listener is added and exactly one
    // after.
    ExpectRaiseDelivers("SkillUpgradePanelClosed", EventHub::SkillUpgradePanelClosed,
                        [] { EventHub::RaiseSkillUpgradePanelClosed(); });
    // The lambda captures by reference, which holds because the helper runs it before returning,
    // while stage is still in scope.
    ExpectRaiseDelivers(
        "StageSelected", EventHub::StageSelected, [&] { EventHub::RaiseStageSelected(stage); }, stage);
    ExpectRaiseDelivers("StageViewClosed", EventHub::StageViewClosed,
                        [] { EventHub::RaiseStageViewClosed(); });
    ExpectRaiseDelivers("WalletChanged", EventHub::WalletChanged, [] { EventHub::RaiseWalletChanged(); });
    ExpectRaiseDelivers(
        "HeroUnlockRequested", EventHub::HeroUnlockRequested,
        [] { EventHub::RaiseHeroUnlockRequested(nullptr); }, nullptr);
    ExpectRaiseDelivers(
        "MapNodeClicked", EventHub::MapNodeClicked, [&] { EventHub::RaiseMapNodeClicked(at); }, at);
    ExpectRaiseDelivers(
        "ItemEffectRequested", EventHub::ItemEffectRequested,
        [&] { EventHub::RaiseItemEffectRequested(42, at); }, 42, at);
    ExpectRaiseDelivers("StageStarting", EventHub::StageStarting, [] { EventHub::RaiseStageStarting(); });
    // Sending false shows that a cleared flag is delivered like a set one and is not treated as
    // nothing to report.
    ExpectRaiseDelivers(
        "SettingsToggled", EventHub::SettingsToggled, [] { EventHub::RaiseSettingsToggled(false); }, false);
    // The two flags differ, so passing them on in the wrong order would fail.
    ExpectRaiseDelivers(
        "ShopToggled", EventHub::ShopToggled, [] { EventHub::RaiseShopToggled(true, false); }, true, false);
    ExpectRaiseDelivers(
        "ItemDragToggled", EventHub::ItemDragToggled, [] { EventHub::RaiseItemDragToggled(true); }, true);
    ExpectRaiseDelivers("HomeLayoutDone", EventHub::HomeLayoutDone, [] { EventHub::RaiseHomeLayoutDone(); });
    ExpectRaiseDelivers("StatPointSpent", EventHub::StatPointSpent, [] { EventHub::RaiseStatPointSpent(); });
    ExpectRaiseDelivers(
        "HeroUnlocked", EventHub::HeroUnlocked, [] { EventHub::RaiseHeroUnlocked(nullptr); }, nullptr);
    ExpectRaiseDelivers("PartyMemberPlaced", EventHub::PartyMemberPlaced,
                        [] { EventHub::RaisePartyMemberPlaced(); });
    ExpectRaiseDelivers(
        "StageModeChanged", EventHub::StageModeChanged, [] { EventHub::RaiseStageModeChanged(false); },
        false);
    ExpectRaiseDelivers(
        "RespecPanelToggled", EventHub::RespecPanelToggled, [] { EventHub::RaiseRespecPanelToggled(true); },
        true);
    ExpectRaiseDelivers(
        "ItemUpgradePanelToggled", EventHub::ItemUpgradePanelToggled,
        [] { EventHub::RaiseItemUpgradePanelToggled(true); }, true);
    ExpectRaiseDelivers(
        "StorePageOpened", EventHub::StorePageOpened, [] { EventHub::RaiseStorePageOpened(2); }, 2);
    ExpectRaiseDelivers("PurchaseCompleted", EventHub::PurchaseCompleted,
                        [] { EventHub::RaisePurchaseCompleted(); });
    ExpectRaiseDelivers(
        "GemStoreToggled", EventHub::GemStoreToggled, [] { EventHub::RaiseGemStoreToggled(true); }, true);
}

// WaveStarted and WaveCleared are not in this list. They are raised as part of a longer sequence,
// and the tests of StartNextWave and OnWaveCleared in game_events_test.cpp cover them.
TEST_F(SignalHubTest, EveryPlainBattleSignalDeliversItsPayload) {
    const Vector3 at{4.0f, 5.0f, 6.0f};
    ExpectRaiseDelivers("WaveSpawned", GameEvents::WaveSpawned, [] { GameEvents::RaiseWaveSpawned(); });
    ExpectRaiseDelivers("EnemyPhaseStarted", GameEvents::EnemyPhaseStarted,
                        [] { GameEvents::RaiseEnemyPhaseStarted(); });
    ExpectRaiseDelivers("PlayerPhaseStarted", GameEvents::PlayerPhaseStarted,
                        [] { GameEvents::RaisePlayerPhaseStarted(); });
    ExpectRaiseDelivers("FieldReset", GameEvents::FieldReset, [] { GameEvents::RaiseFieldReset(); });
    ExpectRaiseDelivers(
        "AutoBattleChanged", GameEvents::AutoBattleChanged, [] { GameEvents::RaiseAutoBattleChanged(true); },
        true);
    // XpShared is a step that records nothing. Raising ProgressSaved here would also write the
    // player's progress and the stage's cleared marks, which is more than a delivery check needs.
    ExpectRaiseDelivers(
        "StageClearStep", GameEvents::StageClearStep,
        [] { GameEvents::RaiseStageClearStep(ClearStep::XpShared); }, ClearStep::XpShared);
    // The hero type sits between two null pointers and the position comes last, so the comparison
    // covers the place of each argument as well as its value.
    ExpectRaiseDelivers(
        "HeroInfoPopup", GameEvents::HeroInfoPopup,
        [&] { GameEvents::RaiseHeroInfoPopup(nullptr, HeroType::Hero2, nullptr, at); }, nullptr,
        HeroType::Hero2, nullptr, at);
    ExpectRaiseDelivers(
        "EnemyInfoPopup", GameEvents::EnemyInfoPopup,
        [&] { GameEvents::RaiseEnemyInfoPopup(nullptr, nullptr, at); }, nullptr, nullptr, at);
    // The flag is true, so it can't be mistaken for a default value that was never filled in.
    ExpectRaiseDelivers(
        "TargetMarker", GameEvents::TargetMarker,
        [&] { GameEvents::RaiseTargetMarker(nullptr, nullptr, true, at); }, nullptr, nullptr, true, at);
    ExpectRaiseDelivers("ChestOpened", GameEvents::ChestOpened, [] { GameEvents::RaiseChestOpened(); });
    ExpectRaiseDelivers(
        "ItemBagToggled", GameEvents::ItemBagToggled, [] { GameEvents::RaiseItemBagToggled(false); }, false);
    ExpectRaiseDelivers("PartyDefeated", GameEvents::PartyDefeated, [] { GameEvents::RaisePartyDefeated(); });
    ExpectRaiseDelivers("ResultButton1Pressed", GameEvents::ResultButton1Pressed,
                        [] { GameEvents::RaiseResultButton1Pressed(); });
    ExpectRaiseDelivers("ResultButton2Pressed", GameEvents::ResultButton2Pressed,
                        [] { GameEvents::RaiseResultButton2Pressed(); });
    ExpectRaiseDelivers("ItemDragStarted", GameEvents::ItemDragStarted,
                        [] { GameEvents::RaiseItemDragStarted(); });
    ExpectRaiseDelivers("RageItemUsed", GameEvents::RageItemUsed, [] { GameEvents::RaiseRageItemUsed(); });
    ExpectRaiseDelivers("HeroSupportUsed", GameEvents::HeroSupportUsed,
                        [] { GameEvents::RaiseHeroSupportUsed(); });
    // std::nullopt becomes an empty optional on the way through. Two empty optionals compare
    // equal, so this proves that "no hero type" arrives as such and not as some hero.
    ExpectRaiseDelivers(
        "HeroSelected", UnitEvents::HeroSelected,
        [] { UnitEvents::RaiseHeroSelected(std::nullopt, nullptr); }, std::optional<HeroType>(), nullptr);
    ExpectRaiseDelivers("HeroSkillUsed", UnitEvents::HeroSkillUsed, [] { UnitEvents::RaiseHeroSkillUsed(); });
    // The last two events belong to ItemBag, which raises them through static functions in the
    // same way as the hubs do.
    ExpectRaiseDelivers(
        "ItemScreenToggled", ItemBag::ItemScreenToggled, [] { ItemBag::RaiseItemScreenToggled(true); }, true);
    ExpectRaiseDelivers(
        "CapacityPromptToggled", ItemBag::CapacityPromptToggled,
        [] { ItemBag::RaiseCapacityPromptToggled(false); }, false);
}

}  // namespace
}  // namespace fern::core
