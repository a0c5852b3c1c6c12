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

    static std::span<const std::string_view> All();

    static void RegisterAll();
};

}  // namespace fern::content
