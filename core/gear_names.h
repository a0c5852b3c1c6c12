#pragma once

#include <array>
#include <string_view>

#include "core/hero_type.h"

namespace fern::core {

// The fixed names the gear bag and the gear slots go by: object names, tags and pictures.
struct GearNames {
    // Each gear slot's name is the skeleton slot its item's picture goes into, that slot's default
    // attachment, what follows the hero kind's name in the key of the item in it, the name of the
    // equipment screen's slot object and of its empty picture. A slot takes the items whose kind name its
    // name contains.
    static constexpr std::string_view slot1 = "SlotWeapon";
    static constexpr std::string_view slot2 = "SlotArmor";
    static constexpr std::string_view slot3 = "SlotHelmet";
    static constexpr std::string_view slot4 = "SlotShield";
    static constexpr std::string_view slot5 = "SlotCharm";
    static constexpr std::array<std::string_view, 5> slotNames = {slot1, slot2, slot3, slot4, slot5};
    // The one hero kind that carries two weapons: it also takes a weapon in the fourth slot.
    static constexpr HeroType twoWeaponHero = HeroType::Hero4;
    static constexpr std::string_view fourthSlotName = slot4;
    // Tag of the gear slot objects and of the trash slot.
    static constexpr std::string_view gearTag = "GearSlot";
    // Holds no equipment kind's name, so no item ever fits it as gear.
    static constexpr std::string_view trashSlotName = "TrashCan";
    // Reloads every hero's gear, for checking looks while developing.
    static constexpr std::string_view reloadKey = "g";
    // A free bag slot's stored content, its picture's name and the tag of every bag slot.
    static constexpr std::string_view emptySlotMarker = "BagSlotFree";
    static constexpr std::string_view mergeCellTag = "MergeCell";
    static constexpr std::string_view mergeCellSprite = "MergeCellFree";
};

}  // namespace fern::core
