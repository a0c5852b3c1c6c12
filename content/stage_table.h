#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/data_record.h"
#include "core/stage_backdrop.h"
#include "core/stage_mode.h"
#include "core/stage_music.h"
#include "core/stage_record.h"
#include "platform/base/math.h"

namespace fern::content {

struct ContentData;

// Every stage of the game as the stage map and the daily stage panel configure it, one record of type
// "stage" in the data files each: its record and the enemies of each wave, one prefab name per spawn slot
// (empty for an empty slot). A stage's number is also its layout's position under the enemy manager of its
// kind. Where the spawn slots stand is a record of type "layout" that stages name.
struct StageTable {
    static constexpr int slotCount = 6;
    // 3 is a token stage.
    static constexpr int tokenMode = static_cast<int>(core::StageMode::Token);
    // Stages the tests and benchmarks name: the first that ends on a boss, the first token stage.
    static constexpr int firstBossStage = 3;
    static constexpr int firstTokenStage = 14;

    // Where a stage's spawn slots stand, such as rows of enemies facing the party, or a boss in front of its
    // guards: the world positions of slots 0, 1, 2, ...
    struct SlotLayout {
        std::string id;
        std::vector<platform::Vector3> slots;
    };

    // One prefab name per slot, in slot order; an empty name leaves its slot empty.
    using Wave = std::vector<std::string_view>;

    struct Stage {
        int number = 0;
        int mode = 0;
        // Entered through a daily stage button, for Gems and a daily attempt.
        bool daily = false;
        // What one entry of a daily stage costs.
        int entryGems = 0;
        core::StageBackdrop backdrop{};
        core::StageMusic music{};
        std::string layout;
        std::string english;
        std::string chinese;
        std::vector<Wave> waves;
        // Equipment item names the reward chests hand out.
        std::vector<std::string> rewardItems;
        int gridCount = 0;
        std::vector<platform::Vector3> slots;
        // As the record names them, until the check resolves them.
        DataName layoutName;
        std::vector<std::vector<DataName>> waveNames;
        std::vector<DataName> rewardNames;
    };

    static void Read(DataRecord& record, ContentData& data);
    static void ReadSlotLayout(DataRecord& record, ContentData& data);
    // Every wave's enemy, slot layout and reward item is there, and no wave has more enemies than slots.
    static void Check(ContentData& data, DataErrors& errors);

    static std::span<const Stage> All();
    // None when no stage has that number.
    static const Stage* Find(int number);
    static int LastNumber();
    // The world positions of the stage's spawn slots 0, 1, 2, ...
    static std::vector<platform::Vector3> SlotPositions(const Stage& stage);

    // The record as the stage's button holds it once it has woken on the map: the tier chosen on the map,
    // the name in the device language, no Coin range yet.
    static std::shared_ptr<core::StageRecord> MakeRecord(const Stage& stage);
    // What pressing the stage on the map and opening its entry view leave for the battle scene: the record
    // is the current stage and its number the stage index.
    static void Enter(const Stage& stage);
};

}  // namespace fern::content
