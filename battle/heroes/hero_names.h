#pragma once

#include <string_view>

#include "battle/units/battle_names.h"

namespace fern::battle {

// The fixed texts of the four hero kinds: their animations and keyed events (one text often names both),
// child names and sound clips. The idle, attack, return and step texts are the ones every unit shares.
struct HeroNames {
    // Animations; the attack's text is also the hit event of every kind.
    static constexpr std::string_view idleAnimation = BattleNames::idleAnimation;
    static constexpr std::string_view attackAnimation = BattleNames::attackAnimation;
    static constexpr std::string_view skill1Animation = "Skill1";
    static constexpr std::string_view skill2Animation = "Skill2";
    static constexpr std::string_view skill3Animation = "Skill3";
    static constexpr std::string_view advanceAnimation = "Advance";
    static constexpr std::string_view returnAnimation = BattleNames::returnEvent;
    static constexpr std::string_view supportAnimation = "Support";
    static constexpr std::string_view rallyAnimation = "Rally";

    // Events shared by the kinds.
    static constexpr std::string_view attackEvent = attackAnimation;
    static constexpr std::string_view skill1Event = skill1Animation;
    static constexpr std::string_view skill2Event = skill2Animation;
    static constexpr std::string_view skill3Event = skill3Animation;
    static constexpr std::string_view advanceEvent = advanceAnimation;
    static constexpr std::string_view returnEvent = returnAnimation;
    static constexpr std::string_view effectEvent = "Effect";
    static constexpr std::string_view soundEvent = BattleNames::stepEvent;
    // Ranged.
    static constexpr std::string_view glowEvent = "Glow";
    // Melee.
    static constexpr std::string_view plunderEvent = "Plunder";
    static constexpr std::string_view fadeEvent = "Fade";
    static constexpr std::string_view assassinateEvent = "Assassinate";
    static constexpr std::string_view reappearEvent = "Reappear";
    // Healer: the support animation's marks are its events' texts.
    static constexpr std::string_view markEvent = "Mark";
    static constexpr std::string_view healMark = "Heal";
    static constexpr std::string_view endMark = "End";
    // Area.
    static constexpr std::string_view shakeEvent = "Shake";
    static constexpr std::string_view shakeEndEvent = "ShakeEnd";
    static constexpr std::string_view chargeEvent = "Charge";

    // Children. The projectile's two trails; the healer's muzzle, its second particle parent and particles.
    static constexpr std::string_view muzzleChild = "Muzzle";
    static constexpr std::string_view skill1TrailChild = "Trail1";
    static constexpr std::string_view skill3TrailChild = "Trail3";
    static constexpr std::string_view attackParticlesChild = "AttackGlow";
    static constexpr std::string_view handChild = "Hand";
    static constexpr std::string_view skill1ParticlesChild = "Skill1Glow";
    static constexpr std::string_view skill2ParticlesChild = "Skill2Glow";
    static constexpr std::string_view skill3ParticlesChild = "Skill3Glow";
    static constexpr std::string_view healParticlesChild = "HealGlow";

    // Sound clips.
    static constexpr std::string_view stepClip = "Step";
    static constexpr std::string_view rangedHurtClip = "RangedHurt";
    static constexpr std::string_view shotClip = "Shot";
    static constexpr std::string_view arrowHitClip = "ArrowHit";
    static constexpr std::string_view bowChargeClip = "BowCharge";
    static constexpr std::string_view meleeHurtClip = "MeleeHurt";
    static constexpr std::string_view bladeHitClip = "BladeHit";
    static constexpr std::string_view teleportClip = "Teleport";
    static constexpr std::string_view buffClip = "Buff";
    static constexpr std::string_view fadeClip = "Fade";
    static constexpr std::string_view healerHurtClip = "HealerHurt";
    static constexpr std::string_view castClip = "Cast";
    static constexpr std::string_view stunBoltClip = "StunBolt";
    static constexpr std::string_view areaHurtClip = "AreaHurt";
    static constexpr std::string_view hammerHitClip = "HammerHit";
    static constexpr std::string_view swingClip = "Swing";
    static constexpr std::string_view areaChargeClip = "AreaCharge";

    // Every clip above, for the sound table.
    static constexpr std::string_view clips[] = {
        stepClip,     rangedHurtClip, shotClip,      arrowHitClip, bowChargeClip,  meleeHurtClip,
        bladeHitClip, teleportClip,   buffClip,      fadeClip,     healerHurtClip, castClip,
        stunBoltClip, areaHurtClip,   hammerHitClip, swingClip,    areaChargeClip,
    };
};

}  // namespace fern::battle
