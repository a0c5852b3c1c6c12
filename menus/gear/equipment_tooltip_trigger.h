#pragma once

#include "platform/canvas/pointer_handlers.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

class EquipmentInfoPanel;

// On an object named after an item: shows the item's tooltip while it is pressed.
class EquipmentTooltipTrigger : public platform::Behaviour,
                                public platform::IPointerDownHandler,
                                public platform::IPointerUpHandler {
public:
    platform::Ref<EquipmentInfoPanel> infoPanel;

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

private:
    bool IsPlaceholder() const;
};

}  // namespace fern::ui
