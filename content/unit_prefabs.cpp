#include "content/unit_prefabs.h"

#include <string>

#include "battle/heroes/ready_marker.h"
#include "battle/heroes/xp_panel.h"
#include "battle/units/battle_names.h"
#include "content/battle_skeletons.h"
#include "content/drill_enemy.h"
#include "content/drill_hero.h"
#include "content/prefab_parts.h"
#include "content/unit_bars.h"
#include "core/hero_type.h"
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

namespace {

constexpr float kUnitBodyDepth = -0.1f;

void AddParticles(GameObject* object) {
    auto* particles = object->AddComponent<platform::ParticleSystem>();
    particles->loop = false;
    particles->playOnAwake = false;
    particles->duration = 0.5f;
}

void AddSkeleton(GameObject* unit, std::string_view data) {
    auto* skeleton =
        PrefabParts::Child(unit, "Skeleton")->AddComponent<platform::SkeletonAnimation>(std::string(data));
    skeleton->initialAnimationName = std::string(BattleNames::idleAnimation);
    skeleton->loop = true;
}

void AddInfo(GameObject* unit, std::string name) {
    auto* info = unit->AddComponent<core::UnitInfo>();
    info->displayName = std::move(name);
    info->entries = {{"Practice", "A unit for drills"}};
}

void AddCollider(GameObject* unit) {
    auto* collider = unit->AddComponent<platform::BoxCollider2D>();
    collider->size = {1.0f, 2.0f};
    collider->offset = {0.0f, 1.0f};
}

GameObject* BuildHero() {
    GameObject* hero = GameObject::Create("DrillHero");
    hero->SetTag(std::string(core::Tags::hero));
    AddCollider(hero);
    auto* unit = hero->AddComponent<DrillHero>();
    unit->heroType = core::HeroType::Hero1;
    unit->baseStrength = 10;
    unit->baseAgility = 10;
    unit->baseIntellect = 10;
    unit->baseVitality = 10;
    AddInfo(hero, "Drill hero");
    PrefabParts::Child(hero, BattleNames::bodyChild, {0.0f, 1.0f, kUnitBodyDepth});
    AddParticles(PrefabParts::Child(hero, BattleNames::hurtAnimation));
    AddSkeleton(hero, BattleSkeletons::drillHero);
    UnitBars::AddHpBar(hero);
    UnitBars::AddChargeBar(hero, "RageBar");
    PrefabParts::Child(hero, "ReadyMarker", {0.0f, 2.2f, 0.0f})->AddComponent<battle::ReadyMarker>();
    PrefabParts::Child(hero, "XpPanel", {0.0f, 2.5f, 0.0f})->AddComponent<battle::XpPanel>();
    return hero;
}

GameObject* BuildEnemy() {
    GameObject* enemy = GameObject::Create("DrillEnemy");
    enemy->SetTag(std::string(core::Tags::enemy));
    AddCollider(enemy);
    auto* unit = enemy->AddComponent<DrillEnemy>();
    unit->hp = 100;
    unit->damage = {10.0f, 20.0f};
    unit->critChance = 10.0f;
    unit->dodgeChance = 5.0f;
    unit->coins = 5;
    AddInfo(enemy, "Drill enemy");
    GameObject* body = PrefabParts::Child(enemy, BattleNames::bodyChild, {0.0f, 1.0f, kUnitBodyDepth});
    AddParticles(PrefabParts::Child(body, BattleNames::hurtAnimation));
    AddSkeleton(enemy, BattleSkeletons::drillEnemy);
    UnitBars::AddHpBar(enemy);
    UnitBars::AddChargeBar(enemy, "GaugeBar");
    return enemy;
}

}  // namespace

void UnitPrefabs::RegisterAll() {
    platform::PrefabRegistry::Register(std::string(drillHero), &BuildHero);
    platform::PrefabRegistry::Register(std::string(drillEnemy), &BuildEnemy);
}

}  // namespace fern::content
