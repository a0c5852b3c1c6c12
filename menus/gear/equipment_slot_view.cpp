/*
 * Paints one gear slot for the chosen hero and turns pointer events into steps of a drag that all
 * slots share through Inventory. A hero change looks up the stored item and level under the hero
 * kind and this object's name. A press starts the drag, movement shows the drag icon, entering and
 * leaving a slot set and clear the shared drop target, and a release completes the drop and then
 * ends the drag. Inventory's events come back to each enabled slot, which marks itself red or
 * turns white again.
 */
#include "menus/gear/equipment_slot_view.h"

#include <string>

#include "core/audio_hub.h"
#include "core/checked_prefs.h"
#include "core/equipment_item.h"
#include "core/equipment_kind.h"
#include "core/event_hub.h"
#include "core/gear_names.h"
#include "core/hero_type.h"
#include "core/inventory.h"
#include "core/item_level.h"
#include "core/keys.h"
#include "core/ui_utils.h"
#include "menus/gear/pointer_follower.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"
#include "platform/persistence/player_prefs.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::GearNames;
using core::Keys;
using platform::PlayerPrefs;

namespace {

constexpr float kSoundVolume = 0.7f;
constexpr float kPickPitch = 0.8f;
constexpr float kDropPitch = 1.2f;

}  // namespace

void EquipmentSlotView::Start() {
    TakeParts();
    if (platform::GameObject* icon = platform::GameObject::Find(Texts::dragIconName))
        dragIcon = icon->GetComponent<PointerFollower>();
}

void EquipmentSlotView::TakeParts() {
    slotImage = GetComponent<platform::Image>();
    if (!IsTrash()) levelBadge = core::ItemLevel::BadgeOf(slotImage.get());
}

void EquipmentSlotView::OnEnable() {
    // The trash slot hides by scale and stays enabled, so it keeps its subscriptions and can hear
    // the next pick.
    if (IsTrash()) transform()->SetLocalScale(platform::Vector3::zero());
    core::EventHub::HeroChanged.Add(this, &EquipmentSlotView::OnHeroChanged);
    core::Inventory::DragSourcePicked.Add(this, &EquipmentSlotView::OnDragSourcePicked);
    core::Inventory::DragCancelled.Add(this, &EquipmentSlotView::OnDragCancelled);
}

void EquipmentSlotView::OnDisable() {
    core::EventHub::HeroChanged.Remove(this, &EquipmentSlotView::OnHeroChanged);
    core::Inventory::DragSourcePicked.Remove(this, &EquipmentSlotView::OnDragSourcePicked);
    core::Inventory::DragCancelled.Remove(this, &EquipmentSlotView::OnDragCancelled);
}

core::HeroType EquipmentSlotView::HeroKind() const {
    return currentHero ? currentHero->HeroKind() : core::HeroType{};
}

int EquipmentSlotView::GetItemLevel() const {
    return core::CheckedPrefs::GetInt(Keys::GearLevel(HeroKind(), gameObject()->name()));
}

core::EquipmentItem* EquipmentSlotView::ShownItem() const {
    return slotItem.get();
}

void EquipmentSlotView::SaveItemLevel() {
    // Without a hero, HeroKind gives the zero value, and the level would be stored under a key
    // that belongs to no chosen hero.
    if (!currentHero) {
        platform::Log::Warning("EquipmentSlotView: no hero chosen; the level of " + gameObject()->name() +
                               " is not stored");
        return;
    }
    // The number is taken from the badge's picture, so the badge has to show the new level before
    // this is called. GetItemLevel reads the same key.
    PlayerPrefs::SetInt(Keys::GearLevel(HeroKind(), gameObject()->name()),
                        core::ItemLevel::FromBadge(levelBadge.get()));
}

void EquipmentSlotView::OnHeroChanged(core::HeroBody* hero, core::UnitInfo*) {
    // The slot listens from OnEnable on, so a hero change can arrive before Start has taken the
    // image and the badge.
    if (!slotImage) TakeParts();
    // Set before the key is built, because HeroKind reads it. It is also set to null when the hero
    // is gone.
    currentHero = hero;
    if (!slotImage) return;
    const std::string key = Keys::GearItem(HeroKind(), gameObject()->name());
    if (!hero || IsTrash() || !PlayerPrefs::HasKey(key)) {
        ShowEmpty();
        return;
    }
    core::EquipmentItem* item = core::EquipmentItem::Load(PlayerPrefs::GetString(key));
    const auto* picture = item ? item->GetComponent<platform::Image>() : nullptr;
    // A failed load and an item without an image end alike: the slot looks empty, but the stored
    // key stays as it was.
    if (!picture) {
        platform::Log::Warning("EquipmentSlotView: the item in " + gameObject()->name() + " has no picture");
        ShowEmpty();
        return;
    }
    slotItem = item;
    slotImage->SetSprite(picture->sprite());
    if (levelBadge)
        core::UiUtils::SetSpriteByName(levelBadge.get(), core::ItemLevel::SpriteName(GetItemLevel()));
}

