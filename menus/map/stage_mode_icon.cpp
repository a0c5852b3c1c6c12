/*
 * Lights or dims the icon from the linked StageButton's record, at Start and again after the level
 * chooser closes. It keeps no cleared flag of its own: Refresh reads IsCleared anew and sets
 * colour, marker and touch from it. The button must therefore have synced its record to the new
 * tier beforehand.
 */
#include "menus/map/stage_mode_icon.h"

#include "core/event_hub.h"
#include "core/game_flags.h"
#include "menus/map/marker_pulse.h"
#include "platform/objects/component.h"
#include "platform/sprite/tk2d_ui_item.h"

namespace fern::ui {

namespace {

constexpr float kDimAlpha = 0.5f;

}  // namespace

void StageModeIcon::Awake() {
    // An image assigned beforehand is kept; the component on this object is only the fallback.
    if (!image) image = GetComponent<platform::Image>();
}

void StageModeIcon::OnEnable() {
    core::EventHub::StageModeChanged.Add(this, &StageModeIcon::OnStageModeChanged);
}

void StageModeIcon::OnDisable() {
    core::EventHub::StageModeChanged.Remove(this, &StageModeIcon::OnStageModeChanged);
}

void StageModeIcon::Start() {
    Refresh();
}

// Later than the stage buttons, which take the new tier into their records first.
void StageModeIcon::OnStageModeChanged(bool shown) {
    if (!shown) Invoke("Refresh", refreshDelay);
}

void StageModeIcon::Refresh() {
    // With no button linked, colour, marker and touch stay as they were.
    if (!stageButton) return;
    if (stageButton->record->IsCleared()) {
        if (image) image->SetColor(platform::Color::white());
        MarkerPulse::Start(marker.get(), markerScale, pulseScale, pulseSeconds);
        SetTouch(true);
        return;
    }
    if (image) image->SetColor({1.0f, 1.0f, 1.0f, kDimAlpha});
    MarkerPulse::Stop(marker.get());
    // Under skipTutorials an uncleared icon is still dimmed, but its touch keeps its last setting.
    if (!core::GameFlags::skipTutorials) SetTouch(false);
}

void StageModeIcon::SetTouch(bool on) {
    if (auto* item = GetComponent<platform::Tk2dUIItem>()) item->SetEnabled(on);
}

bool StageModeIcon::touchable() const {
    const auto* item = GetComponent<platform::Tk2dUIItem>();
    return item && item->enabled();
}

void StageModeIcon::RegisterMethods(platform::MethodTable& table) {
    table.Method("Refresh", &StageModeIcon::Refresh);
}

}  // namespace fern::ui
