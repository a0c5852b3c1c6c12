#pragma once

#include "core/item_kind.h"
#include "platform/base/event.h"

namespace fern::core {

// The player's stock of consumable battle items, kept in the preferences store; nothing is cached.
struct ItemBag {
    // The consumable item screen opened (true) or closed (false).
    inline static platform::Event<bool> ItemScreenToggled;
    // The bag-capacity upgrade prompt shown (true) or hidden (false).
    inline static platform::Event<bool> CapacityPromptToggled;

    // The stored count, 0 when never written.
    static int GetCount(ItemKind kind);
    // count = add + stored count - spend, stored at once. No clamp and no capacity check: buyers respect
    // the capacity, gifts may exceed it.
    static void ChangeCount(ItemKind kind, int add, int spend);

    static void RaiseItemScreenToggled(bool shown);
    static void RaiseCapacityPromptToggled(bool shown);
};

}  // namespace fern::core
