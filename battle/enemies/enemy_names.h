/*
 * Keeps the enemy kinds' texts in one table of compile-time string views, so that a skeleton call,
 * an event comparison and a sound call can each name a constant instead of spelling a text again.
 * Event constants that share an animation's text are defined from that animation's constant, and a
 * few texts are taken over from BattleNames, so such a pair cannot drift apart. An in-class
 * constant has to be declared before another one's initializer can use it, which is why the
 * animations stand above the events and the clips above the array that gathers them.
 */
#pragma once

#include <string_view>

#include "battle/units/battle_names.h"

namespace fern::battle {

// The enemy kinds' fixed texts: their animations, keyed events and sound clips. Several kinds share a text;
// an event usually carries the name of the animation it belongs to.
struct EnemyNames {
    // Animations (beyond the base ones in BattleNames).
    static constexpr std::string_view strikeAnimation = "Strike";
    // The views point at string literals, which live as long as the program, so they can be stored
    // or passed on without a copy. Being static constexpr members they are implicitly inline, and
    // including the header in many source files creates no duplicate definitions.
    static constexpr std::string_view thirdStrikeAnimation = "ThirdStrike";
    static constexpr std::string_view volleyAnimation = "Volley";
    static constexpr std::string_view heavyVolleyAnimation = "HeavyVolley";
    static constexpr std::string_view specialStrikeAnimation = "SpecialStrike";
    static constexpr std::string_view specialStrike2Animation = "SpecialStrike2";
    static constexpr std::string_view specialStrike3Animation = "SpecialStrike3";
    static constexpr std::string_view sweepAnimation = "Sweep";
    static constexpr std::string_view heavyStrikeAnimation = "HeavyStrike";
    // The text differs from the constant's name, so searching the animation data for "Overlay"
    // finds nothing; the same goes for boomerangAnimation, whose text is "BoomerangThrow".
    static constexpr std::string_view overlayAnimation = "Aura";
    static constexpr std::string_view hoverIdleAnimation = "HoverIdle";
    static constexpr std::string_view attack0Animation = "Attack0";
    static constexpr std::string_view attack1Animation = "Attack1";
    // Has the same text as secondAttackAnimation below. A comparison with one also matches the
    // other, so a single chain of tests cannot tell them apart.
    static constexpr std::string_view attack2Animation = "Attack2";
    static constexpr std::string_view attack3Animation = "Attack3";
    static constexpr std::string_view special0Animation = "Special0";
    static constexpr std::string_view special1Animation = "Special1";
    static constexpr std::string_view special2Animation = "Special2";
    static constexpr std::string_view special3aAnimation = "Special3a";
    static constexpr std::string_view special3bAnimation = "Special3b";
    static constexpr std::string_view leapStrikeAnimation = "LeapStrike";
    // Distinct from rageAnimation, whose text is "Rage"; the two are not interchangeable.
    static constexpr std::string_view enrageAnimation = "Enrage";
    static constexpr std::string_view boltAnimation = "Bolt";
    static constexpr std::string_view boltBarrageAnimation = "BoltBarrage";
    static constexpr std::string_view meteorRainAnimation = "MeteorRain";
    static constexpr std::string_view stompAnimation = "Stomp";
    static constexpr std::string_view groundSmashAnimation = "GroundSmash";
    static constexpr std::string_view groundStrikeAnimation = "GroundStrike";
    static constexpr std::string_view throwAnimation = "Throw";
    static constexpr std::string_view hunterAttackAnimation = "HunterAttack";
    static constexpr std::string_view boomerangAnimation = "BoomerangThrow";
    static constexpr std::string_view summonAnimation = BattleNames::summonAnimation;
    // This text is also the beginning of "Special0", "SpecialA", "SpecialStrike" and others, so it
    // has to be compared whole: a prefix test would match those too.
    static constexpr std::string_view specialAnimation = "Special";
    static constexpr std::string_view bigShotAnimation = "BigShot";
    static constexpr std::string_view specialAAnimation = "SpecialA";
    static constexpr std::string_view specialBAnimation = "SpecialB";
    static constexpr std::string_view specialCAnimation = "SpecialC";
    static constexpr std::string_view specialDAnimation = "SpecialD";
    static constexpr std::string_view thrustAnimation = "Thrust";
    static constexpr std::string_view heavyThrustAnimation = "HeavyThrust";
    static constexpr std::string_view chargeAnimation = "Charge";
    static constexpr std::string_view guardAnimation = "Guard";
    static constexpr std::string_view slamAnimation = "Slam";
    static constexpr std::string_view secondAttackAnimation = "Attack2";
    // The freezing shooter's first special shares the companions' heal animation.
    static constexpr std::string_view special0HealAnimation = BattleNames::healAnimation;
    static constexpr std::string_view rageAnimation = "Rage";

