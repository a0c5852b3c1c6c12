#include "content/enemy_prefabs.h"

#include <array>
#include <string>

#include "battle/enemies/enemy_kind01.h"
#include "battle/enemies/enemy_kind02.h"
#include "battle/enemies/enemy_kind03.h"
#include "battle/enemies/enemy_kind04.h"
#include "battle/enemies/enemy_kind05.h"
#include "battle/enemies/enemy_kind06.h"
#include "battle/enemies/enemy_kind07.h"
#include "battle/enemies/enemy_kind08.h"
#include "battle/enemies/enemy_kind09.h"
#include "battle/enemies/enemy_kind10.h"
#include "battle/enemies/enemy_kind11.h"
#include "battle/enemies/enemy_kind12.h"
#include "battle/enemies/enemy_kind13.h"
#include "battle/enemies/enemy_kind14.h"
#include "battle/enemies/enemy_kind15.h"
#include "battle/enemies/enemy_kind16.h"
#include "battle/units/battle_names.h"
#include "content/enemy_skeletons.h"
#include "content/unit_bars.h"
#include "core/tags.h"
#include "core/unit_info.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/physics2d/box_collider_2d.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_animation.h"

namespace fern::content {

using battle::BattleNames;
using platform::GameObject;
using platform::ParticleSystem;
using platform::Vector3;
using P = EnemyPrefabs;

namespace {

constexpr float kEnemyBodyDepth = -0.1f;
constexpr std::string_view kEnemyPrefix = "Enemies/";

// Our own numbers: the configured statistics before a stage's tier scales them.
struct EnemyStats {
    int hp;
    platform::Vector2 damage;
    float critChance;
    float dodgeChance;
    int coins;
    bool isBoss = false;
    // Enemies whose special does nothing carry none, so their gauge never fills.
    bool gaugeBar = true;
};

std::string EnemyObjectName(std::string_view prefab) {
    return std::string(prefab.substr(kEnemyPrefix.size()));
}

GameObject* EnemyChild(GameObject* parent, std::string_view name, Vector3 local = {}) {
    GameObject* child = GameObject::Create(std::string(name));
    child->transform()->SetParent(parent->transform(), false);
    child->transform()->SetLocalPosition(local);
    return child;
}

ParticleSystem* EnemyParticles(GameObject* parent, std::string_view name, Vector3 local = {},
                               bool loop = false) {
    auto* particles = EnemyChild(parent, name, local)->AddComponent<ParticleSystem>();
    particles->loop = loop;
    particles->playOnAwake = false;
    particles->duration = 0.5f;
    return particles;
}

template <class Kind>
Kind* EnemyBuild(std::string_view prefab, int kind, const EnemyStats& stats, std::string_view description) {
    GameObject* root = GameObject::Create(EnemyObjectName(prefab));
    root->SetTag(std::string(core::Tags::enemy));
    auto* collider = root->AddComponent<platform::BoxCollider2D>();
    collider->size = {1.0f, 2.0f};
    collider->offset = {0.0f, 1.0f};
    auto* unit = root->AddComponent<Kind>();
    unit->hp = stats.hp;
    unit->damage = stats.damage;
    unit->critChance = stats.critChance;
    unit->dodgeChance = stats.dodgeChance;
    unit->coins = stats.coins;
    unit->isBoss = stats.isBoss;
    auto* info = root->AddComponent<core::UnitInfo>();
    info->displayName = EnemyObjectName(prefab);
    info->entries = {{stats.isBoss ? "Boss" : "Enemy", std::string(description)}};
    GameObject* body = EnemyChild(root, BattleNames::bodyChild, {0.0f, 1.0f, kEnemyBodyDepth});
    EnemyParticles(body, BattleNames::hurtAnimation);
    auto* skeleton = EnemyChild(root, "Skeleton")
                         ->AddComponent<platform::SkeletonAnimation>(std::string(EnemySkeletons::Name(kind)));
    skeleton->initialAnimationName = std::string(BattleNames::idleAnimation);
    skeleton->loop = true;
    UnitBars::AddHpBar(root);
    if (stats.gaugeBar) UnitBars::AddChargeBar(root, "GaugeBar");
    return unit;
}

GameObject* Kind01Prefab(std::string_view prefab, int variant, std::string_view description) {
    auto* unit =
        EnemyBuild<battle::EnemyKind01>(prefab, 1, {120, {8.0f, 12.0f}, 10.0f, 5.0f, 6}, description);
    unit->variant = variant;
    if (variant == 1) {
        for (int i = 0; i < 3; ++i)
            unit->volleyEmitters.emplace_back(
                EnemyParticles(unit->gameObject(), "Volley" + std::to_string(i),
                               {0.3f, 1.0f + 0.2f * static_cast<float>(i), kEnemyBodyDepth}));
        for (int i = 0; i < 2; ++i)
            unit->heavyEmitters.emplace_back(
                EnemyParticles(unit->gameObject(), "Heavy" + std::to_string(i),
                               {0.3f, 1.1f + 0.3f * static_cast<float>(i), kEnemyBodyDepth}));
    }
    return unit->gameObject();
}

GameObject* EnemyRaider() {
    return Kind01Prefab(P::raider, 0, "Strikes hard and often");
}
GameObject* EnemyArcher() {
    return Kind01Prefab(P::archer, 1, "Looses volleys of arrows");
}
GameObject* EnemyDuelist() {
    return Kind01Prefab(P::duelist, 2, "A swift blade with a deadly finisher");
}
GameObject* EnemyBrawler() {
    return Kind01Prefab(P::brawler, 3, "Pummels its foe");
}

GameObject* Kind02Prefab(std::string_view prefab, const EnemyStats& stats) {
    return EnemyBuild<battle::EnemyKind02>(prefab, 2, stats, "Its blows shake the whole party")->gameObject();
}
GameObject* EnemyOgre() {
    return Kind02Prefab(P::ogre, {260, {10.0f, 16.0f}, 5.0f, 0.0f, 10});
}
GameObject* EnemyOgreBoss() {
    return Kind02Prefab(P::ogreBoss, {1500, {14.0f, 22.0f}, 10.0f, 0.0f, 40, true});
}

GameObject* EnemySprout() {
    return EnemyBuild<battle::EnemyKind06>(P::sprout, 6, {60, {0.0f, 0.0f}, 0.0f, 10.0f, 3, false, false},
                                           "Harmless, but it gets in the way")
        ->gameObject();
}

GameObject* EnemyGoblin() {
    return EnemyBuild<battle::EnemyKind07>(P::goblin, 7, {90, {6.0f, 10.0f}, 10.0f, 10.0f, 5},
                                           "Sneaks up and stabs")
        ->gameObject();
}

GameObject* EnemyCharger() {
    auto* unit = EnemyBuild<battle::EnemyKind08>(P::charger, 8, {150, {8.0f, 13.0f}, 10.0f, 5.0f, 7},
                                                 "Charges up and rushes a hero");
    unit->chargeParticles = EnemyParticles(unit->gameObject(), "Charge", {0.0f, 1.0f, kEnemyBodyDepth});
    return unit->gameObject();
}

GameObject* EnemyBowman() {
    auto* unit = EnemyBuild<battle::EnemyKind11>(
        P::bowman, 11, {100, {7.0f, 11.0f}, 15.0f, 10.0f, 6, false, false}, "Shoots from afar");
    unit->weapon = EnemyChild(unit->gameObject(), "Weapon", {0.4f, 1.2f, kEnemyBodyDepth})->transform();
    unit->deathParticles = EnemyParticles(unit->gameObject(), "DeathSmoke", {0.0f, 1.0f, kEnemyBodyDepth});
    return unit->gameObject();
}

GameObject* Kind12Prefab(std::string_view prefab, int attackSet, const EnemyStats& stats,
                         std::string_view description) {
    auto* unit = EnemyBuild<battle::EnemyKind12>(prefab, 12, stats, description);
    unit->attackSet = attackSet;
    unit->chargeParticles = EnemyParticles(unit->gameObject(), "Charge", {0.4f, 1.2f, kEnemyBodyDepth});
    unit->specialParticles = EnemyParticles(unit->gameObject(), "Special", {0.4f, 1.2f, kEnemyBodyDepth});
    return unit->gameObject();
}
GameObject* EnemyLancer() {
    return Kind12Prefab(P::lancer, 0, {180, {9.0f, 14.0f}, 10.0f, 5.0f, 8}, "Thrusts with a long lance");
}
GameObject* EnemySwordsman() {
    return Kind12Prefab(P::swordsman, 1, {180, {9.0f, 14.0f}, 10.0f, 5.0f, 8}, "Leaps in with a blade");
}
GameObject* EnemyTrampler() {
    return Kind12Prefab(P::trampler, 2, {220, {10.0f, 15.0f}, 5.0f, 0.0f, 9}, "Tramples the whole party");
}
GameObject* EnemyStormcaller() {
    return Kind12Prefab(P::stormcaller, 3, {150, {9.0f, 13.0f}, 10.0f, 5.0f, 8}, "Calls down lightning");
}
GameObject* EnemySlinger() {
    return Kind12Prefab(P::slinger, 4, {150, {8.0f, 12.0f}, 10.0f, 10.0f, 8}, "Hurls stones");
}
GameObject* EnemyTramplerBoss() {
    return Kind12Prefab(P::tramplerBoss, 2, {1800, {15.0f, 24.0f}, 10.0f, 0.0f, 45, true}, "Leads the herd");
}

GameObject* Kind13Prefab(std::string_view prefab, int variant, bool gaugeBar, std::string_view description) {
    auto* unit = EnemyBuild<battle::EnemyKind13>(
        prefab, 13, {240, {8.0f, 12.0f}, 5.0f, 0.0f, 9, false, gaugeBar}, description);
    unit->variant = variant;
    return unit->gameObject();
}
GameObject* EnemyShieldbearer() {
    return Kind13Prefab(P::shieldbearer, 0, false, "Hides behind a great shield");
}
GameObject* EnemyWarden() {
    return Kind13Prefab(P::warden, 2, true, "Guards, then slams the ground");
}

GameObject* Kind14Prefab(std::string_view prefab, int attackSet, std::string_view description) {
    auto* unit =
        EnemyBuild<battle::EnemyKind14>(prefab, 14, {160, {9.0f, 14.0f}, 10.0f, 5.0f, 9}, description);
    unit->attackSet = attackSet;
    unit->shotParticles = EnemyParticles(unit->gameObject(), "Shot", {0.4f, 1.3f, kEnemyBodyDepth});
    unit->deathParticles = EnemyParticles(unit->gameObject(), "DeathFlare", {0.0f, 1.0f, kEnemyBodyDepth});
    unit->entranceParticles =
        EnemyParticles(unit->gameObject(), "EntranceFlare", {0.0f, 1.0f, kEnemyBodyDepth});
    return unit->gameObject();
}
GameObject* EnemyFrostMage() {
    return Kind14Prefab(P::frostMage, 0, "Freezes a hero solid");
}
GameObject* EnemyFrostWitch() {
    return Kind14Prefab(P::frostWitch, 1, "Hexes and freezes");
}

GameObject* Kind15Prefab(std::string_view prefab, int attackSet, const EnemyStats& stats,
                         std::string_view description) {
    auto* unit = EnemyBuild<battle::EnemyKind15>(prefab, 15, stats, description);
    unit->attackSet = attackSet;
    unit->roarParticles = EnemyParticles(unit->gameObject(), "Roar", {0.0f, 1.5f, kEnemyBodyDepth});
    unit->rageParticlesA = EnemyParticles(unit->gameObject(), "RageA", {0.0f, 1.0f, kEnemyBodyDepth}, true);
    unit->rageParticlesB = EnemyParticles(unit->gameObject(), "RageB", {0.0f, 1.0f, kEnemyBodyDepth}, true);
    return unit->gameObject();
}
GameObject* EnemyBrute() {
    return Kind15Prefab(P::brute, 0, {200, {9.0f, 14.0f}, 5.0f, 0.0f, 8, false, false}, "Big and angry");
}
GameObject* EnemyBerserker() {
    return Kind15Prefab(P::berserker, 1, {220, {10.0f, 15.0f}, 10.0f, 0.0f, 9}, "Flies into a rage");
}
GameObject* EnemyBerserkerBoss() {
    return Kind15Prefab(P::berserkerBoss, 2, {1600, {15.0f, 22.0f}, 10.0f, 0.0f, 45, true},
                        "Rage made flesh");
}

platform::GameObject* EnemySummon(std::string_view prefab) {
    return platform::Resources::LoadPrefab(prefab);
}

GameObject* Kind03Prefab(std::string_view prefab, int variant, std::string_view description) {
    auto* unit =
        EnemyBuild<battle::EnemyKind03>(prefab, 3, {140, {8.0f, 12.0f}, 10.0f, 15.0f, 7}, description);
    unit->variant = variant;
    unit->chargeParticles = EnemyParticles(unit->gameObject(), "Charge", {0.4f, 1.2f, kEnemyBodyDepth});
    if (variant == 3) unit->summonPrefab = EnemySummon(P::sprout);
    return unit->gameObject();
}
GameObject* EnemyWisp() {
    return Kind03Prefab(P::wisp, 0, "A flickering spirit");
}
GameObject* EnemyShade() {
    return Kind03Prefab(P::shade, 1, "Strikes lightly, then twice");
}
GameObject* EnemyEmber() {
    return Kind03Prefab(P::ember, 2, "Hovers and spits fire");
}
GameObject* EnemyPhantom() {
    return Kind03Prefab(P::phantom, 3, "Rushes through the party and calls its kin");
}

GameObject* Kind04Prefab(std::string_view prefab, battle::Kind04Variant variant, const EnemyStats& stats,
                         std::string_view description) {
    auto* unit = EnemyBuild<battle::EnemyKind04>(prefab, 4, stats, description);
    unit->variant = variant;
    GameObject* root = unit->gameObject();
    unit->rageParticles = EnemyParticles(root, "Rage", {0.0f, 1.0f, kEnemyBodyDepth}, true);
    unit->rainParticles = EnemyParticles(root, "Rain", {0.0f, 2.0f, kEnemyBodyDepth});
    unit->boltOrigin = EnemyChild(root, "BoltOrigin", {0.4f, 1.4f, kEnemyBodyDepth})->transform();
    using V = battle::Kind04Variant;
    if (variant == V::BruteShaman || variant == V::BruteChief || variant == V::Warlord)
        unit->summonPrefab = EnemySummon(P::goblin);
    if (variant == V::Hunter) {
        GameObject* boomerang = EnemyChild(root, "Boomerang", {0.4f, 1.2f, kEnemyBodyDepth});
        boomerang->SetActive(false);
        unit->boomerang = boomerang->transform();
    }
    return root;
}
GameObject* EnemyBladeScout() {
    return Kind04Prefab(P::bladeScout, battle::Kind04Variant::BladeScout,
                        {130, {8.0f, 12.0f}, 10.0f, 10.0f, 7}, "A quick blade");
}
GameObject* EnemyBladeBerserker() {
    return Kind04Prefab(P::bladeBerserker, battle::Kind04Variant::BladeBerserker,
                        {170, {9.0f, 13.0f}, 10.0f, 5.0f, 8}, "A blade that sees red");
}
GameObject* EnemyKnightBerserker() {
    return Kind04Prefab(P::knightBerserker, battle::Kind04Variant::KnightBerserker,
                        {220, {10.0f, 15.0f}, 10.0f, 0.0f, 9}, "Leaps in, enraged");
}
GameObject* EnemyMageAdept() {
    return Kind04Prefab(P::mageAdept, battle::Kind04Variant::MageAdept, {120, {9.0f, 13.0f}, 10.0f, 5.0f, 8},
                        "Casts ice bolts");
}
GameObject* EnemyMageElder() {
    return Kind04Prefab(P::mageElder, battle::Kind04Variant::MageElder, {150, {10.0f, 14.0f}, 10.0f, 5.0f, 9},
                        "Calls down a rain of stars");
}
GameObject* EnemyBruteShaman() {
    return Kind04Prefab(P::bruteShaman, battle::Kind04Variant::BruteShaman,
                        {200, {9.0f, 13.0f}, 5.0f, 0.0f, 9}, "Stomps and calls goblins");
}
GameObject* EnemyBruteChief() {
    return Kind04Prefab(P::bruteChief, battle::Kind04Variant::BruteChief,
                        {260, {11.0f, 16.0f}, 5.0f, 0.0f, 10}, "Smashes the ground under every hero");
}
GameObject* EnemyKnightWarden() {
    return Kind04Prefab(P::knightWarden, battle::Kind04Variant::KnightWarden,
                        {240, {10.0f, 14.0f}, 5.0f, 0.0f, 9}, "Strikes the ground hard");
}
GameObject* EnemyBladeThrower() {
    return Kind04Prefab(P::bladeThrower, battle::Kind04Variant::BladeThrower,
                        {160, {9.0f, 13.0f}, 10.0f, 10.0f, 8}, "Hurls a blade across the field");
}
GameObject* EnemyHunter() {
    return Kind04Prefab(P::hunter, battle::Kind04Variant::Hunter, {150, {9.0f, 13.0f}, 15.0f, 10.0f, 8},
                        "Its boomerang always comes back");
}
GameObject* EnemyWarlord() {
    return Kind04Prefab(P::warlord, battle::Kind04Variant::Warlord, {300, {11.0f, 16.0f}, 10.0f, 0.0f, 12},
                        "Commands a warband");
}
GameObject* EnemyWarlordBoss() {
    return Kind04Prefab(P::warlordBoss, battle::Kind04Variant::Warlord,
                        {2000, {16.0f, 24.0f}, 10.0f, 0.0f, 50, true}, "The warband's master");
}

GameObject* Kind05Prefab(std::string_view prefab, int variant, bool gaugeBar, std::string_view description) {
    auto* unit = EnemyBuild<battle::EnemyKind05>(
        prefab, 5, {140, {8.0f, 12.0f}, 10.0f, 5.0f, 7, false, gaugeBar}, description);
    unit->variant = variant;
    if (variant == 2) unit->summonPrefab = EnemySummon(P::goblin);
    return unit->gameObject();
}
GameObject* EnemyFootman() {
    return Kind05Prefab(P::footman, 0, false, "Marches and strikes");
}
GameObject* EnemySergeant() {
    return Kind05Prefab(P::sergeant, 1, true, "Drills a special strike");
}
GameObject* EnemyCaptain() {
    return Kind05Prefab(P::captain, 2, true, "Calls goblins to its side");
}

GameObject* Kind09Prefab(std::string_view prefab, const EnemyStats& stats) {
    auto* unit = EnemyBuild<battle::EnemyKind09>(prefab, 9, stats, "Shoots, summons and fires a great bolt");
    GameObject* root = unit->gameObject();
    unit->shotEmitter = EnemyParticles(root, "ShotEmitter", {0.4f, 1.4f, kEnemyBodyDepth});
    unit->auraParticles = EnemyParticles(root, "Aura", {0.0f, 1.0f, kEnemyBodyDepth});
    unit->bigShotParticles = EnemyParticles(root, "BigShot", {0.4f, 1.4f, kEnemyBodyDepth});
    unit->summonPrefabA = EnemySummon(P::sprout);
    unit->summonPrefabB = EnemySummon(P::bowman);
    return root;
}
GameObject* EnemySummoner() {
    return Kind09Prefab(P::summoner, {160, {8.0f, 12.0f}, 10.0f, 5.0f, 9});
}
GameObject* EnemySummonerBoss() {
    return Kind09Prefab(P::summonerBoss, {1700, {14.0f, 20.0f}, 10.0f, 0.0f, 45, true});
}

GameObject* Kind10Prefab(std::string_view prefab, int variant, const EnemyStats& stats,
                         std::string_view description) {
    auto* unit = EnemyBuild<battle::EnemyKind10>(prefab, 10, stats, description);
    unit->variant = variant;
    unit->chargeParticles = EnemyParticles(unit->gameObject(), "Charge", {0.4f, 1.3f, kEnemyBodyDepth});
    if (variant == 3) unit->summonPrefab = EnemySummon(P::sprout);
    return unit->gameObject();
}
GameObject* EnemyFrostKnight() {
    return Kind10Prefab(P::frostKnight, 0, {200, {9.0f, 14.0f}, 10.0f, 5.0f, 9}, "A knight of the frost");
}
GameObject* EnemyFrostGuard() {
    return Kind10Prefab(P::frostGuard, 1, {240, {9.0f, 14.0f}, 5.0f, 0.0f, 9}, "Guards the frozen gate");
}
GameObject* EnemyFrostLeaper() {
    return Kind10Prefab(P::frostLeaper, 2, {200, {10.0f, 14.0f}, 10.0f, 10.0f, 9},
                        "Leaps to the centre and shoots");
}
GameObject* EnemyFrostLord() {
    return Kind10Prefab(P::frostLord, 3, {260, {10.0f, 15.0f}, 10.0f, 5.0f, 11}, "Its blows freeze");
}
GameObject* EnemyFrostLordBoss() {
    return Kind10Prefab(P::frostLordBoss, 3, {2000, {15.0f, 22.0f}, 10.0f, 0.0f, 50, true}, "Winter itself");
}

GameObject* Kind16Prefab(std::string_view prefab, int attackSet, const EnemyStats& stats,
                         std::string_view description) {
    auto* unit = EnemyBuild<battle::EnemyKind16>(prefab, 16, stats, description);
    unit->attackSet = attackSet;
    unit->chargeParticles = EnemyParticles(unit->gameObject(), "Charge", {0.0f, 1.0f, kEnemyBodyDepth});
    unit->specialParticles = EnemyParticles(unit->gameObject(), "Whirl", {0.0f, 1.0f, kEnemyBodyDepth});
    if (attackSet == 2) unit->summonPrefab = EnemySummon(P::goblin);
    return unit->gameObject();
}
GameObject* EnemyDasher() {
    return Kind16Prefab(P::dasher, 0, {150, {8.0f, 12.0f}, 10.0f, 10.0f, 7, false, false},
                        "Dashes in and out");
}
GameObject* EnemyBlademaster() {
    return Kind16Prefab(P::blademaster, 1, {220, {10.0f, 14.0f}, 15.0f, 10.0f, 9}, "Guards and strikes back");
}
GameObject* EnemyWarchief() {
    return Kind16Prefab(P::warchief, 2, {260, {10.0f, 15.0f}, 10.0f, 5.0f, 11},
                        "Wears the crest, calls the clan");
}
GameObject* EnemyWarchiefBoss() {
    return Kind16Prefab(P::warchiefBoss, 2, {1900, {15.0f, 23.0f}, 10.0f, 0.0f, 50, true}, "Chief of chiefs");
}

struct EnemyEntry {
    std::string_view name;
    GameObject* (*build)();
};

constexpr EnemyEntry kEnemyBuilders[] = {
    {P::raider, &EnemyRaider},
    {P::archer, &EnemyArcher},
    {P::duelist, &EnemyDuelist},
    {P::brawler, &EnemyBrawler},
    {P::ogre, &EnemyOgre},
    {P::ogreBoss, &EnemyOgreBoss},
    {P::sprout, &EnemySprout},
    {P::goblin, &EnemyGoblin},
    {P::charger, &EnemyCharger},
    {P::bowman, &EnemyBowman},
    {P::lancer, &EnemyLancer},
    {P::swordsman, &EnemySwordsman},
    {P::trampler, &EnemyTrampler},
    {P::stormcaller, &EnemyStormcaller},
    {P::slinger, &EnemySlinger},
    {P::tramplerBoss, &EnemyTramplerBoss},
    {P::shieldbearer, &EnemyShieldbearer},
    {P::warden, &EnemyWarden},
    {P::frostMage, &EnemyFrostMage},
    {P::frostWitch, &EnemyFrostWitch},
    {P::brute, &EnemyBrute},
    {P::berserker, &EnemyBerserker},
    {P::berserkerBoss, &EnemyBerserkerBoss},
    {P::wisp, &EnemyWisp},
    {P::shade, &EnemyShade},
    {P::ember, &EnemyEmber},
    {P::phantom, &EnemyPhantom},
    {P::bladeScout, &EnemyBladeScout},
    {P::bladeBerserker, &EnemyBladeBerserker},
    {P::knightBerserker, &EnemyKnightBerserker},
    {P::mageAdept, &EnemyMageAdept},
    {P::mageElder, &EnemyMageElder},
    {P::bruteShaman, &EnemyBruteShaman},
    {P::bruteChief, &EnemyBruteChief},
    {P::knightWarden, &EnemyKnightWarden},
    {P::bladeThrower, &EnemyBladeThrower},
    {P::hunter, &EnemyHunter},
    {P::warlord, &EnemyWarlord},
    {P::warlordBoss, &EnemyWarlordBoss},
    {P::footman, &EnemyFootman},
    {P::sergeant, &EnemySergeant},
    {P::captain, &EnemyCaptain},
    {P::summoner, &EnemySummoner},
    {P::summonerBoss, &EnemySummonerBoss},
    {P::frostKnight, &EnemyFrostKnight},
    {P::frostGuard, &EnemyFrostGuard},
    {P::frostLeaper, &EnemyFrostLeaper},
    {P::frostLord, &EnemyFrostLord},
    {P::frostLordBoss, &EnemyFrostLordBoss},
    {P::dasher, &EnemyDasher},
    {P::blademaster, &EnemyBlademaster},
    {P::warchief, &EnemyWarchief},
    {P::warchiefBoss, &EnemyWarchiefBoss},
};

constexpr auto kEnemyAll = [] {
    std::array<std::string_view, std::size(kEnemyBuilders)> names{};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = kEnemyBuilders[i].name;
    return names;
}();

}  // namespace

std::span<const std::string_view> EnemyPrefabs::All() {
    return kEnemyAll;
}

void EnemyPrefabs::RegisterAll() {
    EnemySkeletons::RegisterAll();
    for (const EnemyEntry& entry : kEnemyBuilders)
        platform::PrefabRegistry::Register(std::string(entry.name), entry.build);
}

}  // namespace fern::content
