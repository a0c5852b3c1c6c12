/*
 * Slides the bag out when the toggle event says it is shown, and back to its starting place when
 * the event says it is hidden or a phase begins. The world position saved at start is the target
 * of each slide home, while the slide out is measured from the current local position. The panel
 * and image are switched on before the slide out and off only after the slide home ends.
 */
#include "battle/hud/item_bag.h"

#include "battle/units/battle_names.h"
#include "core/audio_hub.h"
#include "core/game_events.h"
#include "platform/canvas/rect_transform.h"
#include "platform/tween/tweens.h"

namespace fern::battle {

using core::GameEvents;
using platform::EaseType;
using platform::Tweens;

void ItemBag::Awake() {
    if (panel) panel->SetActive(false);
    image = GetComponent<platform::Image>();
    if (image) image->SetEnabled(false);
}

void ItemBag::Start() {
    homePosition = transform()->position();
}

void ItemBag::OnEnable() {
    GameEvents::ItemBagToggled.Add(this, &ItemBag::OnBagToggled);
    GameEvents::EnemyPhaseStarted.Add(this, &ItemBag::SlideHome);
    GameEvents::PlayerPhaseStarted.Add(this, &ItemBag::SlideHomeIfPlaced);
}

void ItemBag::OnDisable() {
    GameEvents::ItemBagToggled.Remove(this, &ItemBag::OnBagToggled);
    GameEvents::EnemyPhaseStarted.Remove(this, &ItemBag::SlideHome);
    GameEvents::PlayerPhaseStarted.Remove(this, &ItemBag::SlideHomeIfPlaced);
}

void ItemBag::OnBagToggled(bool shown) {
    if (shown) {
        SlideOut();
    } else {
        SlideHome();
    }
}

// Slides left by its own width from where it stands.
void ItemBag::SlideOut() {
    if (panel) panel->SetActive(true);
    if (image) image->SetEnabled(true);
    const auto* rect = dynamic_cast<const platform::RectTransform*>(transform());
    // Without a canvas rectangle the width is 0 and the bag opens in place. With a width of 300, a
    // local x of 500 becomes 200.
    const float width = rect ? rect->rect().width : 0.0f;
    Tweens::To(transform(), slideSeconds, "localPosition",
               transform()->localPosition() - platform::Vector3{width, 0.0f, 0.0f},
               {.ease = EaseType::EaseOutSine});
}

void ItemBag::SlideHome() {
    // Hiding waits for the tween to complete, so the bag stays visible on its way back.
    Tweens::To(transform(), slideSeconds, "position", homePosition,
               {.ease = EaseType::EaseInSine, .onComplete = [this] { HidePanel(); }});
}

// A player phase that comes before this bag's start has nothing to slide back.
void ItemBag::SlideHomeIfPlaced() {
    if (homePosition.x != 0.0f) SlideHome();
}

void ItemBag::HidePanel() {
    if (panel) panel->SetActive(false);
    if (image) image->SetEnabled(false);
}

void ItemBag::CloseBag() {
    // The slide is not started here: the event comes back through OnBagToggled, and the wave
    // tracker, which also listens, returns to full scale.
    GameEvents::RaiseItemBagToggled(false);
    core::AudioHub::PlaySfx(BattleNames::bagCloseClip, core::SfxVolume{closeVolume}, core::SfxPitch{1.0f},
                            false, 0.0f);
}

void ItemBag::RegisterMethods(platform::MethodTable& table) {
    table.Method("CloseBag", &ItemBag::CloseBag);
}

}  // namespace fern::battle
