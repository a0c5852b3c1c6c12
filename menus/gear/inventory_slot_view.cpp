/*
 * Keeps a bag slot's picture and badge in line with the player prefs and tints both to show
 * whether the slot can join the current merge. The tint is more than decoration, since
 * InventoryPanel ignores the pointer while its image is grey. Changed contents redraw and whiten
 * the slot, an added merge item greys it unless it matches, and a cleared merge whitens it again.
 */
#include "menus/gear/inventory_slot_view.h"

#include <string>

#include "core/checked_prefs.h"
#include "core/inventory.h"
#include "core/item_level.h"
#include "core/keys.h"
#include "core/ui_utils.h"
#include "menus/gear/inventory_panel.h"
#include "platform/objects/game_object.h"
#include "platform/persistence/player_prefs.h"

namespace fern::ui {

using core::Keys;

void InventorySlotView::Awake() {
    slotImage = GetComponent<platform::Image>();
    levelBadge = core::ItemLevel::BadgeOf(slotImage.get());
}

void InventorySlotView::Start() {
    // Reads the prefs again after OnEnable, because GridSpawner names a slot after instantiating
    // it and the name is the storage key.
    RefreshSprites();
}

void InventorySlotView::OnEnable() {
    RefreshSprites();
    Tint(platform::Color::white());
    core::Inventory::ContentsChanged.Add(this, &InventorySlotView::OnContentsChanged);
    core::Inventory::MergeItemAdded.Add(this, &InventorySlotView::OnDropCompleted);
    core::Inventory::MergeCleared.Add(this, &InventorySlotView::OnMergeCleared);
}

void InventorySlotView::OnDisable() {
    core::Inventory::ContentsChanged.Remove(this, &InventorySlotView::OnContentsChanged);
    core::Inventory::MergeItemAdded.Remove(this, &InventorySlotView::OnDropCompleted);
    core::Inventory::MergeCleared.Remove(this, &InventorySlotView::OnMergeCleared);
}

void InventorySlotView::RefreshSprites() {
    const std::string& name = gameObject()->name();
    // Without a stored key the picture is left as it is; InventoryPanel::Refresh is what draws the
    // empty marker. The badge is redrawn either way.
    if (slotImage && platform::PlayerPrefs::HasKey(name))
        core::UiUtils::SetSpriteByName(slotImage.get(), platform::PlayerPrefs::GetString(name));
    if (levelBadge) {
        const int level = core::CheckedPrefs::GetInt(Keys::BagSlotLevel(name));
        core::UiUtils::SetSpriteByName(levelBadge.get(), core::ItemLevel::SpriteName(level));
    }
}

void InventorySlotView::OnContentsChanged() {
    RefreshSprites();
    Tint(platform::Color::white());
}

void InventorySlotView::OnMergeCleared() {
    Tint(platform::Color::white());
}

void InventorySlotView::OnDropCompleted() {
    // Name and level must both match what the slot shows: with a level 2 item queued, a level 1
    // copy of it is greyed. A slot lacking its image or badge counts as no match.
    if (slotImage && levelBadge && slotImage->spriteName() == core::Inventory::mergeItemName &&
        levelBadge->spriteName() == core::ItemLevel::SpriteName(core::Inventory::mergeLevel))
        return;
    StartCoroutine(Routine());
}

platform::Routine InventorySlotView::Routine() {
    // InventoryPanel::OnPointerUp paints its slot white after completing the drop, so a grey
    // applied during the drop would be overwritten. Waiting for the end of the frame lets the grey
    // come last.
    co_await platform::WaitForEndOfFrame{};
    Tint(InventoryPanel::grey);
}

void InventorySlotView::Tint(platform::Color colour) {
    if (slotImage) slotImage->SetColor(colour);
    if (levelBadge) levelBadge->SetColor(colour);
}

}  // namespace fern::ui
