/*
 * Turns auto battle on through the HUD's toggle if the scene has one, and otherwise raises the
 * change event itself, so listeners still hear of it.
 */
#include "app/auto_button.h"

#include "battle/hud/battle_hud.h"
#include "core/game_events.h"
#include "platform/base/log.h"
#include "platform/canvas/toggle.h"
#include "platform/objects/engine.h"

namespace fern::app {

void AutoButton::Press() {
    auto* hud = platform::FindObjectOfType<battle::BattleHud>();
    platform::Toggle* toggle = hud ? hud->autoToggle.get() : nullptr;
    if (!toggle) {
        platform::Log::Warning("Auto battle: the scene has no HUD auto toggle; switched on without it");
        core::GameEvents::RaiseAutoBattleChanged(true);
        return;
    }
    platform::Log::Info("Auto battle switched on");
    // A toggle already on is left untouched.
    if (!toggle->isOn()) toggle->SetIsOn(true);
}

}  // namespace fern::app
