/*
 * Pops a panel in and out by scaling its own transform, driven by the shared category event. Close
 * does not hide the panel itself: it raises the event with None, and the handler then shrinks the
 * panel by the same path that opened it. The handler is attached only between OnEnable and
 * OnDisable.
 */
#include "widgets/category_tab.h"

#include "core/audio_hub.h"
#include "core/category_events.h"
#include "core/ui_utils.h"
#include "platform/objects/component.h"
#include "platform/objects/game_object.h"
#include "platform/tween/tweens.h"
#include "widgets/texts.h"

namespace fern::ui {

using platform::EaseType;
using platform::Tweens;
using platform::Vector3;

void CategoryTab::Awake() {
    // Hidden by scale rather than deactivated, so the tab stays subscribed and can hear the event
    // that opens it.
    transform()->SetLocalScale(Vector3::zero());
    core::UiUtils::ApplyLanguageFont(gameObject());
}

void CategoryTab::OnEnable() {
    core::CategoryEvents::CategorySelected.Add(this, &CategoryTab::OnCategorySelected);
}

void CategoryTab::OnDisable() {
    core::CategoryEvents::CategorySelected.Remove(this, &CategoryTab::OnCategorySelected);
}

void CategoryTab::OnCategorySelected(core::CategoryKind category) {
    Show(category != core::CategoryKind::None);
}

void CategoryTab::Show(bool shown) {
    // The back eases overshoot full size on the way in and swell slightly before shrinking on the
    // way out.
    Tweens::To(transform(), popSeconds, "localScale", shown ? Vector3::one() : Vector3::zero(),
               {.ease = shown ? EaseType::EaseOutBack : EaseType::EaseInBack});
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), shown ? backdropAlpha : 0.0f));
}

void CategoryTab::Close() {
    core::CategoryEvents::RaiseCategorySelected(core::CategoryKind::None);
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void CategoryTab::RegisterMethods(platform::MethodTable& table) {
    table.Method("Close", &CategoryTab::Close);
}

}  // namespace fern::ui
