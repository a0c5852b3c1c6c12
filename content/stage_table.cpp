/*
 * Reads stage and slot layout records, resolves the names in them and hands a chosen stage to the
 * battle scene. Read stores layout, enemy and reward names as written, because the records they
 * refer to may not be loaded yet. Check later turns them into slots, prefab names and item names.
 * Find and All look into the loaded data, and Enter builds a fresh StageRecord and leaves it in
 * the shared GameState.
 */
#include "content/stage_table.h"

#include <algorithm>
#include <string>

#include "content/content_data.h"
#include "content/enemy_prefabs.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/stage_mode.h"
#include "platform/objects/resources.h"

namespace fern::content {

namespace {

const StageTable::SlotLayout* StageSlotLayoutNamed(const ContentData& data, std::string_view id) {
    for (const StageTable::SlotLayout& layout : data.layouts)
        if (layout.id == id) return &layout;
    return nullptr;
}

// Needs stage.slots filled in first, as Check does. It appends to stage.waves, so a second run
// over the same data would double the waves.
void StageCheckWaves(StageTable::Stage& stage, const ContentData& data, DataErrors& errors) {
    for (const std::vector<DataName>& names : stage.waveNames) {
        // The fault is placed at the first name without a slot: with 6 slots and 8 names, that is
        // names[6].
        if (names.size() > stage.slots.size() && !names.empty())
            names[stage.slots.size()].Fail(
                errors, "the wave has more enemies than layout \"" + stage.layout + "\" has slots");
        StageTable::Wave& wave = stage.waves.emplace_back();
        for (const DataName& name : names) {
            // An empty name is a deliberate gap and raises no fault.
            const EnemyPrefabs::Record* enemy = name.name.empty() ? nullptr : data.FindEnemy(name.name);
            if (!name.name.empty() && !enemy) name.Fail(errors, "no enemy \"" + name.name + "\"");
            // An entry is pushed even for a gap or an unknown enemy, so later enemies keep their
            // slot index. The view copies no text: the enemy's prefab name must outlive the
            // stage's waves.
            wave.push_back(enemy ? std::string_view(enemy->prefab) : std::string_view());
        }
    }
}

void StageCheckRewards(StageTable::Stage& stage, const ContentData& data, DataErrors& errors) {
    for (const DataName& name : stage.rewardNames) {
        if (!data.FindItem(name.name)) name.Fail(errors, "no equipment item \"" + name.name + "\"");
        stage.rewardItems.push_back(name.name);
    }
}

}  // namespace

void StageTable::ReadSlotLayout(DataRecord& record, ContentData& data) {
    SlotLayout& layout = data.layouts.emplace_back();
    layout.id = record.String("id");
    layout.slots = record.Points("slots");
}

void StageTable::Read(DataRecord& record, ContentData& data) {
    Stage& stage = data.stages.emplace_back();
    stage.number = record.Int("id");
    stage.mode = static_cast<int>(record.Enum<core::StageMode>("mode"));
    if (record.Has("daily")) stage.daily = record.Bool("daily");
    if (record.Has("entryGems")) {
        stage.entryGems = record.Int("entryGems");
        // A negative price would pay the player for each entry.
        if (stage.entryGems < 0)
            record.Fail(record.ValueOf("entryGems"), "entryGems is a price of 0 or more");
    }
    stage.backdrop = record.Enum<core::StageBackdrop>("backdrop");
    stage.music = record.Enum<core::StageMusic>("music");
    stage.layoutName = record.Name("layout");
    stage.english = record.String("english");
    stage.chinese = record.String("chinese");
    stage.waveNames = record.NameRows("waves");
    stage.rewardNames = record.Names("rewards");
    stage.gridCount = record.Int("gridCount");
}

void StageTable::Check(ContentData& data, DataErrors& errors) {
    for (Stage& stage : data.stages) {
        // The slots are copied before StageCheckWaves runs, since it measures each wave against
        // them.
        const SlotLayout* layout = StageSlotLayoutNamed(data, stage.layoutName.name);
        if (!layout)
            stage.layoutName.Fail(errors, "no layout \"" + stage.layoutName.name + "\"");
        else
            stage.slots = layout->slots;
        stage.layout = stage.layoutName.name;
        StageCheckWaves(stage, data, errors);
        StageCheckRewards(stage, data, errors);
    }
}

std::span<const StageTable::Stage> StageTable::All() {
    return ContentData::Current().stages;
}

// The pointer leads into the loaded data, so it must not be kept once that data is replaced.
const StageTable::Stage* StageTable::Find(int number) {
    const auto stages = All();
    const auto found = std::find_if(stages.begin(), stages.end(),
                                    [number](const Stage& stage) { return stage.number == number; });
    return found == stages.end() ? nullptr : &*found;
}

std::vector<platform::Vector3> StageTable::SlotPositions(const Stage& stage) {
    return stage.slots;
}

// The highest number, not the count: stages 1, 2 and 14 give 14. With no stages it is 0.
int StageTable::LastNumber() {
    int last = 0;
    for (const Stage& stage : All())
        last = std::max(last, stage.number);
    return last;
}

std::shared_ptr<core::StageRecord> StageTable::MakeRecord(const Stage& stage) {
    auto record = std::make_shared<core::StageRecord>();
    record->mode = static_cast<core::StageMode>(stage.mode);
    record->number = stage.number;
    record->displayName = stage.english;
    record->backdrop = stage.backdrop;
    record->music = stage.music;
    record->localizedNames = {{stage.english, platform::SystemLanguage::English},
                              {stage.chinese, platform::SystemLanguage::Chinese}};
    for (const std::string& item : stage.rewardItems) {
        platform::GameObject* prefab =
            platform::Resources::LoadPrefab(std::string(core::Keys::itemPrefix) + item);
        // A reward whose prefab does not load is left out, so the record can hold fewer rewards
        // than the stage lists.
        if (prefab) record->rewardItems.emplace_back(prefab);
    }
    record->gridCount = stage.gridCount;
    record->onMap = !stage.daily && stage.mode != StageTable::tokenMode;
    record->SyncFromCurrentStage();
    // Set after the sync, so the record leaves here with an empty coin range whatever the sync
    // did.
    record->coinRange = {0.0f, 0.0f};
    return record;
}

void StageTable::Enter(const Stage& stage) {
    std::shared_ptr<core::StageRecord> record = MakeRecord(stage);
    // The number is read before the next line moves the record away; in the other order this would
    // go through a null pointer.
    core::GameState::stageIndex = record->number;
    core::GameState::currentStage = std::move(record);
}

}  // namespace fern::content
