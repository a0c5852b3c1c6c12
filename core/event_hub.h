#pragma once

#include <memory>
#include <string_view>

#include "core/hero_type.h"
#include "core/skill_slot.h"
#include "core/stage_record.h"
#include "platform/base/event.h"
#include "platform/base/math.h"

namespace fern::battle {
class HeroUnit;
}
namespace fern::core {

class HeroBody;
class UnitInfo;

// The menus' and panels' signals: panels opened or closed, a hero, skill or stage chosen, a balance
// changed, a purchase granted.
struct EventHub {
    // The party member whose object has this name.
    inline static platform::Event<std::string> FormationSlotEvent;
    inline static platform::Event<bool> TeamViewToggled;
    inline static platform::Event<bool> HeroPanelToggled;
    // The hero and its own info component.
    inline static platform::Event<HeroBody*, UnitInfo*> HeroChanged;
    inline static platform::Event<HeroBody*> HeroStatsChanged;
    inline static platform::Event<HeroType, SkillSlot> SkillSelected;
    inline static platform::Event<> SkillUpgradePanelClosed;
    // The stage button's own record, shared so it can become the current stage.
    inline static platform::Event<std::shared_ptr<StageRecord>> StageSelected;
    inline static platform::Event<> StageViewClosed;
    inline static platform::Event<> WalletChanged;
    inline static platform::Event<battle::HeroUnit*> HeroUnlockRequested;
    // The map node's world position.
    inline static platform::Event<platform::Vector3> MapNodeClicked;
    // The item's power and the trash slot's world position.
    inline static platform::Event<int, platform::Vector3> ItemEffectRequested;
    inline static platform::Event<> StageStarting;
    inline static platform::Event<bool> SettingsToggled;
    // Shown, and whether the Gems tab is in front.
    inline static platform::Event<bool, bool> ShopToggled;
    inline static platform::Event<bool> ItemDragToggled;
    inline static platform::Event<> HomeLayoutDone;
    inline static platform::Event<> StatPointSpent;
    inline static platform::Event<battle::HeroUnit*> HeroUnlocked;
    inline static platform::Event<> PartyMemberPlaced;
    // True opens the stage mode panel; false closes it and has the stage map refresh.
    inline static platform::Event<bool> StageModeChanged;
    inline static platform::Event<bool> RespecPanelToggled;
    inline static platform::Event<bool> ItemUpgradePanelToggled;
    inline static platform::Event<int> StorePageOpened;
    inline static platform::Event<> PurchaseCompleted;
    inline static platform::Event<bool> GemStoreToggled;

    static void RaiseFormationSlotEvent(std::string_view memberName);
    static void RaiseTeamViewToggled(bool shown);
    static void RaiseHeroPanelToggled(bool shown);
    static void RaiseHeroChanged(HeroBody* hero, UnitInfo* info);
    static void RaiseHeroStatsChanged(HeroBody* hero);
    static void RaiseSkillSelected(HeroType kind, SkillSlot slot);
    static void RaiseSkillUpgradePanelClosed();
    static void RaiseStageSelected(std::shared_ptr<StageRecord> stage);
    static void RaiseStageViewClosed();
    static void RaiseWalletChanged();
    static void RaiseHeroUnlockRequested(battle::HeroUnit* hero);
    static void RaiseMapNodeClicked(platform::Vector3 position);
    static void RaiseItemEffectRequested(int power, platform::Vector3 position);
    static void RaiseStageStarting();
    static void RaiseSettingsToggled(bool shown);
    static void RaiseShopToggled(bool shown, bool gemsTab);
    static void RaiseItemDragToggled(bool dragging);
    static void RaiseHomeLayoutDone();
    static void RaiseStatPointSpent();
    static void RaiseHeroUnlocked(battle::HeroUnit* hero);
    static void RaisePartyMemberPlaced();
    static void RaiseStageModeChanged(bool shown);
    static void RaiseRespecPanelToggled(bool shown);
    static void RaiseItemUpgradePanelToggled(bool shown);
    static void RaiseStorePageOpened(int page);
    static void RaisePurchaseCompleted();
    static void RaiseGemStoreToggled(bool shown);
};

}  // namespace fern::core
