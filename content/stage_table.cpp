#include "content/stage_table.h"

#include <algorithm>
#include <string>

#include "content/unit_prefabs.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "platform/objects/resources.h"

namespace fern::content {

using core::StageBackdrop;
using core::StageMusic;

namespace {

constexpr std::string_view kDrill = UnitPrefabs::drillEnemy;

std::vector<StageTable::Stage> BuildStages() {
    std::vector<StageTable::Stage> stages;
    stages.push_back({.number = 0,
                      .backdrop = StageBackdrop::Meadow,
                      .music = StageMusic::BattleTheme1,
                      .english = "Meadow Gate",
                      .chinese = "草原之门",
                      .waves = {{kDrill}},
                      .rewardItems = {},
                      .gridCount = 3});
    stages.push_back({.number = 1,
                      .backdrop = StageBackdrop::Meadow,
                      .music = StageMusic::BattleTheme1,
                      .english = "Windy Fields",
                      .chinese = "风之原野",
                      .waves = {{kDrill, kDrill}, {kDrill, "", kDrill}},
                      .rewardItems = {},
                      .gridCount = 3});
    stages.push_back({.number = 2,
                      .mode = StageTable::tokenMode,
                      .backdrop = StageBackdrop::Cavern,
                      .music = StageMusic::BattleTheme3,
                      .english = "Token Vault",
                      .chinese = "代币宝库",
                      .waves = {{kDrill, kDrill}},
                      .rewardItems = {},
                      .gridCount = 3});
    return stages;
}

// Two columns of three rows facing the party; a boss stands in the middle with its guards around it.
constexpr platform::Vector3 kRowSlots[StageTable::slotCount] = {
    {2.5f, -2.5f, 0.0f}, {2.5f, -1.0f, 0.0f}, {2.5f, 0.5f, 0.0f},
    {4.5f, -2.5f, 0.0f}, {4.5f, -1.0f, 0.0f}, {4.5f, 0.5f, 0.0f},
};
constexpr platform::Vector3 kBossSlots[StageTable::slotCount] = {
    {4.0f, -1.5f, 0.0f}, {2.5f, -2.5f, 0.0f}, {2.5f, 0.5f, 0.0f},
    {5.5f, -2.5f, 0.0f}, {5.5f, 0.5f, 0.0f},  {2.0f, -1.0f, 0.0f},
};

}  // namespace

std::span<const StageTable::Stage> StageTable::All() {
    static const std::vector<Stage> stages = BuildStages();
    return stages;
}

const StageTable::Stage* StageTable::Find(int number) {
    const auto stages = All();
    const auto found = std::find_if(stages.begin(), stages.end(),
                                    [number](const Stage& stage) { return stage.number == number; });
    return found == stages.end() ? nullptr : &*found;
}

std::vector<platform::Vector3> StageTable::SlotPositions(const Stage& stage) {
    const platform::Vector3* slots = stage.formation == Formation::Boss ? kBossSlots : kRowSlots;
    return {slots, slots + slotCount};
}

int StageTable::LastNumber() {
    int last = 0;
    for (const Stage& stage : All())
        last = std::max(last, stage.number);
    return last;
}

std::shared_ptr<core::StageRecord> StageTable::MakeRecord(const Stage& stage) {
    auto record = std::make_shared<core::StageRecord>();
    record->mode = stage.mode;
    record->number = stage.number;
    record->displayName = std::string(stage.english);
    record->backdrop = stage.backdrop;
    record->music = stage.music;
    record->localizedNames = {{std::string(stage.english), platform::SystemLanguage::English},
                              {std::string(stage.chinese), platform::SystemLanguage::Chinese}};
    for (const std::string& item : stage.rewardItems) {
        platform::GameObject* prefab =
            platform::Resources::LoadPrefab(std::string(core::Keys::itemPrefix) + item);
        if (prefab) record->rewardItems.emplace_back(prefab);
    }
    record->gridCount = stage.gridCount;
    record->SyncFromCurrentStage();
    record->coinRange = {0.0f, 0.0f};
    return record;
}

void StageTable::Enter(const Stage& stage) {
    std::shared_ptr<core::StageRecord> record = MakeRecord(stage);
    core::GameState::stageIndex = record->number;
    core::GameState::currentStage = std::move(record);
}

}  // namespace fern::content
