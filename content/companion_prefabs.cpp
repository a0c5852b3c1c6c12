#include "content/companion_prefabs.h"

#include <functional>
#include <memory>
#include <string>

#include "battle/companions/blast_companion.h"
#include "battle/companions/bonus_companion.h"
#include "battle/companions/coin_companion.h"
#include "battle/companions/healer_companion.h"
#include "battle/companions/striker_companion1.h"
#include "battle/companions/striker_companion2.h"
#include "battle/companions/striker_companion3.h"
#include "battle/units/battle_names.h"
#include "content/prefab_parts.h"
#include "core/companion_grade.h"
#include "core/companion_kind.h"
#include "platform/base/enum_names.h"
#include "platform/objects/game_object.h"
#include "platform/objects/resources.h"
#include "platform/render/particle_system.h"
#include "platform/skeleton/skeleton_data_builder.h"
#include "platform/sprite/sprite.h"

namespace fern::content {

using battle::BattleNames;
using core::CompanionKind;
using platform::AnimationEvent;
using platform::GameObject;

namespace {

constexpr float kBodyDepth = -0.1f;
constexpr std::string_view kSkeletonSuffix = "Skeleton";

std::string KindName(CompanionKind kind) {
    return std::string(platform::EnumName(kind));
}

std::string SkeletonName(CompanionKind kind) {
    return KindName(kind) + std::string(kSkeletonSuffix);
}

AnimationEvent CompanionKey(float time, std::string_view name) {
    return {time, std::string(name)};
}

// Every companion skeleton carries the whole set; each kind plays its own part of it.
void RegisterSkeleton(CompanionKind kind) {
    using P = CompanionPrefabs;
    platform::SkeletonDataBuilder(SkeletonName(kind))
        .AddBone("root")
        .AddBone("body", "root", 0.0f, 1.0f)
        .AddSlot("body", "body", "torso")
        .AddRegion("body", "torso")
        .AddAnimation(std::string(BattleNames::idleAnimation), 1.0f)
        .AddAnimation(std::string(BattleNames::secondIdleAnimation), 1.0f)
        .AddAnimation(std::string(BattleNames::healAnimation), P::healLength,
                      {CompanionKey(P::healTime, BattleNames::healEvent)})
        .AddAnimation(std::string(BattleNames::attackAnimation), P::attackLength,
                      {CompanionKey(P::lungeTime, BattleNames::lungeEvent),
                       CompanionKey(P::voiceTime, BattleNames::voiceEvent),
                       CompanionKey(P::hitTime, BattleNames::hitEvent),
                       CompanionKey(P::returnTime, BattleNames::returnEvent)})
        .AddAnimation(std::string(BattleNames::skillAnimation), P::skillLength,
                      {CompanionKey(P::coinSoundTime, BattleNames::coinSoundEvent)})
        .AddAnimation(std::string(BattleNames::blastAnimation), P::blastLength,
                      {CompanionKey(P::stepTime, BattleNames::stepEvent),
                       CompanionKey(P::hitTime, BattleNames::hitEvent)})
        .AddAnimation(std::string(BattleNames::showcaseAnimation), P::showLength)
        .AddAnimation(std::string(BattleNames::entranceAnimation), P::showLength)
        .AddAnimation(std::string(BattleNames::summonAnimation), P::showLength)
        .Register();
}

platform::ParticleSystem* CompanionParticles(GameObject* parent, std::string_view name) {
    auto* particles = PrefabParts::Child(parent, name)->AddComponent<platform::ParticleSystem>();
    particles->loop = false;
    particles->playOnAwake = false;
    particles->duration = 0.5f;
    return particles;
}

struct Power {
    platform::Vector2 range;
    float base;
    float perLevel;
    int colourIndex;
    int maxLevel;
};

template <class Kind>
Kind* BuildCompanion(CompanionKind kind, const Power& power) {
    GameObject* root = GameObject::Create(KindName(kind));
    PrefabParts::Child(root, BattleNames::bodyChild, {0.0f, 1.0f, kBodyDepth});
    auto* skeleton =
        PrefabParts::Child(root, "Skeleton")->AddComponent<platform::SkeletonAnimation>(SkeletonName(kind));
    skeleton->initialAnimationName = std::string(BattleNames::idleAnimation);
    skeleton->loop = true;
    auto* badge =
        PrefabParts::Child(root, "Badge", {0.4f, 1.8f, 0.0f})->AddComponent<platform::SpriteRenderer>();
    auto* unit = root->AddComponent<Kind>();
    unit->powerRange = power.range;
    unit->basePower = power.base;
    unit->powerPerLevel = power.perLevel;
    unit->colourIndex = power.colourIndex;
    unit->maxLevel = power.maxLevel;
    unit->skeleton = skeleton;
    unit->tierBadge = badge;
    return unit;
}

GameObject* BuildHealer() {
    auto* unit = BuildCompanion<battle::HealerCompanion>(CompanionKind::Companion1,
                                                         {{10.0f, 20.0f}, 0.0f, 2.0f, 0, 30});
    unit->mode = battle::HealerCompanion::mostWoundedMode;
    return unit->gameObject();
}

GameObject* BuildCoin() {
    return BuildCompanion<battle::CoinCompanion>(CompanionKind::Companion2, {{}, 10.0f, 1.0f, 1, 30})
        ->gameObject();
}

GameObject* BuildStriker1() {
    auto* unit = BuildCompanion<battle::StrikerCompanion1>(CompanionKind::Companion3,
                                                           {{15.0f, 25.0f}, 0.0f, 3.0f, 1, 30});
    unit->hitEffect = battle::HitEffectKind::Slash;
    return unit->gameObject();
}

GameObject* BuildStriker2() {
    auto* unit = BuildCompanion<battle::StrikerCompanion2>(CompanionKind::Companion4,
                                                           {{12.0f, 30.0f}, 0.0f, 3.0f, 2, 30});
    unit->hitEffect = battle::HitEffectKind::Impact;
    unit->showcaseEffect = CompanionParticles(unit->gameObject(), "ShowcaseEffect");
    unit->attackEffect = CompanionParticles(unit->gameObject(), "AttackEffect");
    return unit->gameObject();
}

GameObject* BuildStriker3() {
    auto* unit = BuildCompanion<battle::StrikerCompanion3>(CompanionKind::Companion5,
                                                           {{20.0f, 28.0f}, 0.0f, 3.0f, 2, 30});
    unit->hitEffect = battle::HitEffectKind::Impact;
    return unit->gameObject();
}

GameObject* BuildBonus() {
    return BuildCompanion<battle::BonusCompanion>(CompanionKind::Companion6, {{}, 5.0f, 0.5f, 1, 20})
        ->gameObject();
}

GameObject* BuildBlast() {
    return BuildCompanion<battle::BlastCompanion>(CompanionKind::Companion7,
                                                  {{8.0f, 14.0f}, 0.0f, 1.5f, 2, 30})
        ->gameObject();
}

struct Entry {
    CompanionKind kind;
    GameObject* (*build)();
};

constexpr Entry kCompanions[] = {
    {CompanionKind::Companion1, &BuildHealer},   {CompanionKind::Companion2, &BuildCoin},
    {CompanionKind::Companion3, &BuildStriker1}, {CompanionKind::Companion4, &BuildStriker2},
    {CompanionKind::Companion5, &BuildStriker3}, {CompanionKind::Companion6, &BuildBonus},
    {CompanionKind::Companion7, &BuildBlast},
};

void RegisterBadges() {
    for (const auto& [grade, name] : platform::EnumNames<core::CompanionGrade>::members()) {
        const std::string badge = std::string(BattleNames::companionBadgePrefix) + std::string(name);
        platform::Resources::Register<platform::Sprite>(
            badge, std::make_shared<const platform::Sprite>(platform::Sprite{badge}));
    }
}

}  // namespace

void CompanionPrefabs::RegisterAll() {
    RegisterBadges();
    for (const Entry& entry : kCompanions) {
        RegisterSkeleton(entry.kind);
        platform::PrefabRegistry::Register(std::string(BattleNames::companionPrefix) + KindName(entry.kind),
                                           entry.build);
    }
}

}  // namespace fern::content