    // Keyed events (beyond lunge, return, hit, step, voice and special-done in BattleNames).
    static constexpr std::string_view shootEvent = "Shoot";
    static constexpr std::string_view turnEndEvent = "TurnEnd";
    // Follows the animation constant, which itself follows BattleNames, so a new text there
    // reaches both the animation and the event.
    static constexpr std::string_view summonEvent = summonAnimation;
    static constexpr std::string_view centreEvent = "Centre";
    static constexpr std::string_view leapStrikeEvent = leapStrikeAnimation;
    static constexpr std::string_view enrageEvent = enrageAnimation;
    static constexpr std::string_view boltEvent = boltAnimation;
    static constexpr std::string_view barrageEvent = boltBarrageAnimation;
    // Has a text of its own, apart from barrageEvent, so a handler can tell the two keys apart
    // within one animation.
    static constexpr std::string_view barrageSoundEvent = "BarrageSound";
    static constexpr std::string_view rainEvent = meteorRainAnimation;
    static constexpr std::string_view stompEvent = stompAnimation;
    static constexpr std::string_view groundSmashEvent = groundSmashAnimation;
    static constexpr std::string_view groundStrikeEvent = groundStrikeAnimation;
    static constexpr std::string_view throwEvent = throwAnimation;
    static constexpr std::string_view boomerangEvent = boomerangAnimation;
    static constexpr std::string_view specialHitEvent = "SpecialHit";
    static constexpr std::string_view bigShotEvent = bigShotAnimation;
    static constexpr std::string_view whooshEvent = "Whoosh";
    // Unlike the aliases above, this text is not the animation's: sweepAnimation is "Sweep" and
    // the event "SweepHit", so changing one leaves the other as it was. The heavy hit, special hit
    // and special start events are literals of their own as well.
    static constexpr std::string_view sweepEvent = "SweepHit";
    // Fires inside the death animation and carries its name.
    static constexpr std::string_view deathEvent = BattleNames::deathAnimation;
    static constexpr std::string_view slamEvent = slamAnimation;
    static constexpr std::string_view heavyHitEvent = "HeavyHit";
    static constexpr std::string_view chargeEvent = chargeAnimation;
    static constexpr std::string_view specialStartEvent = "SpecialStart";

    // Where the dasher with the second attack set wears its crest: slot and attachment share the text.
    static constexpr std::string_view crestAttachment = "Crest";

    // Sound clips.
    static constexpr std::string_view hurtClip = "EnemyHurt";
    static constexpr std::string_view voiceClip = "EnemyVoice";
    static constexpr std::string_view stepClip = "EnemyStep";
    static constexpr std::string_view chargeClip = "EnemyCharge";
    static constexpr std::string_view impactClip = "EnemyImpact";
    static constexpr std::string_view heavyClip = "EnemyHeavy";
    static constexpr std::string_view boltClip = "EnemyBolt";
    static constexpr std::string_view throwClip = "EnemyThrow";
    static constexpr std::string_view catchClip = "EnemyCatch";
    static constexpr std::string_view thudClip = "EnemyThud";
    static constexpr std::string_view shootClip = "EnemyShoot";
    static constexpr std::string_view swingClip = "EnemySwing";
    // Differs by a single letter from shootClip ("EnemyShoot"), and hitClip differs little from
    // hurtClip; a mix-up compiles without complaint and plays the other sound.
    static constexpr std::string_view shotClip = "EnemyShot";
    static constexpr std::string_view summonClip = "EnemySummon";
    static constexpr std::string_view whooshClip = "EnemyWhoosh";
    static constexpr std::string_view sparkClip = "EnemySpark";
    static constexpr std::string_view rushClip = "EnemyRush";
    static constexpr std::string_view slamClip = "EnemySlam";
    static constexpr std::string_view blockClip = "EnemyBlock";
    static constexpr std::string_view flareClip = "EnemyFlare";
    static constexpr std::string_view arrivalClip = "EnemyArrival";
    static constexpr std::string_view hitClip = "EnemyHit";
    static constexpr std::string_view whirlClip = "EnemyWhirl";
    // The rager's third voice has a clip of its own rather than its voice name.
    static constexpr std::string_view rageShotClip = "RagerBigShot";

    // Lists the 24 clip constants above, so code can walk over them without naming each. The
    // length is deduced from the list, but nothing ties the list to the constants: a new clip has
    // to be added here by hand, or a loop over the array will miss it.
    static constexpr std::string_view clips[] = {
        hurtClip,  voiceClip, stepClip,  chargeClip, impactClip,  heavyClip,  boltClip,   throwClip,
        catchClip, thudClip,  shootClip, swingClip,  shotClip,    summonClip, whooshClip, sparkClip,
        rushClip,  slamClip,  blockClip, flareClip,  arrivalClip, hitClip,    whirlClip,  rageShotClip,
    };
};

}  // namespace fern::battle
