/*
 * Asks the save store at scene start whether the stage is cleared, and turns the object off if it
 * is or if tutorials are skipped; nothing here turns it on again.
 */
#include "menus/map/cleared_stage_hider.h"

#include <string>

#include "core/game_flags.h"
#include "core/save_store.h"
#include "platform/base/log.h"
#include "platform/objects/game_object.h"

namespace fern::ui {

void ClearedStageHider::Start() {
    Apply();
}

void ClearedStageHider::Apply() {
    const bool cleared = core::SaveStore::IsStageCleared(stageIndex);
    platform::Log::Info("ClearedStageHider: stage " + std::to_string(stageIndex) +
                        (cleared ? " is cleared" : " is not cleared"));
    if (cleared || core::GameFlags::skipTutorials) gameObject()->SetActive(false);
}

}  // namespace fern::ui
