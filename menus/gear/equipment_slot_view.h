#pragma once

#include "core/gear_slot_item.h"
#include "core/hero_body.h"
#include "core/hero_type.h"
#include "platform/canvas/image.h"
#include "platform/canvas/pointer_handlers.h"
#include "platform/objects/behaviour.h"
#include "platform/objects/ref.h"

namespace fern::core {
class EquipmentItem;
class UnitInfo;
}  // namespace fern::core

namespace fern::ui {

class PointerFollower;

// One gear slot of the hero screen, named after its gear slot: shows the current hero's item in it with
// its level badge and hands the finger to the gear bag. While an item is held, a slot that cannot take it
// turns red. The trash slot is a view of the same kind that shows itself only while an item is held.
class EquipmentSlotView : public platform::Behaviour,
                          public platform::IPointerDownHandler,
                          public platform::IDragHandler,
                          public platform::IPointerUpHandler,
                          public platform::IPointerEnterHandler,
                          public platform::IPointerExitHandler,
                          public core::GearSlotItem {
public:
    static constexpr platform::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
    static constexpr platform::Color red{1.0f, 0.0f, 0.0f, 1.0f};

    // The item shown, from its prefab.
    platform::Ref<core::EquipmentItem> slotItem;
    platform::Ref<core::HeroBody> currentHero;
    platform::Ref<platform::Image> slotImage;
    platform::Ref<PointerFollower> dragIcon;
    bool pickSoundPlayed = false;
    // None on the trash slot.
    platform::Ref<platform::Image> levelBadge;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The stored level of the current hero's item in this slot, 0 when absent.
    int GetItemLevel() const;
    // Stores the number the level badge spells as that level.
    void SaveItemLevel() override;
    core::EquipmentItem* ShownItem() const override;

    void OnHeroChanged(core::HeroBody* hero, core::UnitInfo* info);
    void OnDragSourcePicked();
    void OnDragCancelled();

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;
    void OnPointerEnter(platform::PointerEventData& eventData) override;
    void OnPointerExit(platform::PointerEventData& eventData) override;

private:
    void TakeParts();
    bool IsTrash() const;
    bool TakesHeldItem(const core::EquipmentItem& item) const;
    void ShowEmpty();
    // No member when no hero is chosen.
    core::HeroType HeroKind() const;
};

}  // namespace fern::ui
