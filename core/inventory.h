#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/hero_type.h"
#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/base/statics.h"
#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::core {

class EquipmentItem;

// The gear bag: bag slots holding one equipment item each, with its level, kept in the preferences store
// under the slot objects' names. It places found, bought and merged items and carries out every drop of
// the equipment screen: moving between bag slots, equipping on the selected hero's gear slots, taking gear
// off, selling on the trash slot and queueing three equal items for a merge. The slot pictures carry the
// item names (a bag slot's sprite is named after its item, its level badge after the level); the stored
// values follow them. Used only through its statics.
class Inventory : public platform::Behaviour {
public:
    // How many slots the bag has; the equipment screen's grid is built with this many.
    static constexpr int bagCapacity = 12;
    // Every bag slot of the grid in use, by slot number.
    inline static std::vector<platform::Ref<platform::Image>> slots;
    // The slot whose item is held, from press to release.
    inline static platform::Ref<platform::Image> dragSource;
    // The slot under the finger while an item is held.
    inline static platform::Ref<platform::Image> dropTarget;
    // The hero kind selected on the equipment screen; 0 before one is.
    inline static core::HeroType heroFilter{};
    // Bag slots whose items sit in the merge cells; nothing is stored for them until the merge is paid.
    inline static std::vector<platform::Ref<platform::Image>> mergeSelection;
    inline static int mergeLevel = 0;
    inline static std::string mergeItemName;

    inline static platform::Event<> DragSourcePicked;
    inline static platform::Event<> DragCancelled;
    // The held item, its level, and the world positions of its slot and of the slot's parent panel.
    inline static platform::Event<core::EquipmentItem*, int, platform::Vector3, platform::Vector3>
        DragStarted;
    inline static platform::Event<> DragEnded;
    inline static platform::Event<> Refreshed;
    inline static platform::Event<> ContentsChanged;
    // The merge's base price: the item's power × (level + 1) × 10.
    inline static platform::Event<int> MergePriceReady;
    inline static platform::Event<> MergeCleared;
    inline static platform::Event<> MergeItemAdded;

    // Stores the item under the slot's name; a find in the battle scene takes the stage's level, except
    // rarity 5 items and finds on a token stage.
    static void SaveSlot(std::string_view slotName, std::string_view itemName);
    // Stores the item in the first slot by number whose content is missing or free; with every slot taken
    // the item is lost. Without a built grid (a battle entered before the equipment screen) the bag's
    // capacity bounds the search, so a find is still kept.
    static void AddToFirstFreeSlot(std::string_view itemName);
    // Shows and stores the item in the first slot of the grid whose stored content is free; with setLevel
    // it takes the current stage's level. False when no slot was free (nothing changed).
    static bool PutItemInEmptySlot(std::string_view itemName, bool setLevel);
    // Slots of the grid whose stored content is free.
    static int FreeSlotCount();
    static void SetHeroFilter(core::HeroType heroKind);
    // The item's allowed hero kinds hold the selected hero kind.
    static bool FitsHeroFilter(const core::EquipmentItem& item);

    static void BeginDrag(platform::Image* slot, int level);
    static void SetDropTarget(platform::Image* slot);
    static void ClearDropTarget();
    // Acts only while both a held slot and a target are set.
    static void CompleteDrop();
    static void CancelDrag();
    static void EndDrag();
    // Swap the level badges of a gear slot and a bag slot, or of two bag slots, and store both levels.
    static void SwapGearAndSlotSprites(platform::GameObject* gearSlot, platform::GameObject* bagSlot);
    static void SwapSlotSprites(platform::GameObject* first, platform::GameObject* second);
    // The paid merge: the queued slots are emptied and one item of the next level goes into the first free
    // slot. Clearing gives the queued items their pictures back instead.
    static void MergeSelected();
    static void ClearMergeSelection();

    static void RaiseDragSourcePicked();
    static void RaiseDragCancelled();
    static void RaiseDragStarted(core::EquipmentItem* item, int level, platform::Vector3 slotPosition,
                                 platform::Vector3 anchorPosition);
    static void RaiseDragEnded();
    static void RaiseRefreshed();
    static void RaiseContentsChanged();
    static void RaiseMergePriceReady(int price);
    static void RaiseMergeCleared();
    static void RaiseMergeItemAdded();

private:
    static void DropGearOnFreeBagSlot(platform::Image* source, platform::Image* target);
    static void DropBagOnBag(platform::Image* source, platform::Image* target);
    static void DropBagOnGear(platform::Image* source, platform::Image* target);
    static void DropBagOnTrash(platform::Image* source, platform::Image* target);
    static void DropBagOnMergeCell(platform::Image* source, platform::Image* target);
    static bool FitsGearSlot(const core::EquipmentItem& item, std::string_view slotName);
    static platform::Image* FirstFreeSlot();
    // The level a bag slot image shows; 0 with a log line for one without a badge.
    static int ItemLevelOf(const platform::Image* slot);
    static bool IsQueuedForMerge(const platform::Image* slot);
    static void StoreBagLevel(const platform::Image* slot, int level);
    static void RestoreProcessStart();
    inline static const bool registered = platform::Statics::Register(&RestoreProcessStart);
};

}  // namespace fern::core
