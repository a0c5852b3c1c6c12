/*
 * Moves equipment items between bag slots, gear slots, the trash slot and the merge cells, keeping
 * each slot's picture, level badge and stored name and level in step. CompleteDrop needs the
 * source set by BeginDrag and the target set by SetDropTarget, so it must run before EndDrag or
 * CancelDrag clears the target; the two slots' tags and names then choose the drop. Names and
 * levels are read off the pictures, so a picture has to be right before its value is stored.
 * Queued merge items differ: their slots show the free picture while the store still holds them,
 * until MergeSelected or ClearMergeSelection settles it.
 */
#include "core/inventory.h"

#include <algorithm>
#include <string>

#include "core/bag_slot_level.h"
#include "core/equipment_item.h"
#include "core/equipment_kind.h"
#include "core/event_hub.h"
#include "core/game_state.h"
#include "core/gear_names.h"
#include "core/gear_slot_item.h"
#include "core/hero_type.h"
#include "core/item_level.h"
#include "core/keys.h"
#include "core/stage_mode.h"
#include "core/ui_utils.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/objects/scene_manager.h"
#include "platform/objects/transform.h"
#include "platform/persistence/player_prefs.h"

namespace fern::core {

using platform::GameObject;
using platform::Image;
using platform::PlayerPrefs;
using platform::Ref;

namespace {

constexpr int kMergeCount = 3;
constexpr int kMergePriceFactor = 10;

// The object's name doubles as the preference key of the slot's content, so renaming a slot object
// cuts it off from its stored item.
const std::string& NameOf(const Image* slot) {
    return slot->gameObject()->name();
}

// One marker text has three uses: the tag of bag slots, the sprite name of a free slot and the
// stored value that means free.
bool IsBagSlot(const Image* slot) {
    return slot->CompareTag(GearNames::emptySlotMarker);
}

bool ShowsFree(const Image* slot) {
    return slot->spriteName() == GearNames::emptySlotMarker;
}

// A missing key counts as free too.
bool StoresNothing(std::string_view slotName) {
    return PlayerPrefs::GetString(slotName, GearNames::emptySlotMarker) == GearNames::emptySlotMarker;
}

// Changes the badge picture only; the stored level is written apart, by StoreBagLevel.
void ShowLevel(const Image* slot, int level) {
    Image* badge = ItemLevel::BadgeOf(slot);
    if (!badge) {
        platform::Log::Warning("Inventory: '" + NameOf(slot) + "' has no level badge");
        return;
    }
    UiUtils::SetSpriteByName(badge, ItemLevel::SpriteName(level));
}

void SwapBadges(const Image* first, const Image* second) {
    Image* a = ItemLevel::BadgeOf(first);
    Image* b = ItemLevel::BadgeOf(second);
    // Both badges must exist before either is touched, or one level would be shown twice and the
    // other lost.
    if (!a || !b) {
        platform::Log::Warning("Inventory: a slot without a level badge; levels not swapped");
        return;
    }
    auto sprite = a->sprite();
    a->SetSprite(b->sprite());
    b->SetSprite(std::move(sprite));
}

void SwapPictures(Image* first, Image* second) {
    auto sprite = first->sprite();
    first->SetSprite(second->sprite());
    second->SetSprite(std::move(sprite));
}

// A slot without a parent gives its own position.
platform::Vector3 ParentPosition(const Image* slot) {
    const platform::Transform* parent = slot->transform()->parent();
    return parent ? parent->position() : slot->transform()->position();
}

}  // namespace

void Inventory::SaveSlot(std::string_view slotName, std::string_view itemName) {
    PlayerPrefs::SetString(slotName, itemName);
    const core::EquipmentItem* item = core::EquipmentItem::Load(itemName, true);
    // Each early return leaves the slot's level key as it was. The scene is tested before the
    // stage is read, so storing outside a battle needs no current stage.
    if (!item || platform::SceneManager::GetActiveSceneName() != Keys::battleSceneName) return;
    if (item->rarity == core::EquipmentItem::maxRarity ||
        GameState::currentStage->mode == core::StageMode::Token)
        return;
    PlayerPrefs::SetInt(Keys::BagSlotLevel(slotName), GameState::currentStage->level);
}

void Inventory::AddToFirstFreeSlot(std::string_view itemName) {
    const int count = slots.empty() ? bagCapacity : static_cast<int>(slots.size());
    for (int number = 1; number <= count; ++number) {
        // Works on the stored keys alone, numbered from 1, so no slot object is needed and no
        // picture changes.
        const std::string key = Keys::BagSlot(number);
        if (StoresNothing(key)) {
            SaveSlot(key, itemName);
            return;
        }
    }
    platform::Log::Info("Inventory: the bag is full; '" + std::string(itemName) + "' is not kept");
}

bool Inventory::PutItemInEmptySlot(std::string_view itemName, bool setLevel) {
    Image* slot = FirstFreeSlot();
    if (!slot) {
        platform::Log::Info("Inventory: no free bag slot for '" + std::string(itemName) + "'");
        return false;
    }
    UiUtils::SetSpriteByName(slot, itemName);
    SaveSlot(NameOf(slot), itemName);
    // Written after SaveSlot, so the stage's level is also stored where SaveSlot writes none:
    // outside the battle scene, for items of the top rarity and on token stages.
    if (setLevel) StoreBagLevel(slot, GameState::currentStage->level);
    return true;
}

int Inventory::ItemLevelOf(const Image* slot) {
    // An image that is a BagSlotLevel answers for its own level; for other images the badge is
    // read.
    if (const auto* own = dynamic_cast<const BagSlotLevel*>(slot)) return own->GetItemLevel();
    return ItemLevel::FromBadge(ItemLevel::BadgeOf(slot));
}

int Inventory::FreeSlotCount() {
    int free = 0;
    for (const Ref<Image>& ref : slots)
        if (ref && StoresNothing(NameOf(ref.get()))) ++free;
    return free;
}

Image* Inventory::FirstFreeSlot() {
    // By stored content, not by picture: a slot queued for a merge shows the free picture but still holds
    // its item.
    for (const Ref<Image>& ref : slots)
        if (ref && StoresNothing(NameOf(ref.get()))) return ref.get();
    return nullptr;
}

void Inventory::SetHeroFilter(HeroType heroKind) {
    heroFilter = heroKind;
}

bool Inventory::FitsHeroFilter(const core::EquipmentItem& item) {
    return std::find(item.allowedHeroes.begin(), item.allowedHeroes.end(), heroFilter) !=
           item.allowedHeroes.end();
}

// The source is set and DragSourcePicked raised even for a null slot. DragStarted follows only if
// the slot's picture names an item that loads, so pressing a free slot can leave a source set
// without a started drag.
void Inventory::BeginDrag(Image* slot, int level) {
    dragSource = slot;
    RaiseDragSourcePicked();
    if (!slot) return;
    core::EquipmentItem* item = core::EquipmentItem::Load(slot->spriteName(), true);
    if (!item) return;
    RaiseDragStarted(item, level, slot->transform()->position(), ParentPosition(slot));
    platform::Log::Info("Inventory: picked up from " + NameOf(slot));
}

void Inventory::SetDropTarget(Image* slot) {
    // Without a held slot the target stays unchanged; while one is held, a null slot clears the
    // target.
    if (!dragSource) return;
    dropTarget = slot;
    if (slot) platform::Log::Info("Inventory: over " + NameOf(slot));
}

void Inventory::ClearDropTarget() {
    if (!dragSource) return;
    dropTarget.reset();
}

void Inventory::CompleteDrop() {
    Image* source = dragSource.get();
    Image* target = dropTarget.get();
    // A queued slot looks free but its item is still stored, so a drop there would overwrite that
    // item.
    if (!source || !target || IsQueuedForMerge(target)) return;
    const bool sourceIsGear = source->CompareTag(GearNames::gearTag);
    const bool targetIsGear = target->CompareTag(GearNames::gearTag);
    // Picture and store must both say free; otherwise an item that only one of them shows would be
    // replaced.
    if (sourceIsGear && IsBagSlot(target) && ShowsFree(target) && StoresNothing(NameOf(target)))
        DropGearOnFreeBagSlot(source, target);
    if (IsBagSlot(source) && IsBagSlot(target)) DropBagOnBag(source, target);
    if (IsBagSlot(source) && targetIsGear) DropBagOnGear(source, target);
    // The trash slot carries the gear tag too, so DropBagOnGear has already run for it; that call
    // changes nothing as long as FitsGearSlot refuses the trash slot's name.
    if (IsBagSlot(source) && targetIsGear && NameOf(target) == GearNames::trashSlotName)
        DropBagOnTrash(source, target);
    if (IsBagSlot(source) && target->CompareTag(GearNames::mergeCellTag) &&
        target->spriteName() == GearNames::mergeCellSprite)
        DropBagOnMergeCell(source, target);
}

void Inventory::DropGearOnFreeBagSlot(Image* source, Image* target) {
    auto* gearView = source->gameObject()->GetComponent<GearSlotItem>();
    // The badges change places first, which stores the bag slot's new level; the picture is then
    // copied, and its name is what SaveSlot stores at the end. The gear slot's own picture is not
    // reset here.
    SwapGearAndSlotSprites(source->gameObject(), target->gameObject());
    target->SetSprite(source->sprite());
    EquipmentItem* item = gearView ? gearView->ShownItem() : nullptr;
    if (item) {
        core::EquipmentItem::UnequipOnTaggedHeroes(item, heroFilter);
    } else {
        platform::Log::Warning("Inventory: gear slot " + NameOf(source) + " shows no item to take off");
    }
    SaveSlot(NameOf(target), target->spriteName());
}

void Inventory::DropBagOnBag(Image* source, Image* target) {
    // The pictures must be swapped before saving, because each SaveSlot stores the name its slot
    // now shows. Moving to a free slot stores the free marker under the source, which counts as
    // free.
    SwapPictures(source, target);
    SaveSlot(NameOf(source), source->spriteName());
    SaveSlot(NameOf(target), target->spriteName());
    // Comes last so that the levels on the badges replace the stage level SaveSlot may have
    // written in the battle scene.
    SwapSlotSprites(source->gameObject(), target->gameObject());
}

void Inventory::DropBagOnGear(Image* source, Image* target) {
    // Loaded before the source picture changes, since that picture is what names the item.
    core::EquipmentItem* item = core::EquipmentItem::Load(source->spriteName());
    if (!item || !FitsGearSlot(*item, NameOf(target))) return;
    // An empty gear slot shows a sprite named like the slot itself. Any other sprite is a worn
    // item, which goes back into the bag slot the new item came from.
    if (target->spriteName() != NameOf(target)) {
        source->SetSprite(target->sprite());
        SaveSlot(NameOf(source), source->spriteName());
    } else {
        UiUtils::SetSpriteByName(source, GearNames::emptySlotMarker);
        PlayerPrefs::DeleteKey(NameOf(source));
    }
    // Stores the levels for both outcomes, after SaveSlot, so the badge's level is the one kept.
    SwapGearAndSlotSprites(target->gameObject(), source->gameObject());
    core::EquipmentItem::EquipOnTaggedHeroes(item, heroFilter);
}

bool Inventory::FitsGearSlot(const core::EquipmentItem& item, std::string_view slotName) {
    const std::string_view kindName = platform::EnumName(static_cast<EquipmentKind>(item.kind));
    // The kind's name has to occur within the slot's name. The test for an empty name matters: an
    // empty text is found in every string, so an unnamed kind would fit every slot.
    if (!kindName.empty() && slotName.find(kindName) != std::string_view::npos && FitsHeroFilter(item))
        return true;
    // The one exception to the name match: this hero kind may also carry a weapon in the fourth
    // slot.
    return heroFilter == GearNames::twoWeaponHero && slotName == GearNames::fourthSlotName &&
           FitsHeroFilter(item) && item.kind == static_cast<int>(EquipmentKind::Weapon);
}

void Inventory::DropBagOnTrash(Image* source, Image* target) {
    // Read before the picture is reset: the picture names the item.
    core::EquipmentItem* item = core::EquipmentItem::Load(source->spriteName());
    UiUtils::SetSpriteByName(source, GearNames::emptySlotMarker);
    ShowLevel(source, 0);
    PlayerPrefs::DeleteKey(NameOf(source));
    StoreBagLevel(source, 0);
    // The slot has been emptied by now even if the item did not load; only the effect is left out.
    if (!item) return;
    // Has to run before power is read for the event.
    item->ComputePower();
    EventHub::RaiseItemEffectRequested(item->power, target->transform()->position());
}

void Inventory::DropBagOnMergeCell(Image* source, Image* target) {
    const int level = ItemLevelOf(source);
    // The first item fixes the name and level of the merge; later ones must match both. A slot
    // that is already queued shows the free picture, so its name no longer matches and it cannot
    // be queued twice.
    if (mergeSelection.empty()) {
        mergeItemName = source->spriteName();
        mergeLevel = level;
    } else if (source->spriteName() != mergeItemName || level != mergeLevel) {
        return;
    }
    mergeSelection.emplace_back(source);
    UiUtils::SetSpriteByName(target, mergeItemName);
    ShowLevel(target, mergeLevel);
    // Only the picture and badge are emptied. The stored name and level stay, so an unpaid merge
    // loses nothing.
    UiUtils::SetSpriteByName(source, GearNames::emptySlotMarker);
    ShowLevel(source, 0);
    // The price is raised once, when the third item arrives. With power 20 at level 2 it is 20 × 3
    // × 10 = 600.
    if (static_cast<int>(mergeSelection.size()) == kMergeCount) {
        core::EquipmentItem* item = core::EquipmentItem::Load(mergeItemName);
        if (item) {
            item->ComputePower();
            RaiseMergePriceReady(item->power * (mergeLevel + 1) * kMergePriceFactor);
        }
    }
    RaiseMergeItemAdded();
    platform::Log::Info("Inventory: merging " + mergeItemName + " at level " + std::to_string(mergeLevel));
}

bool Inventory::IsQueuedForMerge(const Image* slot) {
    return std::any_of(mergeSelection.begin(), mergeSelection.end(),
                       [slot](const Ref<Image>& queued) { return queued.get() == slot; });
}

void Inventory::CancelDrag() {
    // Cleared before the events, so their listeners find no held slot; EndDrag alone leaves the
    // source set.
    dragSource.reset();
    EndDrag();
}

void Inventory::EndDrag() {
    // DragCancelled is raised on every end of a drag, also after a completed drop. Listeners of
    // both events still see the drop target, which is reset last.
    RaiseDragCancelled();
    RaiseDragEnded();
    dropTarget.reset();
}

// Swaps levels only; the callers move the pictures. Both levels are saved after the badges have
// changed places: with 4 on the gear slot and 2 on the bag slot, the bag slot stores 4.
void Inventory::SwapGearAndSlotSprites(GameObject* gearSlot, GameObject* bagSlot) {
    auto* gear = gearSlot ? gearSlot->GetComponent<Image>() : nullptr;
    auto* bag = bagSlot ? bagSlot->GetComponent<Image>() : nullptr;
    if (!gear || !bag) return;
    SwapBadges(gear, bag);
    if (auto* view = gearSlot->GetComponent<GearSlotItem>()) view->SaveItemLevel();
    StoreBagLevel(bag, ItemLevel::FromBadge(ItemLevel::BadgeOf(bag)));
}

void Inventory::SwapSlotSprites(GameObject* first, GameObject* second) {
    auto* a = first ? first->GetComponent<Image>() : nullptr;
    auto* b = second ? second->GetComponent<Image>() : nullptr;
    if (!a || !b) return;
    SwapBadges(a, b);
    StoreBagLevel(a, ItemLevel::FromBadge(ItemLevel::BadgeOf(a)));
    StoreBagLevel(b, ItemLevel::FromBadge(ItemLevel::BadgeOf(b)));
}

void Inventory::StoreBagLevel(const Image* slot, int level) {
    PlayerPrefs::SetInt(Keys::BagSlotLevel(NameOf(slot)), level);
}

void Inventory::MergeSelected() {
    // The queued slots are emptied before the search for a free one, so the merged item can take
    // one of them even in a full bag.
    for (const Ref<Image>& queued : mergeSelection) {
        if (!queued) continue;
        PlayerPrefs::DeleteKey(NameOf(queued.get()));
        StoreBagLevel(queued.get(), 0);
    }
    mergeSelection.clear();
    Image* slot = FirstFreeSlot();
    if (slot) {
        UiUtils::SetSpriteByName(slot, mergeItemName);
        SaveSlot(NameOf(slot), mergeItemName);
        // Three items of level 2 become one of level 3. This follows SaveSlot because that may
        // store the stage's level under the same key.
        StoreBagLevel(slot, mergeLevel + 1);
    } else {
        platform::Log::Warning("Inventory: no free bag slot for the merged " + mergeItemName);
    }
    RaiseContentsChanged();
}

void Inventory::ClearMergeSelection() {
    // Pictures and badges are enough here, as the stored values were never changed while the items
    // were queued.
    for (const Ref<Image>& queued : mergeSelection) {
        if (!queued) continue;
        UiUtils::SetSpriteByName(queued.get(), mergeItemName);
        ShowLevel(queued.get(), mergeLevel);
    }
    for (GameObject* cell : GameObject::FindGameObjectsWithTag(GearNames::mergeCellTag)) {
        auto* image = cell->GetComponent<Image>();
        if (!image) continue;
        UiUtils::SetSpriteByName(image, GearNames::mergeCellSprite);
        ShowLevel(image, 0);
    }
    mergeSelection.clear();
    RaiseMergeCleared();
}

void Inventory::RaiseDragSourcePicked() {
    DragSourcePicked.Raise();
}

void Inventory::RaiseDragCancelled() {
    DragCancelled.Raise();
}

void Inventory::RaiseDragStarted(core::EquipmentItem* item, int level, platform::Vector3 slotPosition,
                                 platform::Vector3 anchorPosition) {
    DragStarted.Raise(item, level, slotPosition, anchorPosition);
}

void Inventory::RaiseDragEnded() {
    DragEnded.Raise();
}

void Inventory::RaiseRefreshed() {
    Refreshed.Raise();
}

void Inventory::RaiseContentsChanged() {
    ContentsChanged.Raise();
}

void Inventory::RaiseMergePriceReady(int price) {
    MergePriceReady.Raise(price);
}

void Inventory::RaiseMergeCleared() {
    MergeCleared.Raise();
}

void Inventory::RaiseMergeItemAdded() {
    MergeItemAdded.Raise();
}

// Puts the data statics back to their initial values; the events are not touched.
void Inventory::RestoreProcessStart() {
    slots.clear();
    dragSource.reset();
    dropTarget.reset();
    heroFilter = {};
    mergeSelection.clear();
    mergeLevel = 0;
    mergeItemName.clear();
}

}  // namespace fern::core
