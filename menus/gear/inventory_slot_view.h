#pragma once

#include "platform/canvas/image.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"
#include "platform/time/routine.h"

namespace fern::ui {

// Redraws a bag slot from the stored bag and dims it while a merge is being gathered that its item cannot
// join.
class InventorySlotView : public platform::Behaviour {
public:
    platform::Ref<platform::Image> levelBadge;
    // The slot's own picture (its InventoryPanel).
    platform::Ref<platform::Image> slotImage;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefreshSprites();
    void OnContentsChanged();
    void OnMergeCleared();
    // An item went into a merge cell.
    void OnDropCompleted();

private:
    // Greys the slot at the end of the frame.
    platform::Routine Routine();
    void Tint(platform::Color colour);
};

}  // namespace fern::ui
