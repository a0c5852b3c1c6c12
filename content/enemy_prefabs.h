#pragma once

#include <span>
#include <string_view>

namespace fern::content {

// The enemy prefabs of every kind, each with its skeleton data, statistics and the children its kind
// uses; bosses are prefabs of their own. Names are "Enemies/" followed by the unit's object name.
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

    static std::span<const std::string_view> All();

    static void RegisterAll();
};

}  // namespace fern::content
