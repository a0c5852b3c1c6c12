/*
 * Keeps item counts in the preferences store under one key per kind, so each change reads the
 * stored count and writes the sum back.
 */
#include "core/item_bag.h"

#include <string>

#include "core/checked_prefs.h"
#include "core/int32.h"
#include "core/keys.h"
#include "platform/base/log.h"
#include "platform/persistence/player_prefs.h"

namespace fern::core {

namespace {

// An enum can hold any number cast to it; such a kind is logged and refused before a key is built
// from it.
bool IsKnown(ItemKind kind, std::string_view action) {
    if (platform::EnumNames<ItemKind>::Has(kind)) return true;
    platform::Log::Warning("ItemBag: no item kind " + std::to_string(static_cast<int>(kind)) + "; " +
                           std::string(action));
    return false;
}

}  // namespace

int ItemBag::GetCount(ItemKind kind) {
    if (!IsKnown(kind, "its count reads 0")) return 0;
    return CheckedPrefs::GetInt(Keys::ItemCount(kind));
}

void ItemBag::ChangeCount(ItemKind kind, int add, int spend) {
    if (!IsKnown(kind, "nothing stored")) return;
    // With 5 stored, add 2 and spend 1 give 6. Widening the first operand makes the whole sum
    // 64-bit.
    const int count = WrapToInt32(static_cast<std::int64_t>(add) + GetCount(kind) - spend);
    platform::PlayerPrefs::SetInt(Keys::ItemCount(kind), count);
}

void ItemBag::RaiseItemScreenToggled(bool shown) {
    ItemScreenToggled.Raise(shown);
}

void ItemBag::RaiseCapacityPromptToggled(bool shown) {
    CapacityPromptToggled.Raise(shown);
}

}  // namespace fern::core