void EquipmentSlotView::ShowEmpty() {
    if (IsTrash()) return;
    slotItem.reset();
    // The empty picture bears the slot's own name. OnPointerDown relies on this to tell an empty
    // slot from a filled one.
    core::UiUtils::SetSpriteByName(slotImage.get(), gameObject()->name());
    if (levelBadge) core::UiUtils::SetSpriteByName(levelBadge.get(), core::ItemLevel::zeroSprite);
}

void EquipmentSlotView::OnDragSourcePicked() {
    const platform::Image* source = core::Inventory::dragSource.get();
    if (!source || !slotImage) return;
    // The held item is found by the name of the dragged picture, so an item and its sprite have to
    // share a name.
    const core::EquipmentItem* item = core::EquipmentItem::Load(source->spriteName(), true);
    if (!item) return;
    if (IsTrash()) {
        transform()->SetLocalScale(platform::Vector3::one());
        return;
    }
    if (!TakesHeldItem(*item)) slotImage->SetColor(red);
}

bool EquipmentSlotView::TakesHeldItem(const core::EquipmentItem& item) const {
    const std::string& name = gameObject()->name();
    const std::string_view kind = platform::EnumName(static_cast<core::EquipmentKind>(item.kind));
    const bool fits = core::Inventory::FitsHeroFilter(item);
    // A slot takes a kind when its name contains the kind's name, as a slot called "Weapon1" would
    // for Weapon. The empty test matters: an empty string is found in any name, so a kind without
    // a name would fit every slot.
    if (!kind.empty() && name.find(kind) != std::string::npos && fits) return true;
    // The one exception to the name rule: for a single hero kind the fourth slot also takes a
    // weapon. The hero filter still applies.
    return HeroKind() == GearNames::twoWeaponHero && name == GearNames::fourthSlotName &&
           item.kind == static_cast<int>(core::EquipmentKind::Weapon) && fits;
}

void EquipmentSlotView::OnDragCancelled() {
    if (slotImage) slotImage->SetColor(platform::Color::white());
    if (IsTrash()) transform()->SetLocalScale(platform::Vector3::zero());
}

void EquipmentSlotView::OnPointerDown(platform::PointerEventData&) {
    if (!slotImage || slotImage->spriteName() == gameObject()->name() || IsTrash()) return;
    core::Inventory::BeginDrag(slotImage.get(), GetItemLevel());
    // Coloured after BeginDrag, so grey wins if the pick event turns this slot red during that
    // call.
    slotImage->SetColor(grey);
}

void EquipmentSlotView::OnDrag(platform::PointerEventData& eventData) {
    // The engine sends a drag step every held frame; only a moving finger drags.
    if (!eventData.IsPointerMoving()) return;
    const std::string key = Keys::GearItem(HeroKind(), gameObject()->name());
    if (currentHero && slotImage && PlayerPrefs::HasKey(key)) {
        if (dragIcon) dragIcon->Show(slotImage->sprite());
        // Plays once per drag, at the first moving step with an item. OnPointerUp plays the drop
        // sound only if this flag is set, so a press without movement is silent.
        if (!pickSoundPlayed) {
            core::AudioHub::PlaySfx(Texts::itemPickSound, core::SfxVolume{kSoundVolume},
                                    core::SfxPitch{kPickPitch}, false, 0.0f);
            pickSoundPlayed = true;
        }
    }
    // Raised on each moving step, not just the last, and also when the slot holds no item.
    core::Inventory::RaiseDragEnded();
}

void EquipmentSlotView::OnPointerUp(platform::PointerEventData&) {
    // The drop has to be completed before CancelDrag below ends the drag it works on.
    core::Inventory::CompleteDrop();
    if (dragIcon) dragIcon->Hide();
    if (slotImage) slotImage->SetColor(platform::Color::white());
    core::Inventory::CancelDrag();
    if (pickSoundPlayed) {
        core::AudioHub::PlaySfx(Texts::itemDropSound, core::SfxVolume{kSoundVolume},
                                core::SfxPitch{kDropPitch}, false, 0.0f);
        pickSoundPlayed = false;
    }
}

void EquipmentSlotView::OnPointerEnter(platform::PointerEventData&) {
    // The trash slot has an image too, so it becomes a drop target in the same way as a gear slot.
    core::Inventory::SetDropTarget(slotImage.get());
}

void EquipmentSlotView::OnPointerExit(platform::PointerEventData&) {
    core::Inventory::ClearDropTarget();
}

// The object name alone decides this. It is also part of the preference keys and the name of the
// empty picture, so renaming a slot object cuts it off from its stored item.
bool EquipmentSlotView::IsTrash() const {
    return gameObject()->name() == GearNames::trashSlotName;
}

}  // namespace fern::ui
