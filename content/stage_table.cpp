#include "content/stage_table.h"

#include <algorithm>
#include <string>

#include "content/enemy_prefabs.h"
#include "content/equipment_items.h"
#include "core/equipment_kind.h"
#include "core/game_state.h"
#include "core/hero_type.h"
#include "core/keys.h"
#include "platform/objects/resources.h"

namespace fern::content {

using core::StageBackdrop;
using core::StageMusic;

namespace {

using E = EnemyPrefabs;
using core::EquipmentKind;
using core::HeroType;
using Formation = StageTable::Formation;

std::string Item(HeroType hero, EquipmentKind kind, int rarity) {
    return EquipmentItems::ItemName(hero, kind, rarity);
}

// Our own stages: the map's twelve (modes 0 to 2 give their buttons their looks; every fourth ends on a
// boss), two daily stages and two token stages, so that every enemy kind fights somewhere. A new game's
// party is one hero at level 1, so the first two stages hold only sprouts, which never strike back.
std::vector<StageTable::Stage> BuildStages() {
    using B = StageBackdrop;
    using M = StageMusic;
    const auto stage = [](int number, int mode, B backdrop, M music, std::string_view english,
                          std::string_view chinese, std::vector<StageTable::Wave> waves,
                          std::vector<std::string> items, Formation formation = Formation::Rows) {
        return StageTable::Stage{.number = number,
                                 .mode = mode,
                                 .daily = false,
                                 .backdrop = backdrop,
                                 .music = music,
                                 .formation = formation,
                                 .english = english,
                                 .chinese = chinese,
                                 .waves = std::move(waves),
                                 .rewardItems = std::move(items),
                                 .gridCount = 3};
    };
    std::vector<StageTable::Stage> stages;
    stages.push_back(stage(0, 0, B::Meadow, M::BattleTheme1, "Meadow Gate", "草原之门",
                           {{E::sprout, "", E::sprout, "", E::sprout}},
                           {Item(HeroType::Hero1, EquipmentKind::Weapon, 0)}));
    stages.push_back(stage(
        1, 0, B::Meadow, M::BattleTheme1, "Windy Fields", "风之原野",
        {{E::sprout, E::sprout, E::sprout, E::sprout, E::sprout, E::sprout},
         {E::sprout, E::sprout, E::sprout}},
        {Item(HeroType::Hero2, EquipmentKind::Weapon, 0), Item(HeroType::Hero3, EquipmentKind::Helmet, 0)}));
    stages.push_back(stage(2, 1, B::Meadow, M::BattleTheme1, "Old Road", "古道",
                           {{E::raider, E::archer, E::goblin}, {E::duelist, "", E::brawler}},
                           {Item(HeroType::Hero4, EquipmentKind::Armor, 0)}));
    stages.push_back(stage(
        3, 2, B::Forest, M::BattleTheme2, "Ogre's Hollow", "食人魔洼地",
        {{E::goblin, E::raider, E::sprout}, {E::ogreBoss, E::sprout, E::sprout}},
        {Item(HeroType::Hero1, EquipmentKind::Shield, 1), Item(HeroType::Hero2, EquipmentKind::Charm, 1)},
        Formation::Boss));
    stages.push_back(stage(4, 0, B::Forest, M::BattleTheme2, "Whispering Wood", "低语森林",
                           {{E::charger, E::bowman, E::goblin},
                            {E::lancer, "", E::swordsman},
                            {E::wisp, E::shade, E::bladeScout}},
                           {Item(HeroType::Hero3, EquipmentKind::Weapon, 1)}));
    stages.push_back(stage(5, 1, B::Forest, M::BattleTheme2, "Thorn Pass", "荆棘山口",
                           {{E::shieldbearer, E::slinger, E::stormcaller},
                            {E::warden, E::archer, E::charger},
                            {E::ember, E::phantom, E::footman}},
                           {Item(HeroType::Hero4, EquipmentKind::Helmet, 1)}));
    stages.push_back(stage(6, 0, B::Cavern, M::BattleTheme3, "Frost Hollow", "霜之洞窟",
                           {{E::frostMage, E::brute, E::bowman},
                            {E::frostWitch, "", E::berserker},
                            {E::frostKnight, E::frostGuard, E::frostLeaper}},
                           {Item(HeroType::Hero1, EquipmentKind::Armor, 2)}));
    stages.push_back(
        stage(7, 2, B::Cavern, M::BattleTheme3, "Herd Plains", "兽群平原",
              {{E::trampler, E::lancer, E::slinger},
               {E::bladeBerserker, E::knightBerserker, E::mageAdept},
               {E::tramplerBoss, E::swordsman, E::slinger}},
              {Item(HeroType::Hero2, EquipmentKind::Armor, 2), Item(HeroType::Hero3, EquipmentKind::Charm, 2),
               Item(HeroType::Hero4, EquipmentKind::Weapon, 2)},
              Formation::Boss));
    stages.push_back(stage(8, 0, B::Cavern, M::BattleTheme3, "Ember Cave", "余烬洞穴",
                           {{E::ogre, E::duelist, E::brawler},
                            {E::berserker, E::warden, E::frostMage},
                            {E::mageElder, E::bruteShaman, E::sergeant}},
                           {Item(HeroType::Hero1, EquipmentKind::Helmet, 3)}));
    stages.push_back(stage(9, 1, B::Castle, M::BattleTheme2, "Castle Walls", "城墙",
                           {{E::raider, E::archer, E::shieldbearer},
                            {E::stormcaller, E::lancer, E::frostWitch},
                            {E::bruteChief, E::knightWarden, E::bladeThrower}},
                           {Item(HeroType::Hero2, EquipmentKind::Shield, 3)}));
    stages.push_back(stage(10, 0, B::Castle, M::BattleTheme3, "Throne Hall", "王座大厅",
                           {{E::brute, E::warden, E::charger},
                            {E::duelist, E::frostMage, E::ogre},
                            {E::hunter, E::warlord, E::captain}},
                           {Item(HeroType::Hero3, EquipmentKind::Armor, 3)}));
    stages.push_back(stage(
        11, 2, B::Castle, M::BattleTheme3, "Rage Keep", "狂怒要塞",
        {{E::brute, E::berserker, E::shieldbearer},
         {E::summoner, E::dasher, E::blademaster},
         {E::berserkerBoss, E::stormcaller, E::frostWitch}},
        {Item(HeroType::Hero4, EquipmentKind::Charm, 4), Item(HeroType::Hero1, EquipmentKind::Weapon, 4)},
        Formation::Boss));
    stages.push_back(stage(12, 1, B::Meadow, M::BattleTheme1, "Golden Grove", "黄金林地",
                           {{E::goblin, E::goblin, E::goblin},
                            {E::raider, E::raider, E::raider},
                            {E::warchief, E::frostLord, E::goblin},
                            {E::warchiefBoss, E::goblin, E::goblin}},
                           {Item(HeroType::Hero2, EquipmentKind::Helmet, 2)}));
    stages.back().daily = true;
    stages.push_back(stage(13, 2, B::Cavern, M::BattleTheme3, "Crystal Depths", "水晶深处",
                           {{E::ogre, E::charger, E::warden},
                            {E::frostWitch, E::trampler, E::bowman},
                            {E::frostLordBoss, E::sprout, E::sprout}},
                           {Item(HeroType::Hero3, EquipmentKind::Shield, 3)}));
    stages.back().daily = true;
    stages.push_back(stage(
        StageTable::firstTokenStage, StageTable::tokenMode, B::Cavern, M::BattleTheme2, "Token Vault",
        "代币宝库",
        {{E::sprout, E::goblin, E::raider}, {E::archer, E::goblin, E::brawler}, {E::warlordBoss, E::goblin}},
        {}));
    stages.push_back(stage(15, StageTable::tokenMode, B::Castle, M::BattleTheme3, "Token Arena", "代币竞技场",
                           {{E::lancer, E::ogre, E::bowman},
                            {E::brute, E::swordsman, E::stormcaller},
                            {E::summonerBoss, E::bowman}},
                           {}));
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
