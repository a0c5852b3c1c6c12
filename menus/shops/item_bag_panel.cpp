/*
 * The panel moves between two positions along x. Awake derives both and parks it at the hidden
 * one, OnEnable tweens it home and subscribes to the bag toggle. A toggle to closed tweens it back
 * and deactivates the object at the end, which also unsubscribes it.
 */
#include "menus/shops/item_bag_panel.h"

#include "core/item_bag.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"
#include "platform/objects/transform.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

using platform::Tweens;

void ItemBagPanel::Awake() {
    // A second run would take the parked position for home: with home at 100 and an offset of 50,
    // hidden would move from 150 to 200.
    if (initialised) return;
    homePosition = transform()->position();
    hiddenPosition = homePosition + platform::Vector3{slideOffset, 0.0f, 0.0f};
    transform()->SetPosition(hiddenPosition);
    initialised = true;
}

void ItemBagPanel::OnEnable() {
    Tweens::To(transform(), slideSeconds, "position", homePosition,
               {.ease = platform::EaseType::EaseOutSine});
    core::ItemBag::ItemScreenToggled.Add(this, &ItemBagPanel::OnBagToggled);
}

void ItemBagPanel::OnDisable() {
    core::ItemBag::ItemScreenToggled.Remove(this, &ItemBagPanel::OnBagToggled);
}

void ItemBagPanel::OnBagToggled(bool shown) {
    if (shown) return;
    // The callback runs only when the slide ends, so it tests this reference before using the
    // panel.
    const platform::Ref<ItemBagPanel> self(this);
    Tweens::To(transform(), slideSeconds, "position", hiddenPosition,
               {.ease = platform::EaseType::EaseInSine, .onComplete = [self] {
                    if (self) self->Deactivate();
                }});
}

void ItemBagPanel::Deactivate() {
    gameObject()->SetActive(false);
}

}  // namespace fern::ui
