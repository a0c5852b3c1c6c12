#pragma once

#include <array>
#include <string_view>

#include "core/gear_bonus_record.h"
#include "core/hero_body.h"
#include "core/hero_type.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::core {

class EquipmentItem;
class UnitInfo;

// Dresses a hero in its saved gear and turns that gear into the bonus of its statistics. Each of the five
// gear slots stores the name of the item in it under the hero kind; the item's prefab gives its picture on
// the skeleton (an attachment in the slot, or a whole skin) and its statistics, which grow with the level
// stored for the slot. Loads at start, when enabled again, and when the team view or the hero panel shows.
class HeroEquipment : public platform::Behaviour {
public:
    platform::Ref<HeroBody> heroUnit;
    platform::Ref<core::UnitInfo> info;
    // The first load has run; enabling loads again only after it.
    bool loaded = false;
    platform::Ref<core::EquipmentItem> slot1Item;
    platform::Ref<core::EquipmentItem> slot2Item;
    platform::Ref<core::EquipmentItem> slot3Item;
    platform::Ref<core::EquipmentItem> slot4Item;
    platform::Ref<core::EquipmentItem> slot5Item;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnTeamViewToggled(bool shown);
    void OnHeroPanelToggled(bool shown);
    // The slots in the order 3, 4, 2, 1, 5; slot 3 gets its default look back when nothing is saved there.
    void LoadAll();
    // Shows the item, stores its name for the slot, keeps it there and rebuilds the bonus.
    void Equip(core::EquipmentItem* item, std::string_view slotName);
    // Empties the slot, restores its default look and rebuilds the bonus; the slot's level stays stored.
    void Unequip(core::EquipmentItem* item, std::string_view slotName);
    // Sums the equipped items, scaled by their levels and rarities, into the hero's statistics.
    void RecalculateBonuses();
    // What one item of rarity `rarity` and level `level` with base statistics `stats` adds.
    static void AddItemBonus(GearBonusRecord& bonus, const GearBonusRecord& stats, int rarity, float level);

private:
    std::array<platform::Ref<core::EquipmentItem>*, 5> SlotFields();
    platform::Ref<core::EquipmentItem>* SlotField(std::string_view slotName);
    void ShowItem(const core::EquipmentItem& item, std::string_view slotName);
    void RestoreLook(const core::EquipmentItem& item, std::string_view slotName);
    void LoadSlot(std::string_view slotName);
    // No member when there is no hero.
    HeroType HeroKind() const;
    void RaiseHeroChanged();
};

}  // namespace fern::core
