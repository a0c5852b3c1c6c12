#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/data_record.h"
#include "platform/base/math.h"

namespace fern::content {

struct ContentData;

// The enemy prefabs, one per record of type "enemy" in the data files: the kind's class with the record's
// statistics, its skeleton data and the children the kind uses; bosses are records of their own. Names are
// "Enemies/" followed by the record's id, which is also the unit's object name. The names below are the ones
// tests and code refer to; a new enemy needs none.
struct EnemyPrefabs {
    static constexpr std::string_view raider = "Enemies/Raider";
    static constexpr std::string_view archer = "Enemies/Archer";
    static constexpr std::string_view duelist = "Enemies/Duelist";
    static constexpr std::string_view brawler = "Enemies/Brawler";
    static constexpr std::string_view ogre = "Enemies/Ogre";
    static constexpr std::string_view ogreBoss = "Enemies/OgreBoss";
    static constexpr std::string_view sprout = "Enemies/Sprout";
    static constexpr std::string_view goblin = "Enemies/Goblin";
    static constexpr std::string_view charger = "Enemies/Charger";
    static constexpr std::string_view bowman = "Enemies/Bowman";
    static constexpr std::string_view lancer = "Enemies/Lancer";
    static constexpr std::string_view swordsman = "Enemies/Swordsman";
    static constexpr std::string_view trampler = "Enemies/Trampler";
    static constexpr std::string_view stormcaller = "Enemies/Stormcaller";
    static constexpr std::string_view slinger = "Enemies/Slinger";
    static constexpr std::string_view tramplerBoss = "Enemies/TramplerBoss";
    static constexpr std::string_view shieldbearer = "Enemies/Shieldbearer";
    static constexpr std::string_view warden = "Enemies/Warden";
    static constexpr std::string_view frostMage = "Enemies/FrostMage";
    static constexpr std::string_view frostWitch = "Enemies/FrostWitch";
    static constexpr std::string_view brute = "Enemies/Brute";
    static constexpr std::string_view berserker = "Enemies/Berserker";
    static constexpr std::string_view berserkerBoss = "Enemies/BerserkerBoss";
    static constexpr std::string_view wisp = "Enemies/Wisp";
    static constexpr std::string_view shade = "Enemies/Shade";
    static constexpr std::string_view ember = "Enemies/Ember";
    static constexpr std::string_view phantom = "Enemies/Phantom";
    // The fourth kind's prefabs are named after their variant.
    static constexpr std::string_view bladeScout = "Enemies/BladeScout";
    static constexpr std::string_view bladeBerserker = "Enemies/BladeBerserker";
    static constexpr std::string_view knightBerserker = "Enemies/KnightBerserker";
    static constexpr std::string_view mageAdept = "Enemies/MageAdept";
    static constexpr std::string_view mageElder = "Enemies/MageElder";
    static constexpr std::string_view bruteShaman = "Enemies/BruteShaman";
    static constexpr std::string_view bruteChief = "Enemies/BruteChief";
    static constexpr std::string_view knightWarden = "Enemies/KnightWarden";
    static constexpr std::string_view bladeThrower = "Enemies/BladeThrower";
    static constexpr std::string_view hunter = "Enemies/Hunter";
    static constexpr std::string_view warlord = "Enemies/Warlord";
    static constexpr std::string_view warlordBoss = "Enemies/WarlordBoss";
    static constexpr std::string_view footman = "Enemies/Footman";
    static constexpr std::string_view sergeant = "Enemies/Sergeant";
    static constexpr std::string_view captain = "Enemies/Captain";
    static constexpr std::string_view summoner = "Enemies/Summoner";
    static constexpr std::string_view summonerBoss = "Enemies/SummonerBoss";
    static constexpr std::string_view frostKnight = "Enemies/FrostKnight";
    static constexpr std::string_view frostGuard = "Enemies/FrostGuard";
    static constexpr std::string_view frostLeaper = "Enemies/FrostLeaper";
    static constexpr std::string_view frostLord = "Enemies/FrostLord";
    static constexpr std::string_view frostLordBoss = "Enemies/FrostLordBoss";
    static constexpr std::string_view dasher = "Enemies/Dasher";
    static constexpr std::string_view blademaster = "Enemies/Blademaster";
    static constexpr std::string_view warchief = "Enemies/Warchief";
    static constexpr std::string_view warchiefBoss = "Enemies/WarchiefBoss";

    // One enemy as the data files give it: the configured statistics before a stage's tier scales them.
    struct Record {
        std::string id;
        // "Enemies/" + id.
        std::string prefab;
        // The kind's class, by name: "EnemyKind01" and so on.
        std::string kind;
        DataName kindName;
        // The kind's variant or attack set; the fourth kind's by name.
        int variant = 0;
        int hp = 0;
        platform::Vector2 damage;
        float critChance = 0.0f;
        float dodgeChance = 0.0f;
        int coins = 0;
        bool isBoss = false;
        // Enemies whose special does nothing carry none, so their gauge never fills.
        bool gaugeBar = true;
        std::string description;
        // The enemies the kind calls in, by id.
        std::vector<DataName> summons;
        std::vector<std::string> summonPrefabs;
    };

    static std::vector<std::string_view> All();
    static void Read(DataRecord& record, ContentData& data);
    // Every summon names an enemy, and every kind has its skeleton.
    static void Check(ContentData& data, DataErrors& errors);

    static void RegisterAll();
};

}  // namespace fern::content
