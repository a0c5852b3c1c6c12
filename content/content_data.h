#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/battle_hud_content.h"
#include "content/battle_test_scene.h"
#include "content/companion_prefabs.h"
#include "content/companion_text_table.h"
#include "content/effect_prefabs.h"
#include "content/enemy_prefabs.h"
#include "content/equipment_items.h"
#include "content/hero_gear_look.h"
#include "content/hero_prefabs.h"
#include "content/home_layout.h"
#include "content/pickup_prefabs.h"
#include "content/reward_layout.h"
#include "content/skeleton_table.h"
#include "content/skill_text_table.h"
#include "content/sound_table.h"
#include "content/sprite_table.h"
#include "content/stage_clear_rig.h"
#include "content/stage_map_layout.h"
#include "content/stage_table.h"
#include "content/text_table.h"
#include "content/tutorial_content.h"
#include "content/unit_popups_content.h"

namespace fern::content {

class DataErrors;

// Every record of the data files in the content folder (content/data in the source tree): each file is a
// JSON list of objects with a "type" saying which table the record belongs to and an "id" that others name
// it by. Read once at boot; a file that does not parse or does not check stops the boot with
// `FILE:LINE:COLUMN: reason`. CONTRIBUTING names every type and field.
struct ContentData {
    // The folder read, for a fault that no one record shows (a record that is missing).
    std::string folder;
    std::vector<EnemyPrefabs::Record> enemies;
    std::vector<HeroPrefabs::Record> heroes;
    std::vector<EquipmentItems::Record> items;
    std::vector<StageTable::SlotLayout> layouts;
    std::vector<StageTable::Stage> stages;
    HomeLayout::Records home;
    StageMapLayout::Records map;
    RewardLayout::Records rewards;
    std::vector<SkeletonTable::Record> skeletons;
    std::vector<SoundTable::Record> sounds;
    std::vector<SoundTable::Record> music;
    std::vector<SpriteTable::Record> sprites;
    std::vector<BattleHudContent::ItemRecord> battleItems;
    std::vector<TextTable::Record> texts;
    std::vector<CompanionPrefabs::Record> companions;
    std::vector<CompanionTextTable::Record> companionTexts;
    std::vector<SkillTextTable::Record> skills;
    BattleHudContent::Layout battleHud;
    StageClearRig::Layout stageClear;
    BattleTestScene::Field practiceField;
    EffectPrefabs::Look effects;
    PickupPrefabs::Look pickups;
    UnitPopupsContent::Layout unitPopups;
    std::vector<HeroGearLook::Attachment> gearAttachments;
    std::vector<TutorialContent::Record> tutorials;

    struct ReadResult {
        std::unique_ptr<ContentData> data;
        std::string error;
    };
    // Reads and checks every `.json` file of the folder, in name order.
    static ReadResult Read(const std::filesystem::path& folder);
    // The data the game runs on from now on; false (and the error) when the folder's files do not load.
    static bool Use(const std::filesystem::path& folder, std::string& error);
    // The data in use; the first call without a Use reads the default folder, and a fault there ends the
    // process with exit code 2, as the runner's boot would.
    static const ContentData& Current();
    // The source tree's content/data, compiled in, unless the runner's binary has a content/data of its
    // own beside it (an installed game).
    static std::filesystem::path DefaultFolder();

    const EnemyPrefabs::Record* FindEnemy(std::string_view id) const;
    const EquipmentItems::Record* FindItem(std::string_view id) const;
};

}  // namespace fern::content
