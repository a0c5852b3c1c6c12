#pragma once

#include <string>

#include "core/gear_names.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "platform/canvas/image.h"
#include "platform/objects/game_object.h"
#include "platform/persistence/player_prefs.h"

namespace fern::test {

// A gear bag of `count` slots for the shops to fill, the first `used` of them holding an item.
// It stands in for any bag the scene holds.
inline void MakeBagSlots(int count, int used) {
    core::Inventory::slots.clear();
    for (int n = 1; n <= count; ++n) {
        const std::string key = core::Keys::BagSlot(n);
        auto* slot = platform::GameObject::Create(key)->AddComponent<platform::Image>();
        platform::PlayerPrefs::SetString(key, n <= used ? "Hero1Weapon0" : core::GearNames::emptySlotMarker);
        core::Inventory::slots.emplace_back(slot);
    }
}

}  // namespace fern::test
