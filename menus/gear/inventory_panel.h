#pragma once

#include "core/bag_slot_level.h"
#include "platform/base/math.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointer_handlers.h"
#include "platform/objects/ref.h"

namespace fern::ui {

class PointerFollower;

// The picture of one bag slot: shows the stored item and its level badge, and hands the finger's press,
// moves, crossings and release to the gear bag. A grey slot takes no part in the current merge and
// ignores the finger.
class InventoryPanel : public platform::Image,
                       public platform::IPointerDownHandler,
                       public platform::IDragHandler,
                       public platform::IPointerEnterHandler,
                       public platform::IPointerExitHandler,
                       public platform::IPointerUpHandler,
                       public core::BagSlotLevel {
public:
    static constexpr platform::Color grey{0.5f, 0.5f, 0.5f, 1.0f};

    platform::Ref<PointerFollower> dragIcon;
    // The pick-up sound of the current drag has played.
    bool pickSoundPlayed = false;
    platform::Ref<platform::Image> levelBadge;
    // The slot being held.
    platform::Color pickedColour{0.8f, 0.8f, 0.8f, 1.0f};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The picture and badge from the stored content and level.
    void Refresh();
    void OnHeroPanelToggled(bool shown);
    int GetItemLevel() const override;

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

private:
    bool IsGrey() const;
    bool ShowsItem() const;
};

}  // namespace fern::ui
