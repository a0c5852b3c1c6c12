#include "content/enemy_skeletons.h"

#include <array>
#include <string>
#include <vector>

#include "battle/enemies/enemy_names.h"
#include "battle/units/battle_names.h"
#include "platform/skeleton/skeleton_data_builder.h"

namespace fern::content {

using battle::BattleNames;
using N = battle::EnemyNames;
using S = EnemySkeletons;
using platform::AnimationEvent;

namespace {

constexpr std::array<std::string_view, 16> kEnemyNames = {
    "EnemyKind01Skeleton", "EnemyKind02Skeleton", "EnemyKind03Skeleton", "EnemyKind04Skeleton",
    "EnemyKind05Skeleton", "EnemyKind06Skeleton", "EnemyKind07Skeleton", "EnemyKind08Skeleton",
    "EnemyKind09Skeleton", "EnemyKind10Skeleton", "EnemyKind11Skeleton", "EnemyKind12Skeleton",
    "EnemyKind13Skeleton", "EnemyKind14Skeleton", "EnemyKind15Skeleton", "EnemyKind16Skeleton"};

struct EnemyAnim {
    std::string_view name;
    float length;
    std::vector<AnimationEvent> events;
};

AnimationEvent EnemyKey(float time, std::string_view name, int value = 0) {
    return {time, std::string(name), value};
}

// Lunge, hit and return, with whatever else the attack keys.
EnemyAnim EnemyMelee(std::string_view name, std::vector<AnimationEvent> extra = {}) {
    std::vector<AnimationEvent> events = {EnemyKey(S::lungeTime, BattleNames::lungeEvent),
                                          EnemyKey(S::hitTime, BattleNames::hitEvent),
                                          EnemyKey(S::returnTime, BattleNames::returnEvent)};
    events.insert(events.end(), extra.begin(), extra.end());
    return {name, S::strikeLength, std::move(events)};
}

EnemyAnim EnemyShot(std::string_view name, std::string_view event = BattleNames::hitEvent,
                    std::vector<AnimationEvent> extra = {}) {
    std::vector<AnimationEvent> events = {EnemyKey(S::shotTime, event)};
    events.insert(events.end(), extra.begin(), extra.end());
    return {name, S::shotLength, std::move(events)};
}

AnimationEvent EnemyDone() {
    return EnemyKey(S::doneTime, BattleNames::specialDoneEvent);
}

AnimationEvent EnemyTurnEnd() {
    return EnemyKey(S::turnEndTime, N::turnEndEvent);
}

AnimationEvent EnemyStep() {
    return EnemyKey(S::stepTime, BattleNames::stepEvent);
}

EnemyAnim EnemyPlain(std::string_view name, std::vector<AnimationEvent> events = {}) {
    return {name, S::shortLength, std::move(events)};
}

std::vector<EnemyAnim> Kind01Animations() {
    return {EnemyMelee(N::strikeAnimation, {EnemyStep()}),
            EnemyShot(N::volleyAnimation),
            EnemyMelee(N::thirdStrikeAnimation),
            EnemyShot(N::heavyVolleyAnimation, BattleNames::hitEvent,
                      {EnemyKey(0.5f, BattleNames::specialDoneEvent)}),
            EnemyMelee(N::specialStrike2Animation, {EnemyDone()}),
            EnemyMelee(N::specialStrike3Animation, {EnemyDone()})};
}

std::vector<EnemyAnim> Kind02Animations() {
    return {{BattleNames::attackAnimation,
             S::strikeLength,
             {EnemyKey(S::lungeTime, BattleNames::lungeEvent), EnemyKey(S::stepTime, BattleNames::stepEvent),
              EnemyKey(S::shotTime, BattleNames::hitEvent, 1), EnemyKey(S::hitTime, BattleNames::hitEvent, 0),
              EnemyKey(S::returnTime, BattleNames::returnEvent)}},
            {N::sweepAnimation,
             S::strikeLength,
             {EnemyKey(S::lungeTime, BattleNames::lungeEvent), EnemyKey(S::stepTime, BattleNames::voiceEvent),
              EnemyKey(S::shotTime, BattleNames::hitEvent, 1), EnemyKey(S::hitTime, BattleNames::hitEvent, 3),
              EnemyKey(S::returnTime, BattleNames::returnEvent), EnemyDone()}},
            EnemyMelee(N::heavyStrikeAnimation, {EnemyDone()})};
}

std::vector<EnemyAnim> Kind03Animations() {
    return {{N::overlayAnimation, 1.0f, {}},
            {N::hoverIdleAnimation, 1.0f, {}},
            EnemyMelee(N::attack0Animation, {EnemyTurnEnd()}),
            EnemyMelee(N::attack1Animation, {EnemyTurnEnd()}),
            {N::attack2Animation, S::strikeLength, {EnemyKey(S::shotTime, N::shootEvent), EnemyTurnEnd()}},
            EnemyMelee(N::attack3Animation, {EnemyStep(), EnemyTurnEnd()}),
            EnemyMelee(N::special0Animation, {EnemyDone(), EnemyTurnEnd()}),
            EnemyMelee(N::special1Animation, {EnemyDone(), EnemyTurnEnd()}),
            {N::special2Animation, S::strikeLength, {EnemyKey(S::shotTime, N::shootEvent), EnemyTurnEnd()}},
            EnemyMelee(N::special3aAnimation, {EnemyTurnEnd()}),
            {N::special3bAnimation,
             S::strikeLength,
             {EnemyKey(S::hitTime, N::summonEvent), EnemyDone(), EnemyTurnEnd()}}};
}

std::vector<EnemyAnim> Kind04Animations() {
    return {
        EnemyMelee(N::strikeAnimation, {EnemyStep()}),
        EnemyMelee(N::specialStrikeAnimation, {EnemyDone()}),
        {N::leapStrikeAnimation,
         S::strikeLength,
         {EnemyKey(S::lungeTime, BattleNames::lungeEvent), EnemyKey(S::hitTime, N::leapStrikeEvent),
          EnemyKey(S::returnTime, BattleNames::returnEvent), EnemyDone()}},
        EnemyPlain(N::enrageAnimation,
                   {EnemyKey(0.125f, N::enrageEvent), EnemyKey(0.25f, BattleNames::voiceEvent)}),
        EnemyShot(N::boltAnimation, N::boltEvent),
        {N::boltBarrageAnimation,
         S::strikeLength,
         {EnemyKey(S::stepTime, N::barrageSoundEvent), EnemyKey(S::shotTime, N::barrageEvent),
          EnemyKey(S::hitTime, N::barrageEvent), EnemyDone()}},
        {N::meteorRainAnimation, S::strikeLength, {EnemyKey(S::shotTime, N::rainEvent), EnemyDone()}},
        {N::stompAnimation, S::strikeLength, {EnemyStep(), EnemyKey(S::hitTime, N::stompEvent)}},
        {N::groundSmashAnimation,
         S::strikeLength,
         {EnemyKey(S::lungeTime, N::centreEvent), EnemyKey(S::hitTime, N::groundSmashEvent),
          EnemyKey(S::returnTime, BattleNames::returnEvent), EnemyDone()}},
        {BattleNames::summonAnimation, S::strikeLength, {EnemyKey(S::hitTime, N::summonEvent), EnemyDone()}},
        EnemyMelee(N::heavyStrikeAnimation),
        {N::groundStrikeAnimation,
         S::strikeLength,
         {EnemyKey(S::lungeTime, BattleNames::lungeEvent), EnemyKey(S::hitTime, N::groundStrikeEvent),
          EnemyKey(S::returnTime, BattleNames::returnEvent), EnemyDone()}},
        {N::throwAnimation, S::strikeLength, {EnemyKey(S::shotTime, N::throwEvent), EnemyDone()}},
        EnemyMelee(N::hunterAttackAnimation),
        {N::boomerangAnimation, 1.5f, {EnemyKey(S::stepTime, N::boomerangEvent), EnemyDone()}}};
}

std::vector<EnemyAnim> Kind05Animations() {
    return {EnemyMelee(BattleNames::attackAnimation, {EnemyKey(S::stepTime, BattleNames::voiceEvent)}),
            EnemyMelee(N::specialStrikeAnimation, {EnemyDone()}),
            {BattleNames::summonAnimation,
             S::strikeLength,
             {EnemyKey(S::stepTime, BattleNames::voiceEvent), EnemyKey(S::hitTime, N::summonEvent),
              EnemyDone()}}};
}

std::vector<EnemyAnim> Kind07Animations() {
    return {EnemyPlain(BattleNames::attackAnimation, {EnemyKey(S::stepTime, BattleNames::hitEvent)})};
}

std::vector<EnemyAnim> Kind08Animations() {
    return {EnemyPlain(BattleNames::attackAnimation, {EnemyKey(S::stepTime, BattleNames::hitEvent)}),
            {N::specialAnimation,
             S::strikeLength,
             {EnemyKey(S::lungeTime, BattleNames::lungeEvent), EnemyKey(S::hitTime, N::specialHitEvent),
              EnemyKey(S::returnTime, BattleNames::returnEvent), EnemyDone()}}};
}

std::vector<EnemyAnim> Kind09Animations() {
    return {EnemyShot(BattleNames::attackAnimation),
            {BattleNames::summonAnimation, S::strikeLength, {EnemyKey(S::hitTime, N::summonEvent)}},
            EnemyShot(N::bigShotAnimation, N::bigShotEvent)};
}

std::vector<EnemyAnim> Kind10Animations() {
    return {EnemyMelee(BattleNames::attackAnimation),
            EnemyMelee(N::specialAAnimation, {EnemyDone()}),
            EnemyMelee(N::specialBAnimation, {EnemyDone()}),
            {N::specialCAnimation,
             S::strikeLength,
             {EnemyKey(S::stepTime, N::whooshEvent), EnemyKey(S::shotTime, N::sweepEvent),
              EnemyKey(S::hitTime, N::summonEvent), EnemyDone()}},
            EnemyMelee(N::specialDAnimation, {EnemyDone()})};
}

std::vector<EnemyAnim> Kind11Animations() {
    return {EnemyShot(BattleNames::attackAnimation)};
}

std::vector<EnemyAnim> Kind12Animations() {
    return {EnemyMelee(N::thrustAnimation),
            EnemyMelee(N::heavyThrustAnimation, {EnemyDone()}),
            EnemyMelee(N::strikeAnimation, {EnemyStep()}),
            EnemyMelee(N::leapStrikeAnimation, {EnemyKey(S::stepTime, BattleNames::voiceEvent), EnemyDone()}),
            {N::chargeAnimation,
             S::strikeLength,
             {EnemyKey(S::lungeTime, BattleNames::voiceEvent), EnemyKey(S::stepTime, BattleNames::hitEvent),
              EnemyKey(S::doneTime, BattleNames::returnEvent),
              EnemyKey(S::turnEndTime, BattleNames::specialDoneEvent)}},
            EnemyShot(N::boltAnimation),
            // Two bolts, the second leaving once the first has landed: each hits the hero drawn for it.
            {N::boltBarrageAnimation,
             S::strikeLength,
             {EnemyKey(S::lungeTime, BattleNames::hitEvent), EnemyKey(S::returnTime, BattleNames::hitEvent),
              EnemyKey(S::turnEndTime, BattleNames::specialDoneEvent)}},
            EnemyShot(N::volleyAnimation),
            EnemyShot(N::heavyVolleyAnimation, BattleNames::hitEvent,
                      {EnemyKey(0.625f, BattleNames::specialDoneEvent)})};
}

std::vector<EnemyAnim> Kind13Animations() {
    return {EnemyMelee(BattleNames::attackAnimation),
            EnemyPlain(N::guardAnimation),
            {N::slamAnimation, S::strikeLength, {EnemyKey(S::hitTime, N::slamEvent), EnemyDone()}}};
}

std::vector<EnemyAnim> Kind14Animations() {
    return {EnemyMelee(BattleNames::attackAnimation, {EnemyTurnEnd()}),
            EnemyMelee(N::secondAttackAnimation, {EnemyTurnEnd()}),
            {N::special0HealAnimation,
             S::strikeLength,
             {EnemyKey(S::lungeTime, BattleNames::lungeEvent), EnemyKey(S::hitTime, N::heavyHitEvent),
              EnemyKey(S::returnTime, BattleNames::returnEvent), EnemyTurnEnd()}},
            {N::specialAAnimation,
             S::strikeLength,
             {EnemyKey(S::stepTime, BattleNames::hitEvent),
              EnemyKey(S::shotTime, BattleNames::specialDoneEvent), EnemyKey(S::hitTime, N::bigShotEvent)}},
            {N::specialBAnimation,
             S::strikeLength,
             {EnemyKey(S::lungeTime, BattleNames::lungeEvent), EnemyKey(S::hitTime, N::heavyHitEvent),
              EnemyKey(S::returnTime, BattleNames::returnEvent), EnemyDone(), EnemyTurnEnd()}}};
}

std::vector<EnemyAnim> Kind15Animations() {
    return {EnemyMelee(BattleNames::attackAnimation),
            {N::rageAnimation,
             S::strikeLength,
             {EnemyKey(S::stepTime, BattleNames::specialDoneEvent), EnemyKey(S::hitTime, N::bigShotEvent)}},
            EnemyPlain(N::guardAnimation)};
}

std::vector<EnemyAnim> Kind16Animations() {
    return {
        EnemyMelee(BattleNames::attackAnimation),
        {N::guardAnimation,
         S::strikeLength,
         {EnemyKey(S::lungeTime, N::chargeEvent), EnemyKey(S::stepTime, BattleNames::lungeEvent),
          EnemyKey(S::hitTime, BattleNames::hitEvent), EnemyKey(S::returnTime, BattleNames::returnEvent)}},
        {N::specialAnimation,
         S::strikeLength,
         {EnemyKey(S::lungeTime, N::specialStartEvent), EnemyKey(S::stepTime, BattleNames::lungeEvent),
          EnemyKey(S::hitTime, BattleNames::hitEvent), EnemyKey(S::returnTime, BattleNames::returnEvent)}},
        {BattleNames::summonAnimation, S::strikeLength, {EnemyKey(S::hitTime, N::summonEvent)}}};
}

// What every kind plays: the base animations, with the keys some kinds react to.
std::vector<EnemyAnim> EnemyBaseAnimations(int kind) {
    const bool keysDeath = kind == 11 || kind == 14;
    const bool stepsIn = kind == 7 || kind == 11 || kind == 13 || kind == 15 || kind == 16;
    std::vector<EnemyAnim> base = {
        {BattleNames::idleAnimation, 1.0f, {}},
        EnemyPlain(BattleNames::hurtAnimation),
        // The sixth kind hops aside with a step.
        EnemyPlain(BattleNames::dodgeAnimation,
                   kind == 6 ? std::vector<AnimationEvent>{EnemyStep()} : std::vector<AnimationEvent>{}),
        EnemyPlain(BattleNames::deathAnimation,
                   keysDeath ? std::vector<AnimationEvent>{EnemyKey(0.25f, N::deathEvent)}
                             : std::vector<AnimationEvent>{}),
        EnemyPlain(BattleNames::entranceAnimation,
                   stepsIn ? std::vector<AnimationEvent>{EnemyStep()} : std::vector<AnimationEvent>{}),
    };
    return base;
}

std::vector<EnemyAnim> EnemyKindAnimations(int kind) {
    switch (kind) {
        case 1:
            return Kind01Animations();
        case 2:
            return Kind02Animations();
        case 3:
            return Kind03Animations();
        case 4:
            return Kind04Animations();
        case 5:
            return Kind05Animations();
        case 7:
            return Kind07Animations();
        case 8:
            return Kind08Animations();
        case 9:
            return Kind09Animations();
        case 10:
            return Kind10Animations();
        case 11:
            return Kind11Animations();
        case 12:
            return Kind12Animations();
        case 13:
            return Kind13Animations();
        case 14:
            return Kind14Animations();
        case 15:
            return Kind15Animations();
        case 16:
            return Kind16Animations();
        default:
            return {};
    }
}

void EnemyRegister(int kind) {
    platform::SkeletonDataBuilder builder{std::string(S::Name(kind))};
    builder.AddBone("root")
        .AddBone("body", "root", 0.0f, 1.0f)
        .AddSlot("body", "body", "torso")
        .AddRegion("body", "torso");
    if (kind == 16)
        builder.AddSlot(std::string(N::crestAttachment), "body")
            .AddRegion(N::crestAttachment, std::string(N::crestAttachment));
    for (std::vector<EnemyAnim> set : {EnemyBaseAnimations(kind), EnemyKindAnimations(kind)})
        for (EnemyAnim& anim : set)
            builder.AddAnimation(std::string(anim.name), anim.length, std::move(anim.events));
    builder.Register();
}

}  // namespace

std::string_view EnemySkeletons::Name(int kind) {
    if (kind < 1 || kind > static_cast<int>(kEnemyNames.size())) return {};
    return kEnemyNames[static_cast<std::size_t>(kind - 1)];
}

void EnemySkeletons::RegisterAll() {
    for (int kind = 1; kind <= static_cast<int>(kEnemyNames.size()); ++kind)
        EnemyRegister(kind);
}

}  // namespace fern::content
