#pragma once

#include <string>
#include <vector>

#include "core/localized_name.h"
#include "core/stage_backdrop.h"
#include "core/stage_mode.h"
#include "core/stage_music.h"
#include "platform/base/math.h"
#include "platform/objects/game_object.h"
#include "platform/objects/ref.h"

namespace fern::core {

// One stage as the stage map configures it. The stage button that owns a record and GameState share it,
// so changes made through the current stage land in the button's record.
class StageRecord {
public:
    StageMode mode = StageMode::Regular0;
    // Difficulty tier 0 to 3; it scales the enemies and keeps the cleared flags of each tier apart.
    int level = 0;
    int number = 0;
    std::string displayName;
    StageBackdrop backdrop{};
    StageMusic music{};
    std::vector<LocalizedName> localizedNames;
    // Templates of the items the reward chests hand out.
    std::vector<platform::Ref<platform::GameObject>> rewardItems;
    // Names of the sprites the stage entry view shows, each on the icon of the same name.
    std::vector<std::string> previewSprites;
    int gridCount = 0;
    // A stage of the map: clearing it moves the progress. Daily and token stages leave it, so clearing one
    // opens no map stage never fought.
    bool onMap = true;
    // Range of a reward chest's Coin prize (min, max).
    platform::Vector2 coinRange;

    // Takes the tier chosen on the map and the name in the device language.
    void SyncFromCurrentStage();
    bool IsCleared() const;
    void MarkCleared() const;
};

}  // namespace fern::core
