#include "content/hero_skeletons.h"

#include <memory>
#include <vector>

#include "battle/battle_names.h"
#include "battle/hero_names.h"
#include "content/hero_gear_look.h"
#include "platform/base/enum_names.h"
#include "platform/objects/resources.h"
#include "platform/skeleton/skeleton_data_builder.h"

namespace fern::content {

using battle::BattleNames;
using battle::HeroNames;
using core::HeroType;
using platform::AnimationEvent;
using platform::SkeletonDataBuilder;
using S = HeroSkeletons;

namespace {

constexpr std::string_view kSuffix = "Skeleton";

AnimationEvent HeroKey(float time, std::string_view name, int value = 0) {
    return {time, std::string(name), value};
}

AnimationEvent Mark(float time, std::string_view mark) {
    return {time, std::string(HeroNames::markEvent), 0, 0.0f, std::string(mark)};
}

void Add(SkeletonDataBuilder& builder, std::string_view animation, float length,
         std::vector<AnimationEvent> events = {}) {
    builder.AddAnimation(std::string(animation), length, std::move(events));
}

// What every unit plays: idle, hurt, dodge, death and cheer, and the run out and back.
SkeletonDataBuilder Base(HeroType kind) {
    SkeletonDataBuilder builder(S::Name(kind));
    builder.AddBone("root").AddBone("body", "root", 0.0f, 1.0f);
    Add(builder, BattleNames::idleAnimation, 1.0f);
    Add(builder, BattleNames::hurtAnimation, 0.25f);
    Add(builder, BattleNames::dodgeAnimation, 0.25f);
    Add(builder, BattleNames::deathAnimation, 0.5f);
    Add(builder, BattleNames::cheerAnimation, 0.5f);
    Add(builder, HeroNames::advanceAnimation, S::advanceLength);
    Add(builder, HeroNames::returnAnimation, S::returnLength);
    return builder;
}

void AddRanged(SkeletonDataBuilder& b) {
    Add(b, HeroNames::attackAnimation, S::rangedAttackLength,
        {HeroKey(0.1f, HeroNames::soundEvent), HeroKey(S::rangedAttackShot, HeroNames::attackEvent, 1)});
    Add(b, HeroNames::skill1Animation, S::rangedSkill1Length,
        {HeroKey(S::rangedSkill1Shots[0], HeroNames::attackEvent, 2),
         HeroKey(S::rangedSkill1Shots[1], HeroNames::attackEvent, 0),
         HeroKey(S::rangedSkill1Shots[2], HeroNames::attackEvent, 1)});
    Add(b, HeroNames::skill2Animation, S::rangedSkill2Length,
        {HeroKey(S::rangedVolley, HeroNames::skill2Event)});
    Add(b, HeroNames::skill3Animation, S::rangedSkill3Length,
        {HeroKey(S::rangedGlow, HeroNames::glowEvent), HeroKey(S::rangedBigShot, HeroNames::skill3Event, 1)});
}

void AddMelee(SkeletonDataBuilder& b) {
    Add(b, HeroNames::attackAnimation, S::meleeAttackLength,
        {HeroKey(S::meleeDash, HeroNames::advanceEvent), HeroKey(0.3f, HeroNames::soundEvent),
         HeroKey(S::meleeStrike, HeroNames::attackEvent), HeroKey(S::meleeBack, HeroNames::returnEvent)});
    Add(b, HeroNames::skill1Animation, S::meleeSkill1Length, {HeroKey(S::meleeBuff, HeroNames::skill1Event)});
    Add(b, HeroNames::skill2Animation, S::meleeSkill2Length,
        {HeroKey(S::meleeDash, HeroNames::advanceEvent),
         HeroKey(S::meleeSkill2Effect, HeroNames::effectEvent),
         HeroKey(S::meleePlunder, HeroNames::plunderEvent), HeroKey(S::meleeBack, HeroNames::returnEvent)});
    Add(b, HeroNames::skill3Animation, S::meleeSkill3Length,
        {HeroKey(S::meleeFade, HeroNames::fadeEvent), HeroKey(S::meleeTeleport, HeroNames::effectEvent),
         HeroKey(S::meleeAssassinate, HeroNames::assassinateEvent),
         HeroKey(S::meleeReappear, HeroNames::reappearEvent)});
}

void AddHealer(SkeletonDataBuilder& b) {
    Add(b, HeroNames::attackAnimation, S::healerAttackLength,
        {HeroKey(0.1f, HeroNames::effectEvent), HeroKey(S::healerThrow, HeroNames::attackEvent),
         HeroKey(0.6f, HeroNames::soundEvent)});
    Add(b, HeroNames::skill1Animation, S::healerSkill1Length,
        {HeroKey(S::healerThrow, HeroNames::attackEvent)});
    Add(b, HeroNames::skill2Animation, S::healerSkill2Length,
        {HeroKey(S::healerThrow, HeroNames::attackEvent)});
    Add(b, HeroNames::skill3Animation, S::healerSkill3Length,
        {HeroKey(0.2f, HeroNames::effectEvent), HeroKey(S::healerThrow, HeroNames::attackEvent)});
    Add(b, HeroNames::supportAnimation, S::healerSupportLength,
        {Mark(S::healerHealMark, HeroNames::healMark), Mark(S::healerEndMark, HeroNames::endMark)});
}

void AddArea(SkeletonDataBuilder& b) {
    Add(b, HeroNames::attackAnimation, S::areaAttackLength,
        {HeroKey(0.2f, HeroNames::soundEvent), HeroKey(S::areaHit, HeroNames::attackEvent)});
    Add(b, HeroNames::skill1Animation, S::areaSkill1Length,
        {HeroKey(S::areaCharge, HeroNames::chargeEvent), HeroKey(S::areaStrike, HeroNames::skill1Event)});
    Add(b, HeroNames::skill3Animation, S::areaSkill3Length,
        {HeroKey(S::areaShake, HeroNames::shakeEvent), HeroKey(S::areaSweepHit, HeroNames::attackEvent),
         HeroKey(S::areaShakeEnd, HeroNames::shakeEndEvent)});
    Add(b, HeroNames::rallyAnimation, S::areaRallyLength, {HeroKey(0.1f, HeroNames::effectEvent)});
}

// The kind's moves, then its gear look: the body skins and the gear slots.
void Register(HeroType kind, void (*addMoves)(SkeletonDataBuilder&)) {
    SkeletonDataBuilder builder = Base(kind);
    addMoves(builder);
    auto data = std::make_shared<platform::SkeletonData>(*builder.Build());
    HeroGearLook::AddTo(*data, kind);
    std::string name = data->name;
    platform::Resources::Register<platform::SkeletonData>(std::move(name), std::move(data));
}

}  // namespace

std::string HeroSkeletons::Name(HeroType kind) {
    return std::string(platform::EnumName(kind)) + std::string(kSuffix);
}

void HeroSkeletons::RegisterAll() {
    Register(HeroType::Hero1, &AddArea);
    Register(HeroType::Hero2, &AddRanged);
    Register(HeroType::Hero3, &AddHealer);
    Register(HeroType::Hero4, &AddMelee);
}

}  // namespace fern::content
