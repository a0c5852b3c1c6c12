#include "app/auto_button.h"

#include "core/game_events.h"
#include "platform/base/log.h"

namespace fern::app {

void AutoButton::Press() {
    platform::Log::Info("Auto battle switched on");
    core::GameEvents::RaiseAutoBattleChanged(true);
}

}  // namespace fern::app
