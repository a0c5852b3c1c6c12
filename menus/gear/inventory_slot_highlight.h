#pragma once

#include "platform/canvas/image.h"
#include "platform/canvas/pointer_handlers.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::ui {

// One merge cell of the item upgrade panel: turns red for a held item it cannot take (one at the highest
// level, one that differs from the queued items, or gear while items are queued) and then takes no drop.
class InventorySlotHighlight : public platform::Behaviour,
                               public platform::IPointerEnterHandler,
                               public platform::IPointerExitHandler {
public:
    static constexpr platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};

    platform::Ref<platform::Image> cellImage;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnDragSourcePicked();
    void OnDragCancelled();
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;

private:
    bool Refuses(const platform::Image& source) const;
};

}  // namespace fern::ui
