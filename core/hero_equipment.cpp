/*
 * Dresses the hero from preferences and turns the worn items into one bonus record. LoadAll sends
 * each saved slot through LoadSlot to Equip, the same path a newly chosen item takes, so showing,
 * storing and summing happen in one place. Equip and Unequip change the slot's field first and
 * then call RecalculateBonuses, which reads the fields and hands the sum to HeroStats::SetGear.
 * The preferences carry the gear from one load to the next; the fields hold what is worn now.
 */
#include "core/hero_equipment.h"

#include <string>

#include "core/checked_prefs.h"
#include "core/equipment_item.h"
#include "core/equipment_kind.h"
#include "core/event_hub.h"
#include "core/gear_names.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "core/unit_info.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/persistence/player_prefs.h"

namespace fern::core {

using platform::PlayerPrefs;

namespace {

// The slots load in this order (1-based).
constexpr int kLoadOrder[] = {3, 4, 2, 1, 5};
// The slot whose default attachment comes back when nothing is saved in it.
constexpr int kDefaultLookSlot = 3;
// Percent per item level, whatever the rarity: an item with a base of 10 at level 4 adds 5 * 4 +
// 10 = 30.
constexpr float kXpPerLevel = 5.0f;
constexpr int kHpPerStep = 5;

// Takes a slot number from 1 to 5 and does not check it; 0 would index before the array.
std::string_view SlotName(int slot) {
    return GearNames::slotNames[static_cast<std::size_t>(slot - 1)];
}

}  // namespace

// Without a hero unit the component stays inert: loading returns at once, and Equip and Unequip
// warn and change nothing.
void HeroEquipment::Awake() {
    heroUnit = GetComponent<HeroBody>();
    info = GetComponent<core::UnitInfo>();
    if (!heroUnit) platform::Log::Warning("HeroEquipment: '" + gameObject()->name() + "' has no hero unit");
}

void HeroEquipment::Start() {
    LoadAll();
    loaded = true;
}

// Each Add needs its matching Remove in OnDisable, so that a disabled component no longer reloads
// on these events.
void HeroEquipment::OnEnable() {
    if (loaded) LoadAll();
    EventHub::TeamViewToggled.Add(this, &HeroEquipment::OnTeamViewToggled);
    EventHub::HeroPanelToggled.Add(this, &HeroEquipment::OnHeroPanelToggled);
}

void HeroEquipment::OnDisable() {
    EventHub::TeamViewToggled.Remove(this, &HeroEquipment::OnTeamViewToggled);
    EventHub::HeroPanelToggled.Remove(this, &HeroEquipment::OnHeroPanelToggled);
}

void HeroEquipment::Update() {
    if (platform::Input::GetKeyDown(GearNames::reloadKey)) LoadAll();
}

// Reloads on opening and on closing alike, unlike the hero panel, which reloads only when shown.
void HeroEquipment::OnTeamViewToggled(bool) {
    LoadAll();
}

void HeroEquipment::OnHeroPanelToggled(bool shown) {
    if (shown) LoadAll();
}

void HeroEquipment::LoadAll() {
    if (!heroUnit) return;
    for (int slot : kLoadOrder) {
        const std::string_view slotName = SlotName(slot);
        if (PlayerPrefs::HasKey(Keys::GearItem(HeroKind(), slotName))) {
            LoadSlot(slotName);
        } else if (slot == kDefaultLookSlot && heroUnit->GearSkeleton()) {
            heroUnit->GearSkeleton()->skeleton().SetAttachment(slotName, slotName);
        }
    }
}

void HeroEquipment::LoadSlot(std::string_view slotName) {
    const std::string itemName = PlayerPrefs::GetString(Keys::GearItem(HeroKind(), slotName));
    // The saved name is the lookup key. When nothing is found the preference stays as it is, so
    // the slot is tried again at the next load.
    core::EquipmentItem* item = core::EquipmentItem::Load(itemName);
    if (!item) {
        platform::Log::Warning("HeroEquipment: the item in " + std::string(slotName) +
                               " has no prefab; slot skipped");
        return;
    }
    Equip(item, slotName);
}

void HeroEquipment::Equip(core::EquipmentItem* item, std::string_view slotName) {
    platform::Ref<core::EquipmentItem>* field = SlotField(slotName);
    // Has to come before ShowItem, which uses the hero unit without checking it. An unknown slot
    // name ends here as well, because SlotField then gives null.
    if (!item || !field || !heroUnit) {
        platform::Log::Warning("HeroEquipment: nothing to equip in '" + std::string(slotName) + "'");
        return;
    }
    ShowItem(*item, slotName);
    // This name is what LoadSlot later passes to EquipmentItem::Load, so the object's name must be
    // one that Load can find.
    PlayerPrefs::SetString(Keys::GearItem(HeroKind(), slotName), item->gameObject()->name());
    *field = item;
    // Listeners hear of the change twice: here with the new look but the old bonus, and again from
    // RecalculateBonuses with the new statistics.
    RaiseHeroChanged();
    RecalculateBonuses();
}

// The slot name decides which field and key are cleared, the item only which look comes back, so
// both must belong together.
void HeroEquipment::Unequip(core::EquipmentItem* item, std::string_view slotName) {
    platform::Ref<core::EquipmentItem>* field = SlotField(slotName);
    if (!item || !field || !heroUnit) {
        platform::Log::Warning("HeroEquipment: nothing to take off from '" + std::string(slotName) + "'");
        return;
    }
    // Must precede RecalculateBonuses, which would otherwise still count the item.
    field->reset();
    RestoreLook(*item, slotName);
    PlayerPrefs::DeleteKey(Keys::GearItem(HeroKind(), slotName));
    RaiseHeroChanged();
    RecalculateBonuses();
    EventHub::RaiseHeroStatsChanged(heroUnit.get());
}

void HeroEquipment::RecalculateBonuses() {
    if (!heroUnit) return;
    // Starts from zero on every call, so equipping the same item again does not add it twice.
    GearBonusRecord bonus;
    const auto fields = SlotFields();
    for (int slot = 1; slot <= static_cast<int>(fields.size()); ++slot) {
        const core::EquipmentItem* item = fields[static_cast<std::size_t>(slot - 1)]->get();
        if (!item) continue;
        // The level belongs to the slot, not to the item: a new item in the slot takes over the
        // level stored there.
        const int level = CheckedPrefs::GetInt(Keys::GearLevel(HeroKind(), SlotName(slot)));
        AddItemBonus(bonus, item->stats, item->rarity, static_cast<float>(level));
    }
    if (HeroStats* stats = heroUnit->Stats()) {
        // Replaces the whole former bonus. It also derives all values anew, so each change of gear
        // refills the hit points.
        stats->SetGear(bonus);
    } else {
        platform::Log::Warning("HeroEquipment: hero has no statistics yet; the gear bonus waits");
    }
    RaiseHeroChanged();
}

// A base of zero means the item lacks that statistic, and then its level adds nothing either. With
// a step of 2 and level 3, stepped is 6: a strength of 4 gives 10, a strength of 0 gives 0.
void HeroEquipment::AddItemBonus(GearBonusRecord& bonus, const GearBonusRecord& stats, int rarity,
                                 float level) {
    const float step = static_cast<float>(core::EquipmentItem::LevelStepOf(rarity));
    const float stepped = step * level;
    const auto attribute = [stepped](int base) {
        return base >= 1 ? static_cast<int>(stepped + static_cast<float>(base)) : 0;
    };
    // Only the minimum decides whether the range counts. Both ends rise alike, so its width stays:
    // 5 to 9 with stepped 6 becomes 11 to 15.
    if (stats.damage.x > 0.0f) {
        bonus.damage.x += stats.damage.x + stepped;
        bonus.damage.y += stats.damage.y + stepped;
    }
    if (stats.magic.x > 0.0f) {
        bonus.magic.x += stats.magic.x + stepped;
        bonus.magic.y += stats.magic.y + stepped;
    }
    bonus.strength += attribute(stats.strength);
    bonus.agility += attribute(stats.agility);
    bonus.intellect += attribute(stats.intellect);
    bonus.vitality += attribute(stats.vitality);
    // Multiplied by the level rather than raised by it: 1.5 at level 4 adds 6, and at level 0
    // nothing.
    if (stats.critChance > 0.0f) bonus.critChance += level * stats.critChance;
    if (stats.xpBonus > 0.0f) bonus.xpBonus += kXpPerLevel * level + stats.xpBonus;
    // With step 2, level 3 and a base of 20 this adds 5 * 2 * 3 + 20 = 50.
    if (stats.hp >= 1)
        bonus.hp +=
            static_cast<int>(static_cast<float>(kHpPerStep) * step * level + static_cast<float>(stats.hp));
}

// The order must match GearNames::slotNames, since SlotField and RecalculateBonuses pair the two
// by index.
std::array<platform::Ref<core::EquipmentItem>*, 5> HeroEquipment::SlotFields() {
    return {&slot1Item, &slot2Item, &slot3Item, &slot4Item, &slot5Item};
}

platform::Ref<core::EquipmentItem>* HeroEquipment::SlotField(std::string_view slotName) {
    const auto fields = SlotFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (GearNames::slotNames[i] == slotName) return fields[i];
    return nullptr;
}

// A missing skeleton only skips the picture; Equip still stores the item and counts its bonus.
void HeroEquipment::ShowItem(const core::EquipmentItem& item, std::string_view slotName) {
    if (!heroUnit->GearSkeleton()) {
        platform::Log::Warning("HeroEquipment: hero has no skeleton; its gear is not shown");
        return;
    }
    platform::Skeleton& skeleton = heroUnit->GearSkeleton()->skeleton();
    switch (static_cast<EquipmentKind>(item.kind)) {
        case EquipmentKind::Armor:
            skeleton.SetSkin(item.attachmentName);
            return;
        case EquipmentKind::Charm:
            return;
        default:
            // The place comes from the slot name, not the item's kind, so a second weapon worn in
            // the fourth slot appears there.
            skeleton.SetAttachment(slotName, item.attachmentName);
    }
}

// Mirrors the cases of ShowItem; a kind that gets another way of being shown there needs its way
// back here.
void HeroEquipment::RestoreLook(const core::EquipmentItem& item, std::string_view slotName) {
    if (!heroUnit->GearSkeleton()) return;
    platform::Skeleton& skeleton = heroUnit->GearSkeleton()->skeleton();
    switch (static_cast<EquipmentKind>(item.kind)) {
        case EquipmentKind::Armor:
            // The skin without armor goes by the kind's own name.
            skeleton.SetSkin(platform::EnumName(EquipmentKind::Armor));
            return;
        case EquipmentKind::Charm:
            return;
        default:
            skeleton.SetAttachment(slotName, slotName);
    }
}

HeroType HeroEquipment::HeroKind() const {
    return heroUnit ? heroUnit->HeroKind() : HeroType{};
}

void HeroEquipment::RaiseHeroChanged() {
    EventHub::RaiseHeroChanged(heroUnit.get(), info.get());
}

}  // namespace fern::core
