/*
 * Refreshes a record from the current stage and device language, and keeps its cleared flag in the
 * preferences. Number and level form the flag's key, so changing the level also changes which flag
 * is read and written.
 */
#include "core/stage_record.h"

#include "core/checked_prefs.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "platform/base/log.h"
#include "platform/persistence/player_prefs.h"

namespace fern::core {

using platform::SystemLanguage;

void StageRecord::SyncFromCurrentStage() {
    if (GameState::currentStage) {
        level = GameState::currentStage->level;
    } else {
        platform::Log::Warning("StageRecord: no current stage to take the tier from");
    }
    const SystemLanguage device = platform::Application::systemLanguage();
    // There is no early exit: the last of several matching names wins, and without a match
    // displayName stays as it was.
    for (LocalizedName& name : localizedNames) {
        // Names entered as generic Chinese are meant for Simplified Chinese devices.
        if (name.language == SystemLanguage::Chinese) name.language = SystemLanguage::ChineseSimplified;
        if (name.language == device) displayName = name.text;
    }
}

bool StageRecord::IsCleared() const {
    return CheckedPrefs::GetInt(Keys::StageRecordCleared(number, level)) == 1;
}

void StageRecord::MarkCleared() const {
    platform::PlayerPrefs::SetInt(Keys::StageRecordCleared(number, level), 1);
}

}  // namespace fern::core
