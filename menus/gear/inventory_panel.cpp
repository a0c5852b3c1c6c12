/*
 * Draws one bag slot from the player prefs and turns pointer events into steps of the drag held in
 * core::Inventory. The object's name is the prefs key of the slot's content and also yields the
 * key of its level, so renaming the object points it at other stored data. A press begins the
 * drag, movement shows the icon, crossings set or clear the drop target, and release completes the
 * drop. The slot's own colour and sprite serve as its state: grey means closed to input, the
 * marker sprite means empty.
 */
#include "menus/gear/inventory_panel.h"

#include <string>

#include "core/audio_hub.h"
#include "core/checked_prefs.h"
#include "core/event_hub.h"
#include "core/gear_names.h"
#include "core/inventory.h"
#include "core/item_level.h"
#include "core/keys.h"
#include "core/ui_utils.h"
#include "menus/gear/pointer_follower.h"
#include "platform/objects/game_object.h"
#include "platform/persistence/player_prefs.h"
#include "widgets/texts.h"

namespace fern::ui {

using core::GearNames;
using core::Keys;

namespace {

constexpr float kPanelSoundVolume = 0.7f;
constexpr float kPanelPickPitch = 0.8f;
constexpr float kPanelDropPitch = 1.2f;

}  // namespace

void InventoryPanel::Awake() {
    Image::Awake();
    if (platform::GameObject* icon = platform::GameObject::Find(Texts::dragIconName))
        dragIcon = icon->GetComponent<PointerFollower>();
    levelBadge = core::ItemLevel::BadgeOf(this);
}

void InventoryPanel::OnEnable() {
    Image::OnEnable();
    // Toggles raised while this slot was disabled went unheard, so the stored state is read again
    // here.
    Refresh();
    core::EventHub::HeroPanelToggled.Add(this, &InventoryPanel::OnHeroPanelToggled);
}

void InventoryPanel::OnDisable() {
    Image::OnDisable();
    core::EventHub::HeroPanelToggled.Remove(this, &InventoryPanel::OnHeroPanelToggled);
}

void InventoryPanel::Refresh() {
    const std::string& name = gameObject()->name();
    if (platform::PlayerPrefs::HasKey(name)) {
        core::UiUtils::SetSpriteByName(this, platform::PlayerPrefs::GetString(name));
        const int level = core::CheckedPrefs::GetInt(Keys::BagSlotLevel(name));
        if (levelBadge) core::UiUtils::SetSpriteByName(levelBadge.get(), core::ItemLevel::SpriteName(level));
    } else {
        // ShowsItem compares against this same marker, so drawing it is also what stops an empty
        // slot from being picked up.
        core::UiUtils::SetSpriteByName(this, GearNames::emptySlotMarker);
        if (levelBadge) core::UiUtils::SetSpriteByName(levelBadge.get(), core::ItemLevel::zeroSprite);
    }
}

void InventoryPanel::OnHeroPanelToggled(bool) {
    Refresh();
}

int InventoryPanel::GetItemLevel() const {
    // Reads the level from the badge as drawn, not from the prefs, so it is as fresh as the last
    // redraw.
    return core::ItemLevel::FromBadge(levelBadge.get());
}

void InventoryPanel::OnPointerDown(platform::PointerEventData&) {
    if (!ShowsItem() || IsGrey()) return;
    const int level = core::CheckedPrefs::GetInt(Keys::BagSlotLevel(gameObject()->name()));
    core::Inventory::BeginDrag(this, level);
    // The picked colour must differ from grey, or IsGrey would make the slot ignore its own drag
    // and release.
    SetColor(pickedColour);
    core::EventHub::RaiseItemDragToggled(true);
}

void InventoryPanel::OnDrag(platform::PointerEventData& eventData) {
    // The engine sends a drag step every held frame; only a moving finger drags.
    if (!eventData.IsPointerMoving()) return;
    if (ShowsItem() && !IsGrey()) {
        if (dragIcon) dragIcon->Show(sprite());
        // Movement arrives many times in a drag; the flag limits the sound to the first, and
        // OnPointerUp resets it.
        if (!pickSoundPlayed) {
            core::AudioHub::PlaySfx(Texts::itemPickSound, core::SfxVolume{kPanelSoundVolume},
                                    core::SfxPitch{kPanelPickPitch}, false, 0.0f);
            pickSoundPlayed = true;
        }
    }
    // InventoryTooltip listens for the drag's end to drop a pending tooltip, so movement dismisses
    // it while the held item stays held until release.
    core::Inventory::RaiseDragEnded();
}

void InventoryPanel::OnPointerEnter(platform::PointerEventData&) {
    if (!IsGrey()) core::Inventory::SetDropTarget(this);
}

void InventoryPanel::OnPointerExit(platform::PointerEventData&) {
    if (!IsGrey()) core::Inventory::ClearDropTarget();
}

void InventoryPanel::OnPointerUp(platform::PointerEventData&) {
    if (IsGrey()) return;
    // The drop is settled before CancelDrag closes the drag further down. The white set in between
    // replaces the picked colour.
    core::Inventory::CompleteDrop();
    if (dragIcon) dragIcon->Hide();
    SetColor(platform::Color::white());
    // A tap that never moved played no pick-up sound, so it gets no drop sound either.
    if (pickSoundPlayed) {
        core::AudioHub::PlaySfx(Texts::itemDropSound, core::SfxVolume{kPanelSoundVolume},
                                core::SfxPitch{kPanelDropPitch}, false, 0.0f);
        pickSoundPlayed = false;
    }
    core::Inventory::CancelDrag();
    core::EventHub::RaiseItemDragToggled(false);
}

bool InventoryPanel::IsGrey() const {
    // An exact match with the colour InventorySlotView tints with; dimming a slot in another shade
    // would leave it open to input.
    return color() == grey;
}

bool InventoryPanel::ShowsItem() const {
    return spriteName() != GearNames::emptySlotMarker;
}

}  // namespace fern::ui
