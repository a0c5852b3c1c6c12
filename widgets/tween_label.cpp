/*
 * Slides a label between its starting place and its parent's origin, and rewrites its text
 * whenever the hero changes.
 */
#include "widgets/tween_label.h"

#include "core/event_hub.h"
#include "core/unit_info.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"

namespace fern::ui {

using platform::EaseType;
using platform::Tweens;

// The world position is saved before any slide moves the label, as SlideBack returns to it.
void TweenLabel::Awake() {
    homePosition = transform()->position();
    label = GetComponentInChildren<platform::Text>(true);
}

void TweenLabel::OnEnable() {
    core::EventHub::HeroChanged.Add(this, &TweenLabel::OnHeroChanged);
}

void TweenLabel::OnDisable() {
    core::EventHub::HeroChanged.Remove(this, &TweenLabel::OnHeroChanged);
}

void TweenLabel::SlideIn() {
    Tweens::To(transform(), slideSeconds, "localPosition", platform::Vector3::zero(),
               {.ease = EaseType::EaseOutSine});
}

// Tweens "position", not "localPosition" as SlideIn does, because homePosition was read in world
// space.
void TweenLabel::SlideBack() {
    Tweens::To(transform(), slideSeconds, "position", homePosition, {.ease = EaseType::EaseInSine});
}

// A null info leaves the previous name showing.
void TweenLabel::OnHeroChanged(core::HeroBody*, core::UnitInfo* info) {
    if (label && info) label->SetText(info->displayName);
}

}  // namespace fern::ui
