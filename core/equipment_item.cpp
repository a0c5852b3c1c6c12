/*
 * Works out an item's shown name and power score when its object wakes, loads item prefabs by
 * name, and puts gear on or takes it off the heroes of one kind. Equipping and unequipping both
 * read a slot name from the bag's drag state, then walk the tagged heroes through one shared
 * helper that hands over each hero's HeroEquipment. The level step depends on the rarity alone, so
 * it can be asked without an item at hand.
 */
#include "core/equipment_item.h"

#include <string>

#include "core/game_state.h"
#include "core/hero_equipment.h"
#include "core/hero_type.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/tutorial_hub.h"
#include "platform/base/application.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/objects/scene_manager.h"

namespace fern::core {

using core::Keys;
using platform::SystemLanguage;

namespace {

// Weight of one attribute point in the power score; damage, magic, experience bonus and hp count
// once.
constexpr int kPowerPerAttribute = 6;
constexpr int kFastRarity = 4;
constexpr int kFastStep = 3;
constexpr int kStep = 2;

// Heroes are matched by object name, which must equal the enum member's name. A kind without a
// name ends the call with a warning, and a hero without HeroEquipment is skipped so that the rest
// are still served.
template <class Action>
void ForEachHeroOfKind(core::HeroType heroKind, Action action) {
    const std::string name(platform::EnumName(heroKind));
    if (name.empty()) {
        platform::Log::Warning("EquipmentItem: no hero kind " + std::to_string(static_cast<int>(heroKind)) +
                               "; nobody changes gear");
        return;
    }
    for (platform::GameObject* hero : core::GameState::FindTaggedNamed(name)) {
        auto* equipment = hero->GetComponent<core::HeroEquipment>();
        if (!equipment) {
            platform::Log::Warning("EquipmentItem: hero '" + name + "' wears no gear");
            continue;
        }
        action(*equipment);
    }
}

// An unset slot gives an empty name, and the callers pass that on to the hero's gear as it is.
std::string ObjectName(const platform::Ref<platform::Image>& slot) {
    return slot ? slot->gameObject()->name() : std::string();
}

}  // namespace

void EquipmentItem::Awake() {
    ComputePower();
}

// The object's own name is what goes into the bag, so it has to be an item name that Load can find
// again.
void EquipmentItem::Start() {
    if (platform::SceneManager::GetActiveSceneName() == Keys::battleSceneName)
        core::Inventory::AddToFirstFreeSlot(gameObject()->name());
}

void EquipmentItem::ComputePower() {
    const SystemLanguage device = platform::Application::systemLanguage();
    for (core::LocalizedName& entry : names) {
        // Plain Chinese entries are rewritten in place before the comparison, so they match a
        // device set to Simplified Chinese. With several matches the last one wins; with none
        // displayName keeps its value.
        if (entry.language == SystemLanguage::Chinese) entry.language = SystemLanguage::ChineseSimplified;
        if (entry.language == device) displayName = entry.text;
    }
    // With attributes adding up to 4, damage 3 and 6, hp 10 and the rest zero, this is 24 and the
    // power is 24 + 9 + 10 = 43. The final cast drops any fraction.
    const int attributes =
        kPowerPerAttribute * (stats.strength + stats.agility + stats.intellect + stats.vitality);
    const float sum = static_cast<float>(attributes) + stats.damage.x + stats.damage.y + stats.magic.x +
                      stats.magic.y + stats.xpBonus + static_cast<float>(stats.hp);
    power = static_cast<int>(sum);
}

int EquipmentItem::LevelStepOf(int itemRarity) {
    // Rarity 4 and 5 give 3; everything else, including values above maxRarity, gives 2.
    return itemRarity >= kFastRarity && itemRarity <= maxRarity ? kFastStep : kStep;
}

EquipmentItem* EquipmentItem::Load(std::string_view itemName, bool quiet) {
    const std::string path = std::string(Keys::itemPrefix) + std::string(itemName);
    // A quiet caller is only probing, so an unregistered path returns before a load is tried.
    if (quiet && !platform::PrefabRegistry::Find(path)) return nullptr;
    platform::GameObject* prefab = platform::Resources::LoadPrefab(path);
    auto* item = prefab ? prefab->GetComponent<EquipmentItem>() : nullptr;
    if (!item && !quiet) platform::Log::Warning("EquipmentItem: no item prefab '" + path + "'");
    return item;
}

void EquipmentItem::EquipOnTaggedHeroes(EquipmentItem* item, core::HeroType heroKind) {
    // Read once before the loop, so every hero gets the same slot even if equipping changes the
    // drop target.
    const std::string slotName = ObjectName(core::Inventory::dropTarget);
    ForEachHeroOfKind(heroKind, [&](core::HeroEquipment& equipment) {
        equipment.Equip(item, slotName);
        // Inside the loop, so the tutorial step needs a hero that really received the item. The
        // signal goes out before the mark is written.
        if (core::TutorialHub::GetEquipTutorialDone() == 0) {
            core::TutorialHub::RaiseEquipDone();
            core::TutorialHub::MarkEquipTutorialDone();
        }
    });
}

void EquipmentItem::UnequipOnTaggedHeroes(EquipmentItem* item, core::HeroType heroKind) {
    // Gear leaves the slot the drag began in, hence dragSource here and dropTarget when equipping.
    const std::string slotName = ObjectName(core::Inventory::dragSource);
    ForEachHeroOfKind(heroKind, [&](core::HeroEquipment& equipment) { equipment.Unequip(item, slotName); });
}

}  // namespace fern::core
