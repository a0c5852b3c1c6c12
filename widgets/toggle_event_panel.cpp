/*
 * Close raises the toggle event rather than touching the panel, so hiding runs through OnToggled,
 * which is subscribed only between OnEnable and OnDisable.
 */
#include "widgets/toggle_event_panel.h"

#include "core/audio_hub.h"
#include "core/toggle_event.h"
#include "core/ui_utils.h"
#include "platform/objects/component.h"
#include "widgets/texts.h"

namespace fern::ui {

void ToggleEventPanel::OnEnable() {
    core::ToggleEvent::Toggled.Add(this, &ToggleEventPanel::OnToggled);
}

void ToggleEventPanel::OnDisable() {
    core::ToggleEvent::Toggled.Remove(this, &ToggleEventPanel::OnToggled);
}

// The panel switches at once while the backdrop fades in a coroutine, towards 0.75 when shown and
// 0 when hidden; either reference may be unset.
void ToggleEventPanel::OnToggled(bool shown) {
    if (panel) panel->SetActive(shown);
    if (backdrop) StartCoroutine(core::UiUtils::FadeRoutine(backdrop.get(), shown ? backdropAlpha : 0.0f));
}

void ToggleEventPanel::Close() {
    core::ToggleEvent::RaiseToggled(false);
    core::AudioHub::PlaySfx(Texts::clickSound, core::SfxVolume(1.0f), core::SfxPitch(1.0f), false, 0.0f);
}

void ToggleEventPanel::RegisterMethods(platform::MethodTable& table) {
    table.Method("Close", &ToggleEventPanel::Close);
}

}  // namespace fern::ui
