#include "content/hero_skeletons.h"

#include <memory>
#include <vector>

#include "battle/heroes/hero_names.h"
#include "battle/units/battle_names.h"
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
using Hero = HeroSkeletons;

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
    SkeletonDataBuilder builder(Hero::Name(kind));
    builder.AddBone("root").AddBone("body", "root", 0.0f, 1.0f);
    Add(builder, BattleNames::idleAnimation, 1.0f);
    Add(builder, BattleNames::hurtAnimation, 0.25f);
    Add(builder, BattleNames::dodgeAnimation, 0.25f);
    Add(builder, BattleNames::deathAnimation, 0.5f);
    Add(builder, BattleNames::cheerAnimation, 0.5f);
    Add(builder, HeroNames::advanceAnimation, Hero::advanceLength);
    Add(builder, HeroNames::returnAnimation, Hero::returnLength);
    return builder;
}

void AddRanged(SkeletonDataBuilder& b) {
    Add(b, HeroNames::attackAnimation, Hero::rangedAttackLength,
        {HeroKey(0.1f, HeroNames::soundEvent), HeroKey(Hero::rangedAttackShot, HeroNames::attackEvent, 1)});
    Add(b, HeroNames::skill1Animation, Hero::rangedSkill1Length,
        {HeroKey(Hero::rangedSkill1Shots[0], HeroNames::attackEvent, 2),
         HeroKey(Hero::rangedSkill1Shots[1], HeroNames::attackEvent, 0),
         HeroKey(Hero::rangedSkill1Shots[2], HeroNames::attackEvent, 1)});
    Add(b, HeroNames::skill2Animation, Hero::rangedSkill2Length,
        {HeroKey(Hero::rangedVolley, HeroNames::skill2Event)});
    Add(b, HeroNames::skill3Animation, Hero::rangedSkill3Length,
        {HeroKey(Hero::rangedGlow, HeroNames::glowEvent),
         HeroKey(Hero::rangedBigShot, HeroNames::skill3Event, 1)});
}

void AddMelee(SkeletonDataBuilder& b) {
    Add(b, HeroNames::attackAnimation, Hero::meleeAttackLength,
        {HeroKey(Hero::meleeDash, HeroNames::advanceEvent), HeroKey(0.3f, HeroNames::soundEvent),
         HeroKey(Hero::meleeStrike, HeroNames::attackEvent),
         HeroKey(Hero::meleeBack, HeroNames::returnEvent)});
    Add(b, HeroNames::skill1Animation, Hero::meleeSkill1Length,
        {HeroKey(Hero::meleeBuff, HeroNames::skill1Event)});
    Add(b, HeroNames::skill2Animation, Hero::meleeSkill2Length,
        {HeroKey(Hero::meleeDash, HeroNames::advanceEvent),
         HeroKey(Hero::meleeSkill2Effect, HeroNames::effectEvent),
         HeroKey(Hero::meleePlunder, HeroNames::plunderEvent),
         HeroKey(Hero::meleeBack, HeroNames::returnEvent)});
    Add(b, HeroNames::skill3Animation, Hero::meleeSkill3Length,
        {HeroKey(Hero::meleeFade, HeroNames::fadeEvent), HeroKey(Hero::meleeTeleport, HeroNames::effectEvent),
         HeroKey(Hero::meleeAssassinate, HeroNames::assassinateEvent),
         HeroKey(Hero::meleeReappear, HeroNames::reappearEvent)});
}

void AddHealer(SkeletonDataBuilder& b) {
    Add(b, HeroNames::attackAnimation, Hero::healerAttackLength,
        {HeroKey(0.1f, HeroNames::effectEvent), HeroKey(Hero::healerThrow, HeroNames::attackEvent),
         HeroKey(0.6f, HeroNames::soundEvent)});
    Add(b, HeroNames::skill1Animation, Hero::healerSkill1Length,
        {HeroKey(Hero::healerThrow, HeroNames::attackEvent)});
    Add(b, HeroNames::skill2Animation, Hero::healerSkill2Length,
        {HeroKey(Hero::healerThrow, HeroNames::attackEvent)});
    Add(b, HeroNames::skill3Animation, Hero::healerSkill3Length,
        {HeroKey(0.2f, HeroNames::effectEvent), HeroKey(Hero::healerThrow, HeroNames::attackEvent)});
    Add(b, HeroNames::supportAnimation, Hero::healerSupportLength,
        {Mark(Hero::healerHealMark, HeroNames::healMark), Mark(Hero::healerEndMark, HeroNames::endMark)});
}

void AddArea(SkeletonDataBuilder& b) {
    Add(b, HeroNames::attackAnimation, Hero::areaAttackLength,
        {HeroKey(0.2f, HeroNames::soundEvent), HeroKey(Hero::areaHit, HeroNames::attackEvent)});
    Add(b, HeroNames::skill1Animation, Hero::areaSkill1Length,
        {HeroKey(Hero::areaCharge, HeroNames::chargeEvent),
         HeroKey(Hero::areaStrike, HeroNames::skill1Event)});
    Add(b, HeroNames::skill3Animation, Hero::areaSkill3Length,
        {HeroKey(Hero::areaShake, HeroNames::shakeEvent), HeroKey(Hero::areaSweepHit, HeroNames::attackEvent),
         HeroKey(Hero::areaShakeEnd, HeroNames::shakeEndEvent)});
    Add(b, HeroNames::rallyAnimation, Hero::areaRallyLength, {HeroKey(0.1f, HeroNames::effectEvent)});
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
