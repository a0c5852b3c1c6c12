#pragma once

#include "platform/base/math.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::core {
class EquipmentItem;
}

namespace fern::ui {

class EquipmentInfoPanel;

// Places the item tooltip beside a held item a moment after the press, and sends it home when the drag
// moves or ends.
class InventoryTooltip : public platform::Behaviour {
public:
    static constexpr float showDelay = 0.1f;

    // Where the tooltip rests while hidden.
    platform::Vector3 homePosition;
    platform::Vector3 slotPosition;
    platform::Ref<core::EquipmentItem> item;
    platform::Ref<EquipmentInfoPanel> infoPanel;
    platform::Vector3 anchorPosition;
    int itemLevel = 0;

    static void RegisterMethods(platform::MethodTable& table);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDragStarted(core::EquipmentItem* heldItem, int level, platform::Vector3 slot,
                       platform::Vector3 anchor);
    void OnDragEnded();
    // Run by a delayed call only.
    void ShowTooltip();
};

}  // namespace fern::ui
